// Reading and writing the script file of the document.
#include "app/scriptdocument.h"

#include "app/commandlineoptions.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "res/commandids.h"

namespace {

constexpr MessageMapEntry<CScriptDocument> kMessageMap[] = {
    {ID_OPEN_SAMPLE, &CScriptDocument::OnOpenSample, nullptr},
};

constexpr std::string_view kContinuation = "\\n";

} // namespace

std::vector<std::string> CScriptDocument::SplitScriptRows(const std::string& bytes)
{
    std::vector<std::string> physical;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        std::size_t end = lf == std::string::npos ? bytes.size() : lf;
        const std::size_t next = lf == std::string::npos ? bytes.size() : lf + 1;
        if (lf != std::string::npos && end > start && bytes[end - 1] == '\r')
            --end;
        physical.push_back(bytes.substr(start, end - start));
        start = next;
    }
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < physical.size(); ++i) {
        std::string row = physical[i];
        while (row.ends_with(kContinuation)) {
            row.resize(row.size() - kContinuation.size());
            row += "\r\n";
            if (i + 1 < physical.size())
                row += physical[++i];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CScriptDocument::JoinScriptRows(const std::vector<std::string>& rows)
{
    std::string bytes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            bytes += "\r\n";
        std::string_view row = rows[i];
        for (std::size_t crlf; (crlf = row.find("\r\n")) != std::string_view::npos; row.remove_prefix(crlf + 2)) {
            bytes += row.substr(0, crlf);
            bytes += kContinuation;
            bytes += "\r\n";
        }
        bytes += row;
    }
    return bytes;
}

bool CScriptDocument::OnNewDocument()
{
    g_runTarget.clear();
    return m_doc.OnNewDocument();
}

bool CScriptDocument::OnOpenDocument(const std::string& path)
{
    using namespace halden::platform;
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) {
        MessageBox("Can not open file " + path, "Warning", MB_OK | MB_ICONERROR);
        return false;
    }
    g_runTarget.clear();
    m_doc.SetAllLines(SplitScriptRows(*bytes));
    if (m_scriptView) {
        m_scriptView->OnUpdate(std::monostate());
        m_scriptView->ReturnToAddMode();
    }
    return true;
}

bool CScriptDocument::OnSaveDocument(const std::string& path)
{
    return halden::platform::writeFileAtomic(path, JoinScriptRows(m_doc.Lines()));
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
