// The registry block editor on its form: a block built with the key picked from a fixture
// registry, saved and compared byte for byte, then reloaded and stored back unchanged; the value
// list's selection, Delete Value and the checks of the value and key fields.
#include "editors/keypicker.h"
#include "editors/regview.h"
#include "editors/selectkeydialog.h"
#include "forms/registryforms.h"
#include "framework/qtext.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "forms/formtemplate.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"
#include "support/formcontrol.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace halden;
using namespace halden::platform;
using halden::toBytes;
using halden::toQString;

// A compile-time constant, given both to the fixture's editor and to the second editor that
// reloads the saved block.
constexpr CommandType kRegistryType = CommandTypeOf("Registry");

// The picker as the user works it on the fixture registry: open HKEY_LOCAL_MACHINE, double
// click SOFTWARE\Vendor\App, OK.
Registry* g_registry = nullptr;

// Looks only at direct children and compares column 0 exactly, case included. A null parent gives
// null back, so calls can be nested: when one level of a path is not there, the outer calls pass
// the null on and the caller checks once at the end.
QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const char* name)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == QLatin1String(name))
            return parent->child(i);
    return nullptr;
}

// Takes the place of the picker's interactive run. It has to match the signature SetRunFunction
// takes, and as a plain function it can capture nothing, so it reaches the fixture registry
// through g_registry. An empty optional means no key was picked.
std::optional<std::string> pickVendorApp(QWidget* owner, const std::string& start, bool)
{
    CSelectKeyDialog dialog(owner, g_registry);
    dialog.SetKeyPath(start);
    QTreeWidget* tree = dialog.Tree();
    QTreeWidgetItem* machine = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == QLatin1String("HKEY_LOCAL_MACHINE"))
            machine = tree->topLevelItem(i);
    machine->setExpanded(true);
    QTreeWidgetItem* app = childNamed(childNamed(childNamed(machine, "SOFTWARE"), "Vendor"), "App");
    if (!app)
        return std::nullopt;
    tree->setCurrentItem(app);
    // Making the item current does not raise a double click in Qt, so the signal is emitted by
    // hand, with column 0 as the clicked column.
    emit tree->itemDoubleClicked(app, 0);
    // The dialog is never run with exec(), so no event loop waits for a user; accept() plays the
    // part of OK before the path is read.
    dialog.accept();
    return dialog.GetKeyPath();
}

class RegView : public ::testing::Test {
protected:
    // The registry is loaded first. If that assertion fails, SetUp returns at once and the test
    // body is skipped, but TearDown still runs, so it must cope with a fixture that is only partly
    // set up.
    void SetUp() override
    {
        ASSERT_EQ(registry.loadFile(HALDEN_FIXTURES "/registry/keypickers.reg"), RegFileStatus::Loaded);
        g_registry = &registry;
        // The run function is set on the class, not on this view, so it stays in force for other
        // tests until TearDown takes it out.
        CKeyPicker::SetRunFunction(pickVendorApp);
        doc.SetAllLines({"TITLE: \"Registry\""});
        view.SetDocument(&doc);
        view.SetType(kRegistryType);
        view.OnInitialUpdate();
        view.SetModeCaption(true);
    }
    // Both are cleared before the registry member is destroyed, so no later test can reach it
    // through a stale pointer.
    void TearDown() override
    {
        CKeyPicker::SetRunFunction(nullptr);
        g_registry = nullptr;
    }

    template <class Widget>
    Widget* control(int id)
    {
        return halden::testing::FormControl<Widget>(view, id);
    }
    // Qt ignores click() on a disabled button, so a step that uses this also relies on the button
    // being enabled at that moment.
    void click(int id) { control<QAbstractButton>(id)->click(); }
    // findText gives -1 for an item the list does not have, and setting index -1 clears the box;
    // the assertion then reports the item. It leaves only this helper, so the calling test goes
    // on.
    void pick(int id, const char* item)
    {
        QComboBox* box = control<QComboBox>(id);
        box->setCurrentIndex(box->findText(QLatin1String(item)));
        ASSERT_GE(box->currentIndex(), 0) << item;
    }
    // Replaces the whole text, and works on a disabled edit too, so a test that cares about the
    // enabled state must check it separately.
    void type(int id, const std::string& text) { control<QLineEdit>(id)->setText(toQString(text)); }
    std::string text(int id) { return view.GetDlgItemText(id); }
    // Qt reports a row change only when the current row really changes; selecting the row that is
    // already current does not load its fields again.
    void select(int row) { control<QListWidget>(IDC_REG_LIST)->setCurrentRow(row); }
    std::vector<std::string> listRows() { return view.ValueRows(); }

