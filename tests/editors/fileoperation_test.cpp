// The file-operation editors on their forms: button 1 follows the required edits, ADDTEXT's
// argument order, a record never inherits the previous record's values, and a quote is refused
// on its edit.
#include "formdriver.h"

#include "forms/fileoperationforms.h"
#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace {

using namespace halden;
using editortests::FormDriver;

// Runs the same steps over each editor in the table: pick the type, fill the required edits one at
// a time, press button 1 and compare the stored line.
TEST(FileOperationEditors, ButtonOneWaitsForEveryRequiredEditThenStoresTheLine)
{
    struct Case {
        const char* typeName;
        CommandType type;
        // The order typed need not be the order stored. AddText is filled as file, text, position,
        // while its line holds text, file, position, so swapped arguments would show in the
        // comparison.
        std::vector<std::pair<int, const char*>> typed; // required edits, in the order typed
        const char* stored;
        int help;
    } cases[] = {
        {"ShowReadme", CommandTypeOf("ShowReadme"), {{IDC_SHOWREADME_FILE, "$INSTALLDIR$\\readme.txt"}},
         "SHOWREADME: \"$INSTALLDIR$\\readme.txt\"", 3017},
        {"Rename", CommandTypeOf("Rename"), {{IDC_RENAME_OLD, "C:\\old.ini"}, {IDC_RENAME_NEW, "C:\\new.ini"}},
         "RENAME: \"C:\\old.ini\", \"C:\\new.ini\"", 3028},
        {"AddText", CommandTypeOf("AddText"),
         {{IDC_ADDTEXT_FILE, "C:\\config.sys"}, {IDC_ADDTEXT_TEXT, "device=x.sys"}, {IDC_ADDTEXT_POSITION, "3"}},
         "ADDTEXT: \"device=x.sys\", \"C:\\config.sys\", \"3\"", 3018},
        {"Delete", CommandTypeOf("Delete"), {{IDC_DELETE_FILE, "$WINDIR$\\temp.dat"}}, "DELETE: \"$WINDIR$\\temp.dat\"",
         3023},
        {"Copy", CommandTypeOf("Copy"), {{IDC_COPY_FROM, "A:\\setup.log"}, {IDC_COPY_TO, "C:\\setup.log"}},
         "COPY: \"A:\\setup.log\", \"C:\\setup.log\"", 3022},
        {"Regserver", CommandTypeOf("Regserver"), {{IDC_REGSERVER_FILE, "$SYSDIR$\\grid.ocx"}},
         "REGSERVER: \"$SYSDIR$\\grid.ocx\"", 3027},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
        // A new form for each case keeps the added lines and message boxes of one editor out of
        // the checks of the next.
        FormDriver form;
        form.Pick(c.type);
        EXPECT_EQ(form.editor->GetHelpId(), c.help);
        for (const auto& [id, text] : c.typed) {
            // Checked before each edit is filled, so AddText is tested with none, one and two of
            // its three edits filled. Only the last one may enable the button.
            EXPECT_FALSE(form.Enabled(IDOK)) << "before " << id;
            form.Type(id, QString::fromLatin1(text));
        }
        EXPECT_TRUE(form.Enabled(IDOK));
        form.Click(IDOK);
        EXPECT_EQ(form.Added(), (std::vector<std::string> {c.stored}));
        EXPECT_EQ(form.doc.LineTypes().back(), c.type);
        EXPECT_TRUE(form.sink.boxes().empty());
    }
}

TEST(FileOperationEditors, AOneNameRenameLoadsWithButtonOneDisabledAndEnterBeeps)
{
    FormDriver form;
    form.Pick(CommandTypeOf("Rename"));
    // The line has one argument where the editor needs two. Loading accepts it and leaves the
    // second edit empty.
    form.Edit("RENAME: \"C:\\old.ini\"");
    EXPECT_EQ(form.Text(IDC_RENAME_OLD), "C:\\old.ini");
    EXPECT_EQ(form.Text(IDC_RENAME_NEW), "");
    EXPECT_FALSE(form.Enabled(IDOK));
    // Applying must keep to the same condition as the disabled button: one beep, and the
    // incomplete line stays as it was.
    form.Apply();
    EXPECT_EQ(form.sink.beeps().size(), 1u);
    EXPECT_EQ(form.doc.Lines(), (std::vector<std::string> {"RENAME: \"C:\\old.ini\""}));
}

