// The one-file executable.
#include "builder/onefilelayout.h"

#include "builder/scriptcopy.h"
#include "containers/binder.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

namespace halden {

bool OneFileLayout::Lay()
{
    Context().SetStatus(BuildHost::StatusLine::First, LoadString(IDS_BUILDING));
    platform::makeFolder(In().buildDir + "Onefile");
    const std::string name = CScriptString(In().scriptPath).GetFileName();
    const std::string exe = In().buildDir + "Onefile\\" + name + ".exe";
    const std::string copy = In().TempFolder() + name + ".cfg";

    if (CScriptString(exe).Exists() &&
        Context().Say(LoadString(IDS_OUTPUT_EXISTS), ProgramTitle(), platform::MB_OKCANCEL | platform::MB_ICONQUESTION) !=
            platform::IDOK) {
        // The old executable and its copy stay as they are.
        m_result.outcome = BuildOutcome::Declined;
        return true;
    }

    std::vector<std::string> copyList;
    for (const std::string& line : In().lines) {
        if (!CScriptString(line).HasWord("temp"))
            copyList.push_back(line);
    }
    AnnotateFileLines(Context().Files(), copyList, In().sourceFolder, In().compressed);
    if (!WriteScriptCopy(copy, copyList))
        return false;

    const std::string prolog = In().runtimeFolder + "prolog.exe";
    if (!CheckSystemFile(prolog) || !BindOnefile(prolog, copy, exe))
        return false;
    m_result.runTarget = exe;
    if (Context().Stopped())
        return false;
    ReportCompletion(In().buildDir + "Onefile\\");
    return true;
}

bool OneFileLayout::BindOnefile(const std::string& stub, const std::string& copy, const std::string& exe)
{
    // Every runtime file is looked for before anything is bound: an executable without its
    // engine must never be left where Run would start it.
    const std::string& programDir = In().runtimeFolder;
    std::vector<std::string> records = {programDir + "cmdbox.pif"};
    const std::vector<std::string> runtime = RuntimeFiles();
    records.insert(records.end(), runtime.begin(), runtime.end());
    for (const std::string& file : records) {
        if (!CheckSystemFile(file))
            return false;
    }
    for (const std::string& file : {In().TempFolder() + "Temp.zpk", programDir + "kickoff.ini"}) {
        if (CScriptString(file).Exists())
            records.push_back(file);
    }

    const std::string onefile = In().buildDir + "Onefile";
    bool askMissingFrom = In().askMissingFrom;
    for (const std::string& line : In().lines) {
        const CScriptString words(line);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || !platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:") ||
            words.HasWord("temp"))
            continue;
        std::string from;
        const bool hasFrom = words.GetOption("From", from);
        const std::string src = In().SourcePath(from);
        if (words.HasWord("nobind")) {
            if (!hasFrom) {
                if (askMissingFrom && !Context().AskMissingFrom())
                    return false;
                askMissingFrom = false;
            } else if (!CScriptString(src).Exists()) {
                if (!Context().AskFileNotFound(src))
                    return false;
            } else if (!CopyNobindFile(src, onefile)) {
                return false;
            }
            continue;
        }
        std::string first;
        if (!words.GetArg(0, first, ':', ',') || first.back() == '\\')
            continue;
        const std::string file = words.HasWord("nozolpak") ? src : In().TempFolder() + GetFileNameExt(first);
        if (CScriptString(file).Exists())
            records.push_back(file);
    }

    Binder binder(Context().Files(), [this] { Context().PumpMessages(); });
    Binder::Result bound = binder.BindStart(std::string_view(stub), copy, exe);
    for (const std::string& file : records) {
        if (!bound || Context().Stopped())
            break;
        bound = binder.BindAppend(file);
    }
    if (Context().Stopped())
        return false; // the old executable stays: the new one is put in place only complete
    if (bound)
        bound = binder.Finish();
    return bound || ReportFileError(bound.path, bound.reason);
}

} // namespace halden
