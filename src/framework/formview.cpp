// The form view: controls from the template table, lookup by id, data exchange, Enter and Tab.
#include "framework/formview.h"

#include "framework/dataexchange.h"
#include "framework/dialogcolours.h"
#include "framework/dialogunits.h"
#include "framework/qtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using halden::ControlKind;
using halden::ControlTemplate;

// The page of a form: Enter applies, Tab and Shift+Tab cycle through the form's own controls.
class FormPageWidget : public QWidget {
public:
    FormPageWidget(CFormView* view, QWidget* parent) : QWidget(parent), m_view(view) {}

    // The control that last had the focus takes it again, else the form's first tab stop.
    void FocusControl()
    {
        QWidget* last = focusWidget();
        if (last && last->isEnabled() && last->isVisibleTo(this))
            last->setFocus(Qt::OtherFocusReason);
        else
            focusNextPrevChild(true);
    }

protected:
    bool event(QEvent* event) override
    {
        // While the focus is inside the form, its mnemonics act before the window's menu bar,
        // whose keys may be the same letters ("&Bold" here, "&Build" there). The key is claimed
        // here and acted on when its press arrives, which nothing else then sees.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!MnemonicControls(*key).empty()) {
                key->accept();
                m_claimedKey = key->keyCombination();
                qApp->installEventFilter(this);
                return true;
            }
        }
        return QWidget::event(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QWidget::eventFilter(watched, event);
        qApp->removeEventFilter(this);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() != m_claimedKey)
            return false;
        ActOnMnemonic(*key);
        return true;
    }

    // Dialogs and forms: light grey. The page paints its ground itself: a palette of its own
    // would pass to its controls, and a disabled button would draw its face from that grey.
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), halden::kDialogGrey); }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Edits and check boxes pass Enter on; a focused push button and a multi-line edit
        // take it themselves, so it reaches here only when it means "apply".
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            m_view->OnControlCommand(halden::IDOK);
            return;
        }
        QWidget::keyPressEvent(event);
    }

    bool focusNextPrevChild(bool next) override
    {
        std::vector<QWidget*> stops;
        for (QWidget* child : Controls())
            if (IsTabStop(child, this))
                stops.push_back(child);
        if (stops.empty())
            return false;
        QWidget* focus = focusWidget();
        std::size_t at = stops.size();
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (focus && (stops[i] == focus || stops[i]->isAncestorOf(focus)))
                at = i;
        std::size_t target;
        if (at == stops.size())
            target = next ? 0 : stops.size() - 1;
        else
            target = next ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
        Focus(stops[target], next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    // The form's controls in tab order.
    QList<QWidget*> Controls() const { return findChildren<QWidget*>(Qt::FindDirectChildrenOnly); }

    static bool IsTabStop(const QWidget* control, const QWidget* page)
    {
        return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(page);
    }

    // The shown, enabled labels, group boxes and buttons whose caption has the mnemonic of `key`.
    std::vector<QWidget*> MnemonicControls(const QKeyEvent& key) const
    {
        std::vector<QWidget*> found;
        if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
            return found;
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
        for (QWidget* control : Controls()) {
            const bool captioned = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)
                                   || qobject_cast<QGroupBox*>(control);
            if (captioned && control->isEnabled() && control->isVisibleTo(this)
                && QKeySequence::mnemonic(CFormView::ControlText(control)) == pressed)
                found.push_back(control);
        }
        return found;
    }

    // As in any dialog: a button's mnemonic clicks it, a static text's moves to the next tab
    // stop after it; a letter that several controls share only moves among them.
    void ActOnMnemonic(const QKeyEvent& key)
    {
        const std::vector<QWidget*> found = MnemonicControls(key);
        if (found.empty())
            return;
        const QList<QWidget*> controls = Controls();
        const qsizetype focus = controls.indexOf(focusWidget());
        QWidget* control = found.front();
        for (QWidget* candidate : found)
            if (controls.indexOf(candidate) > focus) {
                control = candidate;
                break;
            }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->focusPolicy() != Qt::NoFocus)
                Focus(button, Qt::ShortcutFocusReason);
            if (found.size() == 1)
                button->click();
            return;
        }
        const qsizetype at = controls.indexOf(control);
        for (qsizetype step = 1; step < controls.size(); ++step)
            if (QWidget* next = controls[(at + step) % controls.size()]; IsTabStop(next, this)) {
                Focus(next, Qt::ShortcutFocusReason);
                return;
            }
    }

    void Focus(QWidget* control, Qt::FocusReason reason)
    {
        control->setFocus(reason);
        m_view->ensureWidgetVisible(control);
    }

    CFormView* m_view;
    QKeyCombination m_claimedKey;
};

CFormView::CFormView(int templateId, ControlFactory factory, QWidget* parent)
    : CFormView(templateId, halden::FindFormTemplate(templateId), factory, parent)
{
}

CFormView::CFormView(const halden::FormTemplate& form, ControlFactory factory, QWidget* parent)
    : CFormView(form.id, &form, factory, parent)
{
}

