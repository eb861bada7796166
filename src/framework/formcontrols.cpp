// The controls of a form template: made in tab order, found by id, their texts.
#include "framework/formcontrols.h"

#include "framework/qtext.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using halden::ControlKind;
using halden::ControlTemplate;

// The templates are copied into m_layout because RadioGroup walks them again long after the
// caller's span may be gone. A factory may replace any widget, but for a Label it must return a
// QLabel and for a Radio a QRadioButton, since both are cast without a check below.
CFormControls::CFormControls(std::span<const ControlTemplate> controls, QWidget* page, ControlFactory factory,
                             std::function<void(int)> onCommand)
    : m_layout(controls.begin(), controls.end())
{
    // Null means that the next radio button starts a new group.
    QButtonGroup* radios = nullptr;
    QLabel* pendingBuddy = nullptr;
    for (const ControlTemplate& control : m_layout) {
        QWidget* widget = factory ? factory(control, page) : nullptr;
        if (!widget)
            widget = CreateControl(control, page);
        // The template's numbers are used directly as page coordinates, without scaling.
        widget->setGeometry(control.x, control.y, control.w, control.h);
        widget->setEnabled(!(control.flags & halden::CF_DISABLED));
        // Set explicitly even for shown controls, because Qt does not show a child by itself when
        // it is added to a page that is already visible.
        widget->setVisible(!(control.flags & halden::CF_HIDDEN));
        if (control.id != halden::IDC_STATIC)
            widget->setObjectName(QString::number(control.id));
        if (control.kind == ControlKind::Label) {
            auto* label = static_cast<QLabel*>(widget);
            // A later label replaces a waiting one, and one without '&' cancels it. A group box
            // neither takes nor cancels it, so a label, a group box and an edit in that order
            // still pair the label with the edit.
            pendingBuddy = label->text().contains(QLatin1Char('&')) ? label : nullptr;
        } else if (control.kind != ControlKind::GroupBox) {
            if (pendingBuddy)
                pendingBuddy->setBuddy(widget);
            pendingBuddy = nullptr;
        }
        if (control.kind == ControlKind::Radio) {
            // Without button groups, Qt would treat all radio buttons on the page as one exclusive
            // set. Any other control between two radios also ends the group, even where the next
            // radio lacks CF_GROUP.
            if (!radios || (control.flags & halden::CF_GROUP))
                radios = new QButtonGroup(page);
            radios->addButton(static_cast<QRadioButton*>(widget));
        } else {
            radios = nullptr;
        }
        // Covers push buttons, check boxes and radio buttons alike. The clicked signal is not sent
        // by setChecked, so setting a state from code does not reach onCommand. The id and the
        // callback are captured by value because the connection outlives this constructor, and it
        // ends with the page.
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && onCommand) {
            const int id = control.id;
            QObject::connect(button, &QAbstractButton::clicked, page, [onCommand, id] { onCommand(id); });
        }
        // Static controls share one id and so cannot be looked up. If another id occurs twice, the
        // later control replaces the earlier one here.
        if (control.id != halden::IDC_STATIC)
            m_controls[control.id] = widget;
    }
}

QWidget* CFormControls::CreateControl(const ControlTemplate& control, QWidget* page)
{
    const QString caption = halden::toQString(control.caption ? control.caption : "");
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, page);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(caption, page);
    case ControlKind::Edit:
    case ControlKind::VarEdit:
        return new QLineEdit(caption, page);
    case ControlKind::MultiEdit: {
        auto* edit = new QPlainTextEdit(caption, page);
        // Tab leaves the field instead of typing a tab character.
        edit->setTabChangesFocus(true);
        return edit;
    }
    case ControlKind::Button:
    case ControlKind::VarButton: {
        auto* button = new QPushButton(caption, page);
        // A focused button takes Enter itself, as in any dialog.
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::Check:
        return new QCheckBox(caption, page);
    case ControlKind::Radio:
        return new QRadioButton(caption, page);
    case ControlKind::DropList:
    case ControlKind::DropDown: {
        auto* combo = new QComboBox(page);
        if (control.kind == ControlKind::DropDown) {
            combo->setEditable(true);
            // Enter in the edit field would otherwise add the typed text to the list.
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
        return combo;
    }
    case ControlKind::List:
        return new QListWidget(page);
    }
    // Reached for a kind that no case handles, so the constructor always has a widget to place.
    return new QWidget(page);
}

QWidget* CFormControls::GetDlgItem(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

std::string CFormControls::GetDlgItemText(int id) const
{
    // An unknown id gives null, which each cast below passes on as null, so the result is an empty
    // string. The same holds for controls without a text, such as lists.
    QWidget* control = GetDlgItem(id);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return halden::toBytes(button->text());
    if (auto* label = qobject_cast<QLabel*>(control))
        return halden::toBytes(label->text());
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return halden::toBytes(edit->text());
    if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        return halden::toMultiLineBytes(multi->toPlainText());
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return halden::toBytes(combo->currentText());
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return halden::toBytes(group->title());
    return {};
}

// Does nothing for an unknown id, a list or a combo box that is not editable, although
// GetDlgItemText can read the latter's current text.
void CFormControls::SetDlgItemText(int id, const std::string& text)
{
    QWidget* control = GetDlgItem(id);
    const QString value = halden::toQString(text);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(value);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        multi->setPlainText(halden::toMultiLineQString(text));
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(value);
}

// Follows the same boundaries as the groups made in the constructor, but from the templates. Take
// radios 10 (CF_GROUP), 11 and 12 (CF_GROUP): starting at 10 gives 10 and 11, since the flag on 12
// ends the walk. The flag on the first button is not tested, as it only marks the start. An id
// that is missing or not a radio button gives an empty list.
std::vector<int> CFormControls::RadioGroup(int firstId) const
{
    std::vector<int> ids;
    bool inGroup = false;
    for (const ControlTemplate& control : m_layout) {
        if (!inGroup) {
            inGroup = control.id == firstId && control.kind == ControlKind::Radio;
        } else if (control.kind != ControlKind::Radio || (control.flags & halden::CF_GROUP)) {
            break;
        }
        if (inGroup)
            ids.push_back(control.id);
    }
    return ids;
}
