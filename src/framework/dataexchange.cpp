// Data exchange between form members and the Qt controls that stand for the form's controls.
#include "framework/dataexchange.h"

#include "framework/formcontrols.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <vector>

using halden::toBytes;
using halden::toQString;

int SelectStringIndex(std::span<const std::string> items, std::string_view value)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (halden::platform::startsWithNoCase(items[i], value))
            return static_cast<int>(i);
    return -1;
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    QWidget* control = pDX->m_pDlgWnd->GetDlgItem(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (pDX->m_bSaveAndValidate)
            value = toBytes(edit->text());
        else
            edit->setText(toQString(value));
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
        if (pDX->m_bSaveAndValidate)
            value = halden::toMultiLineBytes(multi->toPlainText());
        else
            multi->setPlainText(halden::toMultiLineQString(value));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (pDX->m_bSaveAndValidate)
            value = toBytes(combo->currentText());
        else if (combo->isEditable())
            combo->setEditText(toQString(value));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (pDX->m_bSaveAndValidate)
            value = toBytes(label->text());
        else
            label->setText(toQString(value));
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    auto* box = qobject_cast<QCheckBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate)
        value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    else
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    const std::vector<int> group = pDX->m_pDlgWnd->RadioGroup(id);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (auto* radio = qobject_cast<QRadioButton*>(pDX->m_pDlgWnd->GetDlgItem(group[i])); radio && radio->isChecked())
                value = static_cast<int>(i);
        return;
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        auto* radio = qobject_cast<QRadioButton*>(pDX->m_pDlgWnd->GetDlgItem(group[i]));
        if (!radio)
            continue;
        // An exclusive group refuses to uncheck its checked button by itself.
        QButtonGroup* buttons = radio->group();
        if (buttons)
            buttons->setExclusive(false);
        radio->setChecked(static_cast<int>(i) == value);
        if (buttons)
            buttons->setExclusive(true);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    auto* combo = qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value)
{
    auto* combo = qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = toBytes(combo->currentText());
        return;
    }
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(combo->count()));
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(toBytes(combo->itemText(i)));
    const int index = SelectStringIndex(items, value);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else if (combo->isEditable())
        combo->setEditText(toQString(value));
}
