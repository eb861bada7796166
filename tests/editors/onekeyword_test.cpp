// The one-keyword editors on their forms: lines loaded and stored in Modify mode, with the combo
// boxes selecting the first item a value begins; button 1 following the required fields; and
// the refusals of values a line cannot hold.
#include "commands/onekeyword.h"
#include "editors/editortable.h"
#include "editors/inputview.h"
#include "forms/onekeywordforms.h"
#include "platform/messagebox.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"
#include "support/formcontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace halden::platform;

// Builds an editor from the table as the pane would need it: document and type first, then
// OnInitialUpdate. The type must have a row in the table, as the lookup is used unchecked. Created
// without a parent, the editor belongs to the returned pointer, and it keeps using `doc`, which
// therefore has to outlive it.
std::unique_ptr<CInputView> editorOf(CommandType type, CHaldenDoc& doc)
{
    std::unique_ptr<CInputView> editor(halden::FindEditorRow(type)->create(nullptr));
    editor->SetDocument(&doc);
    editor->SetType(type);
    editor->OnInitialUpdate();
    return editor;
}

// `line` loaded, then button 1 in Modify mode: what the row holds then.
std::string storedBack(CInputView& editor, CHaldenDoc& doc, const std::string& line)
{
    // The line is put in the document and selected as well as loaded, because Modify replaces the
    // selected row. If the editor refuses, the row is untouched and the caller gets its own line
    // back.
    doc.SetAllLines({line});
    doc.SelectLine(0);
    editor.Load(CScriptString(line));
    // false is Modify mode; with true the line would be added as a new row.
    editor.SetModeCaption(false);
    editor.OnApply();
    return doc.Lines()[0];
}

TEST(OneKeywordEditors, LinesLoadAndStoreBackAsTheFormShowsThem)
{
    // `line` goes in and `stored` must come out. For "Rem: x" the text after the colon is a blank
    // and x; written after "REM " that gives two blanks. "n" becomes new and "ms" becomes MS Sans
    // Serif, the first item each one begins. A size of 77 has no unit letter, so the blank unit is
    // stored as a trailing blank.
    struct Case {
        const char* name;
        CommandType type;
        const char* line;
        const char* stored;
    } cases[] = {
        {"a remark", CommandTypeOf("Rem"), "REM hello", "REM hello"},
        {"a remark after a colon keeps its blank", CommandTypeOf("Rem"), "Rem: x", "REM  x"},
        {"backup is always YES", CommandTypeOf("Backup"), "BACKUP: NO", "BACKUP: YES"},
        {"reboot Windows", CommandTypeOf("Reboot"), "REBOOT: Windows", "REBOOT: windows"},
        {"reboot without a kind", CommandTypeOf("Reboot"), "REBOOT:", "REBOOT: windows"},
        {"reboot SYSTEM", CommandTypeOf("Reboot"), "REBOOT: SYSTEM", "REBOOT: system"},
        {"no answer: the list's first", CommandTypeOf("OverWriteFile"), "OVERWRITEFILE:", "OVERWRITEFILE: ask"},
        {"an answer's first letter", CommandTypeOf("OverWriteFile"), "OVERWRITEFILE: n", "OVERWRITEFILE: new"},
        {"an answer in capitals", CommandTypeOf("OverWriteFile"), "OVERWRITEFILE: YES", "OVERWRITEFILE: yes"},
        {"a font's beginning", CommandTypeOf("FontName"), "FONTNAME: \"ms\"", "FONTNAME: \"MS Sans Serif\""},
        {"a font of the list", CommandTypeOf("FontName"), "FONTNAME: \"times new roman\"",
         "FONTNAME: \"Times New Roman\""},
        {"a font the list lacks", CommandTypeOf("FontName"), "FONTNAME: Wingdings", "FONTNAME: \"Wingdings\""},
        {"a size in kilobytes", CommandTypeOf("ProgressBar"), "PROGRESSBAR: 1200k", "PROGRESSBAR: 1200K"},
        {"a size without a unit", CommandTypeOf("ProgressBar"), "PROGRESSBAR: 77", "PROGRESSBAR: 77 "},
        {"a disk number unquoted", CommandTypeOf("InsertDisk"), "INSERTDISK: 2", "INSERTDISK: \"2\""},
        {"disk and label", CommandTypeOf("InsertDisk"), "INSERTDISK: \"2\", \"SETUP1\"",
         "INSERTDISK: \"2\", \"SETUP1\""},
    };
    // A new document and editor for each case, so a selection left by one cannot make the next one
    // pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageSink sink;
        ScopedMessageSink scoped(sink);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        auto editor = editorOf(c.type, doc);
        EXPECT_EQ(storedBack(*editor, doc, c.line), c.stored);
        // A silent store is part of the expectation: a refusal would also leave the row alone, and
        // for lines stored unchanged only the box or the beep would tell.
        EXPECT_TRUE(sink.boxes().empty());
        EXPECT_TRUE(sink.beeps().empty());
    }
}

