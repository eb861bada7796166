// Every editor's codec on any record: the input is a script file, whose rows are put between
// two remarks; the record of the first of them is loaded as the editor of its type
// loads it, checked as button 1 checks it, and stored in its place as Modify stores it. A stored
// record keeps the type it was written with and opens no quote, and a save and reopen give
// the same rows, types, depths and syntax check; loaded again, the editor accepts it and stores
// the same rows.
// Each command type of the vocabulary has its codec in the table below: a type added to the
// vocabulary without one fails the first input.
#include "commands/animationcommand.h"
#include "commands/askcommand.h"
#include "commands/dircommand.h"
#include "commands/filecommand.h"
#include "commands/fileoperation.h"
#include "commands/groupcommand.h"
#include "commands/groupuninstall.h"
#include "commands/ifcondition.h"
#include "commands/intrographic.h"
#include "commands/onekeyword.h"
#include "commands/programitem.h"
#include "commands/promptline.h"
#include "commands/registryblock.h"
#include "commands/runatcommand.h"
#include "commands/screentext.h"
#include "commands/systemfile.h"
#include "commands/titlecolor.h"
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
using Codec = Outcome (*)(CommandType type, const CScriptString& record, const std::vector<std::string>& script);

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

template <class Form>
Outcome FormLine(CommandType type, Form form)
{
    const bool passed = !form.Validate();
    return Line(type, passed, form.Format());
}

template <class Form>
Outcome ParsedLine(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, Form::Parse(record));
}

template <class Text>
Outcome TextBlock(CommandType type, Text block)
{
    const bool passed = !block.Validate();
    const BlockText text = block.Format();
    return Block(type, passed, text.begin, text.body, text.end);
}

Outcome Title(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, TitleCommand::Parse(record));
}

Outcome ScreenText(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    ScreenTextBlock block = ScreenTextBlock::Parse(record);
    block.variant = ScreenTextVariantOfType(type);
    return TextBlock(type, block);
}

Outcome Directory(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, DirCommand::Parse(record));
}

// The single layout: a record of one row.
Outcome File(CommandType type, const CScriptString& record, const std::vector<std::string>& script)
{
    FileRecord loaded = LoadFileRecord(record);
    FUZZ_CHECK(loaded.singleFile);
    if (ValidateFile(loaded.fields, true, 0, script))
        return std::nullopt;
    return Line(type, true, FormatSingleFileLine(loaded.fields, script));
}

Outcome WindowsItem(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, WinitemCommand::Parse(record));
}

Outcome Uninstall(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, UninstallCommand::Parse(record));
}

Outcome Animation(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, AnimationCommand::Parse(record));
}

Outcome Intro(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    IntroCommand form = IntroCommand::Parse(record);
    form.variant = IntroVariantOfType(type);
    return FormLine(type, form);
}

Outcome ScreenColor(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    // A line with nothing after its colon leaves the fields the editor showed: its defaults.
    return FormLine(type, ScreenColorCommand::Parse(record));
}

Outcome Ask(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    // A line without an Ask ID leaves the list's choice: a new editor's.
    AskCommand ask = AskCommand::Parse(record);
    if (ask.askId.empty())
        ask.askId = AskCommand().askId;
    return FormLine(type, ask);
}

Outcome Group(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return TextBlock(type, GroupCommand::Parse(record));
}

Outcome PopMessage(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return TextBlock(type, PopMessageBlock::Parse(record));
}

Outcome Prompt(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, PromptLine::Parse(record));
}

template <FileOperation Operation>
Outcome FileOperationLine(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    const auto command = FileOperationCommand<Operation>::Parse(record);
    return Line(type, !command.Validate(), command.Format());
}

Outcome Registry(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    // A record without a body row loads nothing: the fields stay empty and are refused.
    RegistryBlock block = record.find('\r') == std::string::npos ? RegistryBlock{} : RegistryBlock::Parse(record);
    return Block(type, !block.Validate(), std::string(RegistryBegin), block.Body(), std::string(RegistryEnd));
}

Outcome Shortcut(CommandType type, const CScriptString& record, const std::vector<std::string>&)
{
    return FormLine(type, ShortcutCommand::Parse(record));
}

// The IF editor stores the line of the kind it loaded, with that kind's type.
Outcome If(CommandType, const CScriptString& record, const std::vector<std::string>&)
{
    const std::optional<IfCondition> condition = IfCondition::Parse(record);
    if (!condition)
        return std::nullopt;
    const bool passed = !condition->Validate();
    return Line(KindInfo(condition->kind).type, passed, condition->Normalized().Format());
}

template <const char* Row>
Outcome Fixed(CommandType type, const CScriptString&, const std::vector<std::string>&)
{
    return Line(type, true, Row);
}
constexpr char kElse[] = "ELSE";
constexpr char kEndIf[] = "ENDIF";
constexpr char kBlankLine[] = " ";

// The RUNAT editors store with the type of the keyword they loaded.
Outcome RunAt(CommandType, const CScriptString& record, const std::vector<std::string>&)
{
    const RunAtCommand runAt = RunAtCommand::Parse(record);
    return FormLine(RunAtTypeOf(runAt.variant), runAt);
}

