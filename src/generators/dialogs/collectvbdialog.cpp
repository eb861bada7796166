// The Collect VB files dialog: the type's defaults, the two Browse buttons, OK.
#include "generators/dialogs/collectvbdialog.h"

#include "framework/dataexchange.h"
#include "framework/dialogform.h"
#include "framework/dirpickerdialog.h"
#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "generators/collectvbfiles.h"
#include "platform/messagebox.h"
#include "forms/formtemplate.h"
#include "forms/generatorforms.h"

#include <QComboBox>
#include <QPushButton>

using namespace halden;

// Asks for an application type, a folder and a project file and hands them over in three public
// members. The constructor builds the form, fills the type box and has OnInitDialog copy the
// members into the controls; after that, the Browse buttons and a change of type touch the
// controls alone. accept copies the controls back, the two texts through DoDataExchange and the
// type by hand, and then asks RefuseCollectRequest. A refusal comes after the members have
// changed, so they count only once the dialog has closed with OK.
CCollectVbDialog::CCollectVbDialog(QWidget* parent)
    : QDialog(parent),
      m_form(new CDialogForm(
          IDD_COLLECT_VB, this, [this](CDataExchange* pDX) { DoDataExchange(pDX); },
          [this](int id) { OnCommand(id); }))
{
    setWindowTitle(QStringLiteral("Collect VB files"));
    auto* combo = static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE));
    for (std::string_view name : kAppTypeNames)
        combo->addItem(toQString(name));
    // A selection the user makes, not one set by the program.
    connect(combo, &QComboBox::activated, this, [this] { OnTypeChanged(); });
    static_cast<QPushButton*>(GetDlgItem(IDOK))->setDefault(true);
    OnInitDialog();
}

QWidget* CCollectVbDialog::GetDlgItem(int id) const
{
    return m_form->GetDlgItem(id);
}

void CCollectVbDialog::OnInitDialog()
{
    m_form->UpdateData(false);
    // DoDataExchange does not cover the type, so it is set here. Its number serves as the row,
    // which needs the box filled beforehand in the order of kAppTypeNames.
    static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE))->setCurrentIndex(m_appType);
    GetDlgItem(IDC_APP_TYPE)->setFocus();
}

void CCollectVbDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_APP_DIR, m_appDir);
    DDX_Text(pDX, IDC_PROJECT_FILE, m_projectFile);
}

void CCollectVbDialog::OnCommand(int id)
{
    switch (id) {
    case IDOK: accept(); break;
    case IDC_CANCEL: reject(); break;
    case IDC_BROWSE_DIR: OnBrowseDir(); break;
    case IDC_BROWSE_PROJECT: OnBrowseProject(); break;
    default: break;
    }
}

void CCollectVbDialog::OnTypeChanged()
{
    const int type = static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE))->currentIndex();
    // The default folder replaces whatever the user had typed or browsed to. The project field is
    // only disabled, not cleared, so its text is there again when a type that uses it is chosen.
    m_form->SetDlgItemText(IDC_APP_DIR, DefaultDirFor(type));
    const bool project = UsesProjectFile(type);
    GetDlgItem(IDC_PROJECT_FILE)->setEnabled(project);
    GetDlgItem(IDC_BROWSE_PROJECT)->setEnabled(project);
}

void CCollectVbDialog::OnBrowseDir()
{
    // The folder comes without its trailing backslash; the collection adds it.
    CScriptString folder;
    if (CDirPickerDialog::BrowseForFolder(folder, parentWidget()))
        m_form->SetDlgItemText(IDC_APP_DIR, folder);
}

void CCollectVbDialog::OnBrowseProject()
{
    FileDialogRequest request;
    request.filter = "VB Project (*.vbp);;All Files (*)";
    request.defaultExtension = "vbp";
    request.initialName = "*.vbp";
    // The folder comes from the field because m_appDir does not follow typing or browsing until
    // accept runs.
    request.startFolder = m_form->GetDlgItemText(IDC_APP_DIR);
    if (const std::optional<std::string> project = ChooseOpenFile(this, request))
        m_form->SetDlgItemText(IDC_PROJECT_FILE, *project);
}

void CCollectVbDialog::accept()
{
    if (!m_form->UpdateData(true))
        return;
    // A box without a choice reports -1, which becomes type 0.
    m_appType = std::max(0, static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE))->currentIndex());
    if (const std::string refusal = RefuseCollectRequest(m_appType, m_appDir, m_projectFile); !refusal.empty()) {
        platform::MessageBox(refusal, "Warning", platform::MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}
