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

    ShowDefault(bitmapFile);
    ShowDefault(caption);
    ShowDefault(yesPrompt);
    ShowDefault(noPrompt);
    ShowNone(suggested);
    ShowNone(this->text);
    ShowNone(textFile);
}

AskCommand AskCommand::Stored() const
{
    AskCommand stored = *this;
    StripDefault(stored.bitmapFile);
    StripDefault(stored.caption);
    StripDefault(stored.yesPrompt);
    StripDefault(stored.noPrompt);
    StripNone(stored.suggested);
    StripNone(stored.text);
    StripNone(stored.textFile);
    return stored;
}

std::string AskCommand::Format() const
{
    const AskCommand s = Stored();
    const bool userEntry = mode == AskMode::UserEntry;
    std::string line = "ASK" + askId + ": ";
    if (userEntry)
        line += '"' + s.suggested + "\", prompt=\"" + s.prompt + '"';
    else
        line += kYesNoWord;
    const auto add = [&line](std::string_view name, const std::string& value) {
        if (!value.empty())
            line += ", " + std::string(name) + "=\"" + value + '"';
    };
    add("caption", s.caption);
    add("text", s.text);
    add("txtfile", s.textFile);
    add("bmpfile", s.bitmapFile);
    if (!userEntry) {
        add("YesPrompt", s.yesPrompt);
        add("NoPrompt", s.noPrompt);
    }
    return line;
}

std::optional<Refusal> AskCommand::Validate() const
{
    const bool userEntry = mode == AskMode::UserEntry;
    if (userEntry && prompt.empty())
        return Refusal {};
    const AskCommand s = Stored();
    struct Field {
        const std::string& value;
        int control;
        bool written;
        bool multiLine;
    };
    const Field fields[] = {
        {s.suggested, IDC_ASK_SUGGESTED, userEntry, false},
        {s.prompt, IDC_ASK_PROMPT, userEntry, false},
        {s.caption, IDC_ASK_CAPTION, true, false},
        {s.text, IDC_ASK_TEXT, true, true},
        {s.textFile, IDC_ASK_TEXTFILE, true, false},
        {s.bitmapFile, IDC_ASK_BITMAP, true, false},
        {s.yesPrompt, IDC_ASK_YESPROMPT, !userEntry, false},
        {s.noPrompt, IDC_ASK_NOPROMPT, !userEntry, false},
    };
    for (const Field& field : fields)
        if (field.written)
            if (std::optional<std::string> message = CheckScriptValue(field.value, field.multiLine))
                return Refusal {std::move(*message), field.control};
    return std::nullopt;
}

} // namespace halden
