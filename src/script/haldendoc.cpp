// The script document: row arrays, line typing, edit operations, selection and notifications.
#include "script/haldendoc.h"

#include "platform/asciicase.h"
#include "platform/messagebox.h"
#include "script/scriptstring.h"

#include <algorithm>
#include <functional>

using halden::IfKind;
using halden::platform::equalsNoCase;
using halden::platform::startsWithNoCase;

namespace {

// Depths are 16-bit and wrap: an ENDIF at depth 0 stands at 65535.
std::uint16_t depthValue(int depth)
{
    return static_cast<std::uint16_t>(depth);
}

bool opensIfLevel(IfKind kind)
{
    return kind == IfKind::If || kind == IfKind::Else;
}

// A body given as rows separated by CR LF. A lone CR is text of its row, and an empty row
// stays empty wherever it stands, so a record's rows come back as its editor loaded them.
std::vector<std::string> splitBody(std::string_view body)
{
    std::vector<std::string> rows;
    if (body.empty())
        return rows;
    for (;;) {
        const std::size_t pair = body.find("\r\n");
        rows.emplace_back(body.substr(0, pair));
        if (pair == std::string_view::npos)
            return rows;
        body.remove_prefix(pair + 2);
    }
}

} // namespace

CHaldenDoc::CHaldenDoc(halden::Vocabulary& vocabulary) : m_vocabulary(vocabulary)
{
    m_vocabulary.fillBlockCommandTypes();
}

bool CHaldenDoc::OnNewDocument()
{
    m_modified = false;
    m_diskCount = 0;
    m_diskPath.clear();
    m_diskState = {};
    m_lines.clear();
    m_lineTypes.clear();
    m_ifDepths.clear();
    m_curRow = -1;
    SendToScriptView(std::monostate());
    if (m_scriptView)
        m_scriptView->ReturnToAddMode();
    if (m_editorPane)
        m_editorPane->SetAddCaption();
    return true;
}

void CHaldenDoc::SetAllLines(std::vector<std::string> rows)
{
    m_lines = std::move(rows);
    m_curRow = m_lines.empty() ? -1 : 0;
    RebuildLineTypes();
    SelectRecordAt(m_curRow);
}

// ---------------------------------------------------------------- queries

void CHaldenDoc::GetLine(int row, std::string& text) const
{
    if (row >= 0 && row < GetLineCount())
        text = m_lines[row];
}

int CHaldenDoc::GetRecordRange(int row, int& first, int& extra) const
{
    first = 0;
    extra = 0;
    if (row < 0 || row >= GetLineCount())
        return 0;
    first = row;
    while (first > 0 && m_lineTypes[first] == CommandType::BlockBody)
        --first;
    while (first + extra + 1 < GetLineCount() && m_lineTypes[first + extra + 1] == CommandType::BlockBody)
        ++extra;
    return extra;
}

int CHaldenDoc::InsertionPoint() const
{
    if (!HasCurrentRecord())
        return 0;
    int first = 0;
    int extra = 0;
    GetRecordRange(m_curRow, first, extra);
    return first + extra + 1;
}

int CHaldenDoc::RecordFirst(int row) const
{
    int first = 0;
    int extra = 0;
    GetRecordRange(row, first, extra);
    return first;
}

void CHaldenDoc::GetRecordText(std::string& text) const
{
    text.clear();
    if (!HasCurrentRecord())
        return;
    int first = 0;
    int extra = 0;
    GetRecordRange(m_curRow, first, extra);
    // Only a real end row is left out: a block that runs to the end of the script without one
    // keeps its last row, so storing the text back loses nothing.
    int last = first + extra;
    const int block = m_vocabulary.blockOfType(m_lineTypes[first]);
    if (extra > 0 && block >= 0 && halden::Vocabulary::endsBlock(block, m_lines[last]))
        --last;
    text = m_lines[first];
    for (int row = first + 1; row <= last; ++row) {
        text += "\r\n";
        text += m_lines[row];
    }
}

