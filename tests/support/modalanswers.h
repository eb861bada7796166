// Answers the modal dialogs that the code under test opens and runs in their own event loops:
// while it lives, each dialog that is modal when the loop turns gets the next action; an action
// that leaves its dialog open is followed by the next one on the same dialog. A dialog that
// comes when no action is left, and actions left when it ends, fail the test.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

class ModalAnswers {
public:
    using Action = std::function<void(QDialog& dialog)>;

    explicit ModalAnswers(std::deque<Action> actions) : m_actions(std::move(actions))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || m_running)
                return;
            if (m_actions.empty()) {
                // A dialog nobody expected would wait for ever: it fails the test and goes.
                ADD_FAILURE() << "unexpected dialog \"" << dialog->windowTitle().toStdString() << "\"";
                dialog->reject();
                return;
            }
            Action action = std::move(m_actions.front());
            m_actions.pop_front();
            m_running = true;
            action(*dialog);
            m_running = false;
        });
        m_timer.start(5);
    }
    ~ModalAnswers() { EXPECT_TRUE(m_actions.empty()) << m_actions.size() << " dialog(s) expected did not come"; }
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    // A dialog closed by Cancel (the welcome box's Skip).
    static void Reject(QDialog& dialog) { dialog.reject(); }

private:
    std::deque<Action> m_actions;
    QTimer m_timer;
    bool m_running = false;
};
