// Dialog colours for the whole application.
#include "framework/dialogcolours.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace halden {

void ApplyDialogColours()
{
    qApp->setStyleSheet(QStringLiteral("QDialog { background-color: rgb(192, 192, 192); color: black; }"));
    // The style's own disabled text is a light grey that vanishes on the grey face; a dark
    // grey stays readable there and on a disabled field, and still apart from enabled black.
    QPalette colours = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Disabled, role, QColor(72, 72, 72));
    QApplication::setPalette(colours);
}

} // namespace halden
