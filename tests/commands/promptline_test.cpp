// The Prompts lines: Add mode's lines in table order, the Modify line read and written back in
// its own spelling, multi-line texts and the checks.
#include "commands/promptline.h"

#include "script/commandtables.h"
#include "strings/stringtable.h"

#include <gtest/gtest.h>

#include <array>

namespace halden {
namespace {

// Exercises prompt lines from two sides: Add mode, which builds lines from a set of checked
// prompts, and the Modify path, which parses one line and writes it back. Add mode uses two
// arrays, flags and texts, that share the row order of PromptKeywords. indexOf finds a prompt's
// row by its exact keyword, so the tests do not depend on fixed positions. An unknown keyword
// records a failure and returns 0, which keeps the array access in range while the test carries
// on.
std::size_t indexOf(std::string_view keyword)
{
    for (std::size_t i = 0; i < PromptKeywords.size(); ++i)
        if (PromptKeywords[i].keyword == keyword)
            return i;
    ADD_FAILURE() << keyword;
    return 0;
}

TEST(PromptLine, AddModeWritesTheCheckedPromptsInTableOrder)
{
    // The braces matter: they set every flag to false, whereas a plain local array of bool would
    // hold indeterminate values. The strings start empty by themselves.
    std::array<bool, PromptCount> checked {};
    std::array<std::string, PromptCount> texts;
    // Set out of table order on purpose: YesPrompt comes first here but last in the expected
    // lines.
    checked[indexOf("YesPrompt")] = true;
    checked[indexOf("AutoExecPrompt")] = true;
    checked[indexOf("CancelPrompt")] = true;
    texts[indexOf("YesPrompt")] = "&Ja";
    texts[indexOf("AutoExecPrompt")] = "AUTOEXEC, bitte?";
    texts[indexOf("CancelPrompt")] = "Abort";
    EXPECT_EQ(PromptAddLines(checked, texts),
              (std::vector<std::string> {"AutoExecPrompt: \"AUTOEXEC, bitte?\"", "CancelPrompt: \"Abort\"",
                                         "YesPrompt: \"&Ja\""}));
}

TEST(PromptLine, ModifyKeepsTheLinesOwnSpelling)
{
    // The keyword is stored with its colon and its own letter case, and Format puts the text in
    // quotes. An unquoted text ends at the first comma, so "Yes, fine" keeps "Yes". When the colon
    // is missing, the keyword is still recognised and the colon added.
    struct Case {
        const char* name;
        const char* line;
        const char* keyword;
        const char* text;
        const char* written;
    } cases[] = {
        {"the written form", "CancelPrompt: \"Abort\"", "CancelPrompt:", "Abort", "CancelPrompt: \"Abort\""},
        {"other letter case", "  cancelprompt: \"Stop, now\"", "cancelprompt:", "Stop, now",
         "cancelprompt: \"Stop, now\""},
        {"an unquoted text stops at its comma", "OkPrompt: Yes, fine", "OkPrompt:", "Yes", "OkPrompt: \"Yes\""},
        {"no colon keeps the keyword", "CancelPrompt \"Abort\"", "CancelPrompt:", "Abort",
         "CancelPrompt: \"Abort\""},
        {"no colon, the longest keyword", "noallprompt \"Never\"", "noallprompt:", "Never",
         "noallprompt: \"Never\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PromptLine prompt = PromptLine::Parse(c.line);
        EXPECT_EQ(prompt.keyword, c.keyword);
        EXPECT_EQ(prompt.text, c.text);
        EXPECT_EQ(prompt.Format(), c.written);
    }
}

TEST(PromptLine, TextsAreNeverCutAndTheirLineBreaksAreWrittenAsCrLf)
{
    const std::string longText(5000, 'x');
    const PromptLine loaded = PromptLine::Parse("QuitPrompt: \"" + longText + "\"");
    EXPECT_EQ(loaded.text, longText);
    EXPECT_EQ(loaded.Format(), "QuitPrompt: \"" + longText + "\"");

    // An existing CR LF counts as one break and stays as it is, while a lone LF becomes CR LF. The
    // " \n\r\nb" part thus gives two breaks, not three.
    EXPECT_EQ(FormatPrompt("RecoverPrompt", "a \r\n \n\r\nb \n\r\nc"),
              "RecoverPrompt: \"a \r\n \r\n\r\nb \r\n\r\nc\"");
    // A lone LF at the start and a lone CR at the end are each widened to CR LF.
    EXPECT_EQ(FormatPrompt("QuitPrompt", "\nx\r"), "QuitPrompt: \"\r\nx\r\"");
    // Every default text passes the check, RecoverPrompt's line breaks included.
    for (const PromptKeyword& prompt : PromptKeywords)
        EXPECT_EQ(CheckPromptText(LoadString(prompt.stringId), PromptLine::Text), std::nullopt) << prompt.keyword;
}

TEST(PromptLine, AnEmptyTextOrAQuoteIsRefused)
{
    EXPECT_EQ(PromptLine::Parse("CancelPrompt:").Validate(), (Refusal {{}, PromptLine::Text}));
    const std::optional<Refusal> quote = PromptLine {"CancelPrompt:", "say \"no\""}.Validate();
    ASSERT_TRUE(quote);
    EXPECT_EQ(quote->field, PromptLine::Text);
    EXPECT_NE(quote->message.find("double quote"), std::string::npos);
    // The field number passed in comes back in the refusal, so one text check can serve callers
    // with different fields.
    EXPECT_EQ(CheckPromptText("a\"b", 1263)->field, 1263);

    // Add mode's refusal names the first checked prompt whose text is refused; an unchecked
    // prompt's text is not checked.
    std::array<bool, PromptCount> checked {};
    std::array<std::string, PromptCount> texts;
    texts[indexOf("AutoExecPrompt")] = "an \"unchecked\" text";
    checked[indexOf("CancelPrompt")] = true;
    texts[indexOf("CancelPrompt")] = "Abort";
    EXPECT_EQ(CheckPromptAdd(checked, texts), std::nullopt);
    // Both YesPrompt and NoPrompt now have a refused text. NoPrompt is reported although it was
    // set later, because the check follows table order.
    checked[indexOf("YesPrompt")] = true;
    texts[indexOf("YesPrompt")] = "say \"yes\"";
    checked[indexOf("NoPrompt")] = true;
    texts[indexOf("NoPrompt")] = "say \"no\"";
    const std::optional<Refusal> add = CheckPromptAdd(checked, texts);
    ASSERT_TRUE(add);
    EXPECT_EQ(add->field, PromptField(indexOf("NoPrompt")));
    EXPECT_NE(add->message.find("double quote"), std::string::npos);
}

} // namespace
} // namespace halden
