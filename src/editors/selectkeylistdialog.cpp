// The flat list of registry key paths, loaded whole before the dialog shows.
#include "editors/selectkeylistdialog.h"

#include "framework/qtext.h"
#include "platform/machineregistry.h"
#include "platform/systemversion.h"

#include <QListWidget>

namespace {

using halden::platform::RegKey;

} // namespace

// Lists the registry's keys as full paths while the dialog is being constructed. The constructor
// adds each root and passes its subkeys to AddKeyPaths, which recurses to the bottom; OnAdd later
// copies the current line into the edit. Where IsNtBefore4() is false the constructor returns
// before it reads any key. A registry passed in is held by reference and must outlive the dialog.
CSelectKeyListDialog::CSelectKeyListDialog(QWidget* parent, halden::platform::Registry* registry)
    : CKeyDialog(parent, new QListWidget, true),
      m_registry(registry ? *registry : halden::platform::machineRegistry()),
      m_list(static_cast<QListWidget*>(Keys()))
{
    // Both scroll bars: the paths are wider than the list.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { OnAdd(); });

    if (!halden::platform::IsNtBefore4())
        return;
    for (std::size_t index = 0; index < halden::platform::kRegRootNames.size(); ++index) {
        const std::string root(halden::platform::kRegRootNames[index]);
        // The names and the handles must run in the same order, as one index serves both.
        const RegKey key = halden::platform::HKEY_CLASSES_ROOT + static_cast<RegKey>(index);
        m_list->addItem(halden::toQString(root));
        for (const std::string& name : m_registry.subKeyNames(key))
            AddKeyPaths(key, root, name);
    }
}

void CSelectKeyListDialog::AddKeyPaths(RegKey parent, const std::string& prefix, const std::string& name)
{
    const std::string path = prefix + "\\" + name;
    RegKey key = 0;
    const bool opened = m_registry.openKey(parent, name, key) == halden::platform::ERROR_SUCCESS;
    m_list->addItem(halden::toQString(path));
    if (!opened)
        return;
    // The full path becomes the children's prefix, and the key stays open until they are done
    // because they are opened relative to it.
    for (const std::string& child : m_registry.subKeyNames(key))
        AddKeyPaths(key, path, child);
    m_registry.closeKey(key);
}

void CSelectKeyListDialog::OnAdd()
{
    if (const QListWidgetItem* item = m_list->currentItem())
        SetEditText(halden::toBytes(item->text()));
}
