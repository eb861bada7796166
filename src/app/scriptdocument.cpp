// The framework's side of the script document: open, save and the sample script.
#include "app/scriptdocument.h"

#include "app/doccommands.h"
#include "generators/collectvbfiles.h"
#include "generators/conjurorgenerator.h"
#include "generators/dialogs/collectvbdialog.h"
#include "generators/dialogs/mypropertysheet.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "forms/commandids.h"

#include <QApplication>

namespace {

// Puts the framework's document calls and three commands of its own on top of the script held in
// CHaldenDoc. A command is tried in this map first and then in the attached command set, which
// alone answers update requests. The command set, build session and wizard flag are optional
// pointers, so each is tested before use.
constexpr MessageMapEntry<CScriptDocument> kMessageMap[] = {
    {ID_OPEN_SAMPLE, &CScriptDocument::OnOpenSample, nullptr},
    {ID_COLLECT_VB_FILES, &CScriptDocument::OnCollectVbFiles, nullptr},
    {ID_CONJUROR, &CScriptDocument::OnConjuror, nullptr},
};

} // namespace

bool CScriptDocument::OnNewDocument()
{
    if (m_builds)
        m_builds->runTarget.clear();
    return m_doc.OnNewDocument();
}

bool CScriptDocument::OnOpenDocument(const std::string& path)
{
    // A file that cannot be read has been reported by the reader.
    if (!m_doc.OnOpenDocument(path))
        return false;
    // Cleared only after a successful read, so a failed open keeps the last build's program.
    if (m_builds)
        m_builds->runTarget.clear();
    return true;
}

bool CScriptDocument::OnSaveDocument(const std::string& path)
{
    return m_doc.OnSaveDocument(path);
}

void CScriptDocument::OnOpenSample()
{
    // A missing sample, or a folder of that name, is passed over silently.
    const std::string sample = halden::platform::programFolder() + "sample.cfg";
    if (const auto status = halden::platform::fileStatus(sample); status && !status->isFolder)
        OnOpenDocument(sample);
}

void CScriptDocument::OnCollectVbFiles()
{
    CCollectVbDialog dialog(QApplication::activeWindow());
    // Set before the dialog runs, so it changes even on Cancel; the collector receives it below.
    m_vbDefaultDir = halden::DefaultDirFor(halden::APP_VB5);
    if (dialog.exec() != QDialog::Accepted)
        return;
    halden::CollectVbFiles(m_doc, {dialog.m_appType, dialog.m_appDir, dialog.m_projectFile, m_vbDefaultDir});
}

void CScriptDocument::OnConjuror()
{
    CMyPropertySheet sheet;
    if (sheet.exec() != QDialog::Accepted)
        return;
    halden::GenerateConjuror(m_doc, sheet.Answers());
    // Reached only after the sheet was accepted and the script generated.
    if (m_wizardRan)
        *m_wizardRan = true;
}

bool CScriptDocument::OnCmdMsg(int id)
{
    return DispatchCommand<CScriptDocument>(*this, kMessageMap, id) || (m_commands && m_commands->OnCmdMsg(id));
}

bool CScriptDocument::HasCommandHandler(int id) const
{
    return MapHasCommand<CScriptDocument>(kMessageMap, id) || (m_commands && m_commands->HasCommandHandler(id));
}

bool CScriptDocument::OnUpdateCmdUI(CCmdUI& ui)
{
    return m_commands && m_commands->OnUpdateCmdUI(ui);
}
