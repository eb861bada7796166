// The disk set.
#include "builder/diskslayout.h"

#include "builder/buildpipeline.h"
#include "builder/scriptcopy.h"
#include "containers/binder.h"
#include "platform/filesystem.h"
#include "platform/paths.h"
#include "script/scriptstring.h"

namespace halden {

bool DisksLayout::Build()
{
    const std::string disks = m_build.m_buildDir + "Disks";
    m_build.DeleteBuildFiles(disks + "\\*.*");
    platform::makeFolder(disks);

    const std::string programDir = platform::programFolder();
    const std::vector<std::string> runtime = RuntimeFiles();
    const std::string prolog = programDir + "prolog.exe";
    const std::string cmdbox = programDir + "cmdbox.pif";
    if (!m_build.CheckSystemFile(prolog))
        return false;
    for (const std::string& file : runtime) {
        if (!m_build.CheckSystemFile(file))
            return false;
    }
    if (!m_build.CheckSystemFile(cmdbox))
        return false;

    // Disk 1 also carries the start executable: its runtime files, the extra files and the copy.
    const std::string tempZpk = m_build.TempFolder() + "Temp.zpk";
    std::int64_t used = CScriptString(prolog).GetFileLen();
    for (const std::string& file : runtime)
        used += CScriptString(file).GetFileLen();
    if (CScriptString(tempZpk).Exists())
        used += CScriptString(tempZpk).GetFileLen();
    const std::string copyPath = m_build.TempFolder() + m_build.ScriptNameExt();
    if (!WriteScriptCopy(copyPath, m_build.m_lines))
        return false;
    used += 2 * static_cast<std::int64_t>(CScriptString(copyPath).GetFileLen());

    std::vector<std::string> copyList;
    if (!PlaceContainers(used, copyList))
        return false;

    AnnotateFileLines(m_build.m_files, copyList, m_build.m_sourceFolder, m_build.m_compressed);
    if (!WriteScriptCopy(copyPath, copyList))
        return false;
    platform::makeFolder(disks);
    const std::string exe = disks + "\\" + CScriptString(m_build.m_request.scriptPath).GetFileName() + ".exe";
    m_build.m_result.runTarget = exe;

    std::vector<std::string> records = {cmdbox};
    records.insert(records.end(), runtime.begin(), runtime.end());
    if (CScriptString(tempZpk).Exists())
        records.push_back(tempZpk);
    if (CScriptString(programDir + "kickoff.ini").Exists())
        records.push_back(programDir + "kickoff.ini");
    Binder binder(m_build.m_files, [this] { m_build.PumpMessages(); });
    Wrote(exe);
    bool bound = binder.BindStart(std::string_view(prolog), copyPath, exe);
    for (const std::string& file : records)
        bound = bound && binder.BindAppend(file);
    if (!bound || !binder.Finish())
        return m_build.ReportFileError(binder.LastFailure().path, binder.LastFailure().reason);
    if (m_build.m_stop)
        return false;
    // The folder named as it was made, as the host holds it.
    ReportCompletion(disks + "\\");
    return true;
}

} // namespace halden
