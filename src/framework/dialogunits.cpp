// Dialog units in the dialog's font.
#include "framework/dialogunits.h"

#include <QFontMetrics>
#include <QLabel>

namespace halden {

namespace {

// The font's average character width and its line height, in pixels.
QSize baseUnits(const QWidget& dialog)
{
    const QFontMetrics metrics = dialog.fontMetrics();
    return {(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2,
            metrics.height()};
}

// `units` in pixels, where `per` units make one average character across and one line down.
QRect scaled(const QWidget& dialog, const QRect& units, QSize per)
{
    const QSize base = baseUnits(dialog);
    const auto px = [&](int u) { return u * base.width() / per.width(); };
    const auto py = [&](int u) { return u * base.height() / per.height(); };
    return QRect(px(units.x()), py(units.y()), px(units.width()), py(units.height()));
}

} // namespace

QRect DialogUnitsToPixels(const QWidget& dialog, int x, int y, int w, int h)
{
    return scaled(dialog, QRect(x, y, w, h), QSize(4, 8));
}

QRect FormUnitsToPixels(const QWidget& form, const QRect& units)
{
    return scaled(form, units, QSize(7, 14));
}

QFont FontOfCellHeight(const QString& family, int cellHeight, QFont::Weight weight)
{
    QFont font(family);
    font.setWeight(weight);
    for (int size = cellHeight; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= cellHeight)
            break;
    }
    return font;
}

QLabel* PlaceLabel(QWidget* parent, int id, const char* text, int x, int y, int w, int h, QWidget* buddy)
{
    auto* widget = PlaceControl(new QLabel(QString::fromLatin1(text), parent), id, x, y, w, h);
    if (buddy)
        widget->setBuddy(buddy);
    return widget;
}

} // namespace halden
