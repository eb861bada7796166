// CHaldenDoc's open and save (declared in haldendoc.h): the overrides the framework calls
// with the path the user chose. The document changes only after the whole file was read, and
// the old file is replaced only after the whole new one was written.
#include "script/haldendoc.h"

#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

namespace platform = halden::platform;

CHaldenDoc::DiskState CHaldenDoc::DiskStateOf(std::string_view path)
{
    DiskState state;
    if (const auto status = platform::fileStatus(path))
        state.status = std::pair(status->size, status->modified);
    state.identity = platform::fileIdentity(path);
    return state;
}

bool CHaldenDoc::OnOpenDocument(std::string_view path)
{
    // The state before reading: a change made while it is read is one the save must ask about.
    DiskState state = DiskStateOf(path);
    std::vector<std::string> rows;
    if (!CScriptString(path).ReadLines(rows))
        return false;
    m_diskPath = path;
    m_diskState = std::move(state);
    JoinScriptRows(rows, m_vocabulary);
    SetAllLines(std::move(rows));
    if (m_scriptView) {
        m_scriptView->SetScrollPosition(0);
        SendToScriptView(std::monostate());
        m_scriptView->ReturnToAddMode();
    }
    return true;
}

bool CHaldenDoc::OnSaveDocument(std::string_view path)
{
    const auto status = platform::fileStatus(path);
    if (status && m_diskState.status && platform::sameFile(path, m_diskPath) && DiskStateOf(path) != m_diskState) {
        const std::string question = "File " + std::string(path)
                                     + " has been changed on disk since it was opened or saved here. Do you want to "
                                       "overwrite it?";
        if (platform::MessageBox(question, "Warning", platform::MB_YESNO | platform::MB_ICONWARNING) != platform::IDYES)
            return false;
    }
    if (status && (status->attributes & platform::FILE_ATTRIBUTE_READONLY)) {
        const std::string question = halden::FormatString(IDS_READ_ONLY_OVERWRITE, path);
        if (platform::MessageBox(question, "Warning", platform::MB_YESNO | platform::MB_ICONWARNING) != platform::IDYES)
            return false;
        platform::setReadOnly(path, false);
    }
    if (!CScriptString(path).WriteScriptFile(m_lines, false)) {
        platform::MessageBox("Can not save file " + std::string(path), "Warning", platform::MB_ICONERROR);
        return false;
    }
    m_modified = false;
    m_diskPath = path;
    m_diskState = DiskStateOf(path);
    return true;
}
