// The disk set (build mode 0): the script's containers placed disk by disk into Disks\DiskN.bnd,
// a container that does not fit split over the next disks, the annotated script copy with an
// Insertdisk: line at every disk change, and the start executable bound from the stub, the copy
// and the suite's runtime files. BindDisk and the placing are shared with the Internet layout.
#include "builder/buildpipeline.h"

#include "builder/diskplacement.h"
#include "builder/scriptcopy.h"
#include "containers/binder.h"
#include "containers/boundfile.h"
#include "containers/partname.h"
#include "containers/zpkformat.h"
#include "containers/zpksplitter.h"
#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "res/stringtable.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

using platform::MessageBox;

bool holdsWildcard(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

} // namespace

bool BuildPipeline::GetZolpakedPath(const std::string& line, std::string& path) const
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || !platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:"))
        return false;
    std::string first;
    if (!CScriptString(line).GetArg(0, first, ':', ',') || first.back() == '\\')
        return false;
    path = TempFolder() + platform::upperAscii(GetFileNameExt(first));
    return true;
}

bool BuildPipeline::BindDisk(const std::vector<std::string>& packList, int n)
{
    const std::string folder = m_buildDir + (m_request.mode == BuildMode::Internet ? "Internet" : "Disks");
    platform::makeFolder(folder);
    const std::string bound = folder + (m_request.mode == BuildMode::Internet ? "\\pack" : "\\Disk") + std::to_string(n) + ".bnd";
    m_result.diskCount = n;
    Binder binder(m_files, [this] { PumpMessages(); });
    bool started = false;
    for (const std::string& entry : packList) {
        if (!CScriptString(entry).Exists())
            continue;
        const bool bound_ = started ? binder.BindAppend(entry) : binder.BindStart(std::nullopt, entry, bound);
        started = true;
        if (!bound_)
            return ReportFileError();
    }
    return true;
}

bool BuildPipeline::WriteScriptCopy(const std::string& path, const std::vector<std::string>& lines)
{
    if (CScriptString(path).WriteScriptFile(lines, true))
        return true;
    // The copy of an earlier build must never go out in place of this one.
    return ReportFileError();
}

bool BuildPipeline::CopyNobindFile(const std::string& src, const std::string& folder)
{
    const std::string target = folder + "\\" + GetFileNameExt(src);
    if (CopyFileKeepTime(src, target))
        return true;
    return ReportFileError();
}

void BuildPipeline::ReportCompletion(const std::string& folder)
{
    m_result.outcome = BuildOutcome::Completed;
    if (!m_request.fromCommandLine)
        MessageBox(FormatString(IDS_BUILD_COMPLETED, folder), LoadString(IDS_DONE), platform::MB_ICONEXCLAMATION);
}

std::vector<std::string> BuildPipeline::RuntimeFiles() const
{
    const std::string programDir = platform::programFolder();
    std::vector<std::string> runtime;
    if (HasWin16(m_request.targets)) {
        runtime.push_back(programDir + "eng16.zpk");
        runtime.push_back(programDir + "relay.exe");
        if (m_removerSeen)
            runtime.push_back(programDir + "rmv16.zpk");
    }
    if (HasWin32(m_request.targets)) {
        runtime.push_back(programDir + "eng32.zpk");
        if (m_removerSeen)
            runtime.push_back(programDir + "rmv32.zpk");
    }
    return runtime;
}

