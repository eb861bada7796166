// CInputView: the form view every command editor derives from, and the protocol through which
// the splitter and the row views drive an editor: set the type, load a command's text, reset,
// validate, store, help context. The editor's mode is nothing but the caption of button 1:
// "&Add" inserts after the current record, anything else replaces it.
#pragma once

#include "commands/fieldcheck.h"
#include "forms/baseforms.h"
#include "framework/filedialogs.h"
#include "framework/formview.h"
#include "script/commandtables.h"
#include "script/scriptstring.h"

#include <QFont>
#include <QRect>

#include <optional>
#include <span>
#include <string>
#include <string_view>

class CHaldenDoc;

namespace halden {
// The file-open request of an editor's Browse button for `kind` files: filter
// "<kind> (*.<extension>)" and all files, initial name "*.<extension>".
FileDialogRequest BrowseRequest(std::string_view kind, std::string_view extension);
} // namespace halden

class CInputView : public CFormView {
    Q_OBJECT
public:
    // The editor of form `templateId`; the base's own form (button 1 and System Variable) by
    // default.
    explicit CInputView(int templateId = halden::IDD_INPUT_BASE, QWidget* parent = nullptr);

    void SetDocument(CHaldenDoc* document) { m_document = document; }
    CHaldenDoc* GetDocument() const { return m_document; }

    // --- the protocol
    // Parses a command's text (one line, or a record's rows joined with CR LF) into the
    // members and shows them.
    virtual void Load(const CScriptString& text);
    // The command type this editor edits (editors of several types tell them apart by it).
    void SetType(CommandType type) { m_type = type; }
    CommandType GetType() const { return m_type; }
    // The members get their defaults.
    virtual void Reset();
    // Reset, then the members are shown.
    void ResetForm();
    // An editor whose Add mode has a layout of its own (the Prompts check boxes, the FILE
    // list) shows it; called when a palette pick or a return to Add mode puts it in Add mode.
    virtual void ShowAddLayout() {}
    // Help context of the editor: halden::HelpContextOf(its type) (script/commandtables.h); 0
    // opens the help contents.
    int GetHelpId() const;
    // The members are fit to store; false refuses (OnApply then beeps).
    virtual bool Validate();
    // Formats the command and stores it through StoreLine or StoreBlock.
    virtual void Store();
    // Button 1 and Enter: read the controls, validate, store; a refusal beeps. A text the
    // data exchange refuses stops it after its message, without the beep.
    void OnApply();

    // Button 1 reads "&Add" (true) or "&Modify"; a form without button 1 is left alone. A
    // button 1 that a loaded row took away (nothing to modify there) is back for Add, enabled.
    void SetModeCaption(bool add);

    // --- for the editors
    // Button 1 reads "&Add".
    bool IsAddMode() const;
    // Add mode inserts `line` after the current record, Modify mode replaces the current row.
    // A line that the script's reader would join with the next row (ContinuesOnNextRow) is
    // refused with a message instead.
    void StoreLine(const std::string& line, CommandType type);
    // The same for a block record; the body's rows are separated by CR LF.
    void StoreBlock(const std::string& begin, const std::string& body, const std::string& end, CommandType type);

    // Placeholders: an empty field shows "(default)" or "(none)"; a field holding one anywhere
    // is stored empty.
    void ShowDefault(std::string& field) const;
    void ShowNone(std::string& field) const;
    void StripDefault(std::string& field) const;
    void StripNone(std::string& field) const;

    // The field (trimmed in place) is decimal digits whose value lies in min..max; empty is 0.
    // Otherwise says so, puts the focus on control `ctrlId` (when not 0) and returns false.
    bool ValidateInt(std::string& field, int ctrlId, int min, int max);
    // The field is at most four characters of digits with at most one '.', and its value lies
    // in min..max; otherwise as ValidateInt.
    bool ValidateNumber(const std::string& field, int ctrlId, float min, float max);

    // Browse: the file-open dialog of BrowseRequest(kind, extension); the chosen path becomes
    // the text of edit `editId`, which tells its change handlers, unless a script line cannot
    // hold it (a message says so). Cancel leaves the edit as it is.
    void BrowseFileInto(int editId, std::string_view kind, std::string_view extension);

    // Shows `message` unless it is empty, focuses control `ctrlId` (when not 0) and returns false.
    bool ShowRefusal(const std::string& message, int ctrlId);

    // Moves control `id` by minus `refRect`'s top-left corner (screen coordinates) and then to
    // the form input origin (15, 50), keeping its size; enables and shows it.
    void MoveControl(int id, const QRect& refRect);

    // CFormView
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    void OnInitialUpdate() override;
    void OnUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    // The editor's own command handlers (a table of EditorCommand rows that outlives the
    // editor), asked before button 1's; OnCmdMsg and HasCommandHandler both read it.
    void SetMessageMap(std::span<const MessageMapEntry<CInputView>> map) { m_messageMap = map; }

    // A loaded row with nothing to modify: button 1 goes out of sight, disabled, until the
    // next SetModeCaption for Add.
    void TakeApplyButtonAway();
    // Shows a check's refusal and focuses control `ctrlId` (when not 0); true when it passed.
    bool refuse(const std::optional<std::string>& message, int ctrlId);

    CommandType m_type = CommandType::None;

private:
    // Shows the message and answers true when `row` would take the row after it into it when
    // the script is read again.
    bool RefuseContinuedRow(std::string_view row);
    // Puts the focus on a refused field, its whole text selected.
    void FocusField(int ctrlId);

    std::span<const MessageMapEntry<CInputView>> m_messageMap;
    CHaldenDoc* m_document = nullptr;
    QFont m_descFont;
    bool m_fontMade = false;
    std::string m_addCaption;
};

// One row of an editor's message map: command `id` runs `handler`, a member of editor class T.
// (Not constant: the compiler folds no cast of a member pointer to its base.)
template <class T>
MessageMapEntry<CInputView> EditorCommand(int id, void (T::*handler)())
{
    return {id, static_cast<void (CInputView::*)()>(handler), nullptr};
}