    // The order of these members matters: scoped is built from sink and doc from vocabulary, and
    // view is handed a pointer to doc. Destruction runs in reverse, so the view goes first, while
    // everything it was given still exists.
    Registry registry;
    RecordingMessageSink sink;
    ScopedMessageSink scoped {sink};
    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    CRegView view;
};

// Deletes what an earlier run left under this name, so that a save that writes nothing cannot pass
// by comparing an old file. A file that is not there is no error for remove(). The result is the
// Windows form of the path, as the document's save and open calls are given it.
std::string testFile(const char* name)
{
    const std::filesystem::path host = std::filesystem::path(HALDEN_TEST_TMP) / name;
    std::filesystem::remove(host);
    return *windowsPathOf(host.string());
}

TEST_F(RegView, ABlockBuiltWithThePickedKeyIsSavedAndStoresBackUnchanged)
{
    EXPECT_FALSE(control<QPushButton>(halden::IDOK)->isEnabled()) << "no key and no action yet";
    pick(IDC_REG_ACTION, "new");
    click(IDC_REG_BROWSE);
    EXPECT_EQ(text(IDC_REG_KEY), "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App");
    EXPECT_TRUE(control<QPushButton>(halden::IDOK)->isEnabled());

    // Three values: an operation, a rename, the key's default value.
    pick(IDC_REG_DATATYPE, "reg_sz");
    pick(IDC_REG_OPERATION, "replace");
    type(IDC_REG_VALUENAME, "Path");
    type(IDC_REG_DATAVALUE, "C:\\App, 2");
    click(IDC_REG_ADDVALUE);
    // Rename mode swaps the edits in use: the data value is switched off and the new name switched
    // on.
    click(IDC_REG_RENAMEMODE);
    EXPECT_FALSE(control<QLineEdit>(IDC_REG_DATAVALUE)->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(IDC_REG_NEWNAME)->isEnabled());
    pick(IDC_REG_DATATYPE, "reg_dword");
    type(IDC_REG_VALUENAME, "Old");
    type(IDC_REG_NEWNAME, "New");
    click(IDC_REG_ADDVALUE);
    click(IDC_REG_OPERATIONMODE);
    pick(IDC_REG_DATATYPE, "reg_expand_sz");
    pick(IDC_REG_OPERATION, "new");
    type(IDC_REG_VALUENAME, "");
    type(IDC_REG_DATAVALUE, "%WINDIR%");
    click(IDC_REG_ADDVALUE);
    // Fatal on purpose, since the steps below address rows 0 and 1 and expect a third to move up.
    ASSERT_EQ(listRows().size(), 3u);

    // The first one modified, the second one deleted.
    select(0);
    EXPECT_EQ(text(IDC_REG_VALUENAME), "Path");
    type(IDC_REG_DATAVALUE, "D:\\App");
    click(IDC_REG_MODIFYVALUE);
    select(1);
    EXPECT_EQ(text(IDC_REG_NEWNAME), "New");
    click(IDC_REG_DELETEVALUE);
    // Of rows 0, 1 and 2, row 1 goes and the old row 2 becomes row 1. The selection index stays
    // the same, yet the fields must be loaded again, which the %WINDIR% check proves.
    EXPECT_EQ(control<QListWidget>(IDC_REG_LIST)->currentRow(), 1) << "the row after the deleted one moves up";
    EXPECT_EQ(text(IDC_REG_DATAVALUE), "%WINDIR%");

    click(halden::IDOK);
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_TRUE(sink.beeps().empty());
    const std::string path = testFile("registry-block.cfg");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    // Lines are joined with CR LF and none follows ENDREGISTRY. The rename row is absent because
    // it was deleted, and row 0 carries the modified data.
    const std::string saved = "TITLE: \"Registry\"\r\n"
                              "BEGINREGISTRY\r\n"
                              "KEY: new, \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App\"\r\n"
                              "VALUE: reg_sz, replace, \"Path\", \"D:\\App\"\r\n"
                              "VALUE: reg_expand_sz, new, \"\", \"%WINDIR%\"\r\n"
                              "ENDREGISTRY";
    // A file that cannot be read turns into a text that never matches, so the failure shows up in
    // the comparison.
    EXPECT_EQ(readFile(path).value_or("(unreadable)"), saved);

    // Reopened, loaded into a new editor and stored in Modify mode: the same bytes again.
    CHaldenDoc reopened(vocabulary);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    reopened.SelectLine(1);
    std::string record;
    reopened.GetRecordText(record);
    CRegView again;
    again.SetDocument(&reopened);
    again.SetType(kRegistryType);
    again.OnInitialUpdate();
    again.Load(CScriptString(record));
    again.SetModeCaption(false);
    EXPECT_EQ(again.GetDlgItemText(IDC_REG_VALUENAME), "Path") << "the first value row is shown";
    // Modify mode must replace the selected block. Adding instead would leave two blocks in the
    // file, and the byte comparison would fail.
    again.OnApply();
    ASSERT_TRUE(reopened.OnSaveDocument(path));
    EXPECT_EQ(readFile(path).value_or("(unreadable)"), saved);
}

