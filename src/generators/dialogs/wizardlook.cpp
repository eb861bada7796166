// The Conjuror's title font and picture.
#include "generators/dialogs/wizardlook.h"

#include "framework/formview.h"
#include "forms/generatorforms.h"
#include "strings/stringtable.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace halden {

namespace {

// A night sky over a hill with a star that trails sparks: drawn here at the control's size.
QPixmap wizardPicture(QSize size)
{
    // A new pixmap has undefined contents; the gradient below covers every pixel of it.
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(16, 24, 96));
    sky.setColorAt(1, QColor(96, 64, 160));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 96, 48));
    // The ellipse is twice the picture's width and runs from 0.8 to 1.4 of its height, so the
    // edges cut it down to a broad crest along the bottom.
    painter.drawEllipse(QRectF(-size.width() * 0.5, size.height() * 0.8, size.width() * 2.0, size.height() * 0.6));
    const QPointF centre(size.width() * 0.55, size.height() * 0.3);
    const double outer = size.width() * 0.22, inner = outer * 0.4;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, start straight up, since y grows downwards. Even ones lie
        // on the outer radius and odd ones on the inner: at width 100 the radii are 22 and 8.8.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    painter.setBrush(QColor(255, 224, 96));
    painter.drawPath(star);
    // Each spark lies further left and lower than the last and is smaller, its radius going from
    // 2.6 down to 1.0. At 100 by 200 the star's centre is (55, 60) and the fifth spark is at (20,
    // 140).
    for (int i = 1; i <= 5; ++i)
        painter.drawEllipse(QPointF(centre.x() - i * size.width() * 0.07, centre.y() + i * size.height() * 0.08),
                            3.0 - i * 0.4, 3.0 - i * 0.4);
    return picture;
}

} // namespace

QFont WizardTitleFont(std::string_view languageCode)
{
    QFont font;
    if (languageCode == "JPN") {
        font.setFamily(QStringLiteral("Terminal"));
        font.setPixelSize(20);
    } else {
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(24);
    }
    font.setWeight(QFont::DemiBold);
    return font;
}

void ApplyWizardLook(const CFormView& form)
{
    if (QWidget* title = form.GetDlgItem(IDC_WIZARD_TITLE))
        title->setFont(WizardTitleFont(LoadString(IDS_LANGUAGE)));
    // The cast gives null when the control is absent or is no label, and the picture is then left
    // out.
    if (auto* picture = qobject_cast<QLabel*>(form.GetDlgItem(IDC_WIZARD_PICTURE))) {
        // The picture is drawn once, at the size the control has now; a later resize does not
        // redraw it, so the form must be laid out before this call.
        picture->setPixmap(wizardPicture(picture->size()));
        picture->setEnabled(false);
    }
}

} // namespace halden