CFormView::CFormView(int templateId, const halden::FormTemplate* form, ControlFactory factory, QWidget* parent)
    : QScrollArea(parent), m_templateId(templateId), m_page(new FormPageWidget(this, this))
{
    if (form) {
        m_page->setFixedSize(halden::FormUnitsToPixels(*m_page, QRect(0, 0, form->width, form->height)).size());
        m_layout.assign(form->controls.begin(), form->controls.end());
    }
    QButtonGroup* radios = nullptr;
    // A static text shows its '&' as a mnemonic only as some control's label: each one is the
    // label of the next control that is neither a static text nor a group box.
    std::vector<QLabel*> pendingBuddies;
    for (const ControlTemplate& control : m_layout) {
        QWidget* widget = factory ? factory(control, m_page) : nullptr;
        if (!widget)
            widget = CreateControl(control, m_page);
        widget->setGeometry(halden::FormUnitsToPixels(*m_page, QRect(control.x, control.y, control.w, control.h)));
        widget->setEnabled(!(control.flags & halden::CF_DISABLED));
        widget->setVisible(!(control.flags & halden::CF_HIDDEN));
        if (control.kind == ControlKind::Label) {
            auto* label = static_cast<QLabel*>(widget);
            if (label->text().contains(QLatin1Char('&')))
                pendingBuddies.push_back(label);
        } else if (control.kind != ControlKind::GroupBox) {
            for (QLabel* label : pendingBuddies)
                label->setBuddy(widget);
            pendingBuddies.clear();
        }
        if (control.kind == ControlKind::Radio) {
            if (!radios || (control.flags & halden::CF_GROUP))
                radios = new QButtonGroup(m_page);
            radios->addButton(static_cast<QRadioButton*>(widget));
        } else {
            radios = nullptr;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int id = control.id;
            connect(button, &QAbstractButton::clicked, this, [this, id] { OnControlCommand(id); });
        }
        if (control.id != halden::IDC_STATIC)
            m_controls[control.id] = widget;
    }
    setWidget(m_page);
    setWidgetResizable(false);
}

QWidget* CFormView::CreateControl(const ControlTemplate& control, QWidget* page)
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
            combo->setInsertPolicy(QComboBox::NoInsert);
        }
        return combo;
    }
    case ControlKind::List:
        return new QListWidget(page);
    }
    return new QWidget(page);
}

QWidget* CFormView::GetDlgItem(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

QString CFormView::ControlText(const QWidget* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(control)) {
        QString text = multi->toPlainText();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return text;
    }
    // A list without a selection shows, and gives, the value put in its place (DDX_CBString).
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentIndex() < 0 && !combo->isEditable() ? combo->placeholderText() : combo->currentText();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

void CFormView::SetControlText(QWidget* control, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        multi->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
}

std::string CFormView::GetDlgItemText(int id) const
{
    return halden::toBytes(ControlText(GetDlgItem(id)));
}

void CFormView::SetDlgItemText(int id, const std::string& text)
{
    SetControlText(GetDlgItem(id), halden::toQString(text));
}

std::vector<int> CFormView::RadioGroup(int firstId) const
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

void CFormView::EnableDlgItem(int id, bool enable)
{
    if (QWidget* control = GetDlgItem(id))
        control->setEnabled(enable);
}

void CFormView::ShowDlgItem(int id, bool show)
{
    if (QWidget* control = GetDlgItem(id))
        control->setVisible(show);
}

void CFormView::CheckRadioButton(int firstId, int checkId)
{
    for (int id : RadioGroup(firstId)) {
        auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(id));
        if (!radio)
            continue;
        // An exclusive group refuses to uncheck its checked button by itself.
        QButtonGroup* buttons = radio->group();
        if (buttons)
            buttons->setExclusive(false);
        radio->setChecked(id == checkId);
        if (buttons)
            buttons->setExclusive(true);
    }
}

int CFormView::GetCheckedRadioButton(int firstId) const
{
    for (int id : RadioGroup(firstId))
        if (auto* radio = qobject_cast<QRadioButton*>(GetDlgItem(id)); radio && radio->isChecked())
            return id;
    return 0;
}

void CFormView::CheckDlgButton(int id, bool check)
{
    if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
        button->setChecked(check);
}

bool CFormView::IsDlgButtonChecked(int id) const
{
    auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
    return button && button->isChecked();
}

void CFormView::SetComboItems(int id, std::span<const std::string_view> items)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(id));
    if (!combo)
        return;
    combo->clear();
    for (std::string_view item : items)
        combo->addItem(halden::toQString(item));
}

void CFormView::OnEditChange(int id, std::function<void()> handler)
{
    QWidget* control = GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, [handler] { handler(); });
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        connect(multi, &QPlainTextEdit::textChanged, this, [handler] { handler(); });
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::editTextChanged, this, [handler] { handler(); });
}

bool CFormView::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate, &m_exchangeObserver);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void CFormView::DoDataExchange(CDataExchange*) {}

void CFormView::OnInitialUpdate()
{
    UpdateData(false);
    OnUpdate();
}

void CFormView::focusInEvent(QFocusEvent* event)
{
    QScrollArea::focusInEvent(event);
    // A view that is given the focus hands it to its form, so typing and Enter reach the form.
    static_cast<FormPageWidget*>(m_page)->FocusControl();
}

void CFormView::OnControlCommand(int id)
{
    OnCmdMsg(id);
}
