// The script view: rows indented by IF depth, the record selection by key, click and drag, the
// document's hints turned into the least repainting, and Copy, Cut, Delete and the paste keys.
#include "rowviews/cfgview.h"

#include "framework/document.h"
#include "framework/qtext.h"
#include "forms/commandids.h"
#include "strings/stringtable.h"
#include "script/haldendoc.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {

const QColor kFocusedFill(255, 255, 0);
// The system colour of inactive borders.
const QColor kInactiveBorder(192, 192, 192);
constexpr int kTextLeft = 5;
constexpr int kTabColumns = 4;

} // namespace

CCfgView::CCfgView(CHaldenDoc& document, halden::IEditorPane& editorPane, QWidget* parent)
    : CRowView(parent), m_doc(document), m_editorPane(editorPane)
{
    m_columns = 80;
    m_doc.SetScriptView(this);
    m_font = QFont(QStringLiteral("Times New Roman"));
    m_font.setPointSize(halden::ProgramLanguage() == halden::Language::Japanese ? 12 : 10);
    m_font.setWeight(QFont::Normal);
}

// ---------------------------------------------------------------- rows

std::string CCfgView::RowText(const std::string& line, int depth)
{
    std::string text(halden::IndentTabs(depth), '\t');
    text += line;
    return text;
}

int CCfgView::CurrentRow() const
{
    return m_doc.GetCurrentRow();
}

bool CCfgView::IsRowSelected(int row) const
{
    const int current = m_doc.GetCurrentRow();
    if (current < 0)
        return false;
    int first = 0;
    int extra = 0;
    m_doc.GetRecordRange(current, first, extra);
    return row >= first && row <= first + extra;
}

bool CCfgView::InSelection(int row) const
{
    return row >= m_doc.GetSelectionFirst() && row <= m_doc.GetSelectionFirst() + m_doc.GetSelectionExtra();
}

void CCfgView::ItemRows(int row, int& first, int& extra) const
{
    m_doc.GetRecordRange(row, first, extra);
}

void CCfgView::SelectionRows(int, int& first, int& extra) const
{
    first = m_doc.GetSelectionFirst();
    extra = m_doc.GetSelectionExtra();
}

int CCfgView::RowTotal() const
{
    return m_doc.GetLineCount();
}

void CCfgView::StepSelection(bool next)
{
    // A drag may have selected several records: every row of it loses the highlight.
    const int oldFirst = m_doc.GetSelectionFirst();
    const int oldLast = oldFirst + m_doc.GetSelectionExtra();
    m_doc.MoveLineSelection(next);
    InvalidateRows(oldFirst, oldLast);
    if (m_doc.GetCurrentRow() >= 0)
        LoadSelectionIntoEditor();
}

void CCfgView::SelectRow(int row)
{
    if (row < 0 || row >= RowTotal())
        return;
    m_doc.SelectLine(row);
    LoadSelectionIntoEditor();
}

void CCfgView::LoadSelectionIntoEditor()
{
    // Line -1 stands for a selection that no editor takes: the empty form.
    const bool anyEditor = m_doc.SelectionEditorType() != TYPE_UNRECOGNISED;
    m_editorPane.OnScriptLineSelected(anyEditor ? m_doc.GetCurrentRow() : -1);
}

void CCfgView::RepaintRecordAt(int row)
{
    int first = 0;
    int extra = 0;
    m_doc.GetRecordRange(row, first, extra);
    if (first == row)
        ShowItem(row);
}

void CCfgView::ExtendSelection(int anchorRow, int targetRow)
{
    const int oldFirst = m_doc.GetSelectionFirst();
    const int oldLast = oldFirst + m_doc.GetSelectionExtra();
    m_doc.ExtendSelection(anchorRow, targetRow);
    const int first = m_doc.GetSelectionFirst();
    const int last = first + m_doc.GetSelectionExtra();
    // The rows that joined or left the selection.
    InvalidateRows(std::min(first, oldFirst), std::max(first, oldFirst) - 1);
    InvalidateRows(std::min(last, oldLast) + 1, std::max(last, oldLast));
}

// ---------------------------------------------------------------- painting

void CCfgView::RowSize(int& width, int& height) const
{
    // Rows are spaced by the window's own font, and never closer than the row font needs.
    const QFontMetrics metrics(font());
    width = m_columns * metrics.averageCharWidth();
    height = std::max(metrics.height(), QFontMetrics(m_font).height());
}

