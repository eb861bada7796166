// CVarEdit: a one-line edit whose right click (or Alt+V) opens the menu of the installer
// engine's variables; the chosen name replaces the selection, or goes in at the caret.
#pragma once

#include <QLineEdit>

class QMenu;

class CVarEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CVarEdit(QWidget* parent = nullptr);

    // Opens the variable menu at `clientPoint`, left-aligned; the menu's commands come back here.
    void OnRightButtonUp(const QPoint& clientPoint);
    // The menu (its first level is the variables), shown or not.
    QMenu* Menu() const { return m_menu; }

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QMenu* m_menu;
};
