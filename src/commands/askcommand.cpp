// The ASK line: reading, writing and the checks before it is stored.
#include "commands/askcommand.h"

#include "script/scriptstring.h"

namespace halden {

namespace {

constexpr std::string_view kYesNoWord = "Yesno";

std::string option(const CScriptString& line, std::string_view name)
{
    std::string value;
    line.GetOption(name, value);
    return value;
}

} // namespace

void AskCommand::Reset()
{
    const AskMode keep = mode;
    *this = AskCommand();
    mode = keep;
}

void AskCommand::Parse(std::string_view text)
{
    const CScriptString line(std::string {text});
    // The digit after "ASK"; a line such as ASK10: gives its first digit.
    const std::string_view trimmed = TrimLeftWhiteSpace(text);
    if (trimmed.size() > 3 && trimmed[3] >= '1' && trimmed[3] <= '9')
        askId = std::string(1, trimmed[3]);

    mode = line.HasWord(kYesNoWord) ? AskMode::YesNo : AskMode::UserEntry;
    if (mode == AskMode::UserEntry)
        line.GetArg(0, suggested);

    this->text = option(line, "text");
    if (std::string box = option(line, "textbox"); !box.empty())
        this->text = std::move(box);
    textFile = option(line, "txtfile");
    bitmapFile = option(line, "bmpfile");
    caption = option(line, "caption");
    if (mode == AskMode::UserEntry) {
        prompt = option(line, "prompt");
        yesPrompt.clear();
        noPrompt.clear();
    } else {
        yesPrompt = option(line, "YesPrompt");
        noPrompt = option(line, "NoPrompt");
        prompt.clear();
        suggested.clear();
    }

    ShowPlaceholder(bitmapFile, Placeholder::Default);
    ShowPlaceholder(caption, Placeholder::Default);
    ShowPlaceholder(yesPrompt, Placeholder::Default);
    ShowPlaceholder(noPrompt, Placeholder::Default);
    ShowPlaceholder(suggested, Placeholder::None);
    ShowPlaceholder(this->text, Placeholder::None);
    ShowPlaceholder(textFile, Placeholder::None);
}

std::string AskCommand::Format() const
{
    const bool userEntry = mode == AskMode::UserEntry;
    std::string line = "ASK" + askId + ": ";
    if (userEntry)
        line += '"' + WithoutPlaceholder(suggested, Placeholder::None) + "\", prompt=\"" + prompt + '"';
    else
        line += kYesNoWord;
    const auto add = [&line](std::string_view name, const std::string& value) {
        if (!value.empty())
            line += ", " + std::string(name) + "=\"" + value + '"';
    };
    add("caption", WithoutPlaceholder(caption, Placeholder::Default));
    add("text", WithoutPlaceholder(text, Placeholder::None));
    add("txtfile", WithoutPlaceholder(textFile, Placeholder::None));
    add("bmpfile", WithoutPlaceholder(bitmapFile, Placeholder::Default));
    if (!userEntry) {
        add("YesPrompt", WithoutPlaceholder(yesPrompt, Placeholder::Default));
        add("NoPrompt", WithoutPlaceholder(noPrompt, Placeholder::Default));
    }
    return line;
}

std::optional<Refusal> AskCommand::Validate() const
{
    const bool userEntry = mode == AskMode::UserEntry;
    if (userEntry && prompt.empty())
        return Refusal {};
    struct Field {
        const std::string& value;
        int control;
        bool written;
        bool multiLine;
    };
    const Field fields[] = {
        {suggested, IDC_ASK_SUGGESTED, userEntry, false},
        {prompt, IDC_ASK_PROMPT, userEntry, false},
        {caption, IDC_ASK_CAPTION, true, false},
        {text, IDC_ASK_TEXT, true, true},
        {textFile, IDC_ASK_TEXTFILE, true, false},
        {bitmapFile, IDC_ASK_BITMAP, true, false},
        {yesPrompt, IDC_ASK_YESPROMPT, !userEntry, false},
        {noPrompt, IDC_ASK_NOPROMPT, !userEntry, false},
    };
    for (const Field& field : fields)
        if (field.written)
            if (auto refusal = RefuseAt(CheckScriptValue(field.value, field.multiLine), field.control))
                return refusal;
    return std::nullopt;
}

} // namespace halden
