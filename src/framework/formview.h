// CFormView: a view that shows one form template in a scroll area. The form has the template's
// fixed size; its controls sit where the template puts them, created in tab order, each label
// the buddy of the control after it so its mnemonic works. Controls are found by id. Enter
// anywhere in the form is command 1, whatever button 1's state; Tab stays inside the form.
#pragma once

#include "framework/cmdtarget.h"
#include "framework/formcontrols.h"
#include "res/formtemplate.h"

#include <QScrollArea>

#include <string>
#include <vector>

class CDataExchange;

class CFormView : public QScrollArea, public CCmdTarget {
    Q_OBJECT
public:
    // Makes the widget of one template control on the page, or null to leave it to the base.
    using ControlFactory = CFormControls::ControlFactory;

    // Builds the form of template `templateId`; an unknown id gives an empty form. `factory`
    // makes the kinds a family of views has its own classes for.
    explicit CFormView(int templateId, ControlFactory factory = nullptr, QWidget* parent = nullptr);

    int GetTemplateId() const { return m_templateId; }
    // The control with `id`, or null when the form has none.
    QWidget* GetDlgItem(int id) const { return m_controls.GetDlgItem(id); }
    // Window text of a control: button caption, label, edit text (script bytes).
    std::string GetDlgItemText(int id) const { return m_controls.GetDlgItemText(id); }
    void SetDlgItemText(int id, const std::string& text) { m_controls.SetDlgItemText(id, text); }
    // The ids of the radio group that starts at `firstId`, in tab order.
    std::vector<int> RadioGroup(int firstId) const { return m_controls.RadioGroup(firstId); }
    // The form's page widget, which holds every control.
    QWidget* FormPage() const { return m_page; }

    // Runs DoDataExchange: true reads the controls into the members, false shows the members.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(CDataExchange* pDX);

    // The view's first update (also run again by every New and Open): shows the members, then
    // OnUpdate. Must be safe to repeat.
    virtual void OnInitialUpdate();
    // The document changed.
    virtual void OnUpdate() {}

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class FormPageWidget;
    void OnControlCommand(int id);

    int m_templateId;
    QWidget* m_page;
    CFormControls m_controls;
};
