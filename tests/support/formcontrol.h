// The tests' one way to reach a control of a form by id: a control the form does not have, or one
// of another kind than the test takes it for, fails the test with the id and the form, and a
// hidden stand-in takes its place, so that the test goes on and reports instead of crashing.
#pragma once

#include "framework/formview.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <type_traits>

namespace halden::testing {

// Control `id` of `form` as a `Widget`. Never null: when the form lacks it, or it is no `Widget`,
// the failure is reported and a hidden stand-in on the form's page is returned, which takes what
// the drivers do to a control (any control stands in as a line edit, a button as a push button).
template <class Widget = QWidget>
Widget* FormControl(const CFormView& form, int id)
{
    QWidget* control = form.GetDlgItem(id);
    if (auto* widget = qobject_cast<Widget*>(control))
        return widget;
    if (!control)
        ADD_FAILURE() << "form " << form.GetTemplateId() << " has no control " << id;
    else
        ADD_FAILURE() << "control " << id << " of form " << form.GetTemplateId() << " is a "
                      << control->metaObject()->className() << ", not a "
                      << Widget::staticMetaObject.className();
    using StandIn = std::conditional_t<std::is_same_v<Widget, QWidget>, QLineEdit,
                                       std::conditional_t<std::is_same_v<Widget, QAbstractButton>, QPushButton, Widget>>;
    auto* standIn = new StandIn(form.FormPage());
    standIn->hide();
    return standIn;
}

} // namespace halden::testing
