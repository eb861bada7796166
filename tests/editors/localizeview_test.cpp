// The Prompts editor on its form: every prompt added with its default text, saved and reopened
// as the same rows that pass the script check; Add in table order; the Modify layout keeping the
// line's own keyword, never cutting a text; the Add layout back after a return to Add mode; and
// the refusals.
#include "editors/localizeview.h"
#include "forms/promptforms.h"
#include "framework/qtext.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "rowviews/viewharness.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"
#include "strings/stringtable.h"
#include "support/formcontrol.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace halden;
using namespace halden::platform;
using halden::toQString;

// Fixed at compile time and used both to set up the editor and to recognise Prompts rows.
constexpr CommandType kPromptsType = CommandTypeOf("Prompts");

// The form's row of prompt `keyword`: its check box and edit.
const halden::PromptRow& prompt(std::string_view keyword) { return halden::PromptRowOf(keyword); }

// Gives each test its own document and editor. A test starts in Add mode with one title row, so
// added prompts begin at row 1, and loadRow switches the same view to Modify mode.
class LocalizeView : public ::testing::Test {
protected:
    // The view gets its document and type before OnInitialUpdate sets up the form. The mode comes
    // last; true stands for Add.
    void SetUp() override
    {
        doc.SetAllLines({"TITLE: \"Prompts\""});
        view.SetDocument(&doc);
        view.SetType(kPromptsType);
        view.OnInitialUpdate();
        view.SetModeCaption(true);
    }
    QCheckBox* box(std::string_view keyword)
    {
        return halden::testing::FormControl<QCheckBox>(view, prompt(keyword).checkBoxId);
    }
    QLineEdit* edit(int id) { return halden::testing::FormControl<QLineEdit>(view, id); }
    // Reads button 1, which the editor switches on and off as boxes are checked and rows loaded.
    bool applyEnabled() { return halden::testing::FormControl(view, halden::IDOK)->isEnabled(); }
    // A Prompts row loaded as the script view hands it over, in Modify mode.
    void loadRow(const std::string& line)
    {
        // The document must hold the line and have it selected before the view applies, because
        // Modify writes back to the selected row.
        doc.SetAllLines({line});
        doc.SelectLine(0);
        view.Load(CScriptString(line));
        view.SetModeCaption(false);
    }

    // The order of these members matters. The document is built from the vocabulary, and the view,
    // declared last, is destroyed first, while the document it points to still exists. The sink is
    // installed before either of them can report anything.
    RecordingMessageSink sink;
    ScopedMessageSink scoped {sink};
    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    CLocalizeView view;
};

// Deletes what an earlier run may have left, so a reopened file can only come from the current
// save. The result is in Windows form, the form the document is given for saving and opening; the
// host path must have such a form, as the optional is read unchecked.
std::string testFile(const char* name)
{
    const std::filesystem::path host = std::filesystem::path(HALDEN_TEST_TMP) / name;
    std::filesystem::remove(host);
    return *windowsPathOf(host.string());
}