CommandType CHaldenDoc::PaletteRowToType(int row, std::string& name) const
{
    const CommandType type = m_vocabulary.paletteRowToType(row);
    name = m_vocabulary.typeName(type);
    return type;
}

// ---------------------------------------------------------------- typing

CommandType CHaldenDoc::GetLineType(int row)
{
    if (row == -1)
        return CommandType::Unrecognised;
    if (row < 0 || row >= GetLineCount())
        return CommandType::None;
    return GetCommandType(m_lines[row]);
}

int CHaldenDoc::DepthAfter(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_ifDepths.size()))
        return 0;
    return m_ifDepths[row] + (opensIfLevel(m_vocabulary.ifKind(m_lineTypes[row])) ? 1 : 0);
}

int CHaldenDoc::ComputeIfDepth(int row) const
{
    if (row < 1 || row >= static_cast<int>(m_lineTypes.size()))
        return 0;
    const IfKind kind = m_vocabulary.ifKind(m_lineTypes[row]);
    return depthValue(DepthAfter(row - 1) - (kind == IfKind::Else || kind == IfKind::EndIf ? 1 : 0));
}

void CHaldenDoc::RebuildLineTypes()
{
    m_lineTypes.clear();
    m_ifDepths.clear();
    m_lineTypes.reserve(m_lines.size());
    m_ifDepths.reserve(m_lines.size());
    int openBlock = -1;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (openBlock < 0) {
            const CommandType type = GetCommandType(m_lines[i]);
            openBlock = m_vocabulary.blockOfType(type);
            m_lineTypes.push_back(type);
            m_ifDepths.push_back(depthValue(ComputeIfDepth(static_cast<int>(i))));
        } else {
            if (halden::Vocabulary::endsBlock(openBlock, m_lines[i]))
                openBlock = -1;
            m_lineTypes.push_back(CommandType::BlockBody);
            m_ifDepths.push_back(m_ifDepths[i - 1]);
        }
    }
    // New types can move record boundaries; the current row stays the first row of a record.
    if (HasCurrentRecord())
        m_curRow = RecordFirst(m_curRow);
}

CHaldenDoc::Carry CHaldenDoc::CarryInto(int row) const
{
    Carry carry;
    if (row <= 0) {
        carry.top = true;
        return carry;
    }
    const int above = row - 1;
    const int start = RecordFirst(above);
    const int block = m_vocabulary.blockOfType(m_lineTypes[start]);
    if (block >= 0 && (start == above || !halden::Vocabulary::endsBlock(block, m_lines[above])))
        carry.openBlock = block;
    carry.depth = m_ifDepths[above];
    carry.depthAfter = DepthAfter(above);
    return carry;
}

int CHaldenDoc::RetypeRows(int first, int count, Carry old)
{
    // Types one row from what the row above carries, as RebuildLineTypes does.
    auto typeRow = [this](const Carry& above, int row, CommandType knownType) {
        Carry next = above;
        next.top = false;
        CommandType type = CommandType::BlockBody;
        if (above.openBlock < 0) {
            type = knownType != CommandType::None ? knownType : GetCommandType(m_lines[row]);
            next.openBlock = m_vocabulary.blockOfType(type);
            const IfKind kind = m_vocabulary.ifKind(type);
            const bool closes = !above.top && (kind == IfKind::Else || kind == IfKind::EndIf);
            next.depth = depthValue(above.depthAfter - (closes ? 1 : 0));
            next.depthAfter = next.depth + (opensIfLevel(kind) ? 1 : 0);
        } else {
            if (halden::Vocabulary::endsBlock(above.openBlock, m_lines[row]))
                next.openBlock = -1;
            next.depthAfter = next.depth;
        }
        m_lineTypes[row] = type;
        m_ifDepths[row] = next.depth;
        return next;
    };
    Carry carried = CarryInto(first);
    for (int row = first; row < first + count; ++row)
        carried = typeRow(carried, row, CommandType::None);
    // The rows below were typed from `old`; once the new rows carry the same into a row, it
    // and everything below stay as they are.
    int row = first + count;
    for (; row < GetLineCount() && !(carried == old); ++row) {
        const CommandType oldType = m_lineTypes[row];
        Carry oldNext = old;
        oldNext.top = false;
        oldNext.depth = m_ifDepths[row];
        oldNext.depthAfter = DepthAfter(row);
        if (oldType != CommandType::BlockBody)
            oldNext.openBlock = m_vocabulary.blockOfType(oldType);
        else if (halden::Vocabulary::endsBlock(old.openBlock, m_lines[row]))
            oldNext.openBlock = -1;
        // Outside a block on both sides the row's type is what it was: only its depth moves.
        const bool sameType = carried.openBlock < 0 && old.openBlock < 0;
        carried = typeRow(carried, row, sameType ? oldType : CommandType::None);
        old = oldNext;
    }
    return row;
}

