// The registry key pickers over a fixture registry: the roots, loading a root on first
// opening, the paths taken from the tree and the list, a key name of 200 characters and one
// longer than the system allows, a key named like a root, and what OK hands back to the caller.
#include "editors/keypicker.h"
#include "editors/selectkeydialog.h"
#include "editors/selectkeylistdialog.h"
#include "framework/qtext.h"
#include "platform/registry.h"
#include "platform/systemversion.h"
#include "support/layoutcheck.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace halden::platform;

// 1 + 198 + 1 = 200 characters. The different first and last letters make a name cut at either end
// compare unequal.
const std::string kLong200 = "L" + std::string(198, 'o') + "g";
// Ends in a backslash so that a subkey's name can be appended as it is.
const std::string kVendor = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\";

// Uses EXPECT because a gtest ASSERT needs a function returning void. After a failed load the
// registry is still returned, and the calling test goes on to fail on its own checks.
Registry fixtureRegistry()
{
    Registry registry;
    EXPECT_EQ(registry.loadFile(HALDEN_FIXTURES "/registry/keypickers.reg"), RegFileStatus::Loaded);
    return registry;
}

// Looks at direct children only and compares the first column exactly, letter case included.
// Returns null when no child matches, and `parent` itself must not be null, so in a nested call
// the inner key has to exist.
QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const std::string& name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (halden::toBytes(parent->child(i)->text(0)) == name)
            return parent->child(i);
    return nullptr;
}

// The same search for roots, which are top-level items and so have no parent item to start from.
QTreeWidgetItem* rootNamed(QTreeWidget* tree, const std::string& name)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (halden::toBytes(tree->topLevelItem(i)->text(0)) == name)
            return tree->topLevelItem(i);
    return nullptr;
}

// Keeps the order of the tree, so a comparison with the result checks the sorting as well as the
// names.
std::vector<std::string> childNames(const QTreeWidgetItem* item)
{
    std::vector<std::string> names;
    for (int i = 0; i < item->childCount(); ++i)
        names.push_back(halden::toBytes(item->child(i)->text(0)));
    return names;
}

// Selects `item` and takes it as a double click does; the edit's text.
std::string take(CSelectKeyDialog& dialog, QTreeWidgetItem* item)
{
    // The item is made current first, as the first click of a real double click would do.
    // Selecting alone does not change the path; the signal emitted next does, and its slots have
    // run by the time the edit is read.
    dialog.Tree()->setCurrentItem(item);
    emit dialog.Tree()->itemDoubleClicked(item, 0);
    return halden::toBytes(dialog.KeyEdit()->text());
}

