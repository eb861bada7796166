// The Collect VB files dialog: its controls in tab order, the type's defaults, OK.
#include "generators/dialogs/collectvbdialog.h"

#include "framework/afxmessagebox.h"
#include "framework/dataexchange.h"
#include "framework/qtext.h"
#include "generators/collectvbfiles.h"

#include <QComboBox>
#include <QPushButton>

using halden::ControlKind;
using halden::ControlTemplate;

namespace {

constexpr int kWidth = 384, kHeight = 212;

constexpr ControlTemplate kControls[] = {
    {halden::IDC_STATIC, ControlKind::Label, "Application &type:", 12, 12, 250, 18},
    {CCollectVbDialog::IDC_APP_TYPE, ControlKind::DropList, nullptr, 12, 32, 270, 26},
    {halden::IDC_STATIC, ControlKind::Label, "Application &directory:", 12, 68, 250, 18},
    {CCollectVbDialog::IDC_APP_DIR, ControlKind::Edit, nullptr, 12, 88, 270, 26},
    {CCollectVbDialog::IDC_BROWSE_DIR, ControlKind::Button, "Bro&wse", 292, 88, 80, 26},
    {halden::IDC_STATIC, ControlKind::Label, "Project file &name:", 12, 124, 250, 18},
    {CCollectVbDialog::IDC_PROJECT_FILE, ControlKind::Edit, nullptr, 12, 144, 270, 26},
    {CCollectVbDialog::IDC_BROWSE_PROJECT, ControlKind::Button, "&Browse", 292, 144, 80, 26},
    {halden::IDOK, ControlKind::Button, "OK", 104, 178, 80, 26},
    {2, ControlKind::Button, "Cancel", 200, 178, 80, 26},
};

} // namespace

CCollectVbDialog::CCollectVbDialog(QWidget* parent)
    : QDialog(parent), m_controls(kControls, this, nullptr, [this](int id) { OnCommand(id); })
{
    setWindowTitle(QStringLiteral("Collect VB files"));
    setFixedSize(kWidth, kHeight);
    auto* combo = static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE));
    for (std::string_view name : halden::kAppTypeNames)
        combo->addItem(halden::toQString(name));
    connect(combo, &QComboBox::activated, this, [this] { OnTypeChanged(); });
    static_cast<QPushButton*>(GetDlgItem(halden::IDOK))->setDefault(true);
    OnInitDialog();
}

void CCollectVbDialog::OnInitDialog()
{
    UpdateData(false);
    static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE))->setCurrentIndex(m_appType);
    GetDlgItem(IDC_APP_TYPE)->setFocus();
}

bool CCollectVbDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(&m_controls, saveAndValidate);
    DoDataExchange(&exchange);
    return true;
}

void CCollectVbDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_APP_DIR, m_appDir);
    DDX_Text(pDX, IDC_PROJECT_FILE, m_projectFile);
}

void CCollectVbDialog::OnCommand(int id)
{
    switch (id) {
    case halden::IDOK: accept(); break;
    case 2: reject(); break;
    case IDC_BROWSE_DIR: OnBrowseDir(); break;
    case IDC_BROWSE_PROJECT: OnBrowseProject(); break;
    default: break;
    }
}

void CCollectVbDialog::OnTypeChanged()
{
    const int type = static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE))->currentIndex();
    m_controls.SetDlgItemText(IDC_APP_DIR, halden::DefaultDirFor(type));
    const bool project = halden::UsesProjectFile(type);
    GetDlgItem(IDC_PROJECT_FILE)->setEnabled(project);
    GetDlgItem(IDC_BROWSE_PROJECT)->setEnabled(project);
}

void CCollectVbDialog::OnBrowseDir() {}

void CCollectVbDialog::OnBrowseProject() {}

void CCollectVbDialog::accept()
{
    UpdateData(true);
    m_appType = std::max(0, static_cast<QComboBox*>(GetDlgItem(IDC_APP_TYPE))->currentIndex());
    if (const std::string refusal = halden::RefuseCollectRequest(m_appType, m_projectFile); !refusal.empty()) {
        halden::platform::MessageBox(refusal, "Warning", halden::platform::MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}
