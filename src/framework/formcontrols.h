// CFormControls: the controls of one form template on a page widget, made in tab order at the
// template's places, each label with a mnemonic the buddy of the control after it, radio
// buttons grouped from one CF_GROUP to the next; found by id. Form views and the generators'
// dialogs and wizard pages make their controls through it, and data exchange reads them.
#pragma once

#include "res/formtemplate.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class QWidget;

class CFormControls {
public:
    // Makes the widget of one template control on the page, or null to leave it to the base.
    using ControlFactory = QWidget* (*)(const halden::ControlTemplate& control, QWidget* page);

    // Makes `controls` on `page` (which owns them); `onCommand`, when given, gets the id of each
    // button that is clicked.
    CFormControls(std::span<const halden::ControlTemplate> controls, QWidget* page, ControlFactory factory = nullptr,
                  std::function<void(int)> onCommand = {});

    // The control with `id`, or null when the form has none.
    QWidget* GetDlgItem(int id) const;
    // Window text of a control: button caption, label, edit text (script bytes).
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    // The ids of the radio group that starts at `firstId`, in tab order.
    std::vector<int> RadioGroup(int firstId) const;

private:
    static QWidget* CreateControl(const halden::ControlTemplate& control, QWidget* page);

    std::map<int, QWidget*> m_controls;
    std::vector<halden::ControlTemplate> m_layout;
};
