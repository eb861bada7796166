// The Ask editor: the mode by its radio buttons, the fields of each mode, the two Browse buttons.
#include "editors/askview.h"

#include "editors/editortable.h"
#include "forms/comboitems.h"

using halden::AskMode;

namespace {

constexpr int IDC_USERENTRY = 1228;
constexpr int IDC_YESNO = 1229;
constexpr int IDC_ASKID = 1671;
constexpr int IDC_BROWSE_BITMAP = 1016;
constexpr int IDC_BROWSE_TEXTFILE = 1902;

// Labels and fields enabled in one mode only.
constexpr int kUserEntryControls[] = {1059, halden::IDC_ASK_PROMPT, 1060, halden::IDC_ASK_SUGGESTED};
constexpr int kYesNoControls[] = {1281, halden::IDC_ASK_TEXTFILE, IDC_BROWSE_TEXTFILE, 1062,
                                  halden::IDC_ASK_YESPROMPT, 1160, halden::IDC_ASK_NOPROMPT};

constexpr MessageMapEntry<CAskView> kMessageMap[] = {
    {IDC_USERENTRY, &CAskView::OnUserEntry, nullptr},
    {IDC_YESNO, &CAskView::OnYesNo, nullptr},
    {IDC_BROWSE_BITMAP, &CAskView::OnBrowseBitmap, nullptr},
    {IDC_BROWSE_TEXTFILE, &CAskView::OnBrowseTextFile, nullptr},
};

} // namespace

CAskView::CAskView(QWidget* parent) : CInputView(112, parent)
{
    SetComboItems(IDC_ASKID, halden::AskIdItems);
    OnEditChange(halden::IDC_ASK_PROMPT, [this] { UpdateAddButton(); });
}

void CAskView::SetMode(int mode)
{
    const bool userEntry = mode == 1;
    CheckRadioButton(IDC_USERENTRY, userEntry ? IDC_USERENTRY : IDC_YESNO);
    for (int id : kUserEntryControls)
        EnableDlgItem(id, userEntry);
    for (int id : kYesNoControls)
        EnableDlgItem(id, !userEntry);
}

void CAskView::UpdateAddButton()
{
    EnableDlgItem(halden::IDOK, CheckedMode() == AskMode::YesNo || !GetDlgItemText(halden::IDC_ASK_PROMPT).empty());
}

AskMode CAskView::CheckedMode() const
{
    return GetCheckedRadioButton(IDC_USERENTRY) == IDC_YESNO ? AskMode::YesNo : AskMode::UserEntry;
}

void CAskView::OnUserEntry()
{
    SetMode(1);
    UpdateAddButton();
}

void CAskView::OnYesNo()
{
    SetMode(2);
    UpdateAddButton();
}

void CAskView::OnBrowseBitmap() { BrowseFileInto(halden::IDC_ASK_BITMAP, "Bitmap Files", "bmp"); }

void CAskView::OnBrowseTextFile() { BrowseFileInto(halden::IDC_ASK_TEXTFILE, "Text Files", "txt"); }

void CAskView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    SetMode(1);
    EnableDlgItem(halden::IDOK, false);
}

void CAskView::Load(const CScriptString& text)
{
    m_ask.Parse(text);
    SetMode(m_ask.mode == AskMode::YesNo ? 2 : 1);
    UpdateData(false);
    UpdateAddButton();
}

void CAskView::Reset()
{
    m_ask.Reset();
}

bool CAskView::Validate()
{
    m_ask.mode = CheckedMode();
    return ShowRefusal(m_ask.Validate());
}

void CAskView::Store()
{
    m_ask.mode = CheckedMode();
    StoreLine(m_ask.Format(), m_type);
}

int CAskView::GetHelpId() { return halden::HelpContextOf(m_type); }

void CAskView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ASKID, m_ask.askId);
    DDX_Text(pDX, halden::IDC_ASK_CAPTION, m_ask.caption);
    DDX_Text(pDX, halden::IDC_ASK_PROMPT, m_ask.prompt);
    DDX_Text(pDX, halden::IDC_ASK_SUGGESTED, m_ask.suggested);
    DDX_Text(pDX, halden::IDC_ASK_YESPROMPT, m_ask.yesPrompt);
    DDX_Text(pDX, halden::IDC_ASK_NOPROMPT, m_ask.noPrompt);
    DDX_Text(pDX, halden::IDC_ASK_TEXT, m_ask.text);
    DDX_Text(pDX, halden::IDC_ASK_TEXTFILE, m_ask.textFile);
    DDX_Text(pDX, halden::IDC_ASK_BITMAP, m_ask.bitmapFile);
}

bool CAskView::OnCmdMsg(int id) { return DispatchCommand<CAskView>(*this, kMessageMap, id) || CInputView::OnCmdMsg(id); }

bool CAskView::HasCommandHandler(int id) const
{
    return MapHasCommand<CAskView>(kMessageMap, id) || CInputView::HasCommandHandler(id);
}
