// The program group and uninstall commands: placeholders, the empty group name, the words and
// the kept answer.
#include "commands/groupuninstall.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

TEST(WinGroupCommand, LinesLoadAndStoreBack)
{
    // "(none)" and "(default)" are placeholders that the form shows for an empty group name and
    // for an absent prompt or caption. The writer must turn them back into "" and into no option,
    // or they would end up in the script as real names.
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
        WinGroupForm form = WinGroupForm::Parse(c.line);
        EXPECT_EQ(form.m_groupName, c.name);
        EXPECT_EQ(form.m_prompt, c.prompt);
        EXPECT_EQ(form.m_caption, c.caption);
        EXPECT_FALSE(form.Validate());
        EXPECT_EQ(form.Format(), c.line);
        // The written line must be typed as the same command whichever options it holds.
        EXPECT_EQ(Vocabulary().classify(form.Format()), 34);
    }
    // A new form starts with the placeholders, so it writes an empty name and no options.
    EXPECT_EQ(WinGroupForm().Format(), "WINGROUP: \"\"");
}

TEST(WinGroupCommand, AQuoteIsRefusedOnItsEdit)
{
    WinGroupForm form;
    // The other two fields keep their defaults, so the reported field must be that of the caption.
    form.m_caption = "Say \"hi\"";
    EXPECT_EQ(form.Validate().value_or(Refusal {}).field, 1284);
}

TEST(UninstallCommand, WordsAndAnswer)
{
    struct Case {
        const char* name;
        const char* line;
        bool makeIcon;
        bool removeGroup;
        // A null pointer means that the line is expected back exactly as read. A text is given
        // where the writer changes it.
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
        const UninstallForm form = UninstallForm::Parse(c.line);
        EXPECT_EQ(form.m_makeIcon, c.makeIcon);
        EXPECT_EQ(form.m_removeGroup, c.removeGroup);
        EXPECT_EQ(form.Format(), c.stored ? c.stored : c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format()), 7);
    }
}

TEST(UninstallCommand, ANewLineSaysYes)
{
    // A new form has the icon switched on, so it differs from a form that was read from a bare
    // "UNINSTALL: yes".
    EXPECT_EQ(UninstallForm().Format(), "UNINSTALL: yes, makeicon");
    UninstallForm form = UninstallForm::Parse("UNINSTALL: no");
    // Reset replaces the kept "no" with yes. The icon stays off, so the result is not the same as
    // that of a new form.
    form.Reset();
    EXPECT_EQ(form.Format(), "UNINSTALL: yes");
}

} // namespace
} // namespace halden
