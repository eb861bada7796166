// CDataExchange and the DDX_ functions: one call per control moves a value between a form's
// member and the control registered under that id, in the direction UpdateData asks for.
// Members hold script bytes (Windows-1252); the controls hold Unicode.
#pragma once

#include <span>
#include <string>
#include <string_view>

class CFormControls;

class CDataExchange {
public:
    // `controls`: those of the form view, dialog or wizard page whose members are exchanged.
    CDataExchange(const CFormControls* controls, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(controls)
    {
    }

    // True: controls to members; false: members to controls.
    const bool m_bSaveAndValidate;
    const CFormControls* const m_pDlgWnd;
};

// Text of an edit (CR LF in the member for a multi-line edit), of an editable combo box or of a
// label.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// A group of radio buttons starting at `id`: the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// The selected item's index of a combo box, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// A combo box by text. Reading: the selected item of a list, the edit's text of an editable
// box. Showing: the first item that begins with the value is selected (SelectStringIndex); when
// none does, a list keeps its selection and an editable box shows the value as its text.
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);

// The item a combo box selects for `value`: the first that begins with it without regard to
// case (so an empty value selects the first item); -1 when none does.
int SelectStringIndex(std::span<const std::string> items, std::string_view value);
