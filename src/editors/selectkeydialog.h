// CSelectKeyDialog: the registry key picker as a tree. It shows the seven root keys and reads
// the whole subtree of a root when that root is first opened; a double click on a key puts its
// path into the edit, and OK hands the edit's path to the caller. Only reads the registry.
#pragma once

#include "editors/keydialog.h"
#include "platform/registry.h"

#include <array>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

class CSelectKeyDialog : public CKeyDialog {
    Q_OBJECT
public:
    explicit CSelectKeyDialog(QWidget* parent = nullptr, halden::platform::Registry* registry = nullptr);

    QTreeWidget* Tree() const { return m_tree; }

protected:
    // The path of the selected item: the names from its root down, joined by backslashes, with
    // a closing backslash when the item has child items; nothing happens without a selection.
    void OnAdd() override;

private:
    // The tree's item opens: a root whose keys are not loaded yet gets its whole subtree.
    void OnItemExpanding(QTreeWidgetItem* item);
    // Inserts the key `name` below the open key `parent` under `parentItem`, with every key
    // below it; a key that cannot be opened, or has no subkeys, is a leaf.
    void AddKeyItem(halden::platform::RegKey parent, QTreeWidgetItem* parentItem, const std::string& name);

    halden::platform::Registry& m_registry;
    QTreeWidget* m_tree;
    // For each root, in the order of kRegRootNames: its subkeys are in the tree.
    std::array<bool, 7> m_loaded {};
};
