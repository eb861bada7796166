// The framework's side of the script document: open, save and the sample script.
#include "app/scriptdocument.h"

#include "app/doccommands.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "res/commandids.h"

namespace {

constexpr MessageMapEntry<CScriptDocument> kMessageMap[] = {
    {ID_OPEN_SAMPLE, &CScriptDocument::OnOpenSample, nullptr},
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
    const std::string sample = halden::platform::programFolder() + "sample.cfg";
    if (const auto status = halden::platform::fileStatus(sample); status && !status->isFolder)
        OnOpenDocument(sample);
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
