// The editor base: mode by caption, the two store operations, placeholders, the numeric
// validators and the control mover.
#include "editors/inputview.h"

#include "commands/fieldcheck.h"
#include "editors/varbutton.h"
#include "editors/varedit.h"
#include "framework/afxmessagebox.h"
#include "framework/dialogunits.h"
#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "platform/messagebox.h"
#include "strings/stringtable.h"
#include "script/haldendoc.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <string_view>

namespace halden {

// Carries the steps the command editors share. Button 1 reads the controls into the members,
// validates them and stores the result in the document, inserting or replacing according to that
// button's caption. Commands go to the derived editor's message map first and then to the base's
// own. The document is set separately, and the store operations do nothing until it is. The
// refusal helpers end in false, so that a check can return their result directly.
FileDialogRequest BrowseRequest(std::string_view kind, std::string_view extension)
{
    FileDialogRequest request;
    request.filter = std::string(kind) + " (*." + std::string(extension) + ");;All Files (*)";
    request.defaultExtension = extension;
    request.initialName = "*." + std::string(extension);
    return request;
}

} // namespace halden

namespace {

// Where the editors' input fields start on every form.
constexpr QPoint kInputOrigin(15, 50);

// Answers only for the two variable controls; every other kind gives nullptr.
QWidget* makeVariableControl(const halden::ControlTemplate& control, QWidget* page)
{
    if (control.kind == halden::ControlKind::VarEdit)
        return new CVarEdit(page);
    if (control.kind == halden::ControlKind::VarButton) {
        auto* button = new CVarButton(halden::toQString(control.caption), page);
        button->setAutoDefault(true);
        return button;
    }
    return nullptr;
}

// Button 1 and Enter, after the editor's own handlers.
constexpr MessageMapEntry<CInputView> kBaseMap[] = {
    {halden::IDOK, &CInputView::OnApply, nullptr},
};

} // namespace

CInputView::CInputView(int templateId, QWidget* parent)
    : CFormView(templateId, makeVariableControl, parent),
      m_addCaption(halden::LoadString(IDS_ADD))
{
    // Beside the palette and the script view, the form's mnemonics act only while the focus is
    // inside it; everywhere else the menu bar's do. To the shortcut map the form is a sub-window.
    FormPage()->setWindowFlag(Qt::SubWindow);
}

void CInputView::Load(const CScriptString&) {}

void CInputView::Reset() {}

void CInputView::ResetForm()
{
    // Reset only changes members, so the exchange towards the controls has to follow it.
    Reset();
    UpdateData(false);
}

int CInputView::GetHelpId() const { return halden::HelpContextOf(m_type); }

bool CInputView::Validate() { return true; }

void CInputView::Store() {}

void CInputView::OnApply()
{
    // A refused text has shown its message already.
    if (!UpdateData(true))
        return;
    // Runs on the members the exchange has just filled, so it must come after UpdateData(true);
    // Store then formats those same members.
    if (Validate())
        Store();
    else
        halden::platform::MessageBeep(halden::platform::MB_ICONASTERISK);
}

bool CInputView::OnCmdMsg(int id)
{
    // The || stops at the first table that handles the id, so an editor that lists IDOK in its own
    // map takes button 1 over from OnApply.
    return DispatchCommand<CInputView>(*this, m_messageMap, id) || DispatchCommand<CInputView>(*this, kBaseMap, id);
}

bool CInputView::HasCommandHandler(int id) const
{
    return MapHasCommand<CInputView>(m_messageMap, id) || MapHasCommand<CInputView>(kBaseMap, id);
}

void CInputView::SetModeCaption(bool add)
{
    QWidget* button = GetDlgItem(halden::IDOK);
    if (!button)
        return;
    SetDlgItemText(halden::IDOK, std::string(halden::LoadString(add ? IDS_ADD : IDS_MODIFY)));
    // Only a hidden button is shown and enabled again. One still in view keeps its state, so a
    // button greyed for want of required text stays grey when the caption changes.
    if (add && button->isHidden()) {
        button->show();
        button->setEnabled(true);
    }
}

void CInputView::TakeApplyButtonAway()
{
    if (QWidget* button = GetDlgItem(halden::IDOK)) {
        button->hide();
        button->setEnabled(false);
    }
}

// Compares with the caption loaded at construction, the same string SetModeCaption writes,
// mnemonic included. Any other text put on button 1 therefore switches the editor to replacing.
bool CInputView::IsAddMode() const { return GetDlgItemText(halden::IDOK) == m_addCaption; }

bool CInputView::RefuseContinuedRow(std::string_view row)
{
    // Reads the vocabulary through m_document without a test, so callers check that pointer first.
    if (!ContinuesOnNextRow(row, m_document->GetVocabulary()))
        return false;
    AfxMessageBox(ContinuedRowMessage(row), halden::platform::MB_OK);
    return true;
}

