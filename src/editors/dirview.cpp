// The directory editor: its form over the directory line's fields.
#include "editors/dirview.h"

#include "editors/editortable.h"
#include "framework/dataexchange.h"
#include "framework/qtext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>

using namespace halden;

CDirView::CDirView(QWidget* parent) : CInputView(118, parent)
{
    ShowPlaceholders();
    // A new editor offers no folder prompt until it is reset.
    m_fields.folderPrompt.clear();
    if (auto* number = qobject_cast<QComboBox*>(GetDlgItem(IDC_DIR_NUMBER)))
        for (char n = '2'; n <= '9'; ++n)
            number->addItem(QString(QLatin1Char(n)));
    if (auto* unit = qobject_cast<QComboBox*>(GetDlgItem(IDC_DIR_DISK_UNIT)))
        for (const char* item : {"K", "M", ""})
            unit->addItem(toQString(item));
    if (auto* text = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_DIR_TEXT)))
        connect(text, &QPlainTextEdit::textChanged, this, &CDirView::UpdateAddButton);
}

int CDirView::GetHelpId() { return HelpContextOf(CommandTypeOf("Directory")); }

void CDirView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_DIR_NUMBER, m_fields.dirNumber);
    DDX_Text(pDX, IDC_DIR_SUGGESTED, m_fields.suggestedDir);
    DDX_Check(pDX, IDC_DIR_NO_ASK_DRIVE, m_fields.noAskDrive);
    DDX_Check(pDX, IDC_DIR_NO_ASK_DIR, m_fields.noAskDir);
    DDX_Text(pDX, IDC_DIR_CAPTION, m_fields.caption);
    DDX_Text(pDX, IDC_DIR_PROMPT, m_fields.prompt);
    DDX_Text(pDX, IDC_DIR_TEXT, m_fields.text);
    DDX_Text(pDX, IDC_DIR_BITMAP, m_fields.bmpFile);
    DDX_Text(pDX, IDC_DIR_MIN_DISK, m_fields.minDiskSpace);
    // The unit's edit shows it exactly: an empty unit stays empty rather than selecting K.
    DDX_Text(pDX, IDC_DIR_DISK_UNIT, m_fields.diskSpaceUnit);
    DDX_Text(pDX, IDC_DIR_FOLDER_PROMPT, m_fields.folderPrompt);
}

void CDirView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    ShowDirKind();
}

void CDirView::ShowPlaceholders()
{
    for (std::string* field : {&m_fields.bmpFile, &m_fields.caption, &m_fields.prompt, &m_fields.folderPrompt})
        ShowDefault(*field);
    ShowNone(m_fields.suggestedDir);
    ShowNone(m_fields.minDiskSpace);
}

void CDirView::Load(const CScriptString& text)
{
    m_fields = ParseDirLine(text);
    ShowPlaceholders();
    UpdateData(false);
    ShowDirKind();
    UpdateAddButton();
}

void CDirView::Reset()
{
    m_fields = DirCommand {};
    ShowPlaceholders();
    // The radio buttons show the kind that Add would store.
    ShowDirKind();
}

bool CDirView::Validate()
{
    // The radio buttons say which kind is stored, however they were set.
    if (auto* defaultDir = qobject_cast<QAbstractButton*>(GetDlgItem(IDC_DIR_DEFAULT)))
        m_fields.isDefaultDir = defaultDir->isChecked();
    for (std::string* field : {&m_fields.bmpFile, &m_fields.caption, &m_fields.prompt, &m_fields.folderPrompt})
        StripDefault(*field);
    StripNone(m_fields.suggestedDir);
    StripNone(m_fields.minDiskSpace);
    return ShowRefusal(ValidateDir(m_fields));
}

void CDirView::Store() { StoreLine(FormatDirLine(m_fields), m_type); }

void CDirView::ShowDirKind()
{
    const int id = m_fields.isDefaultDir ? IDC_DIR_DEFAULT : IDC_DIR_OTHER;
    if (auto* radio = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        radio->setChecked(true);
    if (QWidget* number = GetDlgItem(IDC_DIR_NUMBER))
        number->setEnabled(!m_fields.isDefaultDir);
}

void CDirView::OnDefaultDir()
{
    m_fields.isDefaultDir = true;
    ShowDirKind();
}

void CDirView::OnOtherDir()
{
    m_fields.isDefaultDir = false;
    ShowDirKind();
}

void CDirView::OnBrowseBitmap() { BrowseFileInto(IDC_DIR_BITMAP, "Bitmap Files", "bmp"); }

void CDirView::UpdateAddButton()
{
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(!GetDlgItemText(IDC_DIR_TEXT).empty());
}

bool CDirView::OnCmdMsg(int id)
{
    switch (id) {
    case IDC_DIR_DEFAULT: OnDefaultDir(); return true;
    case IDC_DIR_OTHER: OnOtherDir(); return true;
    case IDC_DIR_BROWSE: OnBrowseBitmap(); return true;
    default: return CInputView::OnCmdMsg(id);
    }
}

bool CDirView::HasCommandHandler(int id) const
{
    return id == IDC_DIR_DEFAULT || id == IDC_DIR_OTHER || id == IDC_DIR_BROWSE || CInputView::HasCommandHandler(id);
}
