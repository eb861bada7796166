// The program group and uninstall commands: placeholders, the empty group name, the words and
// the kept answer.
#include "commands/groupuninstall.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

TEST(WinGroupCommand, LinesLoadAndStoreBack)
{
    struct Case {
        const char* line;
        const char* name;
        const char* prompt;
        const char* caption;
    } cases[] = {
        {"WINGROUP: \"Tools\"", "Tools", "(default)", "(default)"},
        {"WINGROUP: \"\"", "(none)", "(default)", "(default)"},
        {"WINGROUP: \"My App\", prompt=\"Choose a group\", caption=\"Program Group\"", "My App", "Choose a group",
         "Program Group"},
        {"WINGROUP: \"\", caption=\"Group\"", "(none)", "(default)", "Group"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const WinGroupCommand form = WinGroupCommand::Parse(c.line);
        EXPECT_EQ(form.groupName, c.name);
        EXPECT_EQ(form.prompt, c.prompt);
        EXPECT_EQ(form.caption, c.caption);
        EXPECT_FALSE(form.Validate());
        EXPECT_EQ(form.Format(), c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format()), CommandType::WinGroup);
    }
    EXPECT_EQ(WinGroupCommand().Format(), "WINGROUP: \"\"");
}

TEST(WinGroupCommand, AQuoteIsRefusedOnItsEdit)
{
    WinGroupCommand form;
    form.caption = "Say \"hi\"";
    EXPECT_EQ(form.Validate().value_or(Refusal {}).field, WinGroupCommand::Caption);
}

TEST(UninstallCommand, WordsAndAnswer)
{
    struct Case {
        const char* name;
        const char* line;
        bool makeIcon;
        bool removeGroup;
        const char* stored;
    } cases[] = {
        {"both words", "UNINSTALL: yes, makeicon, removegroup", true, true, nullptr},
        {"icon only", "UNINSTALL: yes, makeicon", true, false, nullptr},
        {"words in capitals", "UNINSTALL: yes, MAKEICON, REMOVEGROUP", true, true,
         "UNINSTALL: yes, makeicon, removegroup"},
        {"the wizard's answer is kept", "UNINSTALL: YES", false, false, nullptr},
        {"another answer is kept", "UNINSTALL: no, removegroup", false, true, nullptr},
        {"no answer", "UNINSTALL: makeicon", true, false, "UNINSTALL: yes, makeicon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UninstallCommand form = UninstallCommand::Parse(c.line);
        EXPECT_EQ(form.makeIcon, c.makeIcon);
        EXPECT_EQ(form.removeGroup, c.removeGroup);
        EXPECT_EQ(form.Format(), c.stored ? c.stored : c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format()), CommandType::UnInstall);
    }
}

TEST(UninstallCommand, ANewLineSaysYes)
{
    EXPECT_EQ(UninstallCommand().Format(), "UNINSTALL: yes, makeicon");
    UninstallCommand form = UninstallCommand::Parse("UNINSTALL: no");
    form.answer = UninstallCommand().answer;
    EXPECT_EQ(form.Format(), "UNINSTALL: yes");
}

} // namespace
} // namespace halden
