// CCmdTarget: anything a command can be routed to (active view, document, frame, application),
// with a message map: a static table from command id to handler and update handler, named as
// the handlers of the window classes are (OnBuild, OnUpdateBuild).
#pragma once

#include "framework/cmdui.h"

#include <span>

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Carries out command `id`: true when this target has a handler for it.
    virtual bool OnCmdMsg(int id) { (void)id; return false; }
    // True when this target has a handler for `id` (nothing is run).
    virtual bool HasCommandHandler(int id) const { (void)id; return false; }
    // Runs this target's update handler for `ui`'s command: true when it has one.
    virtual bool OnUpdateCmdUI(CCmdUI& ui) { (void)ui; return false; }
};

// One row of a message map. Either handler may be null: a row with only an update handler
// says what the command's state is while another target carries it out.
template <class T>
struct MessageMapEntry {
    int id;
    void (T::*onCommand)();
    void (T::*onUpdate)(CCmdUI&);
};

// The three overrides of CCmdTarget over a message map.
template <class T>
bool DispatchCommand(T& target, std::span<const MessageMapEntry<T>> map, int id)
{
    for (const auto& row : map) {
        if (row.id == id && row.onCommand) {
            (target.*row.onCommand)();
            return true;
        }
    }
    return false;
}

template <class T>
bool MapHasCommand(std::span<const MessageMapEntry<T>> map, int id)
{
    for (const auto& row : map)
        if (row.id == id && row.onCommand)
            return true;
    return false;
}

template <class T>
bool DispatchUpdate(T& target, std::span<const MessageMapEntry<T>> map, CCmdUI& ui)
{
    for (const auto& row : map) {
        if (row.id == ui.m_nID && row.onUpdate) {
            (target.*row.onUpdate)(ui);
            return true;
        }
    }
    return false;
}