void CCfgView::PaintRow(QPainter& dc, int row, int y, bool selected, bool fill)
{
    const QRect band(0, y, BandWidth(), m_rowHeight);
    QColor background = palette().color(QPalette::Base);
    QColor text = palette().color(QPalette::Text);
    if (selected || InSelection(row)) {
        if (fill && m_hasFocus) {
            background = kFocusedFill;
        } else {
            background = kInactiveBorder;
            text = palette().color(QPalette::HighlightedText);
        }
    }
    dc.fillRect(band, background);

    const QFontMetrics metrics(m_font);
    const int tabWidth = kTabColumns * metrics.averageCharWidth();
    const std::string& line = m_doc.Lines()[row];
    const std::string shown = RowText(line, m_doc.IfDepths()[row]);
    dc.save();
    dc.setFont(m_font);
    dc.setPen(text);
    // Tab stops every four average character widths from the text's left edge; a line break
    // held in a row shows as a blank.
    int x = 0;
    std::size_t start = 0;
    const int baseline = y + metrics.ascent();
    while (start <= shown.size()) {
        const std::size_t tab = shown.find('\t', start);
        const std::size_t end = tab == std::string::npos ? shown.size() : tab;
        if (end > start) {
            QString part = halden::toQString(std::string_view(shown).substr(start, end - start));
            part.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            dc.drawText(kTextLeft + x, baseline, part);
            x += metrics.horizontalAdvance(part);
        }
        if (tab == std::string::npos)
            break;
        x = (x / tabWidth + 1) * tabWidth;
        start = tab + 1;
    }
    dc.restore();
}

// ---------------------------------------------------------------- document hints

void CCfgView::OnUpdate(const UpdateHint& hint)
{
    if (const auto* rows = std::get_if<CFixedLenRecHint>(&hint)) {
        for (int row = rows->first; row <= rows->first + rows->count; ++row)
            ShowItem(row);
    } else if (const auto* insert = std::get_if<CInsertHint>(&hint)) {
        RowsInserted(insert->first, 1);
        ShowItem(insert->first);
    } else if (const auto* paste = std::get_if<CPasteHint>(&hint)) {
        // The document has made the first pasted row current and selected the pasted rows.
        // The rows below may have moved to another depth: they are drawn again with them.
        RowsInserted(paste->first + 1, paste->count);
        m_prevRow = m_doc.GetCurrentRow();
        LoadSelectionIntoEditor();
        InvalidateRows(m_doc.GetSelectionFirst(), RowTotal() - 1);
        ShowItem(m_doc.GetCurrentRow());
    } else if (const auto* removed = std::get_if<CDeleteHint>(&hint)) {
        for (int row = removed->first + removed->count; row >= removed->first; --row)
            RowRemoved(row);
        // A deleted IF, ELSE or ENDIF moves the rows below to another depth: they are drawn
        // again, not just moved up.
        InvalidateRows(removed->first, RowTotal() - 1);
        // An empty script sends the editor back to Add mode through the document.
        if (m_doc.GetCurrentRow() >= 0)
            ShowItem(m_doc.GetCurrentRow());
    } else {
        if (RowTotal() != m_rowCount) {
            m_rowCount = RowTotal();
            RefreshScrollSizes();
        }
        // Every row is drawn again, so the row drawn as current is now the current one: the
        // sample read in at start has no first update that would say so.
        viewport()->update();
        m_prevRow = CurrentRow();
    }
}

void CCfgView::ReturnToAddMode()
{
    DropFocusFlag();
    if (m_otherView)
        m_otherView->setFocus();
    m_editorPane.OnReturnToAddMode();
}

// ---------------------------------------------------------------- clipboard

bool CCfgView::OnCmdMsg(int id)
{
    if (id == ID_EDIT_COPY)
        OnCopy();
    else if (id == ID_EDIT_CUT)
        OnCut();
    else
        return false;
    return true;
}

bool CCfgView::HasCommandHandler(int id) const
{
    return id == ID_EDIT_COPY || id == ID_EDIT_CUT;
}

std::string CCfgView::ClipboardText(const std::vector<std::string>& linesLastFirst)
{
    std::string text;
    for (auto it = linesLastFirst.rbegin(); it != linesLastFirst.rend(); ++it) {
        if (it != linesLastFirst.rbegin())
            text += "\r\n";
        text += *it;
    }
    return text;
}

