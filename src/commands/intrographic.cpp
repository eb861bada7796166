// The intro and graphic commands' lines.
#include "commands/intrographic.h"

#include "commands/linewriter.h"
#include "platform/asciicase.h"
#include "script/commandtables.h"

namespace halden {

namespace {

// Carries three kinds of command between line text and fields. Parse picks arguments and options
// out with CScriptString, Validate decides whether the fields can be written, and Format builds
// the line with LineWriter. Format checks nothing itself, so Validate has to accept the fields
// first. The intro wait time holds a placeholder while it sits in the fields: Parse puts it there,
// and Validate and Format each strip it from a copy.
constexpr int kMaxWaitSeconds = 60;

bool beginsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// The result is a view into the caller's text, which must outlive it. Only blanks are skipped, a
// tab stays; a name of nothing but blanks gives an empty view.
std::string_view withoutLeadingBlanks(std::string_view name)
{
    const std::size_t first = name.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : name.substr(first);
}

} // namespace

IntroVariant IntroVariantOfType(CommandType type)
{
    return type == CommandType::IntroScreen ? IntroVariant::Screen : IntroVariant::Sound;
}

IntroCommand IntroCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    IntroCommand command;
    command.variant = platform::startsWithNoCase(TrimLeftWhiteSpace(text), "INTROSOUND") ? IntroVariant::Sound
                                                                                          : IntroVariant::Screen;
    // The member starts out as the placeholder. It is emptied here so that ShowDefault below can
    // tell whether the line gave a time.
    command.waitTime.clear();
    if (line.GetArg(0, command.fileName) && !ShowsSoundLayout(line)) {
        std::string arg;
        // The two arguments may come in either order: "a.bmp", full, 10 gives full screen and 10
        // seconds. The loop ends at the first missing argument.
        for (int index = 1; index <= 2 && line.GetArg(index, arg); ++index) {
            if (beginsWithDigit(arg))
                command.waitTime = arg;
            else if (platform::equalsNoCase(arg, "full"))
                command.fullScreen = true;
        }
        std::string option;
        // Read after the arguments so that it wins: "a.bmp", 5, waittime=10 gives 10, while an
        // empty waittime= keeps the 5.
        if (line.GetOption("waittime", option) && !option.empty())
            command.waitTime = option;
    }
    ShowDefault(command.waitTime);
    return command;
}

bool IntroCommand::ShowsSoundLayout(const CScriptString& line)
{
    std::string file;
    return line.GetArg(0, file) && line.FindNoCase("introscreen") < 0;
}

std::optional<Refusal> IntroCommand::Validate() const
{
    if (fileName.empty())
        return Refusal {};
    if (variant == IntroVariant::Screen) {
        std::string wait = waitTime;
        // The placeholder is no integer, so it has to go before the range check.
        StripDefault(wait);
        if (std::optional<Refusal> refusal = CheckIntegerField(wait, WaitTime, 0, kMaxWaitSeconds))
            return refusal;
    }
    return CheckScriptValues({{fileName, FileName}});
}

std::string IntroCommand::Format() const
{
    // Line() refers into the temporary writer; returning by value copies the text before the
    // writer is destroyed.
    if (variant == IntroVariant::Sound)
        return LineWriter("INTROSOUND").Quoted(fileName).Line();
    LineWriter line("INTROSCREEN");
    line.Quoted(fileName);
    std::string wait = waitTime;
    StripDefault(wait);
    wait = TrimWhiteSpace(wait);
    if (!wait.empty())
        line.Option("waittime", wait);
    if (fullScreen)
        line.Item("full");
    return line.Line();
}

ScreenGraphicCommand ScreenGraphicCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    ScreenGraphicCommand command;
    line.GetArg(0, command.fileName);
    // A line without a position replaces the default "center" with an empty text; Format leaves
    // out both, so they write the same line.
    line.GetArg(1, command.position);
    return command;
}

std::optional<Refusal> ScreenGraphicCommand::Validate() const
{
    if (fileName.empty())
        return Refusal {};
    if (!IsListedOrEmpty(position, ScreenGraphicPositions))
        return Refusal {{}, Position};
    return CheckScriptValues({{fileName, FileName}});
}

std::string ScreenGraphicCommand::Format() const
{
    LineWriter line("SCREENGRAPHIC");
    line.Quoted(fileName);
    if (!position.empty() && position != "center")
        line.Item(position);
    return line.Line();
}

BoxGraphicCommand BoxGraphicCommand::Parse(std::string_view text)
{
    const CScriptString line(text);
    BoxGraphicCommand command;
    line.GetArg(0, command.fileName);
    return command;
}

std::optional<Refusal> BoxGraphicCommand::Validate() const
{
    const std::string_view name = withoutLeadingBlanks(fileName);
    if (name.empty())
        return Refusal {};
    return CheckScriptValues({{name, FileName}});
}

std::string BoxGraphicCommand::Format() const
{
    // The same trimming as in Validate, so the name written is the name that was checked: "
    // logo.bmp" is stored as "logo.bmp".
    return LineWriter("BOXGRAPHIC").Quoted(withoutLeadingBlanks(fileName)).Line();
}

} // namespace halden
