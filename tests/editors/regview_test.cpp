// The registry block editor on its form: a block built with the key picked from a fixture
// registry, saved and compared byte for byte, then reloaded and stored back unchanged; the value
// list's selection, Delete Value and the checks of the value and key fields.
#include "editors/keypicker.h"
#include "editors/regview.h"
#include "editors/selectkeydialog.h"
#include "framework/qtext.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "forms/formtemplate.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace halden::platform;
using halden::toBytes;
using halden::toQString;

constexpr int kRegistryType = CommandTypeOf("Registry");

// The picker as the user works it on the fixture registry: open HKEY_LOCAL_MACHINE, double
// click SOFTWARE\Vendor\App, OK.
Registry* g_registry = nullptr;

QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const char* name)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == QLatin1String(name))
            return parent->child(i);
    return nullptr;
}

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
    emit tree->itemDoubleClicked(app, 0);
    dialog.accept();
    return dialog.GetKeyPath();
}

class RegView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(registry.loadFile(HALDEN_FIXTURES "/registry/keypickers.reg"), RegFileStatus::Loaded);
        g_registry = &registry;
        CKeyPicker::SetRunFunction(pickVendorApp);
        doc.SetAllLines({"TITLE: \"Registry\""});
        view.SetDocument(&doc);
        view.SetType(kRegistryType);
        view.OnInitialUpdate();
        view.SetModeCaption(true);
    }
    void TearDown() override
    {
        CKeyPicker::SetRunFunction(nullptr);
        g_registry = nullptr;
    }

    template <class Widget>
    Widget* control(int id)
    {
        auto* widget = qobject_cast<Widget*>(view.GetDlgItem(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    void click(int id) { control<QAbstractButton>(id)->click(); }
    void pick(int id, const char* item)
    {
        QComboBox* box = control<QComboBox>(id);
        box->setCurrentIndex(box->findText(QLatin1String(item)));
        ASSERT_GE(box->currentIndex(), 0) << item;
    }
    void type(int id, const std::string& text) { control<QLineEdit>(id)->setText(toQString(text)); }
    std::string text(int id) { return view.GetDlgItemText(id); }
    void select(int row) { control<QListWidget>(1122)->setCurrentRow(row); }
    std::vector<std::string> listRows() { return view.ValueRows(); }

    Registry registry;
    RecordingMessageSink sink;
    ScopedMessageSink scoped {sink};
    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    CRegView view;
};

std::string testFile(const char* name)
{
    const std::filesystem::path host = std::filesystem::path(HALDEN_TEST_TMP) / name;
    std::filesystem::remove(host);
    return *windowsPathOf(host.string());
}

TEST_F(RegView, ABlockBuiltWithThePickedKeyIsSavedAndStoresBackUnchanged)
{
    EXPECT_FALSE(control<QPushButton>(halden::IDOK)->isEnabled()) << "no key and no action yet";
    pick(1120, "new");
    click(1016);
    EXPECT_EQ(text(1121), "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App");
    EXPECT_TRUE(control<QPushButton>(halden::IDOK)->isEnabled());

    // Three values: an operation, a rename, the key's default value.
    pick(1125, "reg_sz");
    pick(1134, "replace");
    type(1129, "Path");
    type(1130, "C:\\App, 2");
    click(1123);
    click(1127);
    EXPECT_FALSE(control<QLineEdit>(1130)->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(1131)->isEnabled());
    pick(1125, "reg_dword");
    type(1129, "Old");
    type(1131, "New");
    click(1123);
    click(1126);
    pick(1125, "reg_expand_sz");
    pick(1134, "new");
    type(1129, "");
    type(1130, "%WINDIR%");
    click(1123);
    ASSERT_EQ(listRows().size(), 3u);

    // The first one modified, the second one deleted.
    select(0);
    EXPECT_EQ(text(1129), "Path");
    type(1130, "D:\\App");
    click(1124);
    select(1);
    EXPECT_EQ(text(1131), "New");
    click(1135);
    EXPECT_EQ(control<QListWidget>(1122)->currentRow(), 1) << "the row after the deleted one moves up";
    EXPECT_EQ(text(1130), "%WINDIR%");

    click(halden::IDOK);
    EXPECT_TRUE(sink.boxes().empty());
    EXPECT_TRUE(sink.beeps().empty());
    const std::string path = testFile("registry-block.cfg");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::string saved = "TITLE: \"Registry\"\r\n"
                              "BEGINREGISTRY\r\n"
                              "KEY: new, \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\App\"\r\n"
                              "VALUE: reg_sz, replace, \"Path\", \"D:\\App\"\r\n"
                              "VALUE: reg_expand_sz, new, \"\", \"%WINDIR%\"\r\n"
                              "ENDREGISTRY";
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
    EXPECT_EQ(again.GetDlgItemText(1129), "Path") << "the first value row is shown";
    again.OnApply();
    ASSERT_TRUE(reopened.OnSaveDocument(path));
    EXPECT_EQ(readFile(path).value_or("(unreadable)"), saved);
}

TEST_F(RegView, SelectingARowSetsEveryValueFieldFromIt)
{
    view.Load(CScriptString("BEGINREGISTRY\r\nKEY: new, \"HKEY_USERS\\.DEFAULT\"\r\n"
                            "VALUE: reg_sz, new, \"Path\", \"x\"\r\n"
                            "VALUE: reg_sz, rename, \"Fresh\", \"Stale\"\r\n"
                            "VALUE: reg_binary, new, \"\", \"\"\r\n"
                            "VALUE: reg_sz, new, \"\", \"y\""));
    select(1);
    EXPECT_EQ(text(1131), "Fresh");
    EXPECT_EQ(text(1129), "Stale");
    EXPECT_TRUE(control<QRadioButton>(1127)->isChecked());
    select(3);
    EXPECT_EQ(text(1129), "") << "the key's default value never takes another row's name";
    EXPECT_EQ(text(1131), "");
    EXPECT_EQ(text(1130), "y");
    EXPECT_TRUE(control<QRadioButton>(1126)->isChecked());
    select(0);
    select(2);
    EXPECT_EQ(text(1129), "");
    EXPECT_EQ(text(1130), "") << "nor another row's data value";
    EXPECT_EQ(text(1125), "reg_binary");
    // So Modify Value on an unchanged row leaves it as it was.
    select(3);
    click(1124);
    EXPECT_EQ(listRows()[3], "VALUE: reg_sz, new, \"\", \"y\"");
    EXPECT_EQ(text(1121), "HKEY_USERS\\.DEFAULT");
}

TEST_F(RegView, DeleteValueKeepsTheTypedKeyAndMovesTheSelection)
{
    view.Load(CScriptString("BEGINREGISTRY\r\nKEY: new, \"HKEY_USERS\\.DEFAULT\"\r\n"
                            "VALUE: reg_sz, new, \"A\", \"1\"\r\n"
                            "VALUE: reg_sz, delete, \"B\"\r\n"
                            "VALUE: reg_sz, new, \"C\", \"3\""));
    type(1121, "HKEY_CURRENT_USER\\Typed");
    pick(1120, "delete");
    select(2);
    click(1135);
    EXPECT_EQ(text(1121), "HKEY_CURRENT_USER\\Typed") << "typed since the last read";
    EXPECT_EQ(text(1120), "delete");
    EXPECT_EQ(control<QListWidget>(1122)->currentRow(), 1) << "the last row gone, the one before it";
    EXPECT_EQ(text(1129), "B");
    EXPECT_TRUE(control<QRadioButton>(1128)->isChecked());
    click(1135);
    click(1135);
    EXPECT_TRUE(listRows().empty());
    EXPECT_EQ(text(1129), "A") << "deleting the only row leaves the fields";
    click(1135); // nothing selected: nothing happens
    EXPECT_TRUE(listRows().empty());
}

TEST_F(RegView, AddValueNamesMissingDataAndRefusesWhatALineCannotHold)
{
    click(1123);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Following Data REQUIRED:\n   Data type\n   Data value");
    click(1128);
    click(1123);
    EXPECT_EQ(sink.boxes().back().text, "Following Data REQUIRED:\n   Data type");
    EXPECT_TRUE(listRows().empty());

    click(1126);
    pick(1125, "reg_sz");
    type(1129, "Say \"hi\"");
    type(1130, "1");
    click(1123);
    EXPECT_NE(sink.boxes().back().text.find("double quote"), std::string::npos);
    EXPECT_TRUE(listRows().empty());
    type(1129, "Name");
    control<QLineEdit>(1130)->setText(QString::fromUtf8("\xce\xa9")); // a Greek capital omega
    click(1123);
    EXPECT_NE(sink.boxes().back().text.find("U+03A9"), std::string::npos);
    EXPECT_TRUE(listRows().empty());
    type(1130, "1");
    click(1123);
    EXPECT_EQ(listRows(), std::vector<std::string> {"VALUE: reg_sz, new, \"Name\", \"1\""});
    select(0);
    type(1130, "a\"b");
    click(1124);
    EXPECT_EQ(listRows(), std::vector<std::string> {"VALUE: reg_sz, new, \"Name\", \"1\""}) << "Modify Value too";

    // The key path is checked before the block is stored.
    const std::size_t boxes = sink.boxes().size();
    pick(1120, "new");
    type(1121, "HKEY_USERS\\\"x\"");
    view.OnApply();
    ASSERT_EQ(sink.boxes().size(), boxes + 1);
    EXPECT_NE(sink.boxes().back().text.find("double quote"), std::string::npos);
    EXPECT_EQ(doc.Lines(), std::vector<std::string> {"TITLE: \"Registry\""});
}

TEST_F(RegView, AKeyNameWithAQuoteFromThePickerIsRefused)
{
    CKeyPicker::SetRunFunction(
        [](QWidget*, const std::string&, bool) -> std::optional<std::string> { return "HKEY_USERS\\a\"b"; });
    type(1121, "HKEY_USERS\\kept");
    click(1016);
    EXPECT_EQ(text(1121), "HKEY_USERS\\kept");
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_NE(sink.boxes()[0].text.find("double quote"), std::string::npos);
}

} // namespace
