// Step 4 of the Conjuror.
#include "generators/dialogs/mypropertypage4.h"

#include "editors/filelist.h"
#include "framework/qtext.h"
#include "generators/programitems.h"

#include <QListWidget>
#include <QPushButton>

using halden::ControlKind;
using halden::ControlTemplate;

namespace {

constexpr const char* kText =
    "Now you must help the Installation Conjuror figure out which files you want to distribut to the end-user. "
    "When you click on the button below, you will be presented with a 'file selector' dialog box. From "
    "within this dialog box, you must specify ALL of the files that you want distributed to the end-user. You can "
    "select files from different locations on your hard disk by using the file collector. Don't worry, "
    "the Installation Conjuror will make no changes to these files-he only copies them to make your installation "
    "disks. \n"
    "Click on the button below to select which files will get distributed to the end-user.";

constexpr ControlTemplate kControls[] = {
    CMyPropertyPage::Picture(),
    CMyPropertyPage::Title("Which files to Distribute"),
    CMyPropertyPage::Text(kText, 150),
    {CMyPropertyPage4::IDC_FILES, ControlKind::List, nullptr, 154, 208, 290, 112},
    {CMyPropertyPage4::IDC_ADD_FILES, ControlKind::Button, "&Add Files", 454, 208, 96, 28},
    {CMyPropertyPage4::IDC_DELETE_FILES, ControlKind::Button, "&Delete Files", 454, 244, 96, 28},
};

} // namespace

CMyPropertyPage4::CMyPropertyPage4()
    : CMyPropertyPage("Step 4", kControls), m_fileList(static_cast<QListWidget*>(GetDlgItem(IDC_FILES)))
{
    m_fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_ADD_FILES)), &QPushButton::clicked, this,
            &CMyPropertyPage4::OnAddFiles);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_DELETE_FILES)), &QPushButton::clicked, this,
            &CMyPropertyPage4::OnDeleteFiles);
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
    for (const std::string& entry : Entries())
        if (!AcceptValue(entry))
            return false;
    return true;
}
