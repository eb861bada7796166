// CHaldenDoc: the installation script as rows of text, each with its command type and IF depth,
// plus the current record, the selection, the palette selection and the document's clipboard.
// Every change goes through the edit operations here, which keep the three row arrays in step
// and tell the views what changed.
#pragma once

#include "platform/filesystem.h"
#include "script/docviews.h"
#include "script/vocabulary.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CHaldenDoc {
public:
    // The document types its rows with `vocabulary`, which must outlive it.
    explicit CHaldenDoc(halden::Vocabulary& vocabulary);

    // The panes; any may be null (the document then tells nobody). Not owned.
    void SetScriptView(halden::IScriptView* view) { m_scriptView = view; }
    void SetPaletteView(halden::IPaletteView* view) { m_paletteView = view; }
    void SetEditorPane(halden::IEditorPane* pane) { m_editorPane = pane; }

    // --- lifecycle
    // A new, empty script: no rows, no current record, disk count 0, not modified. The
    // clipboard, the palette selection and the editor type stay.
    bool OnNewDocument();
    // Puts a whole script in place (as read from a file), types every row and makes the first
    // row current. Leaves the modified flag and the views alone.
    void SetAllLines(std::vector<std::string> rows);
    // Opens the script at `path` (documentfile.cpp): reads it, rejoining continued lines, types
    // every row, makes the first row current and shows it from the top in Add mode. False, with
    // the document exactly as it was, after the reader's message when the file cannot be read.
    // The modified flag is not touched. The file's size and time are kept for the next save.
    bool OnOpenDocument(std::string_view path);
    // Saves the rows to `path` through a temporary file and a rename. A read-only target is
    // overwritten only after Yes to the question, which clears its read-only attribute; so is
    // the file last opened or saved here when its size or time changed on disk since (another
    // program, or another Halden, saved it). False, with the old file whole and the document
    // still modified, after No or when the file cannot be written (with a message); true, with
    // the modified flag cleared, otherwise.
    bool OnSaveDocument(std::string_view path);

    // --- queries
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    int GetLastLine() const { return GetLineCount() - 1; }
    int GetCurrentRow() const { return m_curRow; }
    halden::Vocabulary& GetVocabulary() const { return m_vocabulary; }
    int GetPaletteRow() const { return m_paletteRow; }
    CommandType GetPaletteType() const { return m_paletteType; }
    // The row's text; `text` is left as it was for a row outside the script.
    void GetLine(int row, std::string& text) const;
    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::vector<CommandType>& LineTypes() const { return m_lineTypes; }
    const std::vector<std::uint16_t>& IfDepths() const { return m_ifDepths; }
    // First row and number of body rows of the record that holds `row`; returns the body row
    // count. A row outside the script gives first 0 and extra 0.
    int GetRecordRange(int row, int& first, int& extra) const;
    // The current record's rows joined with CR LF, without its end row; empty without a
    // current record.
    void GetRecordText(std::string& text) const;

    // --- palette
    int GetPaletteFirstRow() const { return 0; }
    int GetPaletteLastRow() const { return m_vocabulary.paletteRowCount() - 1; }
    // The type shown on a visible palette row and its name; None and an empty name past the end.
    CommandType PaletteRowToType(int row, std::string& name) const;

    // --- typing
    // The command type of one line of text (a row's type or Unrecognised).
    CommandType GetCommandType(std::string_view line) { return m_vocabulary.classify(line); }
    // The type of a row's present text, classified afresh: Unrecognised for row -1, None for
    // any other row outside the script.
    CommandType GetLineType(int row);
    // Types and depths of every row from its text.
    void RebuildLineTypes();
    // Depth of a typed row from the row above; 0 for row 0.
    int ComputeIfDepth(int row) const;

    // --- edits (each sets the modified flag unless said otherwise). After each, every row's
    // type and depth are those RebuildLineTypes gives, so the views show what a reopen reads.
    // One row after the current record (at the top without one); it becomes current. The type
    // argument is not used: the row is classified with the rest.
    bool InsertLine(std::string_view text, CommandType type);
    // The rows as one range after the current record (at the top without one), in the order
    // given: typed once as typing the whole script would type them, the rows below retyped only
    // as far as the new rows change their block or depth, and one CPasteHint to the script
    // view. The last row's record becomes current and selected. For rows none of which opens a
    // block this gives the rows, types, depths and current record that InsertLine gives for
    // each row in turn (a block opener would take the rows below into its record, which the
    // next InsertLine steps past). False, changing nothing, for no rows.
    bool InsertLines(std::span<const std::string> rows);
    // A block record after the current record: the begin line, the body (rows separated by CR
    // LF) and the end line, typed as typing the whole script would type them there (the type
    // argument is not used). The record that holds the begin row becomes current and
    // selected: the new one, or a block above without its end row that the rows joined.
    bool InsertRecord(std::string_view beginLine, std::string_view body, std::string_view endLine,
                      CommandType type);
    // New text for the current row, typed by that text (the type argument is not used), with
    // the rows below retyped as far as it changes their block or depth. False, changing
    // nothing, without a current record or when the text equals the row's text without its
    // leading tabs.
    bool ReplaceLine(std::string_view text, CommandType type);
    // The current record replaced by a new block record. False, changing nothing, without a
    // current record.
    bool ReplaceRecord(std::string_view beginLine, std::string_view body, std::string_view endLine,
                       CommandType type);
    // The one-row records `rows` (ascending) removed and `lines` put in the place of the first;
    // rows between them stay, below the new ones. The new rows become current and selected, so
    // replacing them again replaces exactly them; the editor pane is not reloaded. False,
    // changing nothing, when `rows` is empty or names a row outside the script.
    bool ReplaceRows(std::span<const int> rows, std::span<const std::string> lines, CommandType type);
    // Removes the selected rows and retypes the rows below; returns the change of depth of
    // the row that now follows the removed ones (0 when none does). Without a current record
    // or selection inside the script, nothing happens and 0 is returned.
    int DeleteRecord();
    // The clipboard rows after the selection (at the top without a current record), typed
    // where they land; the first pasted row's record becomes current and the records of the
    // pasted rows are selected. Refused with a message,
    // changing nothing, when a clipboard row would take the row after it into it on reading
    // (ContinuesOnNextRow).
    void PasteLines();
    // Rem (true) or UnRem (false) the selected rows.
    void SetRemark(bool rem);
    // Disks of the last build; does not mark the script modified.
    void SetDiskCount(int n) { m_diskCount = n; }
    int GetDiskCount() const { return m_diskCount; }

    // --- selection
    void SelectLine(int row);
    void MoveLineSelection(bool down);
    void SelectPaletteRow(int row);
    void MovePaletteSelection(bool down);
    // The selection runs over whole records, from the upper of the two rows' records to the
    // end of the lower one (the script view's mouse drag). With both rows in the current
    // record, the selection is that record again.
    void ExtendSelection(int anchorRow, int targetRow);
    // The topmost selected record becomes current (after a drag upward).
    void MakeTopRecordCurrent() { m_curRow = m_selFirst; }
    int GetSelectionFirst() const { return m_selFirst; }
    int GetSelectionExtra() const { return m_selExtra; }
    // The selection holds more rows than the current record.
    bool SelectionBeyondRecord() const;
    // The command type whose editor takes the selection: the current record's type when the
    // selection is that record; over several records the same, provided every selected row
    // of a command type is a File row (the FILE editor takes them all), and otherwise
    // Unrecognised, the empty form. Unrecognised without a current record.
    CommandType SelectionEditorType();

    // --- notifications to the script view
    void NotifyInsert(int row);
    void NotifyPaste();
    void NotifyDelete();

    // --- the document's clipboard, filled by the script view's Copy and Cut: rows, last row
    // first. A paste types them where they land.
    // The selected rows (as far as they lie in the script) into the clipboard.
    void CopySelection();
    void SetClipboard(std::vector<std::string> linesLastFirst) { m_clipLines = std::move(linesLastFirst); }
    const std::vector<std::string>& GetClipLines() const { return m_clipLines; }

    // --- flags
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    bool IsCutIdle() const { return m_cutIdle; }
    void SetCutIdle(bool idle) { m_cutIdle = idle; }
    CommandType GetEditorType() const { return m_editorType; }
    void SetEditorType(CommandType type) { m_editorType = type; }

