// The box graphic editor over its command.
#include "editors/boxgview.h"

#include "forms/intrographicforms.h"

using namespace halden;

namespace {

// The single row serves two ends: the data exchange moves fileName to and from this edit, and a
// refusal that names FileName puts the focus on the same edit.
constexpr FieldRow<BoxGraphicCommand> kFields[] = {
    {BoxGraphicCommand::FileName, IDC_BOXGRAPHIC_FILE, &BoxGraphicCommand::fileName},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_BOXGRAPHIC_BROWSE, &CBoxgview::OnBrowse),
};

} // namespace

CBoxgview::CBoxgview(QWidget* parent) : CCommandEditor(IDD_BOXGRAPHIC, kFields, parent)
{
    SetMessageMap(kMessageMap);
}

void CBoxgview::OnBrowse() { BrowseFileInto(IDC_BOXGRAPHIC_FILE, "Bitmap Files", "bmp"); }
