// CSelectKeyListDialog: the registry key picker as a flat list of every key path, the picker of
// Windows NT before 4.0 (on any other system its list stays empty, and the editors never run
// it there). "&Add" or a double click puts the selected path into the edit; OK hands the edit's
// path to the caller. Only reads the registry.
#pragma once

#include "editors/keydialog.h"
#include "platform/registry.h"

#include <string>

class QListWidget;

class CSelectKeyListDialog : public CKeyDialog {
    Q_OBJECT
public:
    explicit CSelectKeyListDialog(QWidget* parent = nullptr, halden::platform::Registry* registry = nullptr);

    QListWidget* List() const { return m_list; }

protected:
    void OnAdd() override;

private:
    // Adds the path `prefix` + "\" + `name` of the key `name` below the open key `parent`, and
    // then the paths of every key below it, depth first; a key that cannot be opened still gets
    // its line.
    void AddKeyPaths(halden::platform::RegKey parent, const std::string& prefix, const std::string& name);

    halden::platform::Registry& m_registry;
    QListWidget* m_list;
};
