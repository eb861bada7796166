// CPalettePane: the left pane until the command palette view takes its place: the palette's
// visible rows as a list; a click picks the row's command type for the editor pane.
#pragma once

#include "script/docviews.h"

#include <QListWidget>

class CHaldenDoc;
class CSplitter2;

class CPalettePane : public QListWidget, public halden::IPaletteView {
    Q_OBJECT
public:
    CPalettePane(CHaldenDoc& document, CSplitter2& editorPane, QWidget* parent = nullptr);

    // Shows the palette's rows again and selects the document's palette row.
    void OnInitialUpdate();

    // halden::IPaletteView
    void OnUpdate(const UpdateHint& hint) override;
    void UpdateNow() override { repaint(); }

private:
    CHaldenDoc& m_document;
    CSplitter2& m_editorPane;
};
