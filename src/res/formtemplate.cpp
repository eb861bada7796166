// The forms of the command editors. Layout rule of every form: the one-line description at the
// top, the input fields from the form input origin (15, 50), button 1 at the right; positions
// are pixels.
#include "res/formtemplate.h"

#include <array>

namespace halden {

namespace {

// Button 1 and the description sit at the same place on every form.
constexpr int kButtonX = 470, kButtonY = 50, kButtonW = 100, kButtonH = 26;
constexpr int kDescX = 15, kDescY = 10, kDescW = 555, kDescH = 30;
constexpr int kFormW = 590, kFormH = 200;

// 102: the base form; editors built on it take variables.
constexpr ControlTemplate kForm102[] = {
    {IDOK, ControlKind::Button, "&Add", kButtonX, kButtonY, kButtonW, kButtonH},
    {IDC_VARIABLE, ControlKind::VarButton, "System &Variable", kButtonX, kButtonY + 36, kButtonW, kButtonH},
};

// 149: BlankLine.
constexpr ControlTemplate kForm149[] = {
    {IDC_DESCRIPTION, ControlKind::Label,
     "Add a blank line to the .CFG listing for easier reading. It has no effect on execution.",
     kDescX, kDescY, kDescW, kDescH},
    {IDC_STATIC, ControlKind::Label, "Add a blank line to the script.", 15, 54, 400, 20},
    {IDOK, ControlKind::Button, "&Add", kButtonX, kButtonY, kButtonW, kButtonH},
};

constexpr std::array kForms = {
    FormTemplate{102, kFormW, kFormH, kForm102},
    // 148: the empty form of category headings and unrecognised lines; no controls at all.
    FormTemplate{148, kFormW, kFormH, {}},
    FormTemplate{149, kFormW, kFormH, kForm149},
};

} // namespace

const FormTemplate* FindFormTemplate(int id)
{
    for (const FormTemplate& form : kForms)
        if (form.id == id)
            return &form;
    return nullptr;
}

} // namespace halden
