// Routing and update handlers of the main window's commands.
#include "framework/commandrouter.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace {

// How often the tool bar's buttons are brought up to date, in milliseconds.
constexpr int kIdleUpdateMs = 200;

} // namespace

CCommandRouter::CCommandRouter(QObject* parent) : QObject(parent)
{
    m_idleTimer.setInterval(kIdleUpdateMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &CCommandRouter::UpdateIdleWidgets);
}

QAction* CCommandRouter::Action(int id, QObject* parent)
{
    if (QAction* existing = FindAction(id))
        return existing;
    auto* action = new QAction(parent);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    // The action's owner may delete it first; dropping the entry keeps FindAction from returning a
    // dead pointer.
    connect(action, &QObject::destroyed, this, [this, id] { m_actions.erase(id); });
    m_actions[id] = action;
    return action;
}

QAction* CCommandRouter::FindAction(int id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

CCmdUI CCommandRouter::QueryState(int id) const
{
    CCmdUI ui(id);
    const std::vector<CCmdTarget*> chain = m_chain ? m_chain() : std::vector<CCmdTarget*>{};
    // The first target with an update handler settles the state, even if the handler changes
    // nothing: ui starts enabled, so the command then counts as enabled.
    for (CCmdTarget* target : chain)
        if (target && target->OnUpdateCmdUI(ui))
            return ui;
    ui.m_enabled = false;
    for (CCmdTarget* target : chain)
        if (target && target->HasCommandHandler(id))
            ui.m_enabled = true;
    return ui;
}

void CCommandRouter::UpdateCmdUI(int id)
{
    const CCmdUI ui = QueryState(id);
    // A check of -1 must not reach SetCheck, which would make a plain action checkable.
    if (ui.m_check >= 0)
        SetCheck(id, ui.m_check != 0);
    if (QAction* action = FindAction(id))
        action->setEnabled(ui.m_enabled);
}

bool CCommandRouter::OnCommand(int id)
{
    // A checkable action has already flipped its mark: put back the one the handlers set.
    if (QAction* action = FindAction(id); action && action->isCheckable())
        action->setChecked(GetCheck(id));
    // The state is asked for again here, so a posted command, or a button not refreshed since the
    // last idle pass, is dropped if it has been disabled meanwhile.
    if (!QueryState(id).m_enabled)
        return false;
    const std::vector<CCmdTarget*> chain = m_chain ? m_chain() : std::vector<CCmdTarget*>{};
    for (CCmdTarget* target : chain)
        if (target && target->OnCmdMsg(id))
            return true;
    return false;
}

void CCommandRouter::PostCommand(int id)
{
    // The router is the call's context, so a call still queued when the router is destroyed is
    // never run.
    QMetaObject::invokeMethod(this, [this, id] { OnCommand(id); }, Qt::QueuedConnection);
}

bool CCommandRouter::GetCheck(int id) const
{
    auto it = m_checks.find(id);
    return it != m_checks.end() && it->second;
}

void CCommandRouter::SetCheck(int id, bool checked)
{
    m_checks[id] = checked;
    if (QAction* action = FindAction(id)) {
        // Qt ignores setChecked on an action that is not checkable, so this comes first.
        // setChecked does not emit triggered, so no command is routed.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

void CCommandRouter::WatchMenu(QMenu* menu)
{
    QPointer<QMenu> guarded(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, guarded] {
        if (guarded)
            UpdateActionsOf(guarded);
    });
}

void CCommandRouter::WatchIdle(QWidget* widget)
{
    m_idleWidgets.push_back(widget);
    // By the time destroyed is emitted the widget part is gone, so the pointer is only compared,
    // not used.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        std::erase(m_idleWidgets, widget);
    });
    if (!m_idleTimer.isActive())
        m_idleTimer.start();
}

void CCommandRouter::UpdateIdleWidgets()
{
    for (QWidget* widget : m_idleWidgets)
        UpdateActionsOf(widget);
}

void CCommandRouter::UpdateActionsOf(QWidget* widget)
{
    for (QAction* action : widget->actions()) {
        bool ok = false;
        const int id = action->data().toInt(&ok);
        // Separators and other actions without a number are passed over, as are actions that
        // merely carry the same number as one of the router's own.
        if (ok && FindAction(id) == action)
            UpdateCmdUI(id);
    }
}
