// The layout check, measured with the fonts and the style of the offscreen platform.
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace halden::testing {

namespace {

// Measures a laid-out window and reports each fault as a line of text, so one run shows them all.
// LayoutProblems first compares the window with the widgets that hold it, then takes its shown
// direct children one by one and in pairs, and last looks at the space left at the bottom. The
// helpers above it supply the caption size, the widest list row, the test for an edit and the
// wording of names and sizes. Nothing is kept between calls, and the results rest on the geometry
// the widgets have at that moment.
std::string nameOf(const QWidget& widget)
{
    const QString name = widget.objectName();
    const QString text = qobject_cast<const QLabel*>(&widget)            ? qobject_cast<const QLabel*>(&widget)->text()
                         : qobject_cast<const QAbstractButton*>(&widget) ? qobject_cast<const QAbstractButton*>(&widget)->text()
                         : qobject_cast<const QGroupBox*>(&widget)       ? qobject_cast<const QGroupBox*>(&widget)->title()
                                                                         : QString();
    // A widget without an object name goes by its class, so a button named 77 reads: control 77
    // "&Add".
    std::string out = name.isEmpty() ? widget.metaObject()->className() : "control " + name.toStdString();
    if (!text.isEmpty())
        out += " \"" + text.toStdString() + "\"";
    return out;
}

std::string sizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// The room the widget's caption needs, or an invalid size for a control whose text scrolls.
QSize captionNeeds(const QWidget& widget)
{
    // "&&" is an ampersand; a single "&" marks the mnemonic and takes no room.
    constexpr int flags = Qt::TextShowMnemonic;
    const QFontMetrics metrics = widget.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // The default QSize is invalid, which tells the caller to skip the check. Rich text is
        // left out because plain metrics would measure its markup as words.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            return {};
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        // Wrapped text breaks at the label's present width, and the very tall rectangle leaves the
        // height free to grow, so too many lines show up as a height larger than the label's.
        return metrics.boundingRect(QRect(0, 0, widget.width(), 100000), flags | wrap, label->text()).size();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        if (button->text().isEmpty())
            return {};
        // The text with the style's margins and frame on each side.
        const QStyle& style = *widget.style();
        const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        const QSize text = metrics.size(flags, button->text());
        // With a margin of 6 and a frame of 2, a text of 40x13 needs 56x17; the margin counts only
        // across.
        return {text.width() + 2 * (margin + frame), text.height() + 2 * frame};
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget))
        return widget.sizeHint(); // indicator, spacing and text
    // A title of 60x13 needs 76x13, and a box without a title is skipped.
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return group->title().isEmpty() ? QSize() : metrics.size(flags, group->title()) + QSize(16, 0);
    return {};
}

// An editable combo box counts as an edit because the user types into it; one that only drops down
// does not.
bool isEdit(const QWidget& widget)
{
    const auto* combo = qobject_cast<const QComboBox*>(&widget);
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget)
           || (combo && combo->isEditable());
}

// The widest of a list's rows as the list draws them; 0 for an empty list.
int widestRow(const QAbstractItemView& view)
{
    // Only column 0 is measured, and a view without a model gives 0.
    int widest = 0;
    if (const QAbstractItemModel* model = view.model())
        for (int row = 0; row < model->rowCount(); ++row)
            widest = std::max(widest, view.sizeHintForIndex(model->index(row, 0)).width());
    return widest;
}

// Pixels an edit keeps from a button beside it, and the last control from the window's bottom.
constexpr int kEditButtonGap = 4;
constexpr int kBottomMargin = 4;

} // namespace