TEST_F(LocalizeView, EveryPromptWithItsDefaultTextSurvivesSaveAndReopenAndPassesTheCheck)
{
    EXPECT_FALSE(applyEnabled()) << "nothing checked";
    for (const PromptKeyword& p : PromptKeywords) {
        // Compared before the click, so the default text is there whether or not the prompt is
        // checked.
        EXPECT_EQ(view.GetDlgItemText(prompt(p.keyword).editId), halden::LoadString(p.stringId))
            << p.keyword << ": the default, line breaks kept";
        box(p.keyword)->click();
    }
    EXPECT_TRUE(applyEnabled());
    view.OnApply();
    EXPECT_TRUE(sink.boxes().empty());
    // The title row plus one row for each prompt.
    ASSERT_EQ(doc.GetLineCount(), 1 + PromptCount);
    // rfind with position 0 can match only at the start of the row, so 0 means "begins with".
    // Index i + 1 steps over the title.
    for (std::size_t i = 0; i < PromptKeywords.size(); ++i)
        EXPECT_EQ(doc.Lines()[i + 1].rfind(std::string(PromptKeywords[i].keyword) + ": \"", 0), 0u)
            << "table order: " << PromptKeywords[i].keyword;
    EXPECT_EQ(doc.Lines().back(), "InstallToPrompt: \"Install File to:\"");

    const std::string path = testFile("prompts.cfg");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // The harness has a document of its own, so its rows must come from the file and not from the
    // one just saved.
    halden::testing::ViewHarness harness;
    ASSERT_TRUE(harness.doc.OnOpenDocument(path));
    // A default text with line breaks could come back as several rows. Equal lists show that each
    // was joined into one.
    EXPECT_EQ(harness.doc.Lines(), doc.Lines()) << "each prompt is one row again";
    for (int row = 1; row < harness.doc.GetLineCount(); ++row)
        EXPECT_EQ(harness.doc.LineTypes()[static_cast<std::size_t>(row)], kPromptsType) << row;
    // -1 is the result when the check stops at no row.
    EXPECT_EQ(harness.commands.CheckSyntax(), -1);
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(LocalizeView, AddWritesTheCheckedPromptsInTableOrderWithTheirTexts)
{
    // Checked in the opposite order to the table: YesPrompt first, yet CancelPrompt is stored
    // first.
    box("YesPrompt")->click();
    box("CancelPrompt")->click();
    edit(prompt("CancelPrompt").editId)->setText("Abort");
    // QLineEdit holds 32767 characters by default and cuts longer text. 40000 come through whole
    // only if the form's edits allow more.
    const std::string longText(40000, 'x');
    edit(prompt("YesPrompt").editId)->setText(toQString(longText));
    view.OnApply();
    EXPECT_EQ(doc.Lines(), (std::vector<std::string> {"TITLE: \"Prompts\"", "CancelPrompt: \"Abort\"",
                                                      "YesPrompt: \"" + longText + "\""}));
    // Unchecking every box leaves nothing to add.
    box("YesPrompt")->click();
    // Adding leaves the boxes checked, so a second click on each unchecks it, and button 1 goes
    // off with the last.
    box("CancelPrompt")->click();
    EXPECT_FALSE(applyEnabled());
}

TEST_F(LocalizeView, ModifyKeepsTheKeywordAsWrittenAndNeverCutsTheText)
{
    // `keyword` is what the form shows, `stored` the row after Modify. In the first case the
    // leading blanks go but the spelling cancelPROMPT and the comma inside the text stay. In the
    // second the missing colon is added in both places.
    struct Case {
        const char* name;
        std::string line;
        const char* keyword;
        std::string stored;
    } cases[] = {
        {"other letter case", "  cancelPROMPT: \"Stop, now\"", "cancelPROMPT:", "cancelPROMPT: \"Stop, now\""},
        {"no colon", "CancelPrompt \"Abort\"", "CancelPrompt:", "CancelPrompt: \"Abort\""},
        {"a text of 5000 characters", "QuitPrompt: \"" + std::string(5000, 'q') + "\"", "QuitPrompt:",
         "QuitPrompt: \"" + std::string(5000, 'q') + "\""},
    };
    // One view serves the three cases in turn, so nothing from the row before may show up in the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadRow(c.line);
        EXPECT_FALSE(view.ShowsAllPrompts());
        // Modify shows a single edit for the selected row and hides the check boxes of the Add
        // layout.
        EXPECT_TRUE(view.GetDlgItem(IDC_PROMPT_TEXT)->isVisibleTo(&view));
        EXPECT_FALSE(box("AutoExecPrompt")->isVisibleTo(&view));
        EXPECT_TRUE(applyEnabled());
        EXPECT_EQ(view.GetDlgItemText(IDC_PROMPT_KEYWORD), c.keyword);
        view.OnApply();
        EXPECT_EQ(doc.Lines(), std::vector<std::string> {c.stored});
    }
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_TRUE(sink.beeps().empty());
}

TEST_F(LocalizeView, QuotesAndCharactersTheCodePageLacksAreRefused)
{
    loadRow("CancelPrompt: \"Abort\"");
    edit(IDC_PROMPT_TEXT)->setText("say \"no\"");
    view.OnApply();
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_NE(sink.boxes()[0].text.find("double quote"), std::string::npos);
    edit(IDC_PROMPT_TEXT)->setText(QString::fromUtf8("\xe2\x86\x92")); // a rightwards arrow
    view.OnApply();
    ASSERT_EQ(sink.boxes().size(), 2u);
    // The message names the character by its code point, which helps when the font cannot draw it.
    EXPECT_NE(sink.boxes()[1].text.find("U+2192"), std::string::npos);
    // A starting count, so the check does not depend on whether the two refusals above beeped as
    // well.
    const std::size_t beeps = sink.beeps().size();
    edit(IDC_PROMPT_TEXT)->setText("");
    view.OnApply();
    EXPECT_EQ(sink.boxes().size(), 2u) << "an empty text only beeps";
    EXPECT_EQ(sink.beeps().size(), beeps + 1);
    // After three refusals the row still holds its first text.
    EXPECT_EQ(doc.Lines(), std::vector<std::string> {"CancelPrompt: \"Abort\""});

    // loadRow left the Modify layout and mode behind, so both are switched back before a check box
    // is used.
    view.ShowAllPrompts(true);
    view.SetModeCaption(true);
    box("OkPrompt")->click();
    edit(prompt("OkPrompt").editId)->setText("\"OK\"");
    view.OnApply();
    ASSERT_EQ(sink.boxes().size(), 3u);
    EXPECT_EQ(edit(prompt("OkPrompt").editId)->selectedText(), "\"OK\"") << "the refused prompt's edit, selected";
    // The refused prompt was not added: the loaded row is still the only one.
    EXPECT_EQ(doc.GetLineCount(), 1);
}

