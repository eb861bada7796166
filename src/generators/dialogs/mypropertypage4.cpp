// Step 4 of the Conjuror.
#include "generators/dialogs/mypropertypage4.h"

#include "editors/filelist.h"
#include "framework/qtext.h"
#include "generators/programitems.h"
#include "forms/generatorforms.h"

#include <QListWidget>

// Keeps the chosen files in the list widget itself and reads them out through Entries. The form's
// buttons arrive in OnCommand, and adding restores the sorted order that the other steps see.
CMyPropertyPage4::CMyPropertyPage4()
    : CMyPropertyPage("Step 4", halden::IDD_WIZARD_STEP1 + 3), m_fileList(static_cast<QListWidget*>(GetDlgItem(halden::IDC_FILES)))
{
    m_fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void CMyPropertyPage4::OnCommand(int id)
{
    if (id == halden::IDC_ADD_FILES)
        OnAddFiles();
    else if (id == halden::IDC_DELETE_FILES)
        OnDeleteFiles();
    else
        CMyPropertyPage::OnCommand(id);
}

std::vector<std::string> CMyPropertyPage4::Entries() const
{
    std::vector<std::string> entries;
    for (int i = 0; i < m_fileList->count(); ++i)
        entries.push_back(halden::toBytes(m_fileList->item(i)->text()));
    return entries;
}

void CMyPropertyPage4::OnAddFiles()
{
    const int before = m_fileList->count();
    AddFilesFromDialog(m_fileList);
    // The list is sorted: each new entry moves to its place among the rows above it.
    for (int row = before; row < m_fileList->count(); ++row) {
        // takeItem hands the item over without deleting it, and insertItem gives it back to the
        // list. Entries is read in between, so it lacks this item, and the resize cuts off the new
        // rows not yet placed. With before = 2 and rows A, D, C, B, taking C leaves A, D to search
        // and C goes to row 1; B then searches A, C, D and also goes to row 1.
        QListWidgetItem* item = m_fileList->takeItem(row);
        std::vector<std::string> sorted = Entries();
        sorted.resize(static_cast<std::size_t>(row));
        m_fileList->insertItem(static_cast<int>(halden::SortedPosition(sorted, halden::toBytes(item->text()))), item);
    }
}

void CMyPropertyPage4::OnDeleteFiles()
{
    RemoveSelectedFiles(m_fileList);
}

bool CMyPropertyPage4::Validate()
{
    // Stops at the first refused entry, so a list with several brings up one message.
    for (const std::string& entry : Entries())
        if (!AcceptValue(entry))
            return false;
    return true;
}
