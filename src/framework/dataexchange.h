// CDataExchange and the DDX_ functions: one call per control moves a value between a form's
// member and the control registered under that id, in the direction UpdateData asks for.
// Members hold script bytes (Windows-1252); the controls hold Unicode.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class CFormView;

// Which DDX_ function exchanged a control; a form's controls must be of a fitting kind.
enum class ExchangeKind { Text, Check, Radio, CBIndex, CBString };

// Told of every control a data exchange reaches, so tests can check an editor's exchanges
// against its form.
using ExchangeObserver = std::function<void(int id, ExchangeKind kind)>;

class CDataExchange {
public:
    CDataExchange(CFormView* form, bool saveAndValidate, const ExchangeObserver* observer = nullptr)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(form), m_observer(observer)
    {
    }

    // True: controls to members; false: members to controls.
    const bool m_bSaveAndValidate;
    CFormView* const m_pDlgWnd;

    // Every DDX_ function starts here: tells the observer, and answers false once the exchange
    // has failed, so nothing more is read.
    bool Begin(int id, ExchangeKind kind);
    // Ends the exchange as refused: the control `id` takes the focus; UpdateData returns false
    // and the editor does not store.
    void Fail(int id);
    bool Failed() const { return m_failed; }

private:
    const ExchangeObserver* m_observer;
    bool m_failed = false;
};

// Text of an edit (CR LF in the member for a multi-line edit), of an editable combo box or of a
// label. Reading refuses a text holding a character Windows-1252 cannot hold (a script could not
// store it): it says so and fails the exchange.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// The whole number in an edit: blanks around it, a sign and decimal digits in the range of an
// int. Reading anything else says "Please enter an integer." and fails the exchange.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// A check box as a flag: checked or not (an indeterminate box reads as not checked).
void DDX_Check(CDataExchange* pDX, int id, bool& value);
// A group of radio buttons starting at `id`: the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// The selected item's index of a combo box, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// A combo box by text. Reading: the selected item of a list, the edit's text of an editable
// box, refused as DDX_Text refuses. Showing: the first item that begins with the value is selected (SelectStringIndex); when
// none does, a list keeps its selection and an editable box shows the value as its text.
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
// DDX_CBString for a list where an empty value means something of its own (no top colour, no
// position): an empty value shows no selection, which reads back empty.
void DDX_CBStringOrNone(CDataExchange* pDX, int id, std::string& value);

// The item a combo box selects for `value`: the first that begins with it without regard to
// case (so an empty value selects the first item); -1 when none does.
int SelectStringIndex(std::span<const std::string> items, std::string_view value);
