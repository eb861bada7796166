// The Internet set.
#include "builder/internetlayout.h"

#include "builder/buildpipeline.h"
#include "builder/insfileheader.h"
#include "builder/scriptcopy.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <array>
#include <cstdlib>
#include <ctime>

namespace halden {

namespace {

constexpr std::size_t kCopyBlock = 256;

} // namespace

void InternetLayout::CopyWhenPresent(const std::string& source, const std::string& target)
{
    if (!CScriptString(source).Exists())
        return;
    Wrote(target);
    CopyFileKeepTime(source, target);
}

bool InternetLayout::Build()
{
    m_build.m_host.SetStatus(BuildHost::StatusLine::First, LoadString(IDS_BUILDING));
    const std::string internet = m_build.m_buildDir + "Internet";
    m_build.DeleteBuildFiles(internet + "\\*.*");
    platform::makeFolder(internet);
    CopyWhenPresent(m_build.TempFolder() + "Temp.zpk", internet + "\\temp.zpk");
    if (m_build.m_removerSeen) {
        const std::string programDir = platform::programFolder();
        if (HasWin16(m_build.m_request.targets))
            CopyWhenPresent(programDir + "rmv16.zpk", internet + "\\rmv16.zpk");
        if (HasWin32(m_build.m_request.targets))
            CopyWhenPresent(programDir + "rmv32.zpk", internet + "\\rmv32.zpk");
    }

    std::vector<std::string> copyList;
    if (!PlaceContainers(0, copyList) || !WriteInsFile(std::move(copyList)) || m_build.m_stop)
        return false;
    ReportCompletion(internet + "\\");
    return true;
}

bool InternetLayout::WriteInsFile(std::vector<std::string> copyList)
{
    const std::string copyPath = m_build.TempFolder() + m_build.ScriptNameExt();
    AnnotateFileLines(m_build.m_files, copyList, m_build.m_sourceFolder, m_build.m_compressed);
    if (!WriteScriptCopy(copyPath, copyList))
        return false;

    const std::string insPath = m_build.m_buildDir + "Internet\\" + CScriptString(m_build.m_request.scriptPath).GetFileName() + ".ins";
    SetLastFileError({});
    const std::unique_ptr<ContainerFile> copy = m_build.m_files.openRead(copyPath);
    if (!copy)
        return m_build.ReportFileError(copyPath, LastFileError());
    Wrote(insPath);
    const std::unique_ptr<ReplacementFile> ins = m_build.m_files.replace(insPath);
    bool written = ins != nullptr;
    if (written) {
        InsFileHeader header;
        if (m_build.m_nextRandom) {
            header.Randomize(m_build.m_nextRandom);
        } else {
            std::srand(static_cast<unsigned>(std::time(nullptr)));
            header.Randomize([] { return std::rand(); });
        }
        written = header.WriteTo(*ins) && ins->write(kInsTextField.data(), kInsTextField.size());
    }
    std::array<char, kCopyBlock> block;
    while (written) {
        const std::optional<std::size_t> got = copy->read(block.data(), block.size());
        if (!got)
            written = false;
        else if (*got == 0)
            break;
        else
            written = ins->write(block.data(), *got);
    }
    return (written && ins->commit()) || m_build.ReportFileError(insPath, LastFileError());
}

} // namespace halden
