// The editor pane: which editor it shows, and the Add and Modify paths into it.
#include "app/splitter2.h"

#include "editors/blankview.h"
#include "editors/editortable.h"
#include "editors/inputview.h"
#include "script/haldendoc.h"

#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

constexpr int kEditorRow = 1;

} // namespace

CSplitter2::CSplitter2(CHaldenDoc& document, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), m_document(document)
{
    setChildrenCollapsible(false);
    // A bar moved by the user gives the script view its new height, which it then keeps.
    connect(this, &QSplitter::splitterMoved, this, [this](int position) {
        m_scriptHeight = position;
        m_leastScriptHeight = std::numeric_limits<int>::max();
    });
}

void CSplitter2::CreateStatic(QWidget* scriptView, int scriptHeight, CommandType firstType)
{
    addWidget(scriptView);
    m_editor = CreateEditorFor(firstType, this);
    m_editor->SetDocument(&m_document);
    addWidget(m_editor);
    // A larger window gives its extra room to the editor pane.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    m_scriptHeight = scriptHeight;
    m_editor->SetType(firstType);
    m_editor->OnInitialUpdate();
}

void CSplitter2::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    FitPanes();
}

void CSplitter2::FitPanes()
{
    // The script view keeps its height as far as the column allows; the editor pane takes what
    // the window gains or loses. Until the bar is moved, the script view gives way, down to its
    // least height, where the editor pane would otherwise be too short for the form.
    const int room = std::max(0, height() - handleWidth());
    int script = std::min(m_scriptHeight, room);
    if (m_editor) {
        const QWidget* form = m_editor->widget();
        int formHeight = form->height() + 2 * m_editor->frameWidth();
        if (form->width() + 2 * m_editor->frameWidth() > width())
            formHeight += m_editor->horizontalScrollBar()->sizeHint().height();
        script = std::min(script, std::max(m_leastScriptHeight, room - formHeight));
    }
    setSizes({script, room - script});
}

bool CSplitter2::ShowCommandView(int row, int col, CommandType type, QSize)
{
    if (row != kEditorRow || col != 0 || !m_editor)
        return false;
    CInputView* old = m_editor;
    m_document.SetEditorType(type);
    const halden::Vocabulary& vocabulary = m_document.GetVocabulary();
    CommandType shownType = type;
    for (int category = 0; category < CategoryCount; ++category)
        if (vocabulary.findCommandIndex(vocabulary.heading(category)) == type)
            shownType = CommandType::Unrecognised;
    m_editor = CreateEditorFor(shownType);
    m_editor->SetDocument(&m_document);
    replaceWidget(kEditorRow, m_editor);
    FitPanes();
    old->hide();
    // The old editor may be the caller: it goes once its handler has returned.
    old->deleteLater();
    if (m_editorReplaced)
        m_editorReplaced(old, m_editor);
    m_editor->SetType(shownType);
    m_editor->OnInitialUpdate();
    return true;
}

bool CSplitter2::OnScriptLineSelected(int row, int col, int line, QSize size)
{
    const CommandType type = m_document.GetLineType(line);
    if (type == CommandType::None)
        return false;
    // The editor that takes a run of records, the FILE editor, is always a new one.
    const bool severalFiles = type != CommandType::Unrecognised && m_document.SelectionBeyondRecord()
                              && m_document.SelectionEditorType() == type;
    if (severalFiles || m_document.GetEditorType() != type) {
        ShowCommandView(row, col, type, size);
        LoadSelectedLines(row, col, line);
        m_editor->repaint();
    } else {
        LoadSelectedLines(row, col, line);
        m_editor->UpdateData(false);
    }
    m_editor->SetModeCaption(false);
    return true;
}

bool CSplitter2::LoadSelectedLines(int, int, int)
{
    std::string text;
    m_document.GetRecordText(text);
    const int current = m_document.GetCurrentRow();
    int first = 0;
    int recordExtra = 0;
    m_document.GetRecordRange(current, first, recordExtra);
    for (int i = recordExtra + 1; i <= m_document.GetSelectionExtra() && current + i < m_document.GetLineCount(); ++i) {
        std::string row;
        m_document.GetLine(current + i, row);
        text += "\r\n" + row;
    }
    m_editor->horizontalScrollBar()->setValue(0);
    m_editor->verticalScrollBar()->setValue(0);
    m_editor->Load(CScriptString(text));
    return true;
}

void CSplitter2::OnPalettePick()
{
    if (m_document.GetEditorType() != m_document.GetPaletteType())
        ShowCommandView(kEditorRow, 0, m_document.GetPaletteType(), QSize(0, 0));
    if (IsBlankEditor())
        return;
    m_editor->SetModeCaption(true);
    m_editor->ShowAddLayout();
}

void CSplitter2::OnReturnToAddMode()
{
    if (m_document.GetEditorType() != m_document.GetPaletteType()) {
        ShowCommandView(kEditorRow, 0, m_document.GetPaletteType(), QSize(0, 0));
        if (!IsBlankEditor())
            m_editor->SetModeCaption(true);
    } else if (!IsBlankEditor()) {
        m_editor->SetModeCaption(true);
        // A kept editor may show its Modify layout: Add mode needs its Add layout.
        m_editor->ShowAddLayout();
        m_editor->ResetForm();
    }
}

bool CSplitter2::OnScriptLineSelected(int line)
{
    return OnScriptLineSelected(kEditorRow, 0, line, QSize(0, 0));
}

void CSplitter2::SetAddCaption()
{
    if (m_editor)
        m_editor->SetModeCaption(true);
}

void CSplitter2::FocusEditor()
{
    if (m_editor && !IsBlankEditor())
        m_editor->setFocus();
}

bool CSplitter2::IsBlankEditor() const
{
    return qobject_cast<CBlankView*>(m_editor) != nullptr;
}
