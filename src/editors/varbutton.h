// CVarButton: the "System &Variable" button. A click opens the variable menu of the edit that
// had the focus just before the button took it; after anything else it opens nothing.
#pragma once

#include <QPointer>
#include <QPushButton>

class CVarEdit;

class CVarButton : public QPushButton {
    Q_OBJECT
public:
    explicit CVarButton(const QString& caption, QWidget* parent = nullptr);

    // The variable edit that last gave the focus to the button; null after any other control.
    CVarEdit* LastEdit() const { return m_lastEdit; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<CVarEdit> m_lastEdit;
};