// The rows are picked so that the fields hold something from the row before when a row with empty
// parts is selected; an editor that skipped empty parts would show the leftovers.
TEST_F(RegView, SelectingARowSetsEveryValueFieldFromIt)
{
    view.Load(CScriptString("BEGINREGISTRY\r\nKEY: new, \"HKEY_USERS\\.DEFAULT\"\r\n"
                            "VALUE: reg_sz, new, \"Path\", \"x\"\r\n"
                            "VALUE: reg_sz, rename, \"Fresh\", \"Stale\"\r\n"
                            "VALUE: reg_binary, new, \"\", \"\"\r\n"
                            "VALUE: reg_sz, new, \"\", \"y\""));
    // A rename line holds the new name first and the existing one second, so "Fresh" belongs in
    // the new name field and "Stale" in the value name.
    select(1);
    EXPECT_EQ(text(IDC_REG_NEWNAME), "Fresh");
    EXPECT_EQ(text(IDC_REG_VALUENAME), "Stale");
    EXPECT_TRUE(control<QRadioButton>(IDC_REG_RENAMEMODE)->isChecked());
    select(3);
    EXPECT_EQ(text(IDC_REG_VALUENAME), "") << "the key's default value never takes another row's name";
    EXPECT_EQ(text(IDC_REG_NEWNAME), "");
    EXPECT_EQ(text(IDC_REG_DATAVALUE), "y");
    EXPECT_TRUE(control<QRadioButton>(IDC_REG_OPERATIONMODE)->isChecked());
    // Row 0 fills the fields with "Path" and "x", which gives the empty name and data of row 2
    // something to wipe out.
    select(0);
    select(2);
    EXPECT_EQ(text(IDC_REG_VALUENAME), "");
    EXPECT_EQ(text(IDC_REG_DATAVALUE), "") << "nor another row's data value";
    EXPECT_EQ(text(IDC_REG_DATATYPE), "reg_binary");
    // So Modify Value on an unchanged row leaves it as it was.
    select(3);
    click(IDC_REG_MODIFYVALUE);
    EXPECT_EQ(listRows()[3], "VALUE: reg_sz, new, \"\", \"y\"");
    EXPECT_EQ(text(IDC_REG_KEY), "HKEY_USERS\\.DEFAULT");
}

TEST_F(RegView, DeleteValueKeepsTheTypedKeyAndMovesTheSelection)
{
    view.Load(CScriptString("BEGINREGISTRY\r\nKEY: new, \"HKEY_USERS\\.DEFAULT\"\r\n"
                            "VALUE: reg_sz, new, \"A\", \"1\"\r\n"
                            "VALUE: reg_sz, delete, \"B\"\r\n"
                            "VALUE: reg_sz, new, \"C\", \"3\""));
    // Key and action now differ from the loaded block. A delete that refreshed the whole form from
    // the block would bring back HKEY_USERS\.DEFAULT and "new".
    type(IDC_REG_KEY, "HKEY_CURRENT_USER\\Typed");
    pick(IDC_REG_ACTION, "delete");
    select(2);
    click(IDC_REG_DELETEVALUE);
    EXPECT_EQ(text(IDC_REG_KEY), "HKEY_CURRENT_USER\\Typed") << "typed since the last read";
    EXPECT_EQ(text(IDC_REG_ACTION), "delete");
    EXPECT_EQ(control<QListWidget>(IDC_REG_LIST)->currentRow(), 1) << "the last row gone, the one before it";
    EXPECT_EQ(text(IDC_REG_VALUENAME), "B");
    EXPECT_TRUE(control<QRadioButton>(IDC_REG_DELETEMODE)->isChecked());
    // The first click removes B and moves to row 0, which loads A. The second removes A, and with
    // no row left to load, the fields keep showing it.
    click(IDC_REG_DELETEVALUE);
    click(IDC_REG_DELETEVALUE);
    EXPECT_TRUE(listRows().empty());
    EXPECT_EQ(text(IDC_REG_VALUENAME), "A") << "deleting the only row leaves the fields";
    click(IDC_REG_DELETEVALUE); // nothing selected: nothing happens
    EXPECT_TRUE(listRows().empty());
}

