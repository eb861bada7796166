// The Prompts lines: reading, checks and writing.
#include "commands/promptline.h"

#include "platform/asciicase.h"
#include "platform/restrictwarning.h"
#include "script/commandtables.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

// The text as it is written: every lone LF becomes CR LF (a lone CR survives a save as it is).
std::string withLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test for i == 0 comes first because there is no character before it to look at. A
        // pair that is already CR LF passes unchanged, so a second pass alters nothing: "a\nb"
        // becomes "a\r\nb" and stays that way.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

HALDEN_STRING_RESTRICT_BEGIN
std::string quotedText(std::string_view text) { return "\"" + withLineBreaks(text) + "\""; }
HALDEN_STRING_RESTRICT_END

// The longest prompt keyword the line begins with, in any case; 0 when none does.
std::size_t keywordLength(std::string_view line)
{
    // Keeping the longest match makes the order of PromptKeywords irrelevant: where one keyword
    // begins with another, the shorter one cannot win and leave the rest of the word to be read as
    // text.
    std::size_t longest = 0;
    for (const PromptKeyword& prompt : PromptKeywords)
        if (prompt.keyword.size() > longest && platform::startsWithNoCase(line, prompt.keyword))
            longest = prompt.keyword.size();
    return longest;
}

} // namespace

// Nothing is escaped here, so the text has to pass CheckPromptText before the line is stored.
std::string FormatPrompt(std::string_view keyword, std::string_view text)
{
    return std::string(keyword) + ": " + quotedText(text);
}

std::optional<Refusal> CheckPromptText(std::string_view text, int field)
{
    // The text is checked in the form FormatPrompt writes, with lone LFs already turned into CR
    // LF; true lets the line breaks through.
    if (std::optional<std::string> message = CheckScriptValue(withLineBreaks(text), true))
        return Refusal {std::move(*message), field};
    return std::nullopt;
}

std::optional<Refusal> CheckPromptAdd(std::span<const bool> checked, std::span<const std::string> texts)
{
    // The shortest of the three lists ends the loop, so a short span is never read past its end.
    // PromptAddLines has the same bounds, so the prompts checked here are the ones written there.
    for (std::size_t i = 0; i < PromptKeywords.size() && i < checked.size() && i < texts.size(); ++i)
        if (checked[i])
            if (std::optional<Refusal> refusal = CheckPromptText(texts[i], PromptField(i)))
                return refusal;
    return std::nullopt;
}

std::vector<std::string> PromptAddLines(std::span<const bool> checked, std::span<const std::string> texts)
{
    std::vector<std::string> lines;
    // An empty text of a checked prompt still gives a line, the keyword followed by a colon and
    // "".
    for (std::size_t i = 0; i < PromptKeywords.size() && i < checked.size() && i < texts.size(); ++i)
        if (checked[i])
            lines.push_back(FormatPrompt(PromptKeywords[i].keyword, texts[i]));
    return lines;
}

HALDEN_STRING_RESTRICT_BEGIN
PromptLine PromptLine::Parse(std::string_view text)
{
    const CScriptString line {std::string(TrimLeftWhiteSpace(text))};
    PromptLine prompt;
    // The keyword is not looked up in PromptKeywords here, so a line with an unknown one keeps it
    // and is written back with it.
    if (const std::size_t colon = line.find(':'); colon != std::string::npos) {
        prompt.keyword = line.substr(0, colon + 1);
        line.GetArg(0, prompt.text);
        return prompt;
    }
    // For a line such as CancelPrompt "Abort", the 12 letters of the keyword are cut off and the
    // rest is given a colon of its own, so that GetArg reads it as it does in the branch above.
    // When no keyword matches, the length is 0: the keyword becomes a bare colon and the whole
    // line is read as the argument.
    const std::size_t length = keywordLength(line);
    prompt.keyword = line.substr(0, length) + ":";
    CScriptString(":" + line.substr(length)).GetArg(0, prompt.text);
    return prompt;
}
HALDEN_STRING_RESTRICT_END

std::string PromptLine::Format() const { return keyword + " " + quotedText(text); }

std::optional<Refusal> PromptLine::Validate() const
{
    if (text.empty())
        return Refusal {{}, Text};
    // The keyword is checked before the text, so when both are refused the message and the focus
    // go to Keyword.
    if (auto refusal = CheckScriptValues({{keyword, Keyword}}))
        return refusal;
    return CheckPromptText(text, Text);
}

} // namespace halden
