// The stand-in script pane: every hint shows the rows again.
#include "app/scriptpane.h"

#include "app/splitter2.h"
#include "framework/qtext.h"
#include "script/haldendoc.h"

#include <QScrollBar>

// Shows the script's rows as an indented list and passes clicks to the document and then the
// editor pane. Each update rebuilds the whole list from the document.
CScriptPane::CScriptPane(CHaldenDoc& document, CSplitter2& editorPane, QWidget* parent)
    : QListWidget(parent), m_document(document), m_editorPane(editorPane)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_document.SelectLine(row(item));
        // The editor gets the document's current row, read after SelectLine, because that may
        // differ from the row clicked.
        m_editorPane.OnScriptLineSelected(m_document.GetCurrentRow());
    });
}

void CScriptPane::OnUpdate(const UpdateHint&)
{
    Refill();
}

int CScriptPane::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void CScriptPane::SetScrollPosition(int position)
{
    verticalScrollBar()->setValue(position);
}

void CScriptPane::ReturnToAddMode()
{
    m_editorPane.OnReturnToAddMode();
}

void CScriptPane::Refill()
{
    clear();
    const std::vector<std::string>& lines = m_document.Lines();
    const std::vector<std::uint16_t>& depths = m_document.IfDepths();
    // Four spaces for each level: depth 2 gives 8. A row without a depth entry is not indented.
    for (std::size_t i = 0; i < lines.size(); ++i)
        addItem(QString(static_cast<int>(i < depths.size() ? depths[i] : 0) * 4, QLatin1Char(' '))
                + halden::toQString(lines[i]));
    // A negative row means no selection.
    if (m_document.GetCurrentRow() >= 0)
        setCurrentRow(m_document.GetCurrentRow());
}
