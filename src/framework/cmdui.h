// CCmdUI: what an update handler says about one command (enabled, checked) before a menu opens,
// on the tool bar's idle pass and before the command itself is carried out. Plain C++, so the
// document's handlers can take one as well as the window classes'.
#pragma once

class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool on = true) { m_enabled = on; }
    // 0 unchecked, 1 checked.
    void SetCheck(int check = 1) { m_check = check; }

    const int m_nID;
    bool m_enabled = true;
    // -1 while no handler has set it: the command's check mark is left as it is.
    int m_check = -1;
};
