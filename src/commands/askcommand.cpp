// The ASK line: reading, writing and the checks before it is stored.
#include "commands/askcommand.h"

#include "script/scriptstring.h"

namespace halden {

namespace {

// Turns an ASK line into the form's fields and back. Parse ends by putting placeholders into empty
// fields; Stored undoes that on a copy, and both Format and Validate work from such a copy, so the
// check sees the text that would be written. Format escapes nothing, so Validate has to pass
// before its line is stored.
constexpr std::string_view kYesNoWord = "Yesno";

std::string option(const CScriptString& line, std::string_view name)
{
    std::string value;
    line.GetOption(name, value);
    return value;
}

} // namespace

AskCommand AskCommand::Parse(std::string_view text)
{
    AskCommand ask;
    const CScriptString line(std::string {text});
    // The digit after "ASK"; a line such as ASK10: gives its first digit.
    const std::string_view trimmed = TrimLeftWhiteSpace(text);
    // Index 3 is the character after the three-letter keyword, so the leading blanks must be gone
    // first. ASK0: or ASK: fails the range test and gives an empty ID.
    const bool digit = trimmed.size() > 3 && trimmed[3] >= '1' && trimmed[3] <= '9';
    ask.askId = digit ? std::string(1, trimmed[3]) : std::string();

    ask.mode = line.HasWord(kYesNoWord) ? AskMode::YesNo : AskMode::UserEntry;
    ask.text = option(line, "text");
    // Format writes the winner as text=, so a line read with textbox= is written back with text=.
    if (std::string box = option(line, "textbox"); !box.empty())
        ask.text = std::move(box);
    ask.textFile = option(line, "txtfile");
    ask.bitmapFile = option(line, "bmpfile");
    ask.caption = option(line, "caption");
    if (ask.mode == AskMode::UserEntry) {
        line.GetArg(0, ask.suggested);
        ask.prompt = option(line, "prompt");
        ask.yesPrompt.clear();
        ask.noPrompt.clear();
    } else {
        ask.yesPrompt = option(line, "YesPrompt");
        ask.noPrompt = option(line, "NoPrompt");
        ask.suggested.clear();
    }

    // Runs after the mode branches because the fields cleared there get their placeholders here.
    // The prompt gets none, so Validate can test it for empty directly.
    ShowDefault(ask.bitmapFile);
    ShowDefault(ask.caption);
    ShowDefault(ask.yesPrompt);
    ShowDefault(ask.noPrompt);
    ShowNone(ask.suggested);
    ShowNone(ask.text);
    ShowNone(ask.textFile);
    return ask;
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
    // With ID 2, no suggestion and the prompt Name? this gives ASK2: "", prompt="Name?". The empty
    // quotes stay so that the suggestion remains argument 0 for Parse.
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
    if (auto refusal = CheckListedOrEmpty(askId, AskIdItems, AskId))
        return refusal;
    // The table below refers to these strings by reference, so this copy must outlive the loop.
    const AskCommand s = Stored();
    struct Value {
        const std::string& value;
        Field field;
        // False for a field of the other mode: Format leaves it out, so its content must not cause
        // a refusal.
        bool written;
        bool multiLine;
    };
    const Value values[] = {
        {s.suggested, Suggested, userEntry, false},
        {s.prompt, Prompt, userEntry, false},
        {s.caption, Caption, true, false},
        {s.text, Text, true, true},
        {s.textFile, TextFile, true, false},
        {s.bitmapFile, BitmapFile, true, false},
        {s.yesPrompt, YesPrompt, !userEntry, false},
        {s.noPrompt, NoPrompt, !userEntry, false},
    };
    for (const Value& value : values)
        if (value.written)
            if (std::optional<std::string> message = CheckScriptValue(value.value, value.multiLine))
                return Refusal {std::move(*message), value.field};
    return std::nullopt;
}

} // namespace halden
