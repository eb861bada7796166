// The disk set.
#include "builder/diskslayout.h"

#include "builder/scriptcopy.h"
#include "containers/binder.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "script/scriptstring.h"

namespace halden {

// Checks the suite's files first, so a missing one ends the build before anything is measured,
// placed or bound. Then it works out what the start executable takes of disk 1, lets
// PlaceContainers fill the disks from there, and binds the executable last, because its script
// copy needs the finished placement.
bool DisksLayout::Lay()
{
    BeginSet("Disks");

    const std::string& programDir = In().runtimeFolder;
    const std::vector<std::string> runtime = RuntimeFiles();
    const std::string prolog = programDir + "prolog.exe";
    const std::string cmdbox = programDir + "cmdbox.pif";
    if (!CheckSystemFile(prolog))
        return false;
    for (const std::string& file : runtime) {
        if (!CheckSystemFile(file))
            return false;
    }
    if (!CheckSystemFile(cmdbox))
        return false;

    // Disk 1 also carries the start executable: its runtime files, the extra files and the copy.
    const std::string tempZpk = In().TempFolder() + "Temp.zpk";
    std::int64_t used = CScriptString(prolog).GetFileLen();
    for (const std::string& file : runtime)
        used += CScriptString(file).GetFileLen();
    if (CScriptString(tempZpk).Exists())
        used += CScriptString(tempZpk).GetFileLen();
    const std::string copyPath = In().TempFolder() + In().ScriptNameExt();
    // This first copy serves only to be measured; the annotated one overwrites it below. Placing
    // may add Insertdisk: lines, so twice its length is reserved: a copy of 5000 bytes counts as
    // 10000.
    if (!WriteScriptCopy(copyPath, In().lines))
        return false;
    used += 2 * static_cast<std::int64_t>(CScriptString(copyPath).GetFileLen());

    std::vector<std::string> copyList;
    if (!PlaceContainers(used, copyList))
        return false;

    // Annotating has to wait for PlaceContainers, which fills copyList with the Insertdisk: lines
    // and the marked first parts.
    AnnotateFileLines(Context().Files(), copyList, In().sourceFolder, In().compressed);
    if (!WriteScriptCopy(copyPath, copyList))
        return false;
    const std::string exeName = "\\" + CScriptString(In().scriptPath).GetFileName() + ".exe";
    const std::string exe = SetFolder() + exeName;
    m_result.runTarget = SetTarget() + exeName;

    std::vector<std::string> records = {cmdbox};
    records.insert(records.end(), runtime.begin(), runtime.end());
    if (CScriptString(tempZpk).Exists())
        records.push_back(tempZpk);
    if (CScriptString(programDir + "kickoff.ini").Exists())
        records.push_back(programDir + "kickoff.ini");
    Binder binder(Context().Files(), [this] { Context().PumpMessages(); });
    Wrote(exe);
    Binder::Result bound = binder.BindStart(std::string_view(prolog), copyPath, exe);
    // After a failure the remaining records are skipped and bound keeps its value, so the path and
    // reason reported belong to the first failure.
    for (const std::string& file : records) {
        if (bound)
            bound = binder.BindAppend(file);
    }
    if (bound)
        bound = binder.Finish();
    if (!bound)
        return ReportFileError(bound.path, bound.reason);
    // The set moves to its final folder only once the disks and the executable are complete; a
    // stop before that leaves the removal to Layout::Build.
    if (Context().Stopped() || !PutSetInPlace())
        return false;
    // The folder named as it was made, as the host holds it.
    ReportCompletion(SetTarget() + "\\");
    return true;
}

} // namespace halden
