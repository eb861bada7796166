// The animation editor: its form over the ANIMATION: line's names.
#include "editors/animview.h"

#include "editors/editortable.h"
#include "commands/fieldcheck.h"
#include "framework/afxmessagebox.h"
#include "framework/dataexchange.h"

#include <QPlainTextEdit>

using namespace halden;

CAnimView::CAnimView(QWidget* parent) : CInputView(183, parent)
{
    if (auto* files = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_ANIMATION_FILES)))
        connect(files, &QPlainTextEdit::textChanged, this, &CAnimView::UpdateAddButton);
}

int CAnimView::GetHelpId() { return HelpContextOf(CommandTypeOf("Animation")); }

void CAnimView::DoDataExchange(CDataExchange* pDX)
{
    CInputView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ANIMATION_FILES, m_fields.files);
}

void CAnimView::OnInitialUpdate()
{
    CInputView::OnInitialUpdate();
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(false);
}

void CAnimView::Load(const CScriptString& text)
{
    m_fields = ParseAnimationLine(text);
    UpdateData(false);
    UpdateAddButton();
}

void CAnimView::Reset() { m_fields = AnimationCommand {}; }

bool CAnimView::Validate() { return ShowRefusal(ValidateAnimation(m_fields)); }

void CAnimView::Store() { StoreLine(FormatAnimationLine(m_fields), m_type); }

void CAnimView::OnBrowse()
{
    FileDialogRequest request = BrowseRequest("Bitmap Files", "bmp");
    request.title = "Select bitmap files...";
    std::vector<std::string> paths;
    for (std::string& path : ChooseOpenFiles(this, request)) {
        // A name with a double quote or a line break would change the line written for it.
        if (const std::optional<std::string> refused = CheckScriptValue(path))
            AfxMessageBox(*refused, platform::MB_OK);
        else
            paths.push_back(std::move(path));
    }
    if (paths.empty())
        return;
    std::string files = GetDlgItemText(IDC_ANIMATION_FILES);
    AppendAnimationFiles(files, paths);
    SetDlgItemText(IDC_ANIMATION_FILES, files);
    UpdateAddButton();
}

void CAnimView::UpdateAddButton()
{
    if (QWidget* apply = GetDlgItem(IDOK))
        apply->setEnabled(!GetDlgItemText(IDC_ANIMATION_FILES).empty());
}

bool CAnimView::OnCmdMsg(int id)
{
    if (id == IDC_ANIMATION_BROWSE) {
        OnBrowse();
        return true;
    }
    return CInputView::OnCmdMsg(id);
}

bool CAnimView::HasCommandHandler(int id) const
{
    return id == IDC_ANIMATION_BROWSE || CInputView::HasCommandHandler(id);
}
