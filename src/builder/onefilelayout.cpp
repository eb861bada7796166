// The one-file executable.
#include "builder/onefilelayout.h"

#include "builder/buildpipeline.h"
#include "builder/scriptcopy.h"
#include "containers/binder.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "strings/stringtable.h"
#include "script/exitcodes.h"
#include "script/scriptstring.h"

namespace halden {

// Returns true both when the executable is complete and when the user keeps the old one;
// m_result.outcome tells the two apart. The order matters: the script copy has to lie in Temp
// before BindOnefile, which binds it right after the stub.
bool OneFileLayout::Build()
{
    m_build.m_host.SetStatus(BuildHost::StatusLine::First, LoadString(IDS_BUILDING));
    platform::makeFolder(m_build.m_buildDir + "Onefile");
    const std::string name = CScriptString(m_build.m_request.scriptPath).GetFileName();
    const std::string exe = m_build.m_buildDir + "Onefile\\" + name + ".exe";
    // The copy is only an input of the binding, so it goes to Temp and not beside the executable:
    // a script SETUP.TXT gives Onefile\SETUP.exe and Temp\SETUP.cfg.
    const std::string copy = m_build.TempFolder() + name + ".cfg";

    if (CScriptString(exe).Exists() &&
        platform::MessageBox(LoadString(IDS_OUTPUT_EXISTS), ProgramTitle(), platform::MB_OKCANCEL | platform::MB_ICONQUESTION) !=
            platform::IDOK) {
        // The old executable and its copy stay as they are; the program ends after the window.
        m_build.m_result.outcome = BuildOutcome::Declined;
        if (m_build.UnattendedWithoutWindow())
            m_build.m_host.PostQuit(kExitNotOverwritten);
        return true;
    }

    // Lines with the word temp stay out of the copy, and BindOnefile skips them too, so the engine
    // is not told of a file that was not bound.
    std::vector<std::string> copyList;
    for (const std::string& line : m_build.m_lines) {
        if (!CScriptString(line).HasWord("temp"))
            copyList.push_back(line);
    }
    // Only the copy is annotated. BindOnefile goes through m_lines, which keep their text as
    // built.
    AnnotateFileLines(m_build.m_files, copyList, m_build.m_sourceFolder, m_build.m_compressed);
    if (!WriteScriptCopy(copy, copyList))
        return false;

    const std::string prolog = platform::programFolder() + "prolog.exe";
    if (!m_build.CheckSystemFile(prolog) || !BindOnefile(prolog, copy, exe))
        return false;
    // Set before the stop check: the executable is complete by now, so Run has its target even
    // when the build ends as stopped.
    m_build.m_result.runTarget = exe;
    if (m_build.m_stop)
        return false;
    ReportCompletion(m_build.m_buildDir + "Onefile\\");
    return true;
}

// First collects the whole list of files, then binds in that order: stub and script copy,
// cmdbox.pif, the runtime files, Temp.zpk and kickoff.ini, then the containers in line order.
bool OneFileLayout::BindOnefile(const std::string& stub, const std::string& copy, const std::string& exe)
{
    // Every runtime file is looked for before anything is bound: an executable without its
    // engine must never be left where Run would start it.
    const std::string programDir = platform::programFolder();
    std::vector<std::string> records = {programDir + "cmdbox.pif"};
    const std::vector<std::string> runtime = RuntimeFiles();
    records.insert(records.end(), runtime.begin(), runtime.end());
    for (const std::string& file : records) {
        if (!m_build.CheckSystemFile(file))
            return false;
    }
    // Unlike the runtime files, these two are optional: one that does not exist is left out
    // without a message.
    for (const std::string& file : {m_build.TempFolder() + "Temp.zpk", programDir + "kickoff.ini"}) {
        if (CScriptString(file).Exists())
            records.push_back(file);
    }

    const std::string onefile = m_build.m_buildDir + "Onefile";
    for (const std::string& line : m_build.m_lines) {
        const CScriptString words(line);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || !platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:") ||
            words.HasWord("temp"))
            continue;
        std::string from;
        const bool hasFrom = words.GetOption("From", from);
        const std::string src = m_build.SourcePath(from);
        if (words.HasWord("nobind")) {
            if (!hasFrom) {
                // With the question switched off, or answered Yes, the line is passed over; No
                // ends the binding before the output is begun.
                if (m_build.m_askMissingFrom && !m_build.AskMissingFrom())
                    return false;
            } else if (!CScriptString(src).Exists()) {
                if (!m_build.AskFileNotFound(src))
                    return false;
            } else if (!CopyNobindFile(src, onefile)) {
                return false;
            }
            // A nobind file lies beside the executable, so its line adds no record.
            continue;
        }
        std::string first;
        if (!words.GetArg(0, first, ':', ',') || first.back() == '\\')
            continue;
        // A nozolpak line has its source bound as it is; for other lines it is the container in
        // Temp, found by name and extension alone: a first value SUB\DATA.ZPK means Temp\DATA.ZPK.
        const std::string file = words.HasWord("nozolpak") ? src : m_build.TempFolder() + GetFileNameExt(first);
        if (CScriptString(file).Exists())
            records.push_back(file);
    }

    Binder binder(m_build.m_files, [this] { m_build.PumpMessages(); });
    bool bound = binder.BindStart(std::string_view(stub), copy, exe);
    for (const std::string& file : records) {
        // Tested before each file, so a failure or a stop ends the loop without starting another
        // append.
        if (!bound || m_build.m_stop)
            break;
        bound = binder.BindAppend(file);
    }
    if (m_build.m_stop)
        return false; // the old executable stays: the new one is put in place only complete
    // Finish runs only when every append succeeded. ReportFileError returns false, so a failure at
    // either stage gives one message and false.
    return (bound && binder.Finish()) || m_build.ReportFileError(binder.LastFailure().path, binder.LastFailure().reason);
}

} // namespace halden
