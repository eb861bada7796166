// Disabled text can be read: every control of every editor's form and of the Build Install
// dialog, disabled, draws its text in a colour that stands out from the ground it is drawn on
// by a contrast ratio of at least 4.5 (relative luminance as the accessibility guidelines
// define it). A dialog's ground is the grey of the forms, its text black.
#include "appfixture.h"

#include "builder/dialogs/buildinstalldialog.h"
#include "editors/editortable.h"
#include "editors/inputview.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using halden::testing::AppFixture;

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers most of `image`: the ground the text stands on.
QColor groundOf(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > most->second)
            most = it;
    return QColor::fromRgb(most->first);
}

// Disables `control` on `surface` and checks its text colour against what is painted there.
void expectLegibleWhenDisabled(QWidget& surface, QWidget& control, const std::string& where)
{
    control.setEnabled(false);
    control.setVisible(true);
    // Text of a field is drawn by its editing part: an editable combo box's edit, a list's or
    // a multi-line edit's viewport.
    QWidget* text = &control;
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
        text = combo->lineEdit();
    else if (auto* area = qobject_cast<QAbstractScrollArea*>(&control))
        text = area->viewport();
    const QColor colour = text->palette().color(QPalette::Disabled, text->foregroundRole());
    const QRect place(text->mapTo(&surface, QPoint(0, 0)), text->size());
    const QColor ground = groundOf(surface.grab(place).toImage());
    EXPECT_GE(contrastRatio(colour, ground), 4.5)
        << where << ": " << colour.name().toStdString() << " on " << ground.name().toStdString();
}

struct DisabledText : AppFixture {};

TEST_F(DisabledText, EveryControlOfEveryFormAndOfBuildInstallStaysLegible)
{
    ASSERT_TRUE(Start({}));
    for (const halden::EditorRow& row : halden::EditorTable()) {
        CInputView* editor = CreateEditorFor(row.type, &Frame());
        editor->resize(editor->widget()->size());
        editor->show();
        QWidget& form = *editor->widget();
        const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i)
            expectLegibleWhenDisabled(form, *controls[i],
                                      std::string(CommandTypeNames[RowIndexOf(row.type)]) + " control " + std::to_string(i) + " ("
                                          + controls[i]->metaObject()->className() + ")");
        delete editor;
    }

    CBuildInstallDialog dialog(&Frame(), {});
    dialog.show();
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(controls.empty());
    for (QWidget* control : controls)
        expectLegibleWhenDisabled(dialog, *control,
                                  "Build Install " + control->objectName().toStdString() + " ("
                                      + control->metaObject()->className() + ")");
}

TEST_F(DisabledText, EveryDialogIsGreyWithBlackTextAndDarkGreyDisabledText)
{
    ASSERT_TRUE(Start({}));
    CBuildInstallDialog buildInstall(&Frame(), {});
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Halden"), QStringLiteral("Text"), QMessageBox::Ok, &Frame());
    QDialog plain(&Frame());
    auto* label = new QLabel(QStringLiteral("Text"), &plain);
    for (QDialog* dialog : {static_cast<QDialog*>(&buildInstall), static_cast<QDialog*>(&box), &plain}) {
        dialog->show();
        const std::string name = dialog->metaObject()->className();
        EXPECT_EQ(groundOf(dialog->grab().toImage()), QColor(192, 192, 192)) << name;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            EXPECT_EQ(dialog->palette().color(group, QPalette::WindowText), QColor(Qt::black)) << name;
    }
    // A label of a dialog keeps the dark grey of disabled text and black of enabled text.
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(72, 72, 72));
}

} // namespace
