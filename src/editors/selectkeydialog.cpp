// The tree of registry keys: roots sorted, loaded root by root on first opening.
#include "editors/selectkeydialog.h"

#include "framework/qtext.h"
#include "platform/machineregistry.h"
#include "platform/restrictwarning.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>

namespace {

using halden::platform::RegKey;

// The item data that tells a root item which root it is; keys below the roots have none, so a
// key named like a root is never taken for one.
constexpr int kRootRole = Qt::UserRole;

// Relies on the root handles being consecutive in the order of kRegRootNames: index 0 is
// HKEY_CLASSES_ROOT, index 2 the handle two above it. The index is never the row in the sorted
// tree.
RegKey rootKey(std::size_t index) { return halden::platform::HKEY_CLASSES_ROOT + static_cast<RegKey>(index); }

} // namespace

// The registry is held by reference, so one passed in must outlive the dialog; null selects the
// machine's own. The cast holds because Keys() returns the tree handed to CKeyDialog here.
CSelectKeyDialog::CSelectKeyDialog(QWidget* parent, halden::platform::Registry* registry)
    : CKeyDialog(parent, new QTreeWidget, false),
      m_registry(registry ? *registry : halden::platform::machineRegistry()),
      m_tree(static_cast<QTreeWidget*>(Keys()))
{
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    connect(m_tree, &QTreeWidget::itemExpanded, this, &CSelectKeyDialog::OnItemExpanding);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { OnAdd(); });

    // Indices are sorted instead of names, so each item can carry the index that rootKey and
    // m_loaded need.
    std::array<std::size_t, 7> order {};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        return halden::platform::kRegRootNames[a] < halden::platform::kRegRootNames[b];
    });
    for (std::size_t index : order) {
        auto* item = new QTreeWidgetItem(m_tree, {halden::toQString(halden::platform::kRegRootNames[index])});
        item->setData(0, kRootRole, static_cast<int>(index));
        // A root has no child items before it is loaded, and Qt would then draw no expander to
        // open it with.
        if (!m_registry.subKeyNames(rootKey(index)).empty())
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

void CSelectKeyDialog::OnItemExpanding(QTreeWidgetItem* item)
{
    if (item->parent())
        return;
    const auto index = static_cast<std::size_t>(item->data(0, kRootRole).toInt());
    if (m_loaded[index])
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const std::string& name : m_registry.subKeyNames(rootKey(index)))
        AddKeyItem(rootKey(index), item, name);
    QApplication::restoreOverrideCursor();
    // Keeps a root that is closed and opened again from getting its keys twice.
    m_loaded[index] = true;
}

void CSelectKeyDialog::AddKeyItem(RegKey parent, QTreeWidgetItem* parentItem, const std::string& name)
{
    RegKey key = 0;
    const bool opened = m_registry.openKey(parent, name, key) == halden::platform::ERROR_SUCCESS;
    auto* item = new QTreeWidgetItem(parentItem, {halden::toQString(name)});
    if (!opened)
        return;
    // The key stays open while its children are walked, since each child is opened relative to it;
    // one handle is held per level.
    for (const std::string& child : m_registry.subKeyNames(key))
        AddKeyItem(key, item, child);
    m_registry.closeKey(key);
}

HALDEN_STRING_RESTRICT_BEGIN
void CSelectKeyDialog::OnAdd()
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    if (!item)
        return;
    std::string path;
    for (; item; item = item->parent()) {
        // Builds the path from the selected item upwards. For leaf C below B below root A it grows
        // as C, \C, B\C, \B\C, A\B\C. A root not yet loaded has no child items and gives its bare
        // name.
        if (item->childCount() > 0)
            path.insert(0, "\\");
        path.insert(0, halden::toBytes(item->text(0)));
    }
    SetEditText(path);
}
HALDEN_STRING_RESTRICT_END