private:
    // A script file's size, time and identity, as a save compares them: a save by rename makes
    // a new file, one in place a new size or time.
    struct DiskState {
        std::optional<std::pair<std::uint64_t, halden::platform::FileTime>> status;
        std::optional<halden::platform::FileIdentity> identity;
        bool operator==(const DiskState&) const = default;
    };
    static DiskState DiskStateOf(std::string_view path);

    // Tests place a selection that no edit leaves behind, to show that it changes nothing.
    friend struct CHaldenDocTestAccess;

    bool HasCurrentRecord() const { return m_curRow >= 0 && m_curRow < GetLineCount(); }
    // The selection counts only while a record is current and it lies inside the script.
    bool SelectionInScript() const;
    int RecordFirst(int row) const;
    // The depth a row placed right after `row` starts from: that row's depth, one more below an
    // If or Else row; 0 when `row` is not a row of the script.
    int DepthAfter(int row) const;
    // Where an inserted line or record goes: right after the current record, else row 0.
    int InsertionPoint() const;
    // What typing carries from one row into the next: the block left open and the depths, and
    // whether the next row is row 0 (which stands at depth 0 whatever it is).
    struct Carry {
        bool top = false;
        int openBlock = -1;
        std::uint16_t depth = 0;
        int depthAfter = 0;
        bool operator==(const Carry&) const = default;
    };
    // What the rows above `row` carry into it, as typed; the start of a script for row 0.
    Carry CarryInto(int row) const;
    // Types the `count` rows at `first` as RebuildLineTypes would after the rows above them,
    // then the rows below, which were typed from `old`, until what is carried into a row is
    // `old` again. Returns the row where that happened (or the row count).
    int RetypeRows(int first, int count, Carry old);
    // Types `count` rows whose text is already at `first` as RebuildLineTypes would, then the
    // rows below only as far as the new rows change their block or depth.
    void TypeInsertedRows(int first, int count);
    // Puts `rows` (at least one) at `at` and types them; the last one's record becomes current
    // and the script modified. Tells nobody.
    void InsertRowsAt(int at, std::span<const std::string> rows);
    void SelectRecordAt(int row);
    void SetSelection(int first, int extra);
    // Where a paste goes: after this row (-1: at the top).
    int PasteAfterRow() const { return HasCurrentRecord() ? m_curRow + m_selExtra : -1; }
    void SendToScriptView(const UpdateHint& hint);

    halden::Vocabulary& m_vocabulary;
    halden::IScriptView* m_scriptView = nullptr;
    halden::IPaletteView* m_paletteView = nullptr;
    halden::IEditorPane* m_editorPane = nullptr;

    std::vector<std::string> m_clipLines;
    std::vector<std::string> m_lines;
    std::vector<CommandType> m_lineTypes;
    std::vector<std::uint16_t> m_ifDepths;
    // The palette starts on the first command below the first heading.
    int m_paletteRow = 1;
    CommandType m_paletteType = PaletteOrder[1];
    int m_curRow = -1;
    int m_selFirst = 0;
    int m_selExtra = 0;
    CommandType m_editorType = CommandType::None;
    bool m_replacing = false;
    bool m_cutIdle = true;
    bool m_modified = false;
    int m_diskCount = 0;
    // The file last opened or saved and its state then; empty for a new script.
    std::string m_diskPath;
    DiskState m_diskState;
};
