// The box graphic editor over its command.
#include "editors/boxgview.h"

#include "forms/intrographicforms.h"

using namespace halden;

namespace {

constexpr FieldControl kFields[] = {
    {BoxGraphicCommand::FileName, IDC_BOXGRAPHIC_FILE},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_BOXGRAPHIC_BROWSE, &CBoxgview::OnBrowse),
};

} // namespace

CBoxgview::CBoxgview(QWidget* parent) : CCommandEditor(IDD_BOXGRAPHIC, kFields, parent)
{
    SetMessageMap(kMessageMap);
}

void CBoxgview::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BOXGRAPHIC_FILE, m_command.fileName);
}

void CBoxgview::OnBrowse() { BrowseFileInto(IDC_BOXGRAPHIC_FILE, "Bitmap Files", "bmp"); }
