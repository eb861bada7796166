// Command routing: the chain's order, update handlers before handlers, a disabled command
// dropped, a command nobody handles disabled, and check marks that only handlers change.
#include "framework/commandrouter.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A target that handles some ids, has update handlers for others, and records what ran.
class FakeTarget : public CCmdTarget {
public:
    FakeTarget(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    std::vector<int> handles;
    std::map<int, bool> updates; // id -> enabled

    bool OnCmdMsg(int id) override
    {
        if (!HasCommandHandler(id))
            return false;
        m_log.push_back(m_name + ":" + std::to_string(id));
        return true;
    }
    bool HasCommandHandler(int id) const override { return std::find(handles.begin(), handles.end(), id) != handles.end(); }
    bool OnUpdateCmdUI(CCmdUI& ui) override
    {
        auto it = updates.find(ui.m_nID);
        if (it == updates.end())
            return false;
        ui.Enable(it->second);
        return true;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

struct RouterFixture : ::testing::Test {
    std::vector<std::string> log;
    FakeTarget view{"view", log}, document{"document", log}, frame{"frame", log}, app{"app", log};
    CCmdTarget* activeView = &view;
    CCommandRouter router;

    RouterFixture()
    {
        router.SetChain([this] { return std::vector<CCmdTarget*>{activeView, &document, &frame, &app}; });
    }
};

TEST_F(RouterFixture, FirstTargetInChainOrderRunsTheCommand)
{
    view.handles = {1};
    document.handles = {1, 2};
    frame.handles = {2, 3};
    app.handles = {3, 4};
    for (int id : {1, 2, 3, 4})
        EXPECT_TRUE(router.OnCommand(id));
    EXPECT_EQ(log, (std::vector<std::string>{"view:1", "document:2", "frame:3", "app:4"}));

    // Without an active view the document still gets its commands.
    log.clear();
    activeView = nullptr;
    EXPECT_TRUE(router.OnCommand(1));
    EXPECT_TRUE(router.OnCommand(2));
    EXPECT_EQ(log, (std::vector<std::string>{"document:1", "document:2"}));
}

TEST_F(RouterFixture, DisabledCommandIsDroppedAndUnhandledCommandIsDisabled)
{
    frame.handles = {10, 11};
    // The document says what 10 may do although the frame carries it out.
    document.updates = {{10, false}, {11, true}};
    EXPECT_FALSE(router.OnCommand(10));
    EXPECT_TRUE(router.OnCommand(11));
    EXPECT_EQ(log, (std::vector<std::string>{"frame:11"}));

    EXPECT_FALSE(router.QueryState(12).m_enabled);
    EXPECT_TRUE(router.QueryState(11).m_enabled);

    // The action follows when its menu opens.
    QMenu menu;
    QAction* action = router.Action(10, &menu);
    menu.addAction(action);
    router.WatchMenu(&menu);
    action->setEnabled(true);
    emit menu.aboutToShow();
    EXPECT_FALSE(action->isEnabled());
    document.updates[10] = true;
    emit menu.aboutToShow();
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(log.back(), "frame:10");
}

TEST_F(RouterFixture, TriggeringACheckableActionLeavesTheMarkToTheHandler)
{
    QObject owner;
    frame.handles = {20};
    QAction* action = router.Action(20, &owner);
    EXPECT_EQ(router.Action(20, &owner), action);
    router.SetCheck(20, true);
    action->trigger();
    EXPECT_EQ(log, (std::vector<std::string>{"frame:20"}));
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(router.GetCheck(20));
}

} // namespace