// A record whose text is empty shows no file name or position of the record shown before it.
TEST(FileOperationEditors, AddTextLoadKeepsNothingOfThePreviousRecord)
{
    FormDriver form;
    form.Pick(CommandTypeOf("AddText"));
    // This record fills all three edits and the check box, so whatever the next load fails to
    // reset will show.
    form.Edit("ADDTEXT: \"[Fonts]\", \"$WINDIR$\\win.ini\", \"[Ports]\", replace");
    EXPECT_TRUE(form.Checked(IDC_ADDTEXT_REPLACE));
    form.Edit("ADDTEXT: \"\", \"C:\\b.txt\"");
    EXPECT_EQ(form.Text(IDC_ADDTEXT_TEXT), "");
    EXPECT_EQ(form.Text(IDC_ADDTEXT_FILE), "C:\\b.txt");
    EXPECT_EQ(form.Text(IDC_ADDTEXT_POSITION), "");
    EXPECT_FALSE(form.Checked(IDC_ADDTEXT_REPLACE));
    // The file name alone is not enough: text and position are required too, and both are empty
    // here.
    EXPECT_FALSE(form.Enabled(IDOK));
}

TEST(FileOperationEditors, AQuoteIsRefusedOnItsEditAndNothingIsStored)
{
    FormDriver form;
    form.Pick(CommandTypeOf("Copy"));
    form.Type(IDC_COPY_FROM, "a.txt");
    // Both edits are filled, so button 1 is enabled and the quote is found only when the line is
    // to be stored.
    form.Type(IDC_COPY_TO, "b\".txt");
    form.Click(IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 1u);
    EXPECT_EQ(form.sink.boxes()[0].text, "The text \"b\".txt\" holds a double quote, which a script line cannot "
                                         "hold inside a value. Please remove it.");
    // The selection covers the whole text of the edit at fault, here the second one, so the user
    // can type over it at once.
    EXPECT_EQ(form.Control<QLineEdit>(IDC_COPY_TO)->selectedText(), "b\".txt");
    EXPECT_TRUE(form.Added().empty());
}

TEST(FileOperationEditors, ACharacterTheCodePageLacksIsRefused)
{
    FormDriver form;
    form.Pick(CommandTypeOf("Delete"));
    // The bytes CE A9 are one character in UTF-8, U+03A9, the code looked for in the message
    // below. Read as Latin-1, as the other tests do, they would become two characters.
    form.Type(IDC_DELETE_FILE, QString::fromUtf8("C:\\\xCE\xA9.txt")); // a capital omega
    form.Click(IDOK);
    ASSERT_EQ(form.sink.boxes().size(), 1u);
    EXPECT_NE(form.sink.boxes()[0].text.find("U+03A9"), std::string::npos);
    EXPECT_TRUE(form.Added().empty());
}

// Two editors go through the same steps, load a line and return to Add mode, with opposite
// results: Regserver keeps its file name, Delete empties its edit.
TEST(FileOperationEditors, RegserverKeepsTheComponentWhenReturningToAddMode)
{
    FormDriver form;
    form.Pick(CommandTypeOf("Regserver"));
    form.Edit("REGSERVER: \"grid.ocx\"");
    form.ReturnToAddMode();
    EXPECT_EQ(form.Text(IDC_REGSERVER_FILE), "grid.ocx");
    FormDriver other;
    other.Pick(CommandTypeOf("Delete"));
    other.Edit("DELETE: \"x.dat\"");
    other.ReturnToAddMode();
    EXPECT_EQ(other.Text(IDC_DELETE_FILE), "");
}

} // namespace
