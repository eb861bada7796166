// CSplitter2: the right-hand column, the script view above the editor pane. It owns the editor
// pane: it replaces the editor when another command type is to be edited, loads the current
// record into it (Modify mode) and puts it back into Add mode.
#pragma once

#include "script/commandtables.h"
#include "script/docviews.h"
#include "script/scriptstring.h"

#include <QSize>
#include <QSplitter>

#include <functional>
#include <limits>

class CHaldenDoc;
class CInputView;

class CSplitter2 : public QSplitter, public halden::IEditorPane {
    Q_OBJECT
public:
    explicit CSplitter2(CHaldenDoc& document, QWidget* parent = nullptr);

    // Puts the script view in row 0, `scriptHeight` pixels high, and the first editor, given
    // `firstType` before its first update, in row 1.
    void CreateStatic(QWidget* scriptView, int scriptHeight, CommandType firstType);

    // Until the user moves the bar, the script view gives up height, down to `height`, where
    // the editor pane would otherwise be too short to show its form whole.
    void SetLeastScriptHeight(int height) { m_leastScriptHeight = height; }

    CHaldenDoc* GetDocument() const { return &m_document; }
    // The editor the pane shows now (never one that is being replaced).
    CInputView* Editor() const { return m_editor; }

    // Replaces pane (row, col) by a new editor of `type`; a category heading gets the empty
    // form. The old editor is deleted once control is back in the event loop, so a handler of
    // that editor may run to its end. `size` is kept for the callers; the pane takes the room
    // the splitter gives it.
    bool ShowCommandView(int row, int col, CommandType type, QSize size);
    // Shows and loads the editor of the record at `line` and puts it in Modify mode; false for
    // a line beyond the script.
    bool OnScriptLineSelected(int row, int col, int line, QSize size);
    // Hands the current record's text (with the selected rows beyond it) to the editor.
    bool LoadSelectedLines(int row, int col, int line);

    // Told when the editor pane gets a new editor (the frame's active view follows).
    void SetEditorReplaced(std::function<void(CInputView* old, CInputView* now)> callback)
    {
        m_editorReplaced = std::move(callback);
    }

    // halden::IEditorPane
    bool OnScriptLineSelected(int line) override;
    void SetAddCaption() override;
    // The editor is replaced only when the type differs.
    void OnPalettePick() override;
    // A kept editor gets its defaults back.
    void OnReturnToAddMode() override;
    void FocusEditor() override;

protected:
    // The script view keeps its height when the column is resized.
    void resizeEvent(QResizeEvent* event) override;

private:
    bool IsBlankEditor() const;
    // Shares the column's height between the script view and the editor pane.
    void FitPanes();

    CHaldenDoc& m_document;
    CInputView* m_editor = nullptr;
    // The script view's height: the first one, or where the user moved the bar.
    int m_scriptHeight = 0;
    // How far the script view may give way to the editor's form; none unless the frame says.
    int m_leastScriptHeight = std::numeric_limits<int>::max();
    std::function<void(CInputView*, CInputView*)> m_editorReplaced;
};
