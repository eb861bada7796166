// The screen graphic editor over its command.
#include "editors/screengraphicview.h"

#include "forms/intrographicforms.h"

using namespace halden;

namespace {

constexpr FieldControl kFields[] = {
    {ScreenGraphicCommand::FileName, IDC_SCREENGRAPHIC_FILE},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_SCREENGRAPHIC_BROWSE, &CScreengraphicView::OnBrowse),
};

} // namespace

CScreengraphicView::CScreengraphicView(QWidget* parent) : CCommandEditor(IDD_SCREENGRAPHIC, kFields, parent)
{
    SetMessageMap(kMessageMap);
    SetComboItems(IDC_SCREENGRAPHIC_POSITION, ScreenGraphicPositions);
    OnEditChange(IDC_SCREENGRAPHIC_FILE, [this] { UpdateAddButton(); });
}

void CScreengraphicView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    EnableDlgItem(IDOK, false);
}

void CScreengraphicView::UpdateAddButton() { EnableDlgItem(IDOK, !GetDlgItemText(IDC_SCREENGRAPHIC_FILE).empty()); }

void CScreengraphicView::OnFieldsShown() { UpdateAddButton(); }

void CScreengraphicView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SCREENGRAPHIC_FILE, m_command.fileName);
    DDX_CBStringOrNone(pDX, IDC_SCREENGRAPHIC_POSITION, m_command.position);
}

void CScreengraphicView::OnBrowse()
{
    BrowseFileInto(IDC_SCREENGRAPHIC_FILE, "Bitmap Files", "bmp");
    UpdateAddButton();
}
