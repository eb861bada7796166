// The editor base on real forms: the numeric validators and their messages, Add and Modify by
// button 1's caption, Enter applying even with button 1 disabled, and the blank forms.
#include "editors/blanklineview.h"
#include "editors/blankview.h"
#include "editors/inputview.h"
#include "platform/messagebox.h"
#include "forms/formtemplate.h"
#include "script/haldendoc.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace halden::platform;

// Checks the editor base in two ways: validators and placeholder helpers are called on a bare
// CInputView without a document, and the store path runs through CBlankLineView, which stores a
// single space, and through a subclass that refuses. Applying asks Validate before Store, so a
// refusal leaves the document as it was. SetModeCaption chooses between inserting after the
// current row and replacing it.
TEST(InputView, ValidateIntTrimsRefusesAndNeverOverflows)
{
    RecordingMessageSink sink;
    ScopedMessageSink scoped(sink);
    CInputView view;
    struct Case {
        const char* field;
        int min, max;
        bool passes;
        const char* after;
    };
    // An empty field passes with a minimum of 0 and is refused with a minimum of 1. A sign is
    // refused even when the value fits, as -1 does between -5 and 5. A refused field keeps its
    // text.
    const Case cases[] = {
        {" 12 ", 0, 99, true, "12"},
        {"", 0, 99, true, ""},
        {"", 1, 99, false, ""},
        {"1a", 0, 99, false, "1a"},
        {"100", 0, 99, false, "100"},
        {"-1", -5, 5, false, "-1"},
        {"+5", 0, 9, false, "+5"},
        // Beyond any int, and beyond 64 bits: refused, never wrapped into range.
        {"4294967297", 0, 99, false, "4294967297"},
        {"99999999999999999999999", 0, 99, false, "99999999999999999999999"},
        {"2147483647", 0, 2147483647, true, "2147483647"},
    };
    std::size_t refusals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // ValidateInt writes the trimmed text back into its argument, so " 12 " comes out as "12";
        // it needs a string it can change.
        std::string field = c.field;
        EXPECT_EQ(view.ValidateInt(field, 0, c.min, c.max), c.passes);
        EXPECT_EQ(field, c.after);
        refusals += c.passes ? 0 : 1;
    }
    // Seven of the ten cases are refused, with one box for each. The ASSERT guards the indexing
    // below.
    ASSERT_EQ(sink.boxes().size(), refusals);
    // The first refusal is the empty field with minimum 1, the second is "1a".
    EXPECT_EQ(sink.boxes()[0].text, "Please enter an integer between 1 and 99.");
    EXPECT_EQ(sink.boxes()[1].text, "Please enter an integer between 0 and 99.");
}