void CCfgView::CopyToClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(halden::toQString(ClipboardText(m_doc.GetClipLines())));
}

void CCfgView::OnCopy()
{
    if (RowTotal() == 0 || !m_doc.IsCutIdle())
        return;
    m_doc.SetCutIdle(false);
    m_doc.CopySelection();
    CopyToClipboard();
    m_doc.SetCutIdle(true);
}

void CCfgView::OnCut()
{
    if (RowTotal() == 0 || !m_doc.IsCutIdle())
        return;
    m_doc.SetCutIdle(false);
    m_doc.CopySelection();
    // A removed IF or ENDIF changed the depths of every row below.
    if (m_doc.DeleteRecord() != 0 && m_doc.GetCurrentRow() >= 0)
        InvalidateRows(m_doc.GetCurrentRow(), RowTotal() - 1);
    CopyToClipboard();
    m_doc.SetCutIdle(true);
}

// ---------------------------------------------------------------- mouse, keys, focus

void CCfgView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || RowTotal() == 0)
        return;
    const int row = RowAt(LogicalY(event->position().toPoint().y()));
    if (row < 0)
        return;
    // A selection extended over several records shrinks to its record again.
    if (m_doc.SelectionBeyondRecord()) {
        InvalidateRows(m_doc.GetSelectionFirst(), m_doc.GetSelectionFirst() + m_doc.GetSelectionExtra());
        m_doc.ExtendSelection(m_doc.GetCurrentRow(), m_doc.GetCurrentRow());
    }
    int first = 0;
    int extra = 0;
    m_doc.GetRecordRange(row, first, extra);
    SelectRow(first);
    m_dragging = true;
}

void CCfgView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const int y = LogicalY(event->position().toPoint().y());
    const int row = std::clamp(y / m_rowHeight, 0, RowTotal() - 1);
    ExtendSelection(m_doc.GetCurrentRow(), row);
}

void CCfgView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || RowTotal() == 0)
        return;
    // After a drag upward the topmost record becomes current.
    m_doc.MakeTopRecordCurrent();
    m_prevRow = m_doc.GetCurrentRow();
    if (m_dragging) {
        m_dragging = false;
        LoadSelectionIntoEditor();
        setFocus();
    }
}

void CCfgView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Delete:
        if (mods & Qt::ShiftModifier)
            OnCut();
        else
            m_doc.DeleteRecord();
        return;
    case Qt::Key_Insert:
        if ((mods & Qt::ControlModifier) && m_paste)
            m_paste();
        return;
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
        if (mods & Qt::ControlModifier) {
            if (event->key() == Qt::Key_C)
                OnCopy();
            else if (event->key() == Qt::Key_X)
                OnCut();
            else if (m_paste)
                m_paste();
            return;
        }
        break;
    default:
        break;
    }
    CRowView::keyPressEvent(event);
}

bool CCfgView::event(QEvent* event)
{
    // Tab does nothing in the script view (Qt would move the focus).
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
        return true;
    return CRowView::event(event);
}

void CCfgView::focusInEvent(QFocusEvent* event)
{
    if (RowTotal() == 0)
        return;
    CRowView::focusInEvent(event);
    m_hasFocus = true;
    RepaintSelection();
    if (m_otherView)
        m_otherView->DropFocusFlag();
}

// ---------------------------------------------------------------- printing

std::vector<std::string> CCfgView::PrintedLines() const
{
    std::vector<std::string> printed;
    const std::vector<std::string>& lines = m_doc.Lines();
    printed.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        printed.push_back(halden::PrintedText(lines[i], m_doc.IfDepths()[i]));
    return printed;
}

std::string CCfgView::PrintPath() const
{
    return m_printDocument ? m_printDocument->GetPathName() : std::string();
}

std::string CCfgView::PrintTitle() const
{
    return m_printDocument ? m_printDocument->GetTitle() : std::string();
}

void CCfgView::OnFilePrint(QPrinter& printer)
{
    if (OnPreparePrinting(printer))
        PrintPages(printer);
}

void CCfgView::OnFilePrintPreview(QPrinter& printer)
{
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* shown) { PrintPages(*shown); });
    preview.exec();
}
