// CCommandRouter: the commands of the main window. One QAction per command id, shared by menus
// and the tool bar; a command goes to the first target of the chain (active view, document,
// frame, application) that handles it, once the update handlers have said it is enabled.
#pragma once

#include "framework/cmdtarget.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

class CCommandRouter : public QObject {
    Q_OBJECT
public:
    // The targets in routing order; null entries are skipped (no active view yet).
    using Chain = std::function<std::vector<CCmdTarget*>()>;

    explicit CCommandRouter(QObject* parent = nullptr);

    void SetChain(Chain chain) { m_chain = std::move(chain); }

    // The action of `id`, made on first use with `parent` as its owner; triggering it routes
    // the command.
    QAction* Action(int id, QObject* parent);
    // The action of `id`, or null when none was made.
    QAction* FindAction(int id) const;

    // The command's state: the first update handler of the chain decides; without one, the
    // command is enabled when some target has a handler and disabled when none has.
    CCmdUI QueryState(int id) const;
    // QueryState applied to the action of `id` (enabled, check mark).
    void UpdateCmdUI(int id);
    // Routes `id` now. False when the command was dropped: disabled, or no target handles it.
    bool OnCommand(int id);
    // Routes `id` once control is back in the event loop.
    void PostCommand(int id);

    // The check mark of a command, as last set by a handler or an update handler. A checkable
    // action keeps it when triggered: the handler decides.
    bool GetCheck(int id) const;
    void SetCheck(int id, bool checked);

    // The menu's actions are brought up to date whenever it opens.
    void WatchMenu(QMenu* menu);
    // The widget's actions (a tool bar) are brought up to date on a short timer.
    void WatchIdle(QWidget* widget);
    // One idle pass now (tests, and after a command has run).
    void UpdateIdleWidgets();

private:
    void UpdateActionsOf(QWidget* widget);

    Chain m_chain;
    std::map<int, QAction*> m_actions;
    std::map<int, bool> m_checks;
    std::vector<QWidget*> m_idleWidgets;
    QTimer m_idleTimer;
};
