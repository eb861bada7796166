// The System Variable button: remembers the edit it took the focus from, opens its menu on a
// left button release.
#include "editors/varbutton.h"

#include "editors/varedit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

CVarButton::CVarButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == this)
            m_lastEdit = qobject_cast<CVarEdit*>(old);
    });
}

void CVarButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !m_lastEdit)
        return;
    // Once the click is over, the edit takes the focus back and opens its menu at its corner.
    QPointer<CVarEdit> edit = m_lastEdit;
    QTimer::singleShot(0, edit, [edit] {
        if (!edit)
            return;
        edit->setFocus(Qt::OtherFocusReason);
        edit->OnRightButtonUp(QPoint(0, 0));
    });
}