void CHaldenDoc::TypeInsertedRows(int first, int count)
{
    // Room for the new rows first, so that the rows keep one type each while the record above
    // is looked at.
    m_lineTypes.insert(m_lineTypes.begin() + first, static_cast<std::size_t>(count), CommandType::Unrecognised);
    m_ifDepths.insert(m_ifDepths.begin() + first, static_cast<std::size_t>(count), 0);
    // The rows below were typed from what the row above the new ones carries.
    RetypeRows(first, count, CarryInto(first));
}

// ---------------------------------------------------------------- edits

void CHaldenDoc::InsertRowsAt(int at, std::span<const std::string> rows)
{
    const int count = static_cast<int>(rows.size());
    m_lines.insert(m_lines.begin() + at, rows.begin(), rows.end());
    TypeInsertedRows(at, count);
    // The last row may have joined a block that runs to the end of the script; the current row
    // is then that block's first row, so the next insertion still lands inside the script.
    m_curRow = RecordFirst(at + count - 1);
    m_modified = true;
}

bool CHaldenDoc::InsertLine(std::string_view text, CommandType /*type*/)
{
    const std::string row(text);
    InsertRowsAt(InsertionPoint(), std::span(&row, 1));
    NotifyInsert(m_curRow);
    return true;
}

bool CHaldenDoc::InsertLines(std::span<const std::string> rows)
{
    if (rows.empty())
        return false;
    const int after = InsertionPoint() - 1;
    InsertRowsAt(after + 1, rows);
    SelectRecordAt(m_curRow);
    SendToScriptView(CPasteHint {after, static_cast<int>(rows.size())});
    return true;
}

bool CHaldenDoc::InsertRecord(std::string_view beginLine, std::string_view body,
                              std::string_view endLine, CommandType /*type*/)
{
    const int at = InsertionPoint();
    std::vector<std::string> rows = splitBody(body);
    rows.insert(rows.begin(), std::string(beginLine));
    rows.emplace_back(endLine);
    InsertRowsAt(at, rows);
    // The record that holds the begin row is current and selected: the new record, or the
    // block left open above that the new rows joined, as a reopen reads them.
    m_curRow = RecordFirst(at);
    NotifyInsert(m_curRow);
    return true;
}

bool CHaldenDoc::ReplaceLine(std::string_view text, CommandType /*type*/)
{
    if (!HasCurrentRecord())
        return false;
    if (CScriptString(m_lines[m_curRow]).StripLeadingTabs() == text)
        return false;
    const Carry old = CarryInto(m_curRow + 1);
    m_lines[m_curRow] = std::string(text);
    // The row is typed by its new text; the rows below follow as far as that moves their block
    // or depth.
    const int retyped = RetypeRows(m_curRow, 1, old);
    m_modified = true;
    SelectLine(m_curRow);
    if (retyped > m_curRow + 1)
        SendToScriptView(CFixedLenRecHint {m_curRow + 1, retyped - m_curRow - 2});
    return true;
}

