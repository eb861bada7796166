// Dialog templates on Qt: controls placed in dialog units of the dialog's own font, as the
// system converts them, so the captions keep the room the template gave them in any font.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace halden {

// Dialog units to pixels in `dialog`'s font: a horizontal unit is a quarter of the font's
// average character width, a vertical one an eighth of its height.
QRect DialogUnitsToPixels(const QWidget& dialog, int x, int y, int w, int h);

// Gives `widget` its control id as object name (none for 0) and its place in its parent.
template <class Widget>
Widget* PlaceControl(Widget* widget, int id, int x, int y, int w, int h)
{
    if (id != 0)
        widget->setObjectName(QString::number(id));
    widget->setGeometry(DialogUnitsToPixels(*widget->parentWidget(), x, y, w, h));
    return widget;
}

// A static text at its place, the label of `buddy` when one is given.
QLabel* PlaceLabel(QWidget* parent, int id, const char* text, int x, int y, int w, int h, QWidget* buddy = nullptr);

} // namespace halden
