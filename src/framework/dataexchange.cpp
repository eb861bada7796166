// Data exchange between form members and the Qt controls that stand for the form's controls.
#include "framework/dataexchange.h"

#include "framework/afxmessagebox.h"
#include "framework/formview.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

using halden::toBytes;
using halden::toQString;

namespace {

// The text read from control `id` as script bytes; a character the code page lacks would turn
// into '?' in the script, so it is refused with a message naming it and the exchange fails.
bool readScriptText(CDataExchange* pDX, int id, const QString& text, std::string& value)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (halden::platform::unicodeToCp1252(text[i].unicode()) >= 0)
            continue;
        char32_t character = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(text[i], text[i + 1]);
        char code[12];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
        AfxMessageBox("The character " + std::string(code)
                          + " cannot be stored in a script, which holds only the characters of the "
                            "Windows Western code page. Please remove or replace it.",
                      halden::platform::MB_OK);
        pDX->Fail(id);
        return false;
    }
    value = toBytes(text);
    return true;
}

} // namespace

bool CDataExchange::Begin(int id, ExchangeKind kind)
{
    if (m_observer && *m_observer)
        (*m_observer)(id, kind);
    return !m_failed;
}

void CDataExchange::Fail(int id)
{
    m_failed = true;
    QWidget* control = m_pDlgWnd->GetDlgItem(id);
    if (!control)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        multi->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    m_pDlgWnd->ensureWidgetVisible(control);
    control->setFocus(Qt::OtherFocusReason);
}

int SelectStringIndex(std::span<const std::string> items, std::string_view value)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (halden::platform::startsWithNoCase(items[i], value))
            return static_cast<int>(i);
    return -1;
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    if (!pDX->Begin(id, ExchangeKind::Text))
        return;
    QWidget* control = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        readScriptText(pDX, id, CFormView::ControlText(control), value);
    else
        CFormView::SetControlText(control, toQString(value));
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    if (!pDX->Begin(id, ExchangeKind::Text))
        return;
    QWidget* control = pDX->m_pDlgWnd->GetDlgItem(id);
    if (!control)
        return;
    if (!pDX->m_bSaveAndValidate) {
        CFormView::SetControlText(control, QString::number(value));
        return;
    }
    // Blanks around it, a sign and decimal digits, in the range of an int; read in 64 bits.
    const std::string text = halden::toBytes(CFormView::ControlText(control).trimmed());
    std::size_t at = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    long long number = 0;
    bool valid = at < text.size();
    for (; valid && at < text.size(); ++at) {
        valid = text[at] >= '0' && text[at] <= '9';
        number = number * 10 + (text[at] - '0');
        valid = valid && number <= 2147483648LL;
    }
    if (!text.empty() && text[0] == '-')
        number = -number;
    if (!valid || number > 2147483647LL || number < -2147483648LL) {
        AfxMessageBox("Please enter an integer.", halden::platform::MB_OK);
        pDX->Fail(id);
        return;
    }
    value = static_cast<int>(number);
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    if (!pDX->Begin(id, ExchangeKind::Check))
        return;
    auto* box = qobject_cast<QCheckBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate)
        value = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    else
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void DDX_Check(CDataExchange* pDX, int id, bool& value)
{
    int checked = value ? 1 : 0;
    DDX_Check(pDX, id, checked);
    value = checked == 1;
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    if (!pDX->Begin(id, ExchangeKind::Radio))
        return;
    const std::vector<int> group = pDX->m_pDlgWnd->RadioGroup(id);
    if (pDX->m_bSaveAndValidate) {
        const auto checked = std::find(group.begin(), group.end(), pDX->m_pDlgWnd->GetCheckedRadioButton(id));
        value = checked == group.end() ? -1 : static_cast<int>(checked - group.begin());
        return;
    }
    const bool inGroup = value >= 0 && static_cast<std::size_t>(value) < group.size();
    pDX->m_pDlgWnd->CheckRadioButton(id, inGroup ? group[static_cast<std::size_t>(value)] : 0);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    if (!pDX->Begin(id, ExchangeKind::CBIndex))
        return;
    auto* combo = qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate)
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index);
}

namespace {

// Both ways of a combo box by text, once Begin has let the exchange through; `emptyIsNone`: an
// empty value shows no selection in a list. A list shown a value that begins none of its items
// selects none and shows the value in its place, and reads it back until an item is picked: the
// command's checks then refuse what the list does not offer, instead of the list's selection
// standing in for it unseen.
void exchangeCBString(CDataExchange* pDX, int id, std::string& value, bool emptyIsNone)
{
    auto* combo = qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (!combo)
        return;
    if (pDX->m_bSaveAndValidate) {
        readScriptText(pDX, id, CFormView::ControlText(combo), value);
        return;
    }
    if (!combo->isEditable())
        combo->setPlaceholderText({});
    if (emptyIsNone && value.empty() && !combo->isEditable()) {
        combo->setCurrentIndex(-1);
        return;
    }
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(combo->count()));
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(toBytes(combo->itemText(i)));
    const int index = SelectStringIndex(items, value);
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else if (combo->isEditable()) {
        combo->setEditText(toQString(value));
    } else {
        combo->setCurrentIndex(-1);
        combo->setPlaceholderText(toQString(value));
    }
}

} // namespace

void DDX_CBString(CDataExchange* pDX, int id, std::string& value)
{
    if (pDX->Begin(id, ExchangeKind::CBString))
        exchangeCBString(pDX, id, value, false);
}

void DDX_CBStringOrNone(CDataExchange* pDX, int id, std::string& value)
{
    if (pDX->Begin(id, ExchangeKind::CBString))
        exchangeCBString(pDX, id, value, true);
}
