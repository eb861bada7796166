// Every editor's codec on any record: the input is a script file, whose rows are put between
// two remarks; the record of the first of them is loaded as the editor of its type
// loads it, checked as button 1 checks it, and stored in its place as Modify stores it. A stored
// record keeps the type it was written with and opens no quote, and a save and reopen give
// the same rows, types, depths and syntax check; loaded again, the editor accepts it and stores
// the same rows.
// Each command type's editor is its row's codec (the codec column of script/commandrows.inc),
// read with Parse, checked with Validate and written with Format; an editor that does more than
// that has its codec's own Edit below.
#include "everycodec.h"
#include "fuzzcheck.h"
#include "platform/asciicase.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"
#include "scriptchecks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace halden;

namespace {

// What an editor stores: one row, or a block's begin row, body (rows joined with CR LF) and end
// row; and the type it stores it with.
struct Stored {
    CommandType type = CommandType::Unrecognised;
    std::string begin;
    std::optional<std::string> body;
    std::string end;
    bool operator==(const Stored&) const = default;
};

// Nothing when the editor refuses the fields (button 1 beeps or shows why).
using Outcome = std::optional<Stored>;
// The editor of a type: the record loaded, checked and stored; `script` the script's rows.
using EditFunction = Outcome (*)(CommandType type, const CScriptString& record, const std::vector<std::string>& script);

Outcome Line(CommandType type, bool passed, std::string row)
{
    if (!passed)
        return std::nullopt;
    return Stored{type, std::move(row), std::nullopt, {}};
}

Outcome Block(CommandType type, bool passed, std::string begin, std::string body, std::string end)
{
    if (!passed)
        return std::nullopt;
    return Stored{type, std::move(begin), std::move(body), std::move(end)};
}

// The fields the editor of `type` shows for `record`: what its codec reads from it.
template <class Codec>
Codec Loaded(CommandType, const CScriptString& record)
{
    return Codec::Parse(record);
}

// The screens' texts and the intro screen and sound keep the variant of their type.
template <>
ScreenTextBlock Loaded<ScreenTextBlock>(CommandType type, const CScriptString& record)
{
    ScreenTextBlock block = ScreenTextBlock::Parse(record);
    block.variant = ScreenTextVariantOfType(type);
    return block;
}

template <>
IntroCommand Loaded<IntroCommand>(CommandType type, const CScriptString& record)
{
    IntroCommand form = IntroCommand::Parse(record);
    form.variant = IntroVariantOfType(type);
    return form;
}

// A line without an Ask ID leaves the list's choice: a new editor's.
template <>
AskCommand Loaded<AskCommand>(CommandType, const CScriptString& record)
{
    AskCommand ask = AskCommand::Parse(record);
    if (ask.askId.empty())
        ask.askId = AskCommand().askId;
    return ask;
}

// The editor of a codec: the fields it loads, refused or stored as their line or, for a block
// command, as its block.
template <class Codec>
Outcome Edit(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    Codec fields = Loaded<Codec>(type, record);
    const bool passed = !fields.Validate();
    if constexpr (std::is_same_v<decltype(fields.Format()), BlockText>) {
        const BlockText text = fields.Format();
        return Block(type, passed, text.begin, text.body, text.end);
    } else {
        return Line(type, passed, fields.Format());
    }
}

// The single layout: a record of one row.
template <>
Outcome Edit<FileCommand>(CommandType type, const CScriptString& record, const std::vector<std::string>& script)
{
    FileRecord loaded = LoadFileRecord(record);
    FUZZ_CHECK(loaded.singleFile);
    if (ValidateFile(loaded.fields, true, 0, script))
        return std::nullopt;
    return Line(type, true, FormatSingleFileLine(loaded.fields, script));
}

template <>
Outcome Edit<RegistryBlock>(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    // A record without a body row loads nothing: the fields stay empty and are refused.
    RegistryBlock block = record.find('\r') == std::string::npos ? RegistryBlock{} : RegistryBlock::Parse(record);
    return Block(type, !block.Validate(), std::string(RegistryBegin), block.Body(), std::string(RegistryEnd));
}

// The IF editor stores the line of the kind it loaded, with that kind's type.
template <>
Outcome Edit<IfCondition>(CommandType, const CScriptString& record, const std::vector<std::string>&)
{
    const std::optional<IfCondition> condition = IfCondition::Parse(record);
    if (!condition)
        return std::nullopt;
    const bool passed = !condition->Validate();
    return Line(KindInfo(condition->kind).type, passed, condition->Normalized().Format());
}

// The RUNAT editors store with the type of the keyword they loaded.
template <>
Outcome Edit<RunAtCommand>(CommandType, const CScriptString& record, const std::vector<std::string>&)
{
    RunAtCommand runAt = RunAtCommand::Parse(record);
    const bool passed = !runAt.Validate();
    return Line(RunAtTypeOf(runAt.variant), passed, runAt.Format());
}

// The lines without fields store their editor's fixed row.
struct FixedRow {
    CommandType type;
    const char* row;
};
constexpr FixedRow kFixedRows[] = {
    {CommandTypeOf("Else"), "ELSE"},
    {CommandTypeOf("EndIf"), "ENDIF"},
    {CommandTypeOf("BlankLine"), " "},
};

template <>
Outcome Edit<void>(CommandType type, const CScriptString&, const std::vector<std::string>&)
{
    for (const FixedRow& fixed : kFixedRows)
        if (fixed.type == type)
            return Line(type, true, fixed.row);
    return std::nullopt;
}

struct EditorCodec {
    CommandType type;
    EditFunction edit;
};

// The editor of each command type, from its row.
constexpr EditorCodec kCodecs[] = {
#define HALDEN_HEADING(id, text, open)
#define HALDEN_COMMAND(id, name, help, editor, codec, packs, ...) {CommandType::id, Edit<codec>},
#define HALDEN_EXAMPLE(id, what, record)
#include "script/commandrows.inc"
#undef HALDEN_HEADING
#undef HALDEN_COMMAND
#undef HALDEN_EXAMPLE
};

const EditorCodec* CodecOf(CommandType type)
{
    const auto* row = std::find_if(std::begin(kCodecs), std::end(kCodecs),
                                   [type](const EditorCodec& c) { return c.type == type; });
    return row == std::end(kCodecs) ? nullptr : row;
}

// The input's rows as the script reader splits a file, before it joins continued rows: rows an
// editor may have been given (the two remarks are not joined to the input's rows either).
std::vector<std::string> RowsOf(const std::uint8_t* data, std::size_t size)
{
    const std::string host = fuzzscript::Scratch("editors", ".cfg");
    std::ofstream(host, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    const auto path = platform::windowsPathOf(host);
    FUZZ_CHECK(path);
    std::vector<std::string> rows;
    FUZZ_CHECK(CScriptString(*path).ReadLines(rows));
    std::remove(host.c_str());
    return rows;
}

// The record of row 1 loaded into the editor of its type and stored; nothing when no editor
// takes it or the editor refuses it.
Outcome LoadAndStore(CHaldenDoc& doc)
{
    doc.SelectLine(1);
    const EditorCodec* codec = CodecOf(doc.SelectionEditorType());
    if (!codec)
        return std::nullopt;
    std::string record;
    doc.GetRecordText(record);
    return codec->edit(codec->type, CScriptString(record), doc.Lines());
}

void Put(CHaldenDoc& doc, const Stored& stored)
{
    if (stored.body)
        doc.ReplaceRecord(stored.begin, *stored.body, stored.end, stored.type);
    else
        doc.ReplaceLine(stored.begin, stored.type);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink scoped(sink);

    std::vector<std::string> rows = RowsOf(data, size);
    rows.insert(rows.begin(), "REM before");
    rows.push_back("REM after");
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines(rows);
    const std::string loaded = doc.Lines()[1];
    const Outcome stored = LoadAndStore(doc);
    if (!stored)
        return 0;
    Put(doc, *stored);
    // The row is classified as the editor wrote it (a blank row has no keyword to be known by),
    // and leaves no quote open that the row it loaded did not leave open (an editor may keep
    // what it loaded; a remark holds any text).
    if (!TrimWhiteSpace(stored->begin).empty())
        FUZZ_CHECK(doc.GetLineType(1) == stored->type);
    const bool opened = stored->type != CommandTypeOf("Rem") && CScriptString(stored->begin).IsInsideQuotes()
                        && !CScriptString(loaded).IsInsideQuotes();
    if (opened)
        std::fprintf(stderr, "stored with a quote open: %s\n", fuzzscript::Escaped(stored->begin).c_str());
    FUZZ_CHECK(!opened);

    CHaldenDoc reopened(vocabulary);
    fuzzscript::SaveAndReopen(doc, reopened, "editors");
    fuzzscript::CheckReopened(doc, reopened);

    const Outcome again = LoadAndStore(reopened);
    if (!again)
        std::fprintf(stderr, "refused what it stored: %s | %s\n", fuzzscript::Escaped(stored->begin).c_str(),
                     fuzzscript::Escaped(stored->body.value_or("")).c_str());
    FUZZ_CHECK(again);
    if (!(*again == *stored))
        std::fprintf(stderr, "stored       %s | %s\nstored again %s | %s\n", fuzzscript::Escaped(stored->begin).c_str(),
                     fuzzscript::Escaped(stored->body.value_or("")).c_str(), fuzzscript::Escaped(again->begin).c_str(),
                     fuzzscript::Escaped(again->body.value_or("")).c_str());
    FUZZ_CHECK(*again == *stored);
    return 0;
}