bool CHaldenDoc::ReplaceRecord(std::string_view beginLine, std::string_view body,
                               std::string_view endLine, CommandType type)
{
    if (!HasCurrentRecord())
        return false;
    const int row = m_curRow;
    m_replacing = true;
    SelectRecordAt(row);
    const int oldFirst = m_selFirst;
    const int oldExtra = m_selExtra;
    InsertRecord(beginLine, body, endLine, type);
    // Exactly the old rows go: a block without its end row takes the new rows into it until
    // it is gone.
    m_curRow = row;
    SetSelection(oldFirst, oldExtra);
    DeleteRecord();
    SelectRecordAt(m_curRow);
    m_replacing = false;
    return true;
}

bool CHaldenDoc::ReplaceRows(std::span<const int> rows, std::span<const std::string> lines, CommandType type)
{
    const bool ascending = std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end();
    if (rows.empty() || !ascending || rows.front() < 0 || rows.back() >= GetLineCount())
        return false;
    m_replacing = true;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        m_curRow = *row;
        SetSelection(*row, 0);
        DeleteRecord();
    }
    const int first = rows.front();
    if (!lines.empty())
        m_curRow = first - 1;
    for (const std::string& line : lines)
        InsertLine(line, type);
    m_replacing = false;
    if (lines.empty())
        return true;
    m_curRow = first;
    SetSelection(first, static_cast<int>(lines.size()) - 1);
    SendToScriptView(CFixedLenRecHint {first, GetLastLine() - first});
    return true;
}

int CHaldenDoc::DeleteRecord()
{
    if (!SelectionInScript())
        return 0;
    const int end = m_selFirst + m_selExtra + 1;
    // The rows below were typed from what the deleted rows carried into them; they are typed
    // again from the row above the deleted ones, as far as that changes them. So an ELSE or
    // ENDIF that moves up to row 0 stands at depth 0, as typing the whole script puts it.
    const Carry old = CarryInto(end);
    const int oldDepth = end < GetLineCount() ? m_ifDepths[end] : 0;
    m_lines.erase(m_lines.begin() + m_selFirst, m_lines.begin() + end);
    m_lineTypes.erase(m_lineTypes.begin() + m_selFirst, m_lineTypes.begin() + end);
    m_ifDepths.erase(m_ifDepths.begin() + m_selFirst, m_ifDepths.begin() + end);
    m_modified = true;
    RetypeRows(m_selFirst, 0, old);
    const int shift = m_selFirst < GetLineCount() ? static_cast<std::int16_t>(m_ifDepths[m_selFirst] - oldDepth) : 0;
    // The record that now stands where the deleted rows began (or ends the script) is current.
    m_curRow = m_lines.empty() ? -1 : RecordFirst(std::min(m_selFirst, GetLastLine()));
    NotifyDelete();
    if (m_scriptView)
        m_scriptView->SetFocus();
    return shift;
}

void CHaldenDoc::PasteLines()
{
    const int after = PasteAfterRow();
    if (m_clipLines.empty() || after >= GetLineCount())
        return;
    // A row copied from the end of a script may end inside an open quote; anywhere else the
    // reader would take the row after it into it.
    for (const std::string& row : m_clipLines)
        if (ContinuesOnNextRow(row, m_vocabulary)) {
            halden::platform::MessageBox(ContinuedRowMessage(row), "Warning", halden::platform::MB_ICONWARNING);
            return;
        }
    // The rows go in as one range, typed where they land as a reopen types them (a row copied
    // from a block's body is a command of its own outside one), and the rows below as far as
    // the range changes their block or depth.
    m_lines.insert(m_lines.begin() + (after + 1), m_clipLines.rbegin(), m_clipLines.rend());
    TypeInsertedRows(after + 1, static_cast<int>(m_clipLines.size()));
    m_modified = true;
    NotifyPaste();
}