struct EditorCodec {
    CommandType type;
    Codec codec;
};

// One row per command type, in palette order, as the editor table has them.
constexpr EditorCodec kCodecs[] = {
    {CommandTypeOf("Title"), Title},
    {CommandTypeOf("FirstScreen"), ScreenText},
    {CommandTypeOf("Directory"), Directory},
    {CommandTypeOf("File"), File},
    {CommandTypeOf("WindowsItem"), WindowsItem},
    {CommandTypeOf("LastScreen"), ScreenText},
    {CommandTypeOf("UnInstall"), Uninstall},
    {CommandTypeOf("Animation"), Animation},
    {CommandTypeOf("IntroScreen"), Intro},
    {CommandTypeOf("IntroSound"), Intro},
    {CommandTypeOf("ScreenColor"), ScreenColor},
    {CommandTypeOf("ScreenGraphic"), ParsedLine<ScreenGraphicCommand>},
    {CommandTypeOf("Ask"), Ask},
    {CommandTypeOf("Group"), Group},
    {CommandTypeOf("InsertDisk"), ParsedLine<InsertDiskCommand>},
    {CommandTypeOf("PopMessage"), PopMessage},
    {CommandTypeOf("Prompts"), Prompt},
    {CommandTypeOf("ShowReadme"), FileOperationLine<FileOperation::ShowReadme>},
    {CommandTypeOf("AddText"), FileOperationLine<FileOperation::AddText>},
    {CommandTypeOf("Autoexec"), ParsedLine<AutoexecCommand>},
    {CommandTypeOf("Backup"), ParsedLine<BackupCommand>},
    {CommandTypeOf("Config"), ParsedLine<ConfigCommand>},
    {CommandTypeOf("Copy"), FileOperationLine<FileOperation::Copy>},
    {CommandTypeOf("Delete"), FileOperationLine<FileOperation::Delete>},
    {CommandTypeOf("IniFile"), ParsedLine<IniFileCommand>},
    {CommandTypeOf("Reboot"), ParsedLine<RebootCommand>},
    {CommandTypeOf("Registry"), Registry},
    {CommandTypeOf("Regserver"), FileOperationLine<FileOperation::Regserver>},
    {CommandTypeOf("Rename"), FileOperationLine<FileOperation::Rename>},
    {CommandTypeOf("Shortcut"), Shortcut},
    {CommandTypeOf("WinGroup"), ParsedLine<WinGroupCommand>},
    {CommandTypeOf("If $ASKn$"), If},
    {CommandTypeOf("If $SYSn$"), If},
    {CommandTypeOf("If CPU()"), If},
    {CommandTypeOf("If DiskSpace()"), If},
    {CommandTypeOf("If DOSVer()"), If},
    {CommandTypeOf("If FileVer()"), If},
    {CommandTypeOf("If FindModem()"), If},
    {CommandTypeOf("If Group"), If},
    {CommandTypeOf("If IsFile()"), If},
    {CommandTypeOf("If Locate()"), If},
    {CommandTypeOf("If Memory()"), If},
    {CommandTypeOf("If Search()"), If},
    {CommandTypeOf("If SoundCard()"), If},
    {CommandTypeOf("If Video()"), If},
    {CommandTypeOf("If WinVer()"), If},
    {CommandTypeOf("Else"), Fixed<kElse>},
    {CommandTypeOf("EndIf"), Fixed<kEndIf>},
    {CommandTypeOf("ExitMessage"), ScreenText},
    {CommandTypeOf("BlankLine"), Fixed<kBlankLine>},
    {CommandTypeOf("FontName"), ParsedLine<FontNameCommand>},
    {CommandTypeOf("OverWriteFile"), ParsedLine<OverwriteCommand>},
    {CommandTypeOf("ProgressBar"), ParsedLine<ProgressBarCommand>},
    {CommandTypeOf("Rem"), ParsedLine<RemCommand>},
    {CommandTypeOf("RunAtStart"), RunAt},
    {CommandTypeOf("RunAtMiddle"), RunAt},
    {CommandTypeOf("RunAtExit"), RunAt},
};

const EditorCodec* CodecOf(CommandType type)
{
    const auto* row = std::find_if(std::begin(kCodecs), std::end(kCodecs),
                                   [type](const EditorCodec& c) { return c.type == type; });
    return row == std::end(kCodecs) ? nullptr : row;
}

// Every command type of the vocabulary, the category headings left out, has a codec.
bool EveryTypeHasACodec()
{
    for (const CommandRow& row : CommandRows) {
        if (!row.heading && !CodecOf(row.type)) {
            std::fprintf(stderr, "command type %s has no codec\n", std::string(row.name).c_str());
            return false;
        }
    }
    return true;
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
    return codec->codec(codec->type, CScriptString(record), doc.Lines());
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
    static const bool complete = EveryTypeHasACodec();
    FUZZ_CHECK(complete);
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