// Text in an unchecked prompt must not block the others, even when it could not be stored.
TEST_F(LocalizeView, AddReadsOnlyTheCheckedPrompts)
{
    const QString arrow = QString::fromUtf8("\xe2\x86\x92"); // the code page lacks it
    edit(prompt("YesPrompt").editId)->setText("Go " + arrow);
    box("CancelPrompt")->click();
    view.OnApply();
    EXPECT_TRUE(sink.boxes().empty()) << "the unchecked prompt is not added, so not read";
    EXPECT_EQ(doc.Lines(), (std::vector<std::string> {"TITLE: \"Prompts\"", "CancelPrompt: \"Cancel\""}));

    // CancelPrompt is still checked and comes first in the table, yet the row count stays at 2.
    // One refused text therefore keeps the whole batch out, including prompts that were fine.
    box("YesPrompt")->click();
    view.OnApply();
    ASSERT_EQ(sink.boxes().size(), 1u) << "once checked, its text is refused";
    EXPECT_NE(sink.boxes()[0].text.find("U+2192"), std::string::npos);
    EXPECT_EQ(doc.GetLineCount(), 2);
}

// The editor pane keeps the Prompts editor for a Prompts row and a Prompts palette pick; both
// ways back to Add mode show every prompt again with the checks the user left.
TEST(LocalizeViewInThePane, AddModeShowsTheAddLayoutAfterAPalettePickAndAReturnToAddMode)
{
    RecordingMessageSink sink;
    ScopedMessageSink scoped(sink);
    halden::testing::ViewHarness harness;
    CHaldenDoc& doc = harness.doc;
    // Opens the categories so that the search below can come across the Prompts row wherever it is
    // grouped.
    for (int c = 0; c < CategoryCount; ++c)
        doc.GetVocabulary().setCategoryExpanded(c, true);
    int promptsRow = -1;
    // Ends at the first row of the wanted type. promptsRow stays -1 if there is none, which the
    // ASSERT after the loop catches before the row is selected.
    for (int row = doc.GetPaletteFirstRow(); row <= doc.GetPaletteLastRow() && promptsRow < 0; ++row) {
        std::string name;
        if (doc.PaletteRowToType(row, name) == kPromptsType)
            promptsRow = row;
    }
    ASSERT_GE(promptsRow, 0);
    doc.SelectPaletteRow(promptsRow);
    harness.splitter->OnPalettePick();
    // Gives null if the pane holds some other editor, hence the ASSERT before it is used.
    auto* view = qobject_cast<CLocalizeView*>(harness.splitter->Editor());
    ASSERT_NE(view, nullptr);
    auto* cancel = halden::testing::FormControl<QCheckBox>(*view, prompt("CancelPrompt").checkBoxId);
    // This check is the state that has to survive both trips through Modify mode.
    cancel->click();

    // Shows a script row so that the view drops to the Modify layout. The ASSERT leaves only the
    // lambda when it fails; the test itself goes on.
    const auto showRow = [&] {
        harness.Load({"CancelPrompt: \"Abort\"", "REM after"});
        harness.splitter->OnScriptLineSelected(0);
        ASSERT_EQ(harness.splitter->Editor(), view) << "the same editor is kept";
        EXPECT_FALSE(view->ShowsAllPrompts());
        EXPECT_EQ(view->GetDlgItemText(halden::IDOK), "&Modify");
    };
    showRow();
    harness.splitter->OnPalettePick();
    EXPECT_TRUE(view->ShowsAllPrompts());
    EXPECT_TRUE(cancel->isVisibleTo(view) && cancel->isChecked());

    showRow();
    // Empties the document as well, so the add at the end leaves exactly one row.
    doc.OnNewDocument(); // File > New returns to Add mode
    ASSERT_EQ(harness.splitter->Editor(), view);
    EXPECT_EQ(view->GetDlgItemText(halden::IDOK), "&Add");
    EXPECT_TRUE(view->ShowsAllPrompts());
    EXPECT_FALSE(view->GetDlgItem(IDC_PROMPT_TEXT)->isVisibleTo(view));
    EXPECT_TRUE(cancel->isVisibleTo(view) && cancel->isChecked());
    // Stores Cancel, the default, not the Abort loaded into the Modify edit: the two layouts keep
    // their texts apart.
    view->OnApply();
    EXPECT_EQ(doc.Lines(), std::vector<std::string> {"CancelPrompt: \"Cancel\""});
}

} // namespace
