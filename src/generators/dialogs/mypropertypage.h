// CMyPropertyPage: the common base of the Conjuror's six wizard pages: the page's form (the
// picture along the left edge, the step title in its font, the step's text and fields), and the
// data exchange that shows the members each time the page is shown and reads them back when the
// page is left, forward or back.
#pragma once

#include <QWizardPage>

#include <string>

class CDataExchange;
class CDialogForm;

class CMyPropertyPage : public QWizardPage {
    Q_OBJECT
public:
    // `caption` is the page's own ("Step 1"); `templateId` its form.
    CMyPropertyPage(const char* caption, int templateId);

    QWidget* GetDlgItem(int id) const;
    bool UpdateData(bool saveAndValidate);

    // The page is shown (each time): the members into the controls.
    virtual void OnSetActive();
    // Next or Finish leaves the page: the controls into the members, then Validate.
    bool validatePage() override;
    // Back leaves the page: the controls into the members.
    void cleanupPage() override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // A button of the form was clicked (1: Enter in a field, which moves on as Next does).
    virtual void OnCommand(int id);
    // Refuses to leave the page while a member holds what a script line cannot; true here.
    virtual bool Validate() { return true; }
    // False, after the message, for a value a script line cannot hold.
    static bool AcceptValue(const std::string& value);

    CDialogForm* m_form;
};
