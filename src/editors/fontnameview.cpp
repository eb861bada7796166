// The dialog font editor over its core form.
#include "editors/fontnameview.h"

#include "editors/editortable.h"

#include <QComboBox>

using halden::FontNameForm;

CFontnameView::CFontnameView(QWidget* parent) : CInputView(122, parent)
{
    SetComboItems(FontNameForm::kFontNameId, halden::DialogFontNames);
    // Typing and picking an item both change the box's text.
    if (auto* box = qobject_cast<QComboBox*>(GetDlgItem(FontNameForm::kFontNameId)))
        connect(box, &QComboBox::editTextChanged, this, [this] { UpdateApply(); });
}

void CFontnameView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    UpdateApply();
}

void CFontnameView::Reset() { m_form.Reset(); }

void CFontnameView::Load(const CScriptString& text)
{
    m_form.Load(text);
    UpdateData(false);
    UpdateApply();
}

int CFontnameView::GetHelpId() { return halden::HelpContextOf(m_type); }

bool CFontnameView::Validate() { return ShowRefusal(m_form.Validate()); }

void CFontnameView::Store() { StoreLine(m_form.Format(), m_type); }

void CFontnameView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_CBString(pDX, FontNameForm::kFontNameId, m_form.m_fontName);
    // No name shows an empty box, not the first font of the list, so that button 1 waits for one.
    if (!pDX->m_bSaveAndValidate && m_form.m_fontName.empty())
        SetDlgItemText(FontNameForm::kFontNameId, {});
}

void CFontnameView::UpdateApply()
{
    EnableDlgItem(halden::IDOK, !GetDlgItemText(FontNameForm::kFontNameId).empty());
}
