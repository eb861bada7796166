// The intro and graphic commands' lines.
#include "commands/intrographic.h"

#include "commands/commandline.h"
#include "platform/asciicase.h"
#include "script/commandtables.h"

namespace halden {

namespace {

constexpr int kMaxWaitSeconds = 60;

bool beginsWithDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

} // namespace

IntroVariant IntroVariantOfType(CommandType type)
{
    return type == CommandType::IntroScreen ? IntroVariant::Screen : IntroVariant::Sound;
}

IntroForm IntroForm::Parse(const CScriptString& line)
{
    IntroForm form;
    form.m_waitTime.clear();
    if (line.GetArg(0, form.m_fileName) && !ShowsSoundLayout(line)) {
        std::string arg;
        for (int index = 1; index <= 2 && line.GetArg(index, arg); ++index) {
            if (beginsWithDigit(arg))
                form.m_waitTime = arg;
            else if (platform::equalsNoCase(arg, "full"))
                form.m_fullScreen = true;
        }
        std::string option;
        if (line.GetOption("waittime", option) && !option.empty())
            form.m_waitTime = option;
    }
    ShowDefault(form.m_waitTime);
    return form;
}

bool IntroForm::ShowsSoundLayout(const CScriptString& line)
{
    std::string file;
    return line.GetArg(0, file) && line.FindNoCase("introscreen") < 0;
}

std::optional<Refusal> IntroForm::Validate(IntroVariant variant)
{
    if (m_fileName.empty())
        return Refusal {};
    if (variant == IntroVariant::Screen) {
        StripDefault(m_waitTime);
        if (std::optional<Refusal> refusal = CheckIntegerField(m_waitTime, kWaitTimeId, 0, kMaxWaitSeconds))
            return refusal;
    }
    return CheckScriptValues({{m_fileName, kFileNameId}});
}

std::string IntroForm::Format(IntroVariant variant) const
{
    if (variant == IntroVariant::Sound)
        return CommandLineWriter("INTROSOUND").Quoted(m_fileName).Line();
    CommandLineWriter line("INTROSCREEN");
    line.Quoted(m_fileName);
    std::string wait = m_waitTime;
    StripDefault(wait);
    if (!wait.empty())
        line.Option("waittime", wait);
    if (m_fullScreen)
        line.Item("full");
    return line.Line();
}

ScreenGraphicForm ScreenGraphicForm::Parse(const CScriptString& line)
{
    ScreenGraphicForm form;
    line.GetArg(0, form.m_fileName);
    line.GetArg(1, form.m_position);
    return form;
}

std::optional<Refusal> ScreenGraphicForm::Validate() const
{
    if (m_fileName.empty())
        return Refusal {};
    return CheckScriptValues({{m_fileName, kFileNameId}});
}

std::string ScreenGraphicForm::Format() const
{
    CommandLineWriter line("SCREENGRAPHIC");
    line.Quoted(m_fileName);
    if (!m_position.empty() && m_position != "center")
        line.Item(m_position);
    return line.Line();
}

BoxGraphicForm BoxGraphicForm::Parse(const CScriptString& line)
{
    BoxGraphicForm form;
    line.GetArg(0, form.m_fileName);
    return form;
}

std::optional<Refusal> BoxGraphicForm::Validate()
{
    m_fileName.erase(0, m_fileName.find_first_not_of(' '));
    if (m_fileName.empty())
        return Refusal {};
    return CheckScriptValues({{m_fileName, kFileNameId}});
}

std::string BoxGraphicForm::Format() const { return CommandLineWriter("BOXGRAPHIC").Quoted(m_fileName).Line(); }

} // namespace halden
