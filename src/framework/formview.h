// CFormView: a view that shows one form template in a scroll area. The form has the template's
// fixed size in the units of the form's font; its controls sit where the template puts them,
// created in tab order, each label the buddy of the control after it so its mnemonic shows. While
// the focus is inside the form its mnemonics come first. Controls are found by id. Enter anywhere
// in the form is command 1, whatever button 1's state; Tab stays inside the form.
#pragma once

#include "framework/cmdtarget.h"
#include "framework/dataexchange.h"
#include "forms/formtemplate.h"

#include <QScrollArea>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

class CFormView : public QScrollArea, public CCmdTarget {
    Q_OBJECT
public:
    // Makes the widget of one template control on the page, or null to leave it to the base.
    using ControlFactory = QWidget* (*)(const halden::ControlTemplate& control, QWidget* page);

    // Builds the form of template `templateId`; an unknown id gives an empty form. `factory`
    // makes the kinds a family of views has its own classes for.
    explicit CFormView(int templateId, ControlFactory factory = nullptr, QWidget* parent = nullptr);
    // Builds the form of a template given as it is (tests build forms of their own).
    CFormView(const halden::FormTemplate& form, ControlFactory factory = nullptr, QWidget* parent = nullptr);

    int GetTemplateId() const { return m_templateId; }
    // The control with `id`, or null when the form has none.
    QWidget* GetDlgItem(int id) const;
    // Window text of a control: button caption, label, edit text (script bytes).
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, const std::string& text);
    // The ids of the radio group that starts at `firstId`, in tab order.
    std::vector<int> RadioGroup(int firstId) const;

    // The window calls an editor makes on its controls by id; an id the form lacks is ignored.
    void EnableDlgItem(int id, bool enable);
    void ShowDlgItem(int id, bool show);
    // Checks button `checkId` of the radio group that starts at `firstId` and clears the others
    // (all of them when `checkId` is not in the group).
    void CheckRadioButton(int firstId, int checkId);
    // The checked button of the radio group that starts at `firstId`; 0 when none is.
    int GetCheckedRadioButton(int firstId) const;
    void CheckDlgButton(int id, bool check);
    bool IsDlgButtonChecked(int id) const;
    // The items of combo box `id`, in the order given (a sorted list gives them sorted).
    void SetComboItems(int id, std::span<const std::string_view> items);
    // Runs `handler` whenever the text of edit `id` changes, typed or set.
    void OnEditChange(int id, std::function<void()> handler);
    // The form's page widget, which holds every control.
    QWidget* FormPage() const { return m_page; }

    // The window text of a control, the one place that knows which widget holds which text:
    // button caption, label, edit text (CR LF between the lines of a multi-line edit), combo
    // box text, group box title. Empty for anything else; setting a list-only combo box's text
    // does nothing.
    static QString ControlText(const QWidget* control);
    static void SetControlText(QWidget* control, const QString& text);

    // Runs DoDataExchange: true reads the controls into the members, false shows the members.
    // False when the exchange failed (a control held a text it refused); the members read so
    // far keep what they got.
    bool UpdateData(bool saveAndValidate = true);
    // Told of every control each later exchange reaches (tests check them against the form).
    void SetExchangeObserver(ExchangeObserver observer) { m_exchangeObserver = std::move(observer); }
    virtual void DoDataExchange(CDataExchange* pDX);

    // The view's first update (also run again by every New and Open): shows the members, then
    // OnUpdate. Must be safe to repeat.
    virtual void OnInitialUpdate();
    // The document changed.
    virtual void OnUpdate() {}

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    CFormView(int templateId, const halden::FormTemplate* form, ControlFactory factory, QWidget* parent);
    static QWidget* CreateControl(const halden::ControlTemplate& control, QWidget* page);

    friend class FormPageWidget;
    void OnControlCommand(int id);

    int m_templateId;
    QWidget* m_page;
    std::map<int, QWidget*> m_controls;
    std::vector<halden::ControlTemplate> m_layout;
    ExchangeObserver m_exchangeObserver;
};