TEST(SelectKeyDialog, ShowsTheRootsSortedAndOnlyThoseWithKeysCanOpen)
{
    Registry registry = fixtureRegistry();
    CSelectKeyDialog dialog(nullptr, &registry);
    EXPECT_EQ(dialog.windowTitle(), "Select Key");
    QTreeWidget* tree = dialog.Tree();
    std::vector<std::string> roots;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        roots.push_back(halden::toBytes(tree->topLevelItem(i)->text(0)));
    // Alphabetical, unlike the list dialog, which shows the same seven roots in another order.
    EXPECT_EQ(roots, (std::vector<std::string>{"HKEY_CLASSES_ROOT", "HKEY_CURRENT_CONFIG", "HKEY_CURRENT_USER",
                                               "HKEY_DYN_DATA", "HKEY_LOCAL_MACHINE", "HKEY_PERFORMANCE_DATA",
                                               "HKEY_USERS"}));
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    // The indicator has to be forced on: Qt's default policy shows one only for items with
    // children, and no root has children before it is opened.
    EXPECT_EQ(rootNamed(tree, "HKEY_LOCAL_MACHINE")->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_NE(rootNamed(tree, "HKEY_DYN_DATA")->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        EXPECT_EQ(tree->topLevelItem(i)->childCount(), 0) << "nothing is loaded before a root opens";
    // The dialog is never shown, so isVisible() would be false for any button. isVisibleTo() asks
    // whether the button would appear if the dialog did.
    EXPECT_FALSE(dialog.AddButton()->isVisibleTo(&dialog));
}

// Follows one root from unopened to loaded. The backslash depends on the children the tree holds
// at that moment, so the same root gives two different paths.
TEST(SelectKeyDialog, TakesPathsWithABackslashAfterKeysThatHaveSubkeys)
{
    Registry registry = fixtureRegistry();
    CSelectKeyDialog dialog(nullptr, &registry);
    QTreeWidgetItem* machine = rootNamed(dialog.Tree(), "HKEY_LOCAL_MACHINE");
    EXPECT_EQ(take(dialog, machine), "HKEY_LOCAL_MACHINE") << "a root never opened";

    // Expanding is what loads the keys. The root now has SOFTWARE below it, and its path ends in a
    // backslash from here on.
    machine->setExpanded(true);
    EXPECT_EQ(take(dialog, machine), "HKEY_LOCAL_MACHINE\\");
    QTreeWidgetItem* vendor = childNamed(childNamed(machine, "SOFTWARE"), "Vendor");
    ASSERT_TRUE(vendor);
    EXPECT_EQ(take(dialog, vendor), kVendor) << "every level below the root is loaded at once";

    // The 200-character name is read whole, the one beyond the system's limit is passed over,
    // and the key after them is still listed.
    EXPECT_EQ(childNames(vendor), (std::vector<std::string>{"App", kLong200, "Zeta"}));
    // Zeta has no subkeys, so its path ends without a backslash. Inner, below, is a leaf too,
    // while the long key above it supplies a separator.
    EXPECT_EQ(take(dialog, childNamed(vendor, "Zeta")), kVendor + "Zeta");
    EXPECT_EQ(take(dialog, childNamed(childNamed(vendor, kLong200), "Inner")), kVendor + kLong200 + "\\Inner");

    // Opening the root again loads nothing more.
    const int loaded = vendor->childCount();
    // The collapse is needed: expanding an item that is already open changes nothing, so the
    // dialog would not be asked to load again.
    machine->setExpanded(false);
    machine->setExpanded(true);
    EXPECT_EQ(childNamed(machine, "SOFTWARE")->childCount(), 1);
    EXPECT_EQ(vendor->childCount(), loaded);
}

// A root has to be recognised by its place in the tree and not by its text. Here
// HKEY_CURRENT_USER\Software holds a key called HKEY_LOCAL_MACHINE, which is opened before the
// real root of that name.
TEST(SelectKeyDialog, AKeyNamedLikeARootIsNoRoot)
{
    Registry registry = fixtureRegistry();
    CSelectKeyDialog dialog(nullptr, &registry);
    QTreeWidgetItem* user = rootNamed(dialog.Tree(), "HKEY_CURRENT_USER");
    user->setExpanded(true);
    QTreeWidgetItem* lookalike = childNamed(childNamed(user, "Software"), "HKEY_LOCAL_MACHINE");
    ASSERT_TRUE(lookalike);
    // Taken for the root, this key would get SOFTWARE as a child. It must keep just its own
    // subkey, Nested.
    lookalike->setExpanded(true);
    EXPECT_EQ(childNames(lookalike), std::vector<std::string>{"Nested"});
    EXPECT_EQ(take(dialog, childNamed(lookalike, "Nested")), "HKEY_CURRENT_USER\\Software\\HKEY_LOCAL_MACHINE\\Nested");

    QTreeWidgetItem* machine = rootNamed(dialog.Tree(), "HKEY_LOCAL_MACHINE");
    // Opening the lookalike must not have marked the real root as loaded.
    machine->setExpanded(true);
    EXPECT_EQ(childNames(machine), std::vector<std::string>{"SOFTWARE"}) << "the real root still loads its keys";
}

TEST(SelectKeyDialog, OkWithoutANewPickGivesTheCallersPathBack)
{
    Registry registry = fixtureRegistry();
    CSelectKeyDialog dialog(nullptr, &registry);
    dialog.SetKeyPath("HKEY_USERS\\.DEFAULT");
    // Moves the selection away from the caller's path without a double click, so OK must not pick
    // it up.
    dialog.Tree()->setCurrentItem(rootNamed(dialog.Tree(), "HKEY_LOCAL_MACHINE")); // a single click
    dialog.accept();
    EXPECT_EQ(dialog.GetKeyPath(), "HKEY_USERS\\.DEFAULT");

    // The counterpart in a fresh dialog: the same starting path, but a double click replaces it.
    CSelectKeyDialog picked(nullptr, &registry);
    picked.SetKeyPath("HKEY_USERS\\.DEFAULT");
    take(picked, rootNamed(picked.Tree(), "HKEY_CLASSES_ROOT"));
    picked.accept();
    EXPECT_EQ(picked.GetKeyPath(), "HKEY_CLASSES_ROOT");
}

// Builds the list dialog twice over the same registry, and only the reported system version
// differs. The first must stay empty, the second must hold the full list as soon as it is
// constructed.
TEST(SelectKeyListDialog, ListsEveryKeyPathDepthFirstOnEarlyNtOnly)
{
    Registry registry = fixtureRegistry();
    {
        CSelectKeyListDialog dialog(nullptr, &registry);
        EXPECT_EQ(dialog.List()->count(), 0) << "Linux is no Windows NT before 4.0";
    }
    // Has to come before the dialog, whose list is read right after construction, and stays in
    // force to the end of the test.
    ScopedSystemVersion nt351({VER_PLATFORM_WIN32_NT, 3, 51});
    CSelectKeyListDialog dialog(nullptr, &registry);
    std::vector<std::string> lines;
    for (int i = 0; i < dialog.List()->count(); ++i)
        lines.push_back(halden::toBytes(dialog.List()->item(i)->text()));
    // Each key is followed directly by its own subkeys, then by its next sibling. Paths carry no
    // trailing backslash here, even for keys with subkeys, and a root without keys still takes one
    // line.
    const std::vector<std::string> expected = {
        "HKEY_CLASSES_ROOT",
        "HKEY_CURRENT_USER",
        "HKEY_CURRENT_USER\\Software",
        "HKEY_CURRENT_USER\\Software\\HKEY_LOCAL_MACHINE",
        "HKEY_CURRENT_USER\\Software\\HKEY_LOCAL_MACHINE\\Nested",
        "HKEY_LOCAL_MACHINE",
        "HKEY_LOCAL_MACHINE\\SOFTWARE",
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor",
        kVendor + "App",
        kVendor + kLong200,
        kVendor + kLong200 + "\\Inner",
        kVendor + "Zeta",
        "HKEY_USERS",
        "HKEY_USERS\\.DEFAULT",
        "HKEY_PERFORMANCE_DATA",
        "HKEY_CURRENT_CONFIG",
        "HKEY_DYN_DATA",
    };
    EXPECT_EQ(lines, expected);

    EXPECT_TRUE(dialog.AddButton()->isVisibleTo(&dialog));
    // Sets a path first, so that the click on Add with no selection has something it could wrongly
    // clear.
    dialog.SetKeyPath("HKEY_USERS");
    dialog.AddButton()->click();
    EXPECT_EQ(dialog.KeyEdit()->text(), "HKEY_USERS") << "nothing selected: the edit stays";
    // Rows count from 0, so row 11 is the twelfth expected line, Vendor\Zeta.
    dialog.List()->setCurrentRow(11);
    dialog.AddButton()->click();
    dialog.accept();
    EXPECT_EQ(dialog.GetKeyPath(), kVendor + "Zeta");
}

TEST(KeyDialogs, PassTheLayoutCheck)
{
    Registry registry = fixtureRegistry();
    CSelectKeyDialog tree(nullptr, &registry);
    CSelectKeyListDialog list(nullptr, &registry);
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (QDialog* dialog : {static_cast<QDialog*>(&tree), static_cast<QDialog*>(&list)}) {
        // Shown first, since Qt gives the child widgets their final geometry when the dialog
        // appears.
        dialog->show();
        // Reports each problem as a failure of its own and carries on, so one run lists them for
        // both dialogs.
        for (const std::string& problem : halden::testing::LayoutProblems(*dialog))
            ADD_FAILURE() << problem;
        dialog->hide();
    }
}

// Takes the place of running a real dialog. The members are static because run is handed over as a
// plain function with no object behind it. A test sets `answer` before the call and reads `start`
// and `list` after it.
struct PickerRun {
    static inline std::string start;
    static inline bool list = false;
    static inline std::optional<std::string> answer;
    static std::optional<std::string> run(QWidget*, const std::string& from, bool asList)
    {
        start = from;
        list = asList;
        return answer;
    }
};

TEST(KeyPicker, RunsTheListOnEarlyNtAndKeepsThePathUnlessOneWasChosen)
{
    // From here BrowseForKey calls PickerRun::run, so no dialog opens and waits for input.
    CKeyPicker::SetRunFunction(PickerRun::run);
    std::string path = "HKEY_USERS\\.DEFAULT";
    PickerRun::answer = "HKEY_LOCAL_MACHINE\\SOFTWARE\\";
    EXPECT_TRUE(CKeyPicker::BrowseForKey(path, nullptr));
    EXPECT_EQ(PickerRun::start, "HKEY_USERS\\.DEFAULT");
    EXPECT_FALSE(PickerRun::list);
    EXPECT_EQ(path, "HKEY_LOCAL_MACHINE\\SOFTWARE\\");

    // No value and an empty string both count as nothing chosen. In either case the call returns
    // false and the path from the earlier choice stays.
    for (const std::optional<std::string>& answer : {std::optional<std::string>(), std::optional<std::string>("")}) {
        PickerRun::answer = answer;
        EXPECT_FALSE(CKeyPicker::BrowseForKey(path, nullptr));
        EXPECT_EQ(path, "HKEY_LOCAL_MACHINE\\SOFTWARE\\");
    }

    ScopedSystemVersion nt351({VER_PLATFORM_WIN32_NT, 3, 51});
    // The answer is still the empty string left by the loop, so this call shows only which dialog
    // kind is asked for.
    CKeyPicker::BrowseForKey(path, nullptr);
    EXPECT_TRUE(PickerRun::list);
    // The function is set on the class, not on an object, so without this reset later tests would
    // still get PickerRun.
    CKeyPicker::SetRunFunction(nullptr);
}

} // namespace
