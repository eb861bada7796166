// The pop-up message editor.
#include "editors/popmsgview.h"

#include "forms/comboitems.h"
#include "forms/screentextforms.h"

using namespace halden;

namespace {

// The command's editing is table-driven: each row ties a block member to a control, and the base
// class receives the table. The constructor adds only the font list and makes button 1 wait for
// the message text.
constexpr FieldRow<PopMessageBlock> kFields[] = {
    NumberRow(PopMessageBlock::NoField, IDC_POP_ID, &PopMessageBlock::popId),
    {PopMessageBlock::FontName, IDC_POP_FONTNAME, &PopMessageBlock::fontName, Exchange::ComboString},
    {PopMessageBlock::FontSize, IDC_POP_FONTSIZE, &PopMessageBlock::fontSize},
    {PopMessageBlock::Text, IDC_POP_TEXT, &PopMessageBlock::text},
};

} // namespace

CPopmsgView::CPopmsgView(QWidget* parent) : CCommandEditor(IDD_POPMESSAGE, kFields, parent)
{
    SetComboItems(IDC_POP_FONTNAME, FontNameItems);
    ApplyWaitsForText(IDC_POP_TEXT);
}
