// Dialog templates on Qt: controls placed in dialog units of the dialog's own font, as the
// system converts them, so the captions keep the room the template gave them in any font.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace halden {

// Dialog units to pixels in `dialog`'s font: a horizontal unit is a quarter of the font's
// average character width, a vertical one an eighth of its height.
QRect DialogUnitsToPixels(const QWidget& dialog, int x, int y, int w, int h);

// The forms' units: a form template gives its places in pixels of a form whose font has an
// average character of 7 px (as dialog units measure it) and lines of 14 px; in any other font
// they grow or shrink with the font, as dialog units do.
QRect FormUnitsToPixels(const QWidget& form, const QRect& units);

// `family` at the largest pixel size whose lines are at most `cellHeight` px high: a font asked
// for by the height of its character cell, ascent and descent, which faces fill differently.
QFont FontOfCellHeight(const QString& family, int cellHeight, QFont::Weight weight);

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
