// The one-file executable (build mode 1): the stub with the script copy, the suite's runtime
// files, the extra files and every FILE: line's container bound into Onefile\<script>.exe, and
// the nobind files copied beside it. No disks, no size limits, no splitting.
#include "builder/buildpipeline.h"

#include "containers/binder.h"
#include "builder/scriptcopy.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "res/stringtable.h"
#include "script/exitcodes.h"
#include "script/scriptstring.h"

namespace halden {

bool BuildPipeline::BuildOnefile()
{
    const std::string name = CScriptString(m_request.scriptPath).GetFileName();
    const std::string exe = m_buildDir + "Onefile\\" + name + ".exe";
    const std::string copy = TempFolder() + name + ".cfg";

    if (CScriptString(exe).Exists() &&
        platform::MessageBox(LoadString(IDS_OUTPUT_EXISTS), ProgramTitle(), platform::MB_OKCANCEL | platform::MB_ICONQUESTION) !=
            platform::IDOK) {
        // The old executable and its copy stay as they are; the program ends after the window.
        m_result.outcome = BuildOutcome::Declined;
        if (UnattendedWithoutWindow())
            m_host.PostQuit(kExitNotOverwritten);
        return true;
    }

    std::vector<std::string> copyList;
    for (const std::string& line : m_lines) {
        if (!CScriptString(line).HasWord("temp"))
            copyList.push_back(line);
    }
    AnnotateFileLines(m_files, copyList);
    if (!WriteScriptCopy(copy, copyList))
        return false;

    const std::string prolog = platform::programFolder() + "prolog.exe";
    if (!CheckSystemFile(prolog) || !BindOnefile(prolog, copy, exe))
        return false;
    m_result.runTarget = exe;
    if (m_stop)
        return false;
    ReportCompletion(m_buildDir + "Onefile\\");
    return true;
}

bool BuildPipeline::BindOnefile(const std::string& stub, const std::string& copy, const std::string& exe)
{
    // Every runtime file is looked for before anything is bound: an executable without its
    // engine must never be left where Run would start it.
    const std::string programDir = platform::programFolder();
    std::vector<std::string> records = {programDir + "cmdbox.pif"};
    const std::vector<std::string> runtime = RuntimeFiles();
    records.insert(records.end(), runtime.begin(), runtime.end());
    for (const std::string& file : records) {
        if (!CheckSystemFile(file))
            return false;
    }
    for (const std::string& file : {TempFolder() + "Temp.zpk", programDir + "kickoff.ini"}) {
        if (CScriptString(file).Exists())
            records.push_back(file);
    }

    const std::string onefile = m_buildDir + "Onefile";
    for (const std::string& line : m_lines) {
        const CScriptString words(line);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || !platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:") ||
            words.HasWord("temp"))
            continue;
        std::string src;
        const bool hasFrom = words.GetOption("From", src);
        if (words.HasWord("nobind")) {
            if (!hasFrom) {
                if (m_askMissingFrom && !AskMissingFrom())
                    return false;
            } else if (!CScriptString(src).Exists()) {
                if (!AskFileNotFound(src))
                    return false;
            } else if (!CopyNobindFile(src, onefile)) {
                return false;
            }
            continue;
        }
        std::string first;
        if (!words.GetArg(0, first, ':', ',') || first.back() == '\\')
            continue;
        const std::string file = words.HasWord("nozolpak") ? src : TempFolder() + GetFileNameExt(first);
        if (CScriptString(file).Exists())
            records.push_back(file);
    }

    Binder binder(m_files, [this] { PumpMessages(); });
    bool bound = binder.BindStart(std::string_view(stub), copy, exe);
    for (const std::string& file : records) {
        if (!bound || m_stop)
            break;
        bound = binder.BindAppend(file);
    }
    if (bound && !m_stop)
        return true;
    if (!bound)
        ReportFileError();
    m_files.remove(exe);
    return false;
}

} // namespace halden