TEST(InputView, ValidateNumberRefusesMalformedAndLongNumbers)
{
    RecordingMessageSink sink;
    ScopedMessageSink scoped(sink);
    CInputView view;
    struct Case {
        const char* field;
        bool passes;
    };
    // The limit 9.9f is really about 9.8999996, so "9.9" read as a double and compared with it
    // would be too large; this case keeps the upper bound inclusive. Unlike ValidateInt, a leading
    // space is refused.
    const Case cases[] = {
        {"3.5", true}, {"9.9", true}, {"3", true}, {"10.00", false}, {"2", false},
        {"1.2.", false}, {"..", false}, {".", false}, {"3.5a", false}, {" 3.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(view.ValidateNumber(c.field, 0, 3.0f, 9.9f), c.passes);
    }
    ASSERT_FALSE(sink.boxes().empty());
    // The first refusal is "10.00"; the limits are printed with two decimals.
    EXPECT_EQ(sink.boxes()[0].text, "Please enter a number between 3.00 and 9.90.");
}

TEST(InputView, PlaceholdersShowWhenEmptyAndStripAnywhere)
{
    CInputView view;
    std::string field;
    view.ShowDefault(field);
    EXPECT_EQ(field, "(default)");
    field = "x (default) y";
    // Finding the placeholder anywhere empties the whole field, so the x and y around it go too.
    view.StripDefault(field);
    EXPECT_EQ(field, "");
    field.clear();
    view.ShowNone(field);
    EXPECT_EQ(field, "(none)");
    view.StripNone(field);
    EXPECT_EQ(field, "");
    field = "kept";
    view.StripNone(field);
    EXPECT_EQ(field, "kept");
}

TEST(InputView, AddInsertsAfterTheCurrentRecordAndModifyReplacesIt)
{
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.OnNewDocument();
    doc.SetAllLines({"TITLE: \"a\"", "REM b"});
    CBlankLineView view;
    view.SetDocument(&doc);
    view.SetType(55);
    view.OnInitialUpdate();
    ASSERT_EQ(view.GetDlgItemText(halden::IDOK), "&Add");

    // Two stores in Add mode stand in the order made, after the record that was current.
    view.OnApply();
    view.OnApply();
    // Row 0 is current at first. The first blank line goes to row 1 and becomes current, so the
    // second goes to row 2.
    EXPECT_EQ(doc.Lines(), (std::vector<std::string>{"TITLE: \"a\"", " ", " ", "REM b"}));
    EXPECT_EQ(doc.GetCurrentRow(), 2);

    view.SetModeCaption(false);
    EXPECT_EQ(view.GetDlgItemText(halden::IDOK), "&Modify");
    // Selects "REM b", which Modify then overwrites in place; the row count stays at four.
    doc.SelectLine(3);
    view.OnApply();
    EXPECT_EQ(doc.Lines(), (std::vector<std::string>{"TITLE: \"a\"", " ", " ", " "}));
    EXPECT_TRUE(doc.IsModified());
}

TEST(InputView, EnterAppliesEvenWithButtonOneDisabled)
{
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.OnNewDocument();
    CBlankLineView view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.GetDlgItem(halden::IDOK)->setEnabled(false);
    view.show();
    // A widget receives the keyboard focus only in the active window, so the view is shown and
    // activated before setFocus.
    QApplication::setActiveWindow(&view);
    view.FormPage()->setFocus();
    QTest::keyClick(view.FormPage(), Qt::Key_Return);
    EXPECT_EQ(doc.Lines(), (std::vector<std::string>{" "}));
    // A click on the disabled button does nothing.
    QTest::mouseClick(static_cast<QPushButton*>(view.GetDlgItem(halden::IDOK)), Qt::LeftButton);
    EXPECT_EQ(doc.GetLineCount(), 1);
}

TEST(InputView, RefusedStoreBeepsAndLeavesTheDocument)
{
    struct Refusing : CInputView {
        bool Validate() override { return false; }
        // Would leave a visible row if it were reached, so the line count of 0 below proves that
        // Store was not called.
        void Store() override { StoreLine("REM never", 59); }
    };
    RecordingMessageSink sink;
    ScopedMessageSink scoped(sink);
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.OnNewDocument();
    Refusing view;
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.OnCmdMsg(halden::IDOK);
    EXPECT_EQ(doc.GetLineCount(), 0);
    // Validate shows nothing itself here, so the single beep comes from the base.
    EXPECT_EQ(sink.beeps(), (std::vector<unsigned>{MB_ICONASTERISK}));
    EXPECT_TRUE(sink.boxes().empty());
}

TEST(InputView, BlankFormsAndTheirHelp)
{
    CBlankView blank;
    EXPECT_EQ(blank.GetDlgItem(halden::IDOK), nullptr);
    EXPECT_EQ(blank.GetHelpId(), 0);
    // Captions are simply not applied to the empty form.
    blank.SetModeCaption(false);
    blank.OnInitialUpdate();
    // Repeated on purpose: no check follows, and the point is that a second update of the empty
    // form does not crash.
    blank.OnInitialUpdate();

    CBlankLineView blankLine;
    EXPECT_EQ(blankLine.GetHelpId(), 3049);
    EXPECT_EQ(blankLine.GetDlgItemText(halden::IDC_DESCRIPTION),
              "Add a blank line to the .CFG listing for easier reading. It has no effect on execution.");
    // The one-blank line is no command: selecting it later shows the empty form.
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    EXPECT_EQ(doc.GetCommandType(" "), TYPE_UNRECOGNISED);
}

} // namespace