std::vector<std::string> LayoutProblems(const QWidget& window)
{
    std::vector<std::string> problems;
    // The window shows whole inside whatever holds it, up to its top-level window, unless that
    // scrolls it into view.
    for (const QWidget* holder = window.parentWidget(); holder && !window.isWindow(); holder = holder->parentWidget()) {
        // A holder that is the viewport of a scroll area ends the climb, as the user can scroll to
        // the rest. With both scroll bars switched off it counts as an ordinary holder that cuts
        // the window off.
        const auto* scrolling = qobject_cast<const QAbstractScrollArea*>(holder->parentWidget());
        if (scrolling && scrolling->viewport() == holder
            && (scrolling->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                || scrolling->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff))
            break;
        // The window's rectangle in the holder's coordinates. A 300x200 window at (10, 10) in a
        // 300x200 holder is reported as showing 290x190.
        const QRect there(window.mapTo(holder, QPoint(0, 0)), window.size());
        if (!holder->rect().contains(there))
            problems.push_back(nameOf(window) + " is " + sizeText(window.size()) + " but " + nameOf(*holder)
                               + " shows " + sizeText(holder->rect().intersected(there).size()) + " of it");
        if (holder->isWindow())
            break;
    }
    std::vector<const QWidget*> shown;
    // isHidden asks about the child itself, so children of a window not yet on screen still count,
    // where isVisible would drop them. Child windows are left out because they are not placed
    // inside this one.
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !child->isWindow())
            shown.push_back(child);
    const QRect inside(QPoint(0, 0), window.size());
    int lowest = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QWidget& a = *shown[i];
        // QRect::bottom() is the last row inside the rectangle, hence the 1: a control at y 10
        // with height 20 has bottom 29 and ends at 30.
        lowest = std::max(lowest, a.geometry().bottom() + 1);
        if (!inside.contains(a.geometry()))
            problems.push_back(nameOf(a) + " leaves the window");
        if (const QSize needs = captionNeeds(a); needs.isValid() && (needs.width() > a.width() || needs.height() > a.height()))
            problems.push_back(nameOf(a) + " is " + sizeText(a.size()) + " but its caption needs " + sizeText(needs));
        // A list that does not scroll sideways shows its rows whole.
        if (const auto* list = qobject_cast<const QAbstractItemView*>(&a);
            list && list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            if (const int widest = widestRow(*list); widest > list->viewport()->width())
                problems.push_back(nameOf(a) + " shows rows " + std::to_string(list->viewport()->width())
                                   + " px wide but a row needs " + std::to_string(widest));
        // Starting after i meets each pair once, so the tests below have to try both roles, a as
        // the edit or the group box and b as the same.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QWidget& b = *shown[j];
            const bool editBesideButton = (isEdit(a) && qobject_cast<const QAbstractButton*>(&b))
                                          || (isEdit(b) && qobject_cast<const QAbstractButton*>(&a));
            // The edit's neighbourhood is tested by growing a on all sides. If a covers x 0 to 99,
            // a button beside it starting at 103 is reported and one at 104 passes. Pairs that
            // already intersect are left to the overlap test.
            if (editBesideButton && !a.geometry().intersects(b.geometry())
                && a.geometry().adjusted(-kEditButtonGap, -kEditButtonGap, kEditButtonGap, kEditButtonGap)
                       .intersects(b.geometry()))
                problems.push_back(nameOf(a) + " touches " + nameOf(b));
            if (!a.geometry().intersects(b.geometry()))
                continue;
            // The group box must contain the other control entirely; one that crosses its border
            // is an overlap.
            const bool framed = (qobject_cast<const QGroupBox*>(&a) && a.geometry().contains(b.geometry()))
                                || (qobject_cast<const QGroupBox*>(&b) && b.geometry().contains(a.geometry()));
            if (!framed)
                problems.push_back(nameOf(a) + " overlaps " + nameOf(b));
        }
    }
    // In a window 200 high, a control ending at 196 passes and one ending at 198 is reported as 2
    // px above the bottom. The number turns negative when the control runs past the bottom.
    if (!shown.empty() && lowest > window.height() - kBottomMargin)
        problems.push_back("the last control ends " + std::to_string(window.height() - lowest)
                           + " px above the window's bottom");
    return problems;
}

} // namespace halden::testing
