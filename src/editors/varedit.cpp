// The variable menu of an edit: built from menu 117 once per edit, opened on right button up.
#include "editors/varedit.h"

#include "framework/qtext.h"
#include "forms/variablemenu.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {

bool isAltV(const QKeyEvent* key)
{
    return key->key() == Qt::Key_V && (key->modifiers() & Qt::AltModifier);
}

void addItems(QMenu* menu, std::span<const halden::MenuItem> items, CVarEdit* edit)
{
    for (const halden::MenuItem& item : items) {
        const QString text = halden::toQString(item.caption);
        if (item.kind == halden::MenuItemKind::Popup) {
            addItems(menu->addMenu(text), item.items, edit);
        } else if (item.kind == halden::MenuItemKind::Command) {
            QAction* action = menu->addAction(text);
            action->setData(item.id);
            // The variable's text replaces the selection; the edit's change signal follows as
            // for typing.
            QObject::connect(action, &QAction::triggered, edit, [edit, text] { edit->insert(text); });
        }
    }
}

} // namespace

CVarEdit::CVarEdit(QWidget* parent) : QLineEdit(parent), m_menu(new QMenu(this))
{
    addItems(m_menu, halden::VariableMenu(), this);
    // Right button events come to the edit itself, and its own menu replaces the standard one.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CVarEdit::OnRightButtonUp(const QPoint& clientPoint)
{
    m_menu->popup(mapToGlobal(clientPoint));
}

bool CVarEdit::event(QEvent* event)
{
    // Alt+V belongs to the edit, not to a mnemonic such as "System &Variable".
    if (event->type() == QEvent::ShortcutOverride && isAltV(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void CVarEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        OnRightButtonUp(event->position().toPoint());
}

void CVarEdit::keyPressEvent(QKeyEvent* event)
{
    if (isAltV(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CVarEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (isAltV(event) && !event->isAutoRepeat())
        QTimer::singleShot(0, this, [this] { OnRightButtonUp(QPoint(0, 0)); });
    QLineEdit::keyReleaseEvent(event);
}
