// CMyPropertyPage: the common base of the Conjuror's six wizard pages: the picture along the
// left edge, the step title in its font, the page's controls from its template, and the data
// exchange that shows the members each time the page is shown and reads them back when the page
// is left, forward or back.
#pragma once

#include "framework/formcontrols.h"
#include "generators/dialogs/wizardlook.h"

#include <QWizardPage>

#include <span>
#include <string>

class CDataExchange;

class CMyPropertyPage : public QWizardPage {
    Q_OBJECT
public:
    // Page size in pixels; every page's controls lie inside it.
    static constexpr int kWidth = 560, kHeight = 330;

    // `caption` is the page's own ("Step 1"); `controls` its template after the picture.
    CMyPropertyPage(const char* caption, std::span<const halden::ControlTemplate> controls);

    // What every page's template begins with: the picture, the step title and its text.
    static constexpr halden::ControlTemplate Picture()
    {
        return {halden::IDC_WIZARD_PICTURE, halden::ControlKind::Label, nullptr, 10, 10, 130, 310, halden::CF_DISABLED};
    }
    static constexpr halden::ControlTemplate Title(const char* title)
    {
        return {halden::IDC_WIZARD_TITLE, halden::ControlKind::Label, title, 154, 10, 396, 34};
    }
    static constexpr halden::ControlTemplate Text(const char* text, int height)
    {
        return {halden::IDC_STATIC, halden::ControlKind::Label, text, 154, 50, 396, height};
    }

    QWidget* GetDlgItem(int id) const { return m_controls.GetDlgItem(id); }
    bool UpdateData(bool saveAndValidate);

    // The page is shown (each time): the members into the controls.
    virtual void OnSetActive();
    // Next or Finish leaves the page: the controls into the members, then Validate.
    bool validatePage() override;
    // Back leaves the page: the controls into the members.
    void cleanupPage() override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // A member the script cannot hold refuses to leave the page, with its message; true here.
    virtual bool Validate() { return true; }
    // Shows the message of a value a script line cannot hold: false when there is one.
    static bool AcceptValue(const std::string& value);

    CFormControls m_controls;
};
