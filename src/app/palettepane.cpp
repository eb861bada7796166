// The stand-in palette: rows from the document, picks into the editor pane.
#include "app/palettepane.h"

#include "app/splitter2.h"
#include "framework/qtext.h"
#include "script/haldendoc.h"

// Lists the document's visible palette rows and passes a click on to the editor pane; the document
// holds the selection.
CPalettePane::CPalettePane(CHaldenDoc& document, CSplitter2& editorPane, QWidget* parent)
    : QListWidget(parent), m_document(document), m_editorPane(editorPane)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // OnPalettePick takes no row, so the document's must be set first.
        m_document.SelectPaletteRow(row(item));
        m_editorPane.OnPalettePick();
    });
}

void CPalettePane::OnInitialUpdate()
{
    clear();
    // The last row is included; a last row below the first leaves the list empty.
    for (int paletteRow = m_document.GetPaletteFirstRow(); paletteRow <= m_document.GetPaletteLastRow(); ++paletteRow) {
        std::string name;
        m_document.PaletteRowToType(paletteRow, name);
        addItem(halden::toQString(name));
    }
    setCurrentRow(m_document.GetPaletteRow());
}

void CPalettePane::OnUpdate(const UpdateHint&)
{
    setCurrentRow(m_document.GetPaletteRow());
}
