// The document under the edits the script view, the editors and the Edit menu make: the input is
// a script file up to its first NUL byte, then the edits, three bytes each (what, and two
// numbers that pick rows and texts). After every edit the rows, types and depths agree with
// what typing the whole script afresh gives and every record lies inside the script; at the end
// a save and a reopen give the same rows, types and depths.
#include "fuzzcheck.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "scriptchecks.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

// Rows an editor writes, and the blocks of the block editors (begin, body, end).
constexpr const char* kRows[] = {
    "IF CPU() <= 80386", "IF $ASK1$ = \"Y\"", "ELSE", "ENDIF", "REM note", "TITLE: \"Quill\"",
    "FILE: \"APP.000\", From=\"C:\\App\\app.exe\"", "FILE: \"B.000\", From=\"C:\\App\\b.dll\"", " ",
    "DEFAULTDIR: \"C:\\Quill\"", "EXITMESSAGE caption=\"Setup\"",
};
struct BlockRows {
    const char* begin;
    const char* body;
    const char* end;
};
constexpr BlockRows kBlocks[] = {
    {"BEGINFIRSTSCREEN ", "Welcome.\r\n\r\nRead on.", "ENDFIRSTSCREEN"},
    {"BEGINGROUP , caption=\"Parts\"", "01 [x] Program\r\n02 [ ] Help", "ENDGROUP"},
    {"BEGINREGISTRY", "KEY: new, \"HKEY_USERS\\.DEFAULT\\Quill\"", "ENDREGISTRY"},
    {"POPMESSAGE 01", "Copying files...", "EndPop"},
    {"EXITMESSAGE caption=\"Setup\"", "Needs Windows 95.", "EXIT"},
};

enum Edit : std::uint8_t {
    Select, Drag, MoveSelection, InsertRow, InsertScriptRow, InsertRows, InsertBlock, Replace,
    ReplaceFiles, Delete, Cut, Copy, Paste, Rem, UnRem, EditCount
};
constexpr const char* kEditNames[EditCount] = {
    "Select", "Drag", "MoveSelection", "InsertRow", "InsertScriptRow", "InsertRows", "InsertBlock", "Replace",
    "ReplaceFiles", "Delete", "Cut", "Copy", "Paste", "Rem", "UnRem",
};

class Editing {
public:
    explicit Editing(CHaldenDoc& doc) : m_doc(doc) {}

    void Apply(Edit edit, int a, int b)
    {
        const int count = m_doc.GetLineCount();
        const int row = count > 0 ? a % count : 0;
        switch (edit) {
        case Select:
            m_doc.SelectLine(count > 0 ? row : -1);
            break;
        case Drag:
            // A press selects the row's record, a move extends, a release makes the top current.
            if (count == 0)
                break;
            m_doc.SelectLine(RecordFirst(row));
            m_doc.ExtendSelection(m_doc.GetCurrentRow(), b % count);
            m_doc.MakeTopRecordCurrent();
            break;
        case MoveSelection:
            m_doc.MoveLineSelection(a & 1);
            break;
        case InsertRow:
            InsertOne(kRows[a % std::size(kRows)]);
            break;
        case InsertScriptRow:
            if (count > 0)
                InsertOne(std::string(m_doc.Lines()[static_cast<std::size_t>(row)]));
            break;
        case InsertRows: {
            std::vector<std::string> rows;
            for (int k = 0; k <= b % 4; ++k)
                if (!OpensBlock(kRows[(a + k) % std::size(kRows)]))
                    rows.emplace_back(kRows[(a + k) % std::size(kRows)]);
            m_doc.InsertLines(rows);
            break;
        }
        case InsertBlock: {
            const BlockRows& block = kBlocks[a % std::size(kBlocks)];
            m_doc.InsertRecord(block.begin, block.body, block.end, m_doc.GetCommandType(block.begin));
            break;
        }
        case Replace:
            ReplaceCurrent(a);
            break;
        case ReplaceFiles:
            ReplaceFileRows(a, b);
            break;
        case Delete:
            m_doc.DeleteRecord();
            break;
        case Cut:
            m_doc.CopySelection();
            m_doc.DeleteRecord();
            break;
        case Copy:
            m_doc.CopySelection();
            break;
        case Paste:
            if (!m_doc.GetClipLines().empty())
                m_doc.PasteLines();
            break;
        case Rem:
        case UnRem:
            m_doc.SetRemark(edit == Rem);
            break;
        case EditCount:
            break;
        }
    }

private:
    int RecordFirst(int row) const
    {
        int first = 0, extra = 0;
        m_doc.GetRecordRange(row, first, extra);
        return first;
    }

