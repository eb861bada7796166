// CKeyDialog: what the two registry key pickers share: the modal "Select Key" window with the
// key path edit 1121, OK and Cancel, the Add button 113, and the chosen path. The tree
// (CSelectKeyDialog) and the list (CSelectKeyListDialog) add the keys on the left.
#pragma once

#include <QDialog>

#include <string>

class QBoxLayout;
class QLineEdit;
class QPushButton;

class CKeyDialog : public QDialog {
    Q_OBJECT
public:
    // The path the edit shows when the dialog opens: the caller's present key path, so that OK
    // without a new pick gives it back unchanged.
    void SetKeyPath(const std::string& path);
    // The path OK took from the edit (Windows-1252); empty before OK.
    const std::string& GetKeyPath() const { return m_keyPath; }

    QLineEdit* KeyEdit() const { return m_edit; }
    QPushButton* AddButton() const { return m_add; }

    void accept() override;

protected:
    // `keys` is the tree or list, placed on the left; the Add button shows only when
    // `showAddButton` (the tree takes a key by double click alone).
    CKeyDialog(QWidget* parent, QWidget* keys, bool showAddButton);

    // The tree or list given at construction.
    QWidget* Keys() const { return m_keys; }
    // Takes the selected key into the edit (the Add button, a double click).
    virtual void OnAdd() = 0;
    // The key text shown in the edit.
    void SetEditText(const std::string& path);

private:
    QWidget* m_keys;
    QLineEdit* m_edit;
    QPushButton* m_add;
    std::string m_keyPath;
};