void CHaldenDoc::SetRemark(bool rem)
{
    if (!SelectionInScript())
        return;
    m_modified = true;
    for (int row = m_selFirst; row <= m_selFirst + m_selExtra; ++row) {
        std::string& line = m_lines[row];
        const bool remarked = startsWithNoCase(line, "REM ");
        if (rem && !remarked)
            line.insert(0, "REM ");
        else if (!rem && remarked)
            line.erase(0, 4);
    }
    RebuildLineTypes();
    // Keep the selection to whole records when the new types moved their boundaries.
    int lastFirst = 0;
    int lastExtra = 0;
    GetRecordRange(m_selFirst + m_selExtra, lastFirst, lastExtra);
    m_selFirst = RecordFirst(m_selFirst);
    m_selExtra = lastFirst + lastExtra - m_selFirst;
    const int position = m_scriptView ? m_scriptView->ScrollPosition() : 0;
    SendToScriptView(CFixedLenRecHint {m_selFirst, GetLastLine() - m_selFirst});
    if (m_scriptView)
        m_scriptView->SetScrollPosition(position);
}

// ---------------------------------------------------------------- selection

bool CHaldenDoc::SelectionInScript() const
{
    return HasCurrentRecord() && m_selFirst >= 0 && m_selExtra >= 0
        && m_selFirst + m_selExtra < GetLineCount();
}

void CHaldenDoc::SelectRecordAt(int row)
{
    GetRecordRange(row, m_selFirst, m_selExtra);
}

void CHaldenDoc::SetSelection(int first, int extra)
{
    m_selFirst = first;
    m_selExtra = extra;
}

void CHaldenDoc::ExtendSelection(int anchorRow, int targetRow)
{
    int anchorFirst = 0;
    int anchorExtra = 0;
    int targetFirst = 0;
    int targetExtra = 0;
    GetRecordRange(anchorRow, anchorFirst, anchorExtra);
    GetRecordRange(targetRow, targetFirst, targetExtra);
    const int first = std::min(anchorFirst, targetFirst);
    SetSelection(first, std::max(anchorFirst + anchorExtra, targetFirst + targetExtra) - first);
}

bool CHaldenDoc::SelectionBeyondRecord() const
{
    int first = 0;
    int extra = 0;
    GetRecordRange(m_curRow, first, extra);
    return m_selExtra > extra;
}

CommandType CHaldenDoc::SelectionEditorType()
{
    if (m_curRow < 0)
        return CommandType::Unrecognised;
    int first = 0;
    int extra = 0;
    GetRecordRange(m_curRow, first, extra);
    if (m_selExtra != extra) {
        // Rows without a command type do not count.
        const int last = std::min(m_selFirst + m_selExtra, GetLastLine());
        for (int row = m_selFirst; row <= last; ++row) {
            const CommandType type = m_lineTypes[row];
            if (IsRowType(type) && !equalsNoCase(m_vocabulary.typeName(type), "FILE"))
                return CommandType::Unrecognised;
        }
    }
    return GetLineType(m_curRow);
}

void CHaldenDoc::SelectLine(int row)
{
    if (row < 0 || row >= GetLineCount()) {
        m_curRow = -1;
        SelectRecordAt(-1);
        SendToScriptView(std::monostate());
        return;
    }
    m_curRow = RecordFirst(row);
    SendToScriptView(CFixedLenRecHint {m_curRow, 0});
    SelectRecordAt(m_curRow);
}

void CHaldenDoc::MoveLineSelection(bool down)
{
    if (!HasCurrentRecord())
        return;
    int first = 0;
    int extra = 0;
    GetRecordRange(m_curRow, first, extra);
    m_curRow = first;
    if (down && first + extra < GetLastLine())
        m_curRow = first + extra + 1;
    else if (!down && first > 0)
        m_curRow = RecordFirst(first - 1);
    else {
        // No record to step to: the selection is the current record again, also after a drag
        // made it several.
        SelectRecordAt(m_curRow);
        return;
    }
    SendToScriptView(CFixedLenRecHint {m_curRow, 0});
    SelectRecordAt(m_curRow);
}

