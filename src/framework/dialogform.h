// CDialogForm: a form template shown inside a dialog or a wizard page, which then has the form
// view's controls, lookup by id and data exchange: the owner's DoDataExchange runs in the
// form's, and every command of the form (a button's id; 1 for Enter in a one-line field) goes
// to the owner.
#pragma once

#include "framework/formview.h"

#include <functional>

class CDialogForm : public CFormView {
    Q_OBJECT
public:
    using Exchange = std::function<void(CDataExchange* pDX)>;
    using Command = std::function<void(int id)>;

    // The form of template `templateId` on `owner`, at its top left corner and of the form's
    // size, which becomes the owner's fixed size.
    CDialogForm(int templateId, QWidget* owner, Exchange exchange, Command command);

    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCmdMsg(int id) override;

private:
    Exchange m_exchange;
    Command m_command;
};
