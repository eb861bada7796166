// The BDE Alias dialog: its form, the list and boxes kept in step with the alias tables.
#include "generators/dialogs/bdealiasdialog.h"

#include "forms/delphiforms.h"
#include "framework/afxmessagebox.h"
#include "framework/formview.h"
#include "framework/qtext.h"
#include "platform/machineregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

// The form of the dialog: its buttons and Enter are the dialog's commands.
class AliasForm : public CFormView {
public:
    explicit AliasForm(CBdeAliasDialog* dialog) : CFormView(halden::IDD_BDE_ALIAS, nullptr, dialog), m_dialog(dialog) {}
    bool OnCmdMsg(int id) override { return m_dialog->OnCommand(id); }

private:
    CBdeAliasDialog* m_dialog;
};

namespace {

QListWidget* aliasList(const CFormView& form)
{
    return static_cast<QListWidget*>(form.GetDlgItem(halden::IDC_BDE_ALIASES));
}

QComboBox* comboOf(const CFormView& form, int id) { return static_cast<QComboBox*>(form.GetDlgItem(id)); }

} // namespace

CBdeAliasDialog::CBdeAliasDialog(QWidget* parent) : QDialog(parent), m_form(new AliasForm(this))
{
    setWindowTitle(QStringLiteral("BDE Alias"));
    m_form->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The form is pinned to the size of its page, and the layout's SetFixedSize makes the dialog
    // follow it, so the window cannot be resized.
    m_form->setFixedSize(m_form->FormPage()->size());
    aliasList(*m_form)->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only a choice the user confirms changes the alias shown; setting the box does not.
    connect(comboOf(*m_form, halden::IDC_BDE_ALIAS_SHOWN), &QComboBox::activated, this, &CBdeAliasDialog::OnAliasChanged);
    FillDrivers();
}

bool CBdeAliasDialog::OnCommand(int id)
{
    switch (id) {
    case halden::IDC_BDE_ENTER: OnEnter(); return true;
    case halden::IDC_DELPHI_DELETE: OnDelete(); return true;
    case halden::IDOK: OnOK(); return true;
    case halden::IDC_CANCEL: reject(); return true;
    default: return false;
    }
}

void CBdeAliasDialog::FillDrivers()
{
    QComboBox* drivers = comboOf(*m_form, halden::IDC_BDE_DRIVER);
    // Names are appended to what the box already holds, so a second call would list each driver
    // twice.
    for (const std::string& name : halden::BdeDriverNames(halden::platform::machineRegistry()))
        drivers->addItem(halden::toQString(name));
    if (drivers->count() > 0)
        drivers->setCurrentIndex(0);
}

halden::AliasFields CBdeAliasDialog::ReadFields() const
{
    return {m_form->GetDlgItemText(halden::IDC_BDE_PATH),
            halden::toBytes(comboOf(*m_form, halden::IDC_BDE_DRIVER)->currentText()),
            m_form->GetDlgItemText(halden::IDC_BDE_PARAMETERS)};
}

void CBdeAliasDialog::ShowFields(const halden::AliasFields& fields)
{
    QComboBox* shown = comboOf(*m_form, halden::IDC_BDE_ALIAS_SHOWN);
    // An index past the last row becomes -1, which is no choice at all: with an empty box even
    // index 0 fails the test 0 < 0.
    shown->setCurrentIndex(static_cast<int>(m_editor.Shown()) < shown->count() ? static_cast<int>(m_editor.Shown())
                                                                               : -1);
    m_form->SetDlgItemText(halden::IDC_BDE_PATH, fields.path);
    QComboBox* drivers = comboOf(*m_form, halden::IDC_BDE_DRIVER);
    // Qt::MatchFixedString ignores case, so the driver is found however its name is written. A
    // name the box does not hold leaves the choice as it was.
    if (const int at = drivers->findText(halden::toQString(fields.driver), Qt::MatchFixedString); at >= 0)
        drivers->setCurrentIndex(at);
    m_form->SetDlgItemText(halden::IDC_BDE_PARAMETERS, fields.parameters);
}

void CBdeAliasDialog::OnEnter()
{
    const std::string name = m_form->GetDlgItemText(halden::IDC_BDE_NEW_NAME);
    halden::AliasFields fields = ReadFields();
    // The editor decides before any control changes, so a refused name leaves the list, the box
    // and the typed text alone.
    if (const auto refusal = m_editor.Enter(name, fields)) {
        AfxMessageBox(*refusal);
        return;
    }
    // Both controls get the name at the end, which keeps their rows in step for OnDelete. They
    // must grow before ShowFields runs: with two names already there, index 2 passes its range
    // test only once the box counts three.
    aliasList(*m_form)->addItem(halden::toQString(name));
    comboOf(*m_form, halden::IDC_BDE_ALIAS_SHOWN)->addItem(halden::toQString(name));
    m_form->SetDlgItemText(halden::IDC_BDE_NEW_NAME, "");
    m_form->GetDlgItem(halden::IDC_BDE_NEW_NAME)->setFocus();
    ShowFields(fields);
}

void CBdeAliasDialog::OnDelete()
{
    QListWidget* list = aliasList(*m_form);
    std::vector<std::size_t> selected;
    for (const QListWidgetItem* item : list->selectedItems())
        selected.push_back(static_cast<std::size_t>(list->row(item)));
    // Sorting the reversed range puts the rows in descending order, so a removal does not shift a
    // row still to be removed. With rows 1 and 3 selected, 3 goes first; had 1 gone first, the old
    // row 3 would have become row 2.
    std::sort(selected.rbegin(), selected.rend());
    halden::AliasFields fields = ReadFields();
    m_editor.Delete(selected, fields);
    // The list and the Alias Name box hold the names in the same order: the same rows go.
    QComboBox* shown = comboOf(*m_form, halden::IDC_BDE_ALIAS_SHOWN);
    for (const std::size_t row : selected) {
        // takeItem gives up ownership of the item, so it has to be deleted here.
        delete list->takeItem(static_cast<int>(row));
        shown->removeItem(static_cast<int>(row));
    }
    ShowFields(fields);
}

void CBdeAliasDialog::OnAliasChanged(int index)
{
    if (index < 0)
        return;
    // The Alias Name box has already moved to the new choice, but path, driver and parameters
    // still show the alias before it. They must be read for Choose before ShowFields overwrites
    // them.
    halden::AliasFields fields = ReadFields();
    m_editor.Choose(static_cast<std::size_t>(index), fields);
    ShowFields(fields);
}

void CBdeAliasDialog::OnOK()
{
    const bool both = static_cast<QCheckBox*>(m_form->GetDlgItem(halden::IDC_BDE_BOTH))->isChecked();
    // Edits made since the last Enter, Delete or change of alias exist only in the controls, so
    // Finish is given the fields as they stand now.
    if (const auto refusal = m_editor.Finish(both, ReadFields())) {
        AfxMessageBox(*refusal);
        return;
    }
    accept();
}
