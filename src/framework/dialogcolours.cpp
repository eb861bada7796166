// Dialog colours for the whole application.
#include "framework/dialogcolours.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QPalette>

namespace halden {

namespace {

// Gives each dialog its colours as it is first polished, before it is shown or measured. A
// sheet of the dialog's own, not one of the application: a sheet of the application puts every
// widget the program makes through the sheet's style, which makes each one cost more to make
// and to move between parents, and the main window and its panes are most of them.
class DialogColours : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        static const QString sheet = QStringLiteral("QDialog { background-color: %1; color: black; }").arg(kDialogGrey.name());
        if (event->type() == QEvent::Polish)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->styleSheet().isEmpty())
                dialog->setStyleSheet(sheet);
        return false;
    }
};

} // namespace

void ApplyDialogColours()
{
    qApp->installEventFilter(new DialogColours(qApp));
    // The style's own disabled text is a light grey that vanishes on the grey face; a dark
    // grey stays readable there and on a disabled field, and still apart from enabled black.
    QPalette colours = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(72, 72, 72));
    QApplication::setPalette(colours);
}

} // namespace halden