// Reuses one editor for several lines, so a selection left over from the line before would show.
TEST(OneKeywordEditors, ComboBoxesKeepOrTakeTheirSelectionAsTheValueSays)
{
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    // An answer no item begins is shown in the list's place, not the answer shown before, and
    // Modify refuses it: the row stays as it was.
    auto overwrite = editorOf(CommandTypeOf("OverWriteFile"), doc);
    // A new line starts from new, while a loaded line without an answer takes the list's first
    // item, ask.
    EXPECT_EQ(overwrite->GetDlgItemText(halden::IDC_OVERWRITE_ANSWER), "new") << "the default";
    // "n" begins new, but "no" does not and begins nothing else in the list, so the row comes back
    // unchanged.
    EXPECT_EQ(storedBack(*overwrite, doc, "OVERWRITEFILE: no"), "OVERWRITEFILE: no");
    EXPECT_EQ(storedBack(*overwrite, doc, "OVERWRITEFILE: maybe"), "OVERWRITEFILE: maybe");
    EXPECT_EQ(overwrite->GetDlgItemText(halden::IDC_OVERWRITE_ANSWER), "maybe");
    // The text is visible although no item is selected, so the index and not the text tells a list
    // answer from a foreign one.
    EXPECT_EQ(halden::testing::FormControl<QComboBox>(*overwrite, halden::IDC_OVERWRITE_ANSWER)->currentIndex(), -1);

    // A unit letter, then none: the blank unit the second time.
    auto bar = editorOf(CommandTypeOf("ProgressBar"), doc);
    // Sets the unit to M, so that the following line without a unit has something to clear.
    EXPECT_EQ(storedBack(*bar, doc, "PROGRESSBAR: 2M"), "PROGRESSBAR: 2M");
    EXPECT_EQ(bar->GetDlgItemText(halden::IDC_PROGRESSBAR_UNIT), "M");
    EXPECT_EQ(storedBack(*bar, doc, "PROGRESSBAR: 2"), "PROGRESSBAR: 2 ");
    EXPECT_EQ(bar->GetDlgItemText(halden::IDC_PROGRESSBAR_UNIT), " ");

    // A font picked from the list.
    auto font = editorOf(CommandTypeOf("FontName"), doc);
    EXPECT_EQ(font->GetDlgItemText(halden::IDC_FONTNAME), "") << "no name shows no font";
    auto* box = halden::testing::FormControl<QComboBox>(*font, halden::IDC_FONTNAME);
    // findText gives -1 if the font is missing; the box would then show nothing and the row below
    // would not appear.
    box->setCurrentIndex(box->findText("Courier New"));
    // Removes the rows from before, so the added line must be the only one. The switch to Add mode
    // has to come before OnApply.
    doc.SetAllLines({});
    font->SetModeCaption(true);
    font->OnApply();
    EXPECT_EQ(doc.Lines(), std::vector<std::string> {"FONTNAME: \"Courier New\""});
}

// Two guards are checked: the disabled button and the refusal inside the editor. Enter gets past
// the first, so the second has to hold by itself.
TEST(OneKeywordEditors, ButtonOneWaitsForTheRequiredTextAndEnterThenOnlyBeeps)
{
    // `field` is the one control whose text decides whether button 1 is on.
    struct Case {
        CommandType type;
        int field;
    } cases[] = {
        {CommandTypeOf("Rem"), halden::IDC_REM_COMMENT},
        {CommandTypeOf("FontName"), halden::IDC_FONTNAME},
        {CommandTypeOf("ProgressBar"), halden::IDC_PROGRESSBAR_SIZE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandTypeNames[RowIndexOf(c.type)]);
        RecordingMessageSink sink;
        ScopedMessageSink scoped(sink);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        auto editor = editorOf(c.type, doc);
        editor->SetModeCaption(true);
        // The editor has to be shown before its field can take the focus and the key.
        editor->show();
        QWidget* apply = halden::testing::FormControl(*editor, halden::IDOK);
        // A new line has no value in the required field, so the button starts disabled.
        EXPECT_FALSE(apply->isEnabled());
        QWidget* field = halden::testing::FormControl(*editor, c.field);
        field->setFocus();
        // The key goes to the field while button 1 is disabled, and it still reaches the editor:
        // one beep, no row.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(sink.beeps().size(), 1u) << "Enter applies and is refused";
        EXPECT_TRUE(doc.Lines().empty());
        // 12 is acceptable as a remark, a font name and a size, so one value serves the three
        // cases.
        editor->SetDlgItemText(c.field, "12");
        EXPECT_TRUE(apply->isEnabled());
        // Emptying the field must disable the button again, not just leave it as the last text set
        // it.
        editor->SetDlgItemText(c.field, "");
        EXPECT_FALSE(apply->isEnabled());
    }
    // A size of blanks is no size.
    RecordingMessageSink sink;
    ScopedMessageSink scoped(sink);
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    auto bar = editorOf(CommandTypeOf("ProgressBar"), doc);
    bar->SetModeCaption(true);
    // Three blanks are not an empty text, so this passes a plain test for emptiness and has to be
    // caught when the size is read.
    bar->SetDlgItemText(halden::IDC_PROGRESSBAR_SIZE, "   ");
    bar->OnApply();
    EXPECT_TRUE(doc.Lines().empty());
    EXPECT_EQ(sink.beeps().size(), 1u);
}

