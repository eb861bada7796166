// The screen graphic editor over its command.
#include "editors/screengraphicview.h"

#include "forms/intrographicforms.h"

using namespace halden;

namespace {

// Binds a bitmap's file name and its position to the form's controls and leaves loading and
// storing the line to CCommandEditor.
constexpr FieldRow<ScreenGraphicCommand> kFields[] = {
    {ScreenGraphicCommand::FileName, IDC_SCREENGRAPHIC_FILE, &ScreenGraphicCommand::fileName},
    {ScreenGraphicCommand::Position, IDC_SCREENGRAPHIC_POSITION, &ScreenGraphicCommand::position,
     Exchange::ComboStringOrNone},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_SCREENGRAPHIC_BROWSE, &CScreengraphicView::OnBrowse),
};

} // namespace

CScreengraphicView::CScreengraphicView(QWidget* parent) : CCommandEditor(IDD_SCREENGRAPHIC, kFields, parent)
{
    SetMessageMap(kMessageMap);
    SetComboItems(IDC_SCREENGRAPHIC_POSITION, ScreenGraphicPositions);
    // Names the file edit alone; the position has no part in when button 1 is enabled. OnBrowse
    // targets the same edit.
    ApplyWaitsForText(IDC_SCREENGRAPHIC_FILE);
}

void CScreengraphicView::OnBrowse() { BrowseFileInto(IDC_SCREENGRAPHIC_FILE, "Bitmap Files", "bmp"); }
