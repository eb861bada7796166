// The form view: controls from the template table, lookup by id, data exchange, Enter and Tab.
#include "framework/formview.h"

#include "framework/dataexchange.h"

#include <QFocusEvent>
#include <QKeyEvent>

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
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(this))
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
        stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        m_view->ensureWidgetVisible(stops[target]);
        return true;
    }

private:
    CFormView* m_view;
};

namespace {

std::span<const ControlTemplate> controlsOf(int templateId)
{
    const halden::FormTemplate* form = halden::FindFormTemplate(templateId);
    return form ? form->controls : std::span<const ControlTemplate>();
}

} // namespace

CFormView::CFormView(int templateId, ControlFactory factory, QWidget* parent)
    : QScrollArea(parent), m_templateId(templateId), m_page(new FormPageWidget(this, this)),
      m_controls(controlsOf(templateId), m_page, factory, [this](int id) { OnControlCommand(id); })
{
    // Dialogs and forms: light grey with black text.
    QPalette colours = m_page->palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    colours.setColor(QPalette::WindowText, Qt::black);
    m_page->setPalette(colours);
    m_page->setAutoFillBackground(true);
    if (const halden::FormTemplate* form = halden::FindFormTemplate(templateId))
        m_page->setFixedSize(form->width, form->height);
    setWidget(m_page);
    setWidgetResizable(false);
}

bool CFormView::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(&m_controls, saveAndValidate);
    DoDataExchange(&exchange);
    return true;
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