void CInputView::StoreLine(const std::string& line, CommandType type)
{
    // The order of the || matters: the pointer is tested before RefuseContinuedRow uses it.
    if (!m_document || RefuseContinuedRow(line))
        return;
    if (IsAddMode())
        m_document->InsertLine(line, type);
    else
        m_document->ReplaceLine(line, type);
}

void CInputView::StoreBlock(const std::string& begin, const std::string& body, const std::string& end, CommandType type)
{
    if (!m_document || RefuseContinuedRow(begin))
        return;
    // Checks the body row by row before anything is stored, so a refusal leaves the document
    // untouched. With "A\r\nB" the first pass checks "A"; the second finds no CR LF, checks "B"
    // and ends. An empty body counts as one empty row.
    for (std::string_view rows = body;;) {
        const std::size_t pair = rows.find("\r\n");
        if (RefuseContinuedRow(rows.substr(0, pair)))
            return;
        if (pair == std::string_view::npos)
            break;
        // Steps past the row and its two-character CR LF. A body that ends in CR LF thus yields
        // one last empty row.
        rows.remove_prefix(pair + 2);
    }
    if (IsAddMode())
        m_document->InsertRecord(begin, body, end, type);
    else
        m_document->ReplaceRecord(begin, body, end, type);
}

void CInputView::ShowDefault(std::string& field) const { halden::ShowDefault(field); }

void CInputView::ShowNone(std::string& field) const { halden::ShowNone(field); }

void CInputView::StripDefault(std::string& field) const { halden::StripDefault(field); }

void CInputView::StripNone(std::string& field) const { halden::StripNone(field); }

bool CInputView::ValidateInt(std::string& field, int ctrlId, int min, int max)
{
    return refuse(halden::CheckInteger(field, min, max), ctrlId);
}

bool CInputView::ValidateNumber(const std::string& field, int ctrlId, float min, float max)
{
    return refuse(halden::CheckNumber(field, min, max), ctrlId);
}

bool CInputView::ShowRefusal(const std::string& message, int ctrlId)
{
    // An empty message skips only the box; the focus still moves and the answer is still false.
    if (!message.empty())
        AfxMessageBox(message, halden::platform::MB_OK);
    FocusField(ctrlId);
    return false;
}

bool CInputView::refuse(const std::optional<std::string>& message, int ctrlId)
{
    // No message means the check passed, and the || then answers true without calling ShowRefusal.
    // Otherwise the result is ShowRefusal's, which is false in every case.
    return !message || ShowRefusal(*message, ctrlId);
}

void CInputView::FocusField(int ctrlId)
{
    if (ctrlId == 0)
        return;
    QWidget* control = GetDlgItem(ctrlId);
    if (!control)
        return;
    // Only line and plain-text edits have their text selected; another control, such as a combo
    // box, just gets the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        multi->selectAll();
    // The form can be scrolled, so the refused field is brought into view before it takes the
    // focus.
    ensureWidgetVisible(control);
    control->setFocus(Qt::OtherFocusReason);
}

void CInputView::BrowseFileInto(int editId, std::string_view kind, std::string_view extension)
{
    const std::optional<std::string> path = halden::ChooseOpenFile(this, halden::BrowseRequest(kind, extension));
    if (!path)
        return;
    // A double quote or a line break in the name would change the line written for it.
    if (const std::optional<std::string> refused = halden::CheckScriptValue(*path)) {
        AfxMessageBox(*refused, halden::platform::MB_OK);
        return;
    }
    SetDlgItemText(editId, *path);
}

void CInputView::MoveControl(int id, const QRect& refRect)
{
    QWidget* control = GetDlgItem(id);
    if (!control)
        return;
    // The difference between two screen points is an offset that does not depend on where the
    // window stands. With the control at (220, 310) and refRect starting at (200, 300), the
    // control lands 20 pixels right of and 10 below the input origin, so controls moved with the
    // same refRect keep their layout.
    const QPoint screenTopLeft = control->mapToGlobal(QPoint(0, 0));
    // The origin is given in form units while the other two points are pixels, so it is converted
    // before the sum.
    const QPoint origin = halden::FormUnitsToPixels(*FormPage(), QRect(kInputOrigin, QSize())).topLeft();
    const QPoint shifted = screenTopLeft - refRect.topLeft() + origin;
    control->move(shifted);
    control->setEnabled(true);
    control->show();
}

void CInputView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    // The base class runs on every call, but the description font is made and set only on the
    // first.
    if (m_fontMade)
        return;
    m_fontMade = true;
    const bool japanese = halden::ProgramLanguage() == halden::Language::Japanese;
    m_descFont = halden::FontOfCellHeight(japanese ? QString() : QStringLiteral("Arial"), 14, QFont::Thin);
    if (QWidget* description = GetDlgItem(halden::IDC_DESCRIPTION))
        description->setFont(m_descFont);
}

void CInputView::OnUpdate()
{
    // Reads the controls into the members, not the reverse. The result is dropped, so the caller
    // does not learn of a refused text.
    UpdateData(true);
}

void CInputView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
}
