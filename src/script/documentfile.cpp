// CHaldenDoc's open and save (declared in haldendoc.h): the overrides the framework calls
// with the path the user chose. The document changes only after the whole file was read, and
// the old file is replaced only after the whole new one was written.
#include "script/haldendoc.h"

#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "res/stringtable.h"
#include "script/scriptstring.h"

namespace platform = halden::platform;

bool CHaldenDoc::OnOpenDocument(std::string_view path)
{
    std::vector<std::string> rows;
    if (!CScriptString(path).ReadLines(rows))
        return false;
    JoinContinuedLines(rows, ContinuedLines::InsideQuotes);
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
    return true;
}
