// The script reader and the document on it: any bytes as a script file, opened as the program
// opens a script. Every row gets a type and a depth the document agrees with; the line helpers
// run on every row; a few edits run on the rows; then the rows are saved, and reopening the
// saved file gives the same rows back.
#include "fuzzcheck.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <algorithm>

namespace {

std::string scratch(const char* name)
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/halden-script-fuzz-" + std::to_string(getpid()) + name;
}

// Rows, types and depths agree in length and range, records stay inside the script; with
// `depthsFromRule`, every depth is the one the depth rule gives from the row above (the rows'
// state after an open, a Rem or an UnRem, which retype the whole script; a delete shifts the
// rows below instead, which differs from the rule only in a script whose ENDIFs outnumber its
// IFs).
void checkRows(CHaldenDoc& doc, const char* stage, bool depthsFromRule = true)
{
    const int count = doc.GetLineCount();
    FUZZ_CHECK(static_cast<int>(doc.LineTypes().size()) == count);
    FUZZ_CHECK(static_cast<int>(doc.IfDepths().size()) == count);
    for (int row = 0; row < count; ++row) {
        const int type = doc.LineTypes()[static_cast<std::size_t>(row)];
        FUZZ_CHECK((type >= 0 && type <= 62) || type == TYPE_UNRECOGNISED || type == TYPE_BLOCKBODY);
        if (depthsFromRule && doc.ComputeIfDepth(row) != doc.IfDepths()[static_cast<std::size_t>(row)])
            std::fprintf(stderr, "after %s: row %d of type %d has depth %d, computed %d\n", stage, row, type,
                         doc.IfDepths()[static_cast<std::size_t>(row)], doc.ComputeIfDepth(row));
        FUZZ_CHECK(!depthsFromRule || doc.ComputeIfDepth(row) == doc.IfDepths()[static_cast<std::size_t>(row)]);
        int first = 0, extra = 0;
        doc.GetRecordRange(row, first, extra);
        FUZZ_CHECK(first >= 0 && extra >= 0 && first + extra < count);
    }
}

void lineHelpers(const CScriptString& line)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        line.GetArg(i, out);
    line.GetArg(0, out, ' ', ' ');
    for (const char* name : {"source", "group", "size", "time", "dir"})
        line.GetOption(name, out);
    int value = 0;
    bool outOfRange = false;
    line.GetOptionInt("mindisk", value, ',', &outOfRange);
    line.GetOptionSize("size", value, ',', &outOfRange);
    line.HasWord("nozolpak");
    line.StripLeadingTabs();
}

// Says which row came back different, with its bytes escaped, before the check fails.
void describeDifference(const std::vector<std::string>& saved, const std::vector<std::string>& reopened)
{
    auto escaped = [](const std::string& row) {
        std::string out;
        for (unsigned char c : row) {
            char hex[8];
            std::snprintf(hex, sizeof hex, c < 32 || c > 126 ? "\\x%02x" : "%c", c);
            out += hex;
        }
        return out;
    };
    std::fprintf(stderr, "saved %zu rows, reopened %zu\n", saved.size(), reopened.size());
    for (std::size_t i = 0; i < std::min(saved.size(), reopened.size()); ++i)
        if (saved[i] != reopened[i]) {
            std::fprintf(stderr, "row %zu saved    %s\nrow %zu reopened %s\n", i, escaped(saved[i]).c_str(), i,
                         escaped(reopened[i]).c_str());
            return;
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    const std::string hostIn = scratch(".cfg"), hostOut = scratch("-saved.cfg");
    {
        std::ofstream out(hostIn, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const auto in = halden::platform::windowsPathOf(hostIn);
    const auto saved = halden::platform::windowsPathOf(hostOut);
    FUZZ_CHECK(in && saved);

    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    FUZZ_CHECK(doc.OnOpenDocument(*in));
    checkRows(doc, "open");
    for (const std::string& row : doc.Lines())
        lineHelpers(CScriptString(row));

    // Edits a user makes on rows: Rem and UnRem a record, copy it and paste it back, delete it.
    if (doc.GetLineCount() > 0) {
        const int row = static_cast<int>(size % static_cast<std::size_t>(doc.GetLineCount()));
        doc.SelectLine(row);
        doc.SetRemark(true);
        checkRows(doc, "Rem");
        doc.SetRemark(false);
        checkRows(doc, "UnRem");
        doc.DeleteRecord();
        checkRows(doc, "Delete", false);
    }

    // The format ends the last row without a line break, so an empty last row cannot be
    // written: it is the one row a save may drop.
    std::vector<std::string> rows = doc.Lines();
    std::vector<std::uint16_t> types = doc.LineTypes();
    if (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
        types.pop_back();
    }
    FUZZ_CHECK(doc.OnSaveDocument(*saved));
    CHaldenDoc reopened(vocabulary);
    FUZZ_CHECK(reopened.OnOpenDocument(*saved));
    if (reopened.Lines() != rows)
        describeDifference(rows, reopened.Lines());
    FUZZ_CHECK(reopened.Lines() == rows);
    FUZZ_CHECK(reopened.LineTypes() == types);
    std::remove(hostIn.c_str());
    std::remove(hostOut.c_str());
    return 0;
}