TEST_F(RegView, AddValueNamesMissingDataAndRefusesWhatALineCannotHold)
{
    click(IDC_REG_ADDVALUE);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Following Data REQUIRED:\n   Data type\n   Data value");
    // A delete line needs no data value, so only the data type is still asked for.
    click(IDC_REG_DELETEMODE);
    click(IDC_REG_ADDVALUE);
    EXPECT_EQ(sink.boxes().back().text, "Following Data REQUIRED:\n   Data type");
    EXPECT_TRUE(listRows().empty());

    click(IDC_REG_OPERATIONMODE);
    pick(IDC_REG_DATATYPE, "reg_sz");
    type(IDC_REG_VALUENAME, "Say \"hi\"");
    type(IDC_REG_DATAVALUE, "1");
    click(IDC_REG_ADDVALUE);
    EXPECT_NE(sink.boxes().back().text.find("double quote"), std::string::npos);
    EXPECT_TRUE(listRows().empty());
    type(IDC_REG_VALUENAME, "Name");
    // The bytes CE A9 are UTF-8 for U+03A9: 01110 from the first and 101001 from the second make
    // 0x3A9, the code the message must name.
    control<QLineEdit>(IDC_REG_DATAVALUE)->setText(QString::fromUtf8("\xce\xa9")); // a Greek capital omega
    click(IDC_REG_ADDVALUE);
    EXPECT_NE(sink.boxes().back().text.find("U+03A9"), std::string::npos);
    EXPECT_TRUE(listRows().empty());
    type(IDC_REG_DATAVALUE, "1");
    click(IDC_REG_ADDVALUE);
    // No operation was picked in this test, so "new" is what the form offers by itself.
    EXPECT_EQ(listRows(), std::vector<std::string> {"VALUE: reg_sz, new, \"Name\", \"1\""});
    select(0);
    type(IDC_REG_DATAVALUE, "a\"b");
    click(IDC_REG_MODIFYVALUE);
    EXPECT_EQ(listRows(), std::vector<std::string> {"VALUE: reg_sz, new, \"Name\", \"1\""}) << "Modify Value too";

    // The key path is checked before the block is stored.
    const std::size_t boxes = sink.boxes().size();
    pick(IDC_REG_ACTION, "new");
    type(IDC_REG_KEY, "HKEY_USERS\\\"x\"");
    view.OnApply();
    // Counted from the boxes shown so far, so exactly one new message is expected, and the
    // document must still hold only its title.
    ASSERT_EQ(sink.boxes().size(), boxes + 1);
    EXPECT_NE(sink.boxes().back().text.find("double quote"), std::string::npos);
    EXPECT_EQ(doc.Lines(), std::vector<std::string> {"TITLE: \"Registry\""});
}

// Replaces the run function installed by SetUp with one whose key holds a quote. A key is typed
// beforehand so that a refused pick can be told from one that empties the field.
TEST_F(RegView, AKeyNameWithAQuoteFromThePickerIsRefused)
{
    CKeyPicker::SetRunFunction(
        [](QWidget*, const std::string&, bool) -> std::optional<std::string> { return "HKEY_USERS\\a\"b"; });
    type(IDC_REG_KEY, "HKEY_USERS\\kept");
    click(IDC_REG_BROWSE);
    EXPECT_EQ(text(IDC_REG_KEY), "HKEY_USERS\\kept");
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_NE(sink.boxes()[0].text.find("double quote"), std::string::npos);
}

} // namespace