void CHaldenDoc::SelectPaletteRow(int row)
{
    std::string name;
    m_paletteRow = row;
    m_paletteType = PaletteRowToType(row, name);
    if (m_paletteView)
        m_paletteView->OnUpdate(CFixedLenRecHint {row, 0});
}

void CHaldenDoc::MovePaletteSelection(bool down)
{
    int row = m_vocabulary.typeToPaletteRow(m_paletteType);
    m_paletteRow = row;
    // Opening a category moves the heading rows below it; the palette redraws everything.
    const auto open = [this](int category) {
        m_vocabulary.setCategoryExpanded(category, true);
        if (m_paletteView)
            m_paletteView->OnUpdate(std::monostate());
    };
    if (down) {
        if (row >= GetPaletteLastRow())
            return;
        ++row;
        if (m_vocabulary.isHeadingRow(row)) {
            const int category = halden::Vocabulary::categoryOfType(m_vocabulary.paletteRowToType(row));
            if (!m_vocabulary.categoryExpanded(category))
                open(category);
            ++row;
        }
    } else {
        if (row <= 0)
            return;
        --row;
        while (m_vocabulary.isHeadingRow(row)) {
            const int category = halden::Vocabulary::categoryOfType(m_vocabulary.paletteRowToType(row));
            if (!m_vocabulary.categoryExpanded(category)) {
                open(category);
                row += CategoryRowCounts[category] - 1;
                break;
            }
            if (row == 0) {
                row = 1;
                break;
            }
            --row;
        }
    }
    m_paletteRow = row;
    m_paletteType = m_vocabulary.paletteRowToType(row);
    if (m_paletteView) {
        m_paletteView->OnUpdate(CFixedLenRecHint {row, 0});
        m_paletteView->UpdateNow();
    }
}

// ---------------------------------------------------------------- notifications

void CHaldenDoc::SendToScriptView(const UpdateHint& hint)
{
    if (m_scriptView)
        m_scriptView->OnUpdate(hint);
}

void CHaldenDoc::NotifyInsert(int row)
{
    int first = 0;
    int extra = 0;
    GetRecordRange(row, first, extra);
    if (extra == 0)
        SendToScriptView(CInsertHint {m_curRow, 0});
    else
        for (int r = first; r <= first + extra; ++r)
            SendToScriptView(CInsertHint {r, 0});
    SelectRecordAt(m_curRow);
}

void CHaldenDoc::NotifyPaste()
{
    const int after = PasteAfterRow();
    const int count = static_cast<int>(m_clipLines.size());
    // The first pasted row becomes current and the pasted rows are selected before the view
    // hears of them, so it shows and loads the new selection.
    // The selection runs to the end of the last pasted row's record, which takes in rows below
    // when the pasted rows leave a block open.
    m_curRow = RecordFirst(after + 1);
    int lastFirst = 0;
    int lastExtra = 0;
    GetRecordRange(after + count, lastFirst, lastExtra);
    m_selFirst = m_curRow;
    m_selExtra = lastFirst + lastExtra - m_curRow;
    SendToScriptView(CPasteHint {after, count});
}

void CHaldenDoc::NotifyDelete()
{
    SendToScriptView(CDeleteHint {m_selFirst, m_selExtra});
    SelectRecordAt(m_curRow);
    if (m_replacing)
        return;
    // With the script now empty there is no record to load: the editor goes back to Add mode.
    if (m_curRow < 0) {
        if (m_scriptView)
            m_scriptView->ReturnToAddMode();
    } else if (m_editorPane) {
        m_editorPane->OnScriptLineSelected(m_curRow);
    }
}

// ---------------------------------------------------------------- clipboard

void CHaldenDoc::CopySelection()
{
    std::vector<std::string> lines;
    const int last = std::min(m_selFirst + m_selExtra, GetLastLine());
    for (int row = last; row >= m_selFirst; --row)
        lines.push_back(m_lines[row]);
    SetClipboard(std::move(lines));
}
