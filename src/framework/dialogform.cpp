// A form template as the face of a dialog or wizard page.
#include "framework/dialogform.h"

CDialogForm::CDialogForm(int templateId, QWidget* owner, Exchange exchange, Command command)
    : CFormView(templateId, nullptr, owner), m_exchange(std::move(exchange)), m_command(std::move(command))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only a known template sets sizes; for an unknown id the owner keeps the size it had.
    if (halden::FindFormTemplate(templateId)) {
        setGeometry(QRect(QPoint(0, 0), FormPage()->size()));
        owner->setFixedSize(FormPage()->size());
    }
}

void CDialogForm::DoDataExchange(CDataExchange* pDX)
{
    if (m_exchange)
        m_exchange(pDX);
}

bool CDialogForm::OnCmdMsg(int id)
{
    // With no command function the form leaves the id unhandled; with one it claims every id,
    // because the function returns nothing that could say otherwise.
    if (!m_command)
        return false;
    m_command(id);
    return true;
}
