// Form templates: each command editor's form as data (control id, kind, caption, position and
// size in form units: pixels in a font of 7 px characters and 14 px lines, which the form view
// scales to the font in use), in tab order. The form view creates its controls from this table;
// the captions are the program's own texts, in Windows-1252.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace halden {

// Control ids every form shares.
constexpr int IDOK = 1;            // button 1: its caption is the editor's mode
constexpr int IDC_CANCEL = 2;      // a dialog's Cancel
constexpr int IDC_STATIC = -1;     // a label nobody addresses
constexpr int IDC_DESCRIPTION = 1240;
constexpr int IDC_VARIABLE = 1058; // "System &Variable"

enum class ControlKind : std::uint8_t {
    Label,     // static text; a mnemonic in it moves to the next control
    GroupBox,
    Edit,      // one-line edit
    VarEdit,   // one-line edit with the variable menu
    MultiEdit, // multi-line edit: Return starts a new line
    Button,
    VarButton, // the System Variable button
    Check,
    Radio,
    DropList,  // combo box: list only
    DropDown,  // combo box with an edit
    List,
};

enum ControlFlag : std::uint8_t {
    CF_NONE = 0,
    CF_GROUP = 1,    // starts a new group (radio buttons up to the next group belong together)
    CF_DISABLED = 2,
    CF_HIDDEN = 4,
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* caption;
    int x, y, w, h;
    std::uint8_t flags = CF_NONE;
};

struct FormTemplate {
    int id;
    int width, height;
    std::span<const ControlTemplate> controls;
};

// Where every form puts the parts it shares: the one-line description at the top, button 1 at
// the right, the input fields from the form input origin (15, 50). Form units.
namespace formlayout {
inline constexpr int ButtonX = 450, ButtonY = 50, ButtonW = 120, ButtonH = 26;
inline constexpr int DescX = 15, DescY = 10, DescW = 555, DescH = 30;
inline constexpr int FormW = 590, FormH = 200;
// The input fields' two columns: labels, then their fields up to button 1.
inline constexpr int LabelX = 15, LabelW = 135, FieldX = 155, FieldW = 280;
} // namespace formlayout

// The template of form `id`; null when the program has none.
const FormTemplate* FindFormTemplate(int id);

// Every form of the program, family by family (the whole-form tests run over them).
std::vector<const FormTemplate*> AllFormTemplates();

// The forms come in families, one file each (src/forms/<family>forms.cpp), which defines the
// family's function below; forms/formfamilies.inc registers it with one line.
#define FORM_FAMILY(family) std::span<const FormTemplate> family();
#include "forms/formfamilies.inc"
#undef FORM_FAMILY

} // namespace halden