TEST(OneKeywordEditors, ValuesALineCannotHoldAreRefusedWithAMessage)
{
    // Each case loads a valid `line`, then overwrites `field` with `typed`; `says` is a piece of
    // the expected message. The third case types two characters, U+660E and U+671D, and the
    // message names the first. In the last one the disk number is emptied while the label A from
    // the line is still there.
    struct Case {
        const char* name;
        CommandType type;
        const char* line;
        int field;
        QString typed;
        const char* says;
    } cases[] = {
        {"a quote in a font name", CommandTypeOf("FontName"), "FONTNAME: \"Arial\"", halden::IDC_FONTNAME,
         "Odd\"Font", "double quote"},
        {"a quote in a disk label", CommandTypeOf("InsertDisk"), "INSERTDISK: \"1\", \"A\"",
         halden::IDC_INSERTDISK_LABEL, "B\"C", "double quote"},
        {"a character the code page lacks", CommandTypeOf("FontName"), "FONTNAME: \"Arial\"", halden::IDC_FONTNAME,
         QString::fromUtf8("\xe6\x98\x8e\xe6\x9c\x9d"), "U+660E"},
        {"a label without a disk number", CommandTypeOf("InsertDisk"), "INSERTDISK: \"1\", \"A\"",
         halden::IDC_INSERTDISK_DISK, "", "disk number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageSink sink;
        ScopedMessageSink scoped(sink);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        auto editor = editorOf(c.type, doc);
        doc.SetAllLines({c.line});
        doc.SelectLine(0);
        editor->Load(CScriptString(c.line));
        editor->SetModeCaption(false);
        // Sets the text through one call whether the control is a line edit or a combo box, as the
        // cases use both.
        CInputView::SetControlText(halden::testing::FormControl(*editor, c.field), c.typed);
        editor->OnApply();
        EXPECT_EQ(doc.Lines(), std::vector<std::string> {c.line});
        // Exactly one message, and its text is read next, so the count has to be right before
        // going on.
        ASSERT_EQ(sink.boxes().size(), 1u);
        EXPECT_NE(sink.boxes()[0].text.find(c.says), std::string::npos) << sink.boxes()[0].text;
    }
}

// A remark is never joined with the row after it, so its text may end in an open quote and
// backslash-n; a remark that reads as a remarked multi-line command would be, and is refused.
TEST(OneKeywordEditors, ARemarkThatWouldSwallowTheNextRowIsRefused)
{
    // Both comments end in a backslash and the letter n, two characters and not a line break, with
    // a quote left open. What differs is the start: ASK: reads as a command whose text may run
    // over several lines.
    struct Case {
        const char* name;
        const char* comment;
        bool stored;
    } cases[] = {
        {"a folder in an open quote", "logs go to \"C:\\temp\\n", true},
        {"a remarked Ask text left open", "ASK: \"C:\\temp\\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageSink sink;
        ScopedMessageSink scoped(sink);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        auto editor = editorOf(CommandTypeOf("Rem"), doc);
        // The existing row is there as the one that could be swallowed.
        doc.SetAllLines({"FILE: \"C:\\App\\app.exe\""});
        editor->SetModeCaption(true);
        editor->SetDlgItemText(halden::IDC_REM_COMMENT, c.comment);
        editor->OnApply();
        // A stored remark makes two rows without a message. A refused one leaves the single FILE
        // row and opens one box.
        EXPECT_EQ(doc.GetLineCount(), c.stored ? 2 : 1);
        EXPECT_EQ(sink.boxes().size(), c.stored ? 0u : 1u);
    }
}

} // namespace