bool BuildPipeline::PlaceContainers(std::int64_t used, std::vector<std::string>& copyList)
{
    const bool packs = m_request.mode == BuildMode::Internet;
    const std::string folder = m_buildDir + (packs ? "Internet" : "Disks");
    // A disk or pack must hold a part's header and first record, or a container split over
    // them would never end.
    constexpr auto smallest = static_cast<std::int64_t>(kZpkFirstDataOffset);
    if (m_firstCapacity <= smallest || m_otherCapacity <= smallest) {
        MessageBox(LoadString(IDS_INVALID_DISK_SIZE), ProgramTitle(), platform::MB_OK);
        return false;
    }
    int n = 1;
    const auto capacity = [&] { return n == 1 ? m_firstCapacity : m_otherCapacity; };
    std::vector<std::string> packList;
    const auto bindAndNext = [&](bool insertLine) {
        m_host.SetStatus(StatusLine::First, "build disk #" + std::to_string(n));
        if (!BindDisk(packList, n))
            return false;
        ++n;
        if (insertLine)
            copyList.push_back(MakeInsertDiskLine(n));
        packList.clear();
        return !m_stop;
    };

    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::string& line = m_lines[i];
        const CScriptString words(line);
        std::string zp;
        if (!GetZolpakedPath(line, zp)) {
            copyList.push_back(line);
            continue;
        }
        if (words.HasWord("temp"))
            continue;
        const bool nobind = words.HasWord("nobind");
        std::string src;
        words.GetOption("From", src);
        if (nobind && packs) {
            // Beside the packs, for the engine to fetch itself; it takes no room in a pack.
            if (!src.empty() && CScriptString(src).Exists() && !CopyNobindFile(src, folder))
                return false;
        } else if (nobind) {
            if (src.empty())
                continue;
            if (CScriptString(src).Exists()) {
                const std::int64_t size = CScriptString(src).GetFileLen();
                if (size >= capacity()) {
                    MessageBox("File " + src + " is too large to fit into one disk!", "Warning",
                               platform::MB_ICONEXCLAMATION);
                    return false;
                }
                if (!CopyNobindFile(src, folder))
                    return false;
                (n == 1 ? m_firstCapacity : m_otherCapacity) -= size;
            }
        }
        if (src.empty()) {
            copyList.push_back(line);
            continue;
        }
        // A nobind line has no container to place (one in Temp is left from another build).
        const std::int64_t len = nobind ? 0 : static_cast<std::int64_t>(CScriptString(zp).GetFileLen());
        const bool wildcard = holdsWildcard(line);
        DiskPlacement placement = PlaceOnDisk(used, len, capacity(), wildcard, nobind);
        if (placement == DiskPlacement::NextDisk) {
            if (!bindAndNext(true))
                return false;
            used = 0;
            placement = PlaceOnDisk(used, len, capacity(), wildcard, nobind);
        }
        if (placement == DiskPlacement::ThisDisk) {
            if (!nobind && !holdsWildcard(zp))
                packList.push_back(zp);
            used += len + static_cast<std::int64_t>(kBoundFileRecordSize);
            copyList.push_back(line);
            continue;
        }

        std::uint64_t lastSize = 0;
        ZpkSplitter splitter(m_files);
        const int parts = splitter.SplitContainer(zp, capacity() - used, m_otherCapacity, &lastSize);
        if (parts == 0)
            return false;
        std::string part = MakePartName(zp, 1);
        copyList.push_back(MarkFirstPart(line));
        packList.push_back(part);
        if (!bindAndNext(true))
            return false;
        for (int k = 2; k <= parts; ++k) {
            part = SetPartDigit(part, k);
            packList.push_back(part);
            if ((k < parts || i + 1 == m_lines.size()) && !bindAndNext(k < parts))
                return false;
        }
        used = static_cast<std::int64_t>(lastSize);
    }
    if (!packList.empty()) {
        m_host.SetStatus(StatusLine::First, "build disk #" + std::to_string(n));
        if (!BindDisk(packList, n))
            return false;
    }
    return !m_stop;
}

bool BuildPipeline::BuildDisks()
{
    const std::string disks = m_buildDir + "Disks";
    DeleteBuildFiles(disks + "\\*.*");
    platform::makeFolder(disks);

    const std::string programDir = platform::programFolder();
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
    const std::string tempZpk = TempFolder() + "Temp.zpk";
    std::int64_t used = CScriptString(prolog).GetFileLen();
    for (const std::string& file : runtime)
        used += CScriptString(file).GetFileLen();
    if (CScriptString(tempZpk).Exists())
        used += CScriptString(tempZpk).GetFileLen();
    const std::string copyPath = TempFolder() + ScriptNameExt();
    if (!WriteScriptCopy(copyPath, m_lines))
        return false;
    used += 2 * static_cast<std::int64_t>(CScriptString(copyPath).GetFileLen());

    std::vector<std::string> copyList;
    if (!PlaceContainers(used, copyList))
        return false;

    AnnotateFileLines(m_files, copyList);
    if (!WriteScriptCopy(copyPath, copyList))
        return false;
    platform::makeFolder(disks);
    const std::string exe = disks + "\\" + CScriptString(m_request.scriptPath).GetFileName() + ".exe";
    m_result.runTarget = exe;

    std::vector<std::string> records = {cmdbox};
    records.insert(records.end(), runtime.begin(), runtime.end());
    if (CScriptString(tempZpk).Exists())
        records.push_back(tempZpk);
    if (CScriptString(programDir + "kickoff.ini").Exists())
        records.push_back(programDir + "kickoff.ini");
    Binder binder(m_files, [this] { PumpMessages(); });
    bool bound = binder.BindStart(std::string_view(prolog), copyPath, exe);
    for (const std::string& file : records)
        bound = bound && binder.BindAppend(file);
    if (!bound)
        return ReportFileError();
    if (m_stop)
        return false;
    ReportCompletion(m_buildDir + "disks\\");
    return true;
}

} // namespace halden