    bool OpensBlock(const std::string& row) const
    {
        return m_doc.GetVocabulary().blockOfType(m_doc.GetVocabulary().classify(row)) >= 0;
    }

    bool SameEditor(CommandType a, CommandType b) const
    {
        const halden::Vocabulary& vocabulary = m_doc.GetVocabulary();
        return a == b || (vocabulary.ifKind(a) == halden::IfKind::If && vocabulary.ifKind(b) == halden::IfKind::If);
    }

    // An editor adds a one-row record with InsertLine; a block opener goes in with its body.
    void InsertOne(const std::string& row)
    {
        if (!OpensBlock(row))
            m_doc.InsertLine(row, m_doc.GetCommandType(row));
    }

    // An editor stores a record of its own type: a row of that type for a one-row record (the
    // IF editor a row of any IF condition), a block of that type for a block.
    void ReplaceCurrent(int a)
    {
        if (m_doc.GetCurrentRow() < 0 || m_doc.GetCurrentRow() >= m_doc.GetLineCount())
            return;
        const CommandType type = m_doc.LineTypes()[static_cast<std::size_t>(m_doc.GetCurrentRow())];
        if (m_doc.GetVocabulary().blockOfType(type) >= 0) {
            for (const BlockRows& block : kBlocks)
                if (m_doc.GetCommandType(block.begin) == type) {
                    m_doc.ReplaceRecord(block.begin, block.body, block.end, type);
                    return;
                }
            return;
        }
        const int count = m_doc.GetLineCount();
        for (std::size_t k = 0; k < std::size(kRows) + static_cast<std::size_t>(count); ++k) {
            const std::size_t pick = (static_cast<std::size_t>(a) + k) % (std::size(kRows) + count);
            const std::string row = pick < std::size(kRows) ? kRows[pick] : m_doc.Lines()[pick - std::size(kRows)];
            if (SameEditor(m_doc.GetCommandType(row), type) && !OpensBlock(row)) {
                m_doc.ReplaceLine(row, type);
                return;
            }
        }
    }

    // The FILE editor's list layout stores over the File rows of its selection.
    void ReplaceFileRows(int a, int b)
    {
        if (m_doc.GetCurrentRow() < 0 || m_doc.GetCurrentRow() >= m_doc.GetLineCount())
            return;
        std::vector<int> rows;
        const int last = m_doc.GetSelectionFirst() + m_doc.GetSelectionExtra();
        for (int row = m_doc.GetSelectionFirst(); row <= last && row < m_doc.GetLineCount(); ++row)
            if (m_doc.LineTypes()[static_cast<std::size_t>(row)] == CommandTypeOf("File"))
                rows.push_back(row);
        std::vector<std::string> lines;
        for (int k = 0; k <= b % 3; ++k)
            lines.push_back("FILE: \"F" + std::to_string(a + k) + ".000\", From=\"C:\\F\\" + std::to_string(k) + "\"");
        m_doc.ReplaceRows(rows, lines, CommandTypeOf("File"));
    }

    CHaldenDoc& m_doc;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string host = fuzzscript::Scratch("edits", ".cfg");
    std::ofstream(host, std::ios::binary | std::ios::trunc) << input.substr(0, end);
    const auto path = halden::platform::windowsPathOf(host);
    FUZZ_CHECK(path);

    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    FUZZ_CHECK(doc.OnOpenDocument(*path));
    std::remove(host.c_str());
    Editing editing(doc);
    fuzzscript::CheckRows(doc, "open");
    const std::string_view edits = end < input.size() ? input.substr(end + 1) : std::string_view();
    for (std::size_t at = 0; at + 3 <= edits.size() && at < 3 * 64; at += 3) {
        const auto edit = static_cast<Edit>(static_cast<std::uint8_t>(edits[at]) % EditCount);
        editing.Apply(edit, static_cast<std::uint8_t>(edits[at + 1]), static_cast<std::uint8_t>(edits[at + 2]));
        fuzzscript::CheckRows(doc, kEditNames[edit]);
    }

    CHaldenDoc reopened(vocabulary);
    fuzzscript::SaveAndReopen(doc, reopened, "edits");
    fuzzscript::CheckReopened(doc, reopened);
    return 0;
}
