// Dialog units in the dialog's font.
#include "framework/dialogunits.h"

#include <QFontMetrics>
#include <QLabel>

namespace halden {

QRect DialogUnitsToPixels(const QWidget& dialog, int x, int y, int w, int h)
{
    const QFontMetrics metrics = dialog.fontMetrics();
    const int baseX = (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    const int baseY = metrics.height();
    const auto px = [baseX](int units) { return units * baseX / 4; };
    const auto py = [baseY](int units) { return units * baseY / 8; };
    return QRect(px(x), py(y), px(w), py(h));
}

QLabel* PlaceLabel(QWidget* parent, int id, const char* text, int x, int y, int w, int h, QWidget* buddy)
{
    auto* widget = PlaceControl(new QLabel(QString::fromLatin1(text), parent), id, x, y, w, h);
    if (buddy)
        widget->setBuddy(buddy);
    return widget;
}

} // namespace halden
