// The animation editor: its form over the ANIMATION: line's names.
#include "editors/animview.h"

#include "commands/fieldcheck.h"
#include "forms/animationforms.h"
#include "framework/afxmessagebox.h"

using namespace halden;

namespace {

constexpr FieldRow<AnimationCommand> kFields[] = {
    {AnimationCommand::Files, IDC_ANIMATION_FILES, &AnimationCommand::files},
};

const MessageMapEntry<CInputView> kMessageMap[] = {
    EditorCommand(IDC_ANIMATION_BROWSE, &CAnimView::OnBrowse),
};

} // namespace

CAnimView::CAnimView(QWidget* parent) : CCommandEditor(IDD_ANIMATION, kFields, parent)
{
    SetMessageMap(kMessageMap);
    ApplyWaitsForText(IDC_ANIMATION_FILES);
}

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
}
