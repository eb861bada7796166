// CCmdView: the command palette, the left pane: the command types under their six category
// headings, one row each. A heading opens and closes its category; picking a command type makes
// it the document's palette selection and shows its editor in Add mode.
#pragma once

#include "rowviews/rowview.h"
#include "script/commandtables.h"
#include "script/docviews.h"

#include <string_view>

class CHaldenDoc;

class CCmdView : public CRowView, public halden::IPaletteView {
    Q_OBJECT
public:
    // The view registers itself as the document's palette.
    CCmdView(CHaldenDoc& document, halden::IEditorPane& editorPane, QWidget* parent = nullptr);

    // Shows the editor of the palette's type in Add mode (after every palette selection).
    void PickPaletteType();

    bool IsHeadingRow(int row) const;
    bool IsHeadingName(std::string_view name) const;
    // The category and item (0 for the heading) of the type on `row`; false without a row.
    bool RowToCategoryItem(int row, int& cat, int& item) const;
    // The visible row of item `item` of category `cat`: its heading's row while it is closed.
    int CategoryItemToRow(int cat, int item) const;
    int TypeToRow(CommandType type) const;

    // The command last picked with the mouse or the keys.
    int m_selCategory = 0;
    int m_selItem = 1;

    // RowViewLogic
    int CurrentRow() const override;
    bool IsRowSelected(int row) const override { return row == CurrentRow(); }
    void ItemRows(int row, int& first, int& extra) const override;
    void SelectionRows(int row, int& first, int& extra) const override;
    int RowTotal() const override;
    void StepSelection(bool next) override;
    void SelectRow(int row) override;

    // CRowView
    void RowSize(int& width, int& height) const override;
    void PaintRow(QPainter& dc, int row, int y, bool selected, bool fill) override;

    // IPaletteView
    void OnUpdate(const UpdateHint& hint) override;
    void UpdateNow() override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void RememberCategoryItem(int row);

    CHaldenDoc& m_doc;
    halden::IEditorPane& m_editorPane;
};
