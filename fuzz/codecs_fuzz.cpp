// Every command codec on any text: the input's first row is typed as the script types it, and
// its record goes to the codec of its type, as the document hands a record to its editor.
// When the fields pass the codec's checks, the text it formats from them parses back to fields
// that pass them too, and formatting those gives the same text again: what an editor stores
// reads back as the command it stored.
#include "commands/animationcommand.h"
#include "commands/askcommand.h"
#include "commands/dircommand.h"
#include "commands/fileoperation.h"
#include "commands/groupcommand.h"
#include "commands/groupuninstall.h"
#include "commands/intrographic.h"
#include "commands/onekeyword.h"
#include "commands/programitem.h"
#include "commands/promptline.h"
#include "commands/requirement.h"
#include "commands/runatcommand.h"
#include "commands/screentext.h"
#include "commands/systemfile.h"
#include "commands/titlecolor.h"
#include "fuzzcheck.h"
#include "script/haldendoc.h"
#include "scriptchecks.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

using namespace halden;

namespace {

// What an editor hands its codec back: the line itself, or a block's begin line and body rows.
std::string RecordOf(const std::string& line) { return line; }
std::string RecordOf(const BlockText& block) { return block.body.empty() ? block.begin : block.begin + "\r\n" + block.body; }

template <class Codec>
concept CommandCodec = requires(Codec fields, const Codec& stored, const std::string& text) {
    { Codec::Parse(text) } -> std::same_as<Codec>;
    { fields.Validate() } -> std::same_as<std::optional<Refusal>>;
    { RecordOf(stored.Format()) } -> std::same_as<std::string>;
};

// The fields are compared through the text they are stored as: a field the line does not carry
// (AUTOEXEC's line to add while it adds the default path) or one written as another spelling of
// its value (an empty count as 0) is the same stored command.
template <CommandCodec Codec>
void RoundTrip(std::string_view input)
{
    Codec fields = Codec::Parse(std::string(input));
    if (fields.Validate())
        return;
    const std::string text = RecordOf(fields.Format());
    Codec again = Codec::Parse(text);
    const bool accepted = !again.Validate();
    const std::string textAgain = RecordOf(again.Format());
    const bool same = accepted && textAgain == text;
    if (!same)
        std::fprintf(stderr, "%s: input     %s\nformatted %s\nagain     %s%s\n", typeid(Codec).name(),
                     fuzzscript::Escaped(input).c_str(), fuzzscript::Escaped(text).c_str(),
                     fuzzscript::Escaped(textAgain).c_str(), accepted ? "" : " (refused)");
    FUZZ_CHECK(same);
}

// A line codec reads one row: the input up to its first CR or LF.
template <CommandCodec Codec>
void Line(std::string_view input)
{
    RoundTrip<Codec>(input.substr(0, input.find_first_of("\r\n")));
}

// A block codec reads the record's rows joined with CR LF.
template <CommandCodec Codec>
void Block(std::string_view input)
{
    RoundTrip<Codec>(input);
}

struct TypeCodec {
    CommandType type;
    void (*roundTrip)(std::string_view record);
};

// The codec of each type whose editor takes one. FILE, IF, the registry block and the fixed lines
// have editors of their own that read the script around the row. SCREENGRAPHIC is left out: its
// position is written unquoted and its codec takes any text there, which only its drop list keeps
// from reaching a stored line.
constexpr TypeCodec kCodecs[] = {
    {CommandType::Title, Line<TitleCommand>},
    {CommandType::FirstScreen, Block<ScreenTextBlock>},
    {CommandType::Directory, Line<DirCommand>},
    {CommandType::WindowsItem, Line<WinitemCommand>},
    {CommandType::LastScreen, Block<ScreenTextBlock>},
    {CommandType::UnInstall, Line<UninstallCommand>},
    {CommandType::Animation, Line<AnimationCommand>},
    {CommandType::IntroScreen, Line<IntroCommand>},
    {CommandType::IntroSound, Line<IntroCommand>},
    {CommandType::ScreenColor, Line<ScreenColorCommand>},
    {CommandType::Ask, Line<AskCommand>},
    {CommandType::Group, Block<GroupCommand>},
    {CommandType::InsertDisk, Line<InsertDiskForm>},
    {CommandType::PopMessage, Block<PopMessageBlock>},
    {CommandType::Prompts, Line<PromptLine>},
    {CommandType::ShowReadme, Line<FileOperationCommand<FileOperation::ShowReadme>>},
    {CommandType::AddText, Line<FileOperationCommand<FileOperation::AddText>>},
    {CommandType::Autoexec, Line<AutoexecForm>},
    {CommandType::Backup, Line<BackupForm>},
    {CommandType::Config, Line<ConfigForm>},
    {CommandType::Copy, Line<FileOperationCommand<FileOperation::Copy>>},
    {CommandType::Delete, Line<FileOperationCommand<FileOperation::Delete>>},
    {CommandType::IniFile, Line<IniFileForm>},
    {CommandType::Reboot, Line<RebootForm>},
    {CommandType::Regserver, Line<FileOperationCommand<FileOperation::Regserver>>},
    {CommandType::Rename, Line<FileOperationCommand<FileOperation::Rename>>},
    {CommandType::Shortcut, Line<ShortcutCommand>},
    {CommandType::WinGroup, Line<WinGroupCommand>},
    {CommandType::ExitMessage, Block<ScreenTextBlock>},
    {CommandType::FontName, Line<FontNameForm>},
    {CommandType::OverWriteFile, Line<OverwriteForm>},
    {CommandType::ProgressBar, Line<ProgressBarForm>},
    {CommandType::Rem, Line<RemForm>},
    {CommandType::RunAtStart, Line<RunAtCommand>},
    {CommandType::RunAtMiddle, Line<RunAtCommand>},
    {CommandType::RunAtExit, Line<RunAtCommand>},
};

// The input's rows, split at CR LF, CR or LF.
std::vector<std::string> RowsOf(std::string_view input)
{
    std::vector<std::string> rows;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find_first_of("\r\n"), input.size());
        rows.emplace_back(input.substr(0, end));
        input.remove_prefix(end);
        if (input.starts_with("\r\n"))
            input.remove_prefix(2);
        else if (!input.empty())
            input.remove_prefix(1);
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> rows = RowsOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (rows.empty())
        return 0;
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines(std::move(rows));
    doc.SelectLine(0);
    const CommandType type = doc.SelectionEditorType();
    for (const TypeCodec& codec : kCodecs) {
        if (codec.type != type)
            continue;
        std::string record;
        doc.GetRecordText(record);
        codec.roundTrip(record);
    }
    return 0;
}
