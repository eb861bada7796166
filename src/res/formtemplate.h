// Form templates: each command editor's form as data (control id, kind, caption, position and
// size in pixels), in tab order. The form view creates its controls from this table; the
// captions are the program's own texts, in Windows-1252.
#pragma once

#include <cstdint>
#include <span>

namespace halden {

// Control ids every form shares.
constexpr int IDOK = 1;            // button 1: its caption is the editor's mode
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

// The template of form `id`; null when the program has none.
const FormTemplate* FindFormTemplate(int id);

} // namespace halden
