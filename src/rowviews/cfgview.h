// CCfgView: the script view, the upper right pane: one row per script line, indented by its IF
// depth. It shows and changes the document's current record, lets the mouse extend the
// selection over further records, hands the selection to the editor pane, and carries out
// Delete, Cut, Copy and the paste keys on the selected rows.
#pragma once

#include "framework/cmdtarget.h"
#include "rowviews/rowview.h"
#include "script/docviews.h"

#include <functional>
#include <string>
#include <vector>

class CDocument;
class CHaldenDoc;
class QPrinter;

class CCfgView : public CRowView, public halden::IScriptView, public CCmdTarget {
    Q_OBJECT
public:
    // The view registers itself as the document's script view.
    CCfgView(CHaldenDoc& document, halden::IEditorPane& editorPane, QWidget* parent = nullptr);

    // The document's Paste command, which the paste keys reach.
    void SetPasteCommand(std::function<void()> paste) { m_paste = std::move(paste); }

    // Hands the selection to the editor pane: the current record, or all selected FILE rows,
    // or (line -1) the empty form.
    void LoadSelectionIntoEditor();
    // The selection runs over whole records from the anchor's record to the target's.
    void ExtendSelection(int anchorRow, int targetRow);
    // ShowItem for a row that starts its record.
    void RepaintRecordAt(int row);
    void OnCopy();
    void OnCut();
    // The document's clipboard, top row first, joined with CR LF, onto the system clipboard.
    void CopyToClipboard();

    // The text a row shows: a tab per IF depth (none from depth 20), then the line.
    static std::string RowText(const std::string& line, int depth);
    // The clipboard rows (held last row first) as one text, top row first, joined with CR LF.
    static std::string ClipboardText(const std::vector<std::string>& linesLastFirst);

    // The document whose path and title head the printed pages; not owned.
    void SetPrintDocument(const CDocument* document) { m_printDocument = document; }
    // File > Print: the print dialog on `printer`, then the pages.
    void OnFilePrint(QPrinter& printer);
    // File > Print Preview: the pages on `printer`'s paper in the preview window.
    void OnFilePrintPreview(QPrinter& printer);

    bool m_dragging = false;

    // RowViewLogic
    int CurrentRow() const override;
    bool IsRowSelected(int row) const override;
    void ItemRows(int row, int& first, int& extra) const override;
    void SelectionRows(int row, int& first, int& extra) const override;
    int RowTotal() const override;
    void StepSelection(bool next) override;
    void SelectRow(int row) override;

    // CRowView
    void RowSize(int& width, int& height) const override;
    void PaintRow(QPainter& dc, int row, int y, bool selected, bool fill) override;
    std::vector<std::string> PrintedLines() const override;
    std::string PrintPath() const override;
    std::string PrintTitle() const override;

    // IScriptView
    void OnUpdate(const UpdateHint& hint) override;
    void SetFocus() override { setFocus(); }
    int ScrollPosition() const override { return ScrollOffset(); }
    void SetScrollPosition(int position) override { ScrollTo(position); }
    void ReturnToAddMode() override;

    // CCmdTarget: Edit > Copy and Edit > Cut
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool InSelection(int row) const;

    CHaldenDoc& m_doc;
    halden::IEditorPane& m_editorPane;
    std::function<void()> m_paste;
    const CDocument* m_printDocument = nullptr;
};
