// What the layouts share, and the table that chooses one by the build mode.
#include "builder/layout.h"

#include "builder/buildpipeline.h"
#include "builder/diskplacement.h"
#include "builder/diskslayout.h"
#include "builder/internetlayout.h"
#include "builder/onefilelayout.h"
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
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <array>

namespace halden {

namespace {

using platform::MessageBox;

template <class L>
std::unique_ptr<Layout> make(BuildPipeline& build)
{
    return std::make_unique<L>(build);
}

struct LayoutChoice {
    BuildMode mode;
    std::unique_ptr<Layout> (*make)(BuildPipeline&);
};

constexpr std::array<LayoutChoice, 3> kLayouts = {{
    {BuildMode::Disks, &make<DisksLayout>},
    {BuildMode::OneFile, &make<OneFileLayout>},
    {BuildMode::Internet, &make<InternetLayout>},
}};

bool holdsWildcard(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

} // namespace

std::unique_ptr<Layout> Layout::For(BuildMode mode, BuildPipeline& build)
{
    for (const LayoutChoice& choice : kLayouts)
        if (choice.mode == mode)
            return choice.make(build);
    return nullptr;
}

bool Layout::GetZolpakedPath(const std::string& line, std::string& path) const
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || !platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:"))
        return false;
    std::string first;
    if (!CScriptString(line).GetArg(0, first, ':', ',') || first.back() == '\\')
        return false;
    path = m_build.TempFolder() + platform::upperAscii(GetFileNameExt(first));
    return true;
}

bool Layout::BindDisk(const std::vector<std::string>& packList, int n)
{
    const std::string folder = m_build.m_buildDir + (m_build.m_request.mode == BuildMode::Internet ? "Internet" : "Disks");
    platform::makeFolder(folder);
    const std::string bound = folder + (m_build.m_request.mode == BuildMode::Internet ? "\\pack" : "\\Disk") + std::to_string(n) + ".bnd";
    m_build.m_result.diskCount = n;
    Binder binder(m_build.m_files, [this] { m_build.PumpMessages(); });
    bool started = false;
    for (const std::string& entry : packList) {
        if (!CScriptString(entry).Exists())
            continue;
        const bool bound_ = started ? binder.BindAppend(entry) : binder.BindStart(std::nullopt, entry, bound);
        if (!started)
            Wrote(bound);
        started = true;
        if (!bound_)
            return m_build.ReportFileError(binder.LastFailure().path, binder.LastFailure().reason);
    }
    return !started || binder.Finish() || m_build.ReportFileError(binder.LastFailure().path, binder.LastFailure().reason);
}

bool Layout::WriteScriptCopy(const std::string& path, const std::vector<std::string>& lines)
{
    const platform::FileResult written = CScriptString(path).WriteScriptFile(lines, true);
    // The copy of an earlier build must never go out in place of this one.
    return written || m_build.ReportFileError(path, written.error);
}

bool Layout::CopyNobindFile(const std::string& src, const std::string& folder)
{
    const std::string target = folder + "\\" + GetFileNameExt(src);
    Wrote(target);
    const platform::FileResult copied = CopyFileKeepTime(src, target);
    return copied || m_build.ReportFileError(target, copied.error);
}

void Layout::RemoveWritten()
{
    for (const std::string& path : m_written)
        if (CScriptString(path).Exists())
            m_build.m_files.remove(path);
    m_written.clear();
}

void Layout::ReportCompletion(const std::string& folder)
{
    m_build.m_result.outcome = BuildOutcome::Completed;
    if (!m_build.m_request.fromCommandLine)
        MessageBox(FormatString(IDS_BUILD_COMPLETED, folder), LoadString(IDS_DONE), platform::MB_ICONEXCLAMATION);
}

std::vector<std::string> Layout::RuntimeFiles() const
{
    const std::string programDir = platform::programFolder();
    std::vector<std::string> runtime;
    if (HasWin16(m_build.m_request.targets)) {
        runtime.push_back(programDir + "eng16.zpk");
        runtime.push_back(programDir + "relay.exe");
        if (m_build.m_removerSeen)
            runtime.push_back(programDir + "rmv16.zpk");
    }
    if (HasWin32(m_build.m_request.targets)) {
        runtime.push_back(programDir + "eng32.zpk");
        if (m_build.m_removerSeen)
            runtime.push_back(programDir + "rmv32.zpk");
    }
    return runtime;
}

bool Layout::PlaceContainers(std::int64_t used, std::vector<std::string>& copyList)
{
    const bool packs = m_build.m_request.mode == BuildMode::Internet;
    const std::string folder = m_build.m_buildDir + (packs ? "Internet" : "Disks");
    // A disk or pack must hold a part's header and first record, or a container split over
    // them would never end.
    constexpr auto smallest = static_cast<std::int64_t>(kZpkFirstDataOffset);
    if (m_build.m_firstCapacity <= smallest || m_build.m_otherCapacity <= smallest) {
        MessageBox(LoadString(IDS_INVALID_DISK_SIZE), ProgramTitle(), platform::MB_OK);
        return false;
    }
    int n = 1;
    const auto capacity = [&] { return n == 1 ? m_build.m_firstCapacity : m_build.m_otherCapacity; };
    std::vector<std::string> packList;
    const auto bindAndNext = [&](bool insertLine) {
        m_build.m_host.SetStatus(BuildHost::StatusLine::First, "build disk #" + std::to_string(n));
        if (!BindDisk(packList, n))
            return false;
        ++n;
        if (insertLine)
            copyList.push_back(MakeInsertDiskLine(n));
        packList.clear();
        return !m_build.m_stop;
    };

    for (std::size_t i = 0; i < m_build.m_lines.size(); ++i) {
        const std::string& line = m_build.m_lines[i];
        const CScriptString words(line);
        std::string zp;
        if (!GetZolpakedPath(line, zp)) {
            copyList.push_back(line);
            continue;
        }
        if (words.HasWord("temp"))
            continue;
        const bool nobind = words.HasWord("nobind");
        std::string from;
        words.GetOption("From", from);
        const std::string src = from.empty() ? from : m_build.SourcePath(from);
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
                (n == 1 ? m_build.m_firstCapacity : m_build.m_otherCapacity) -= size;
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
        ZpkSplitter splitter(m_build.m_files);
        const int parts = splitter.SplitContainer(zp, capacity() - used, m_build.m_otherCapacity, &lastSize);
        if (parts == 0)
            return false;
        for (int k = 1; k <= parts; ++k)
            Wrote(MakePartName(zp, k));
        std::string part = MakePartName(zp, 1);
        copyList.push_back(MarkFirstPart(line));
        packList.push_back(part);
        if (!bindAndNext(true))
            return false;
        for (int k = 2; k <= parts; ++k) {
            part = SetPartDigit(part, k);
            packList.push_back(part);
            if ((k < parts || i + 1 == m_build.m_lines.size()) && !bindAndNext(k < parts))
                return false;
        }
        used = static_cast<std::int64_t>(lastSize);
    }
    if (!packList.empty()) {
        m_build.m_host.SetStatus(BuildHost::StatusLine::First, "build disk #" + std::to_string(n));
        if (!BindDisk(packList, n))
            return false;
    }
    return !m_build.m_stop;
}

} // namespace halden
