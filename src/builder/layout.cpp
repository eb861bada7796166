// What the layouts share, and the table that chooses one by the build mode.
#include "builder/layout.h"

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
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <array>
#include <map>

namespace halden {

namespace {

// Gives every layout class a plain function of the same type, so that the table below can hold
// pointers to them as constants.
template <class L>
std::unique_ptr<Layout> make()
{
    return std::make_unique<L>();
}

struct LayoutChoice {
    BuildMode mode;
    std::unique_ptr<Layout> (*make)();
};

// A build mode without a row here makes Layout::For return null, so a new layout needs its row as
// well as its class.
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

std::string LayoutInput::SourcePath(std::string_view path) const
{
    return PathFromFolder(sourceFolder, path);
}

std::string LayoutInput::ScriptNameExt() const
{
    return GetFileNameExt(scriptPath);
}

// Clears out what matches the pattern but spares the files in alsoKept and the sources named by
// the From option of the FILE: lines, since a script may take its sources from the very folder
// being emptied.
void DeleteBuildFiles(const std::string& pattern, const std::vector<std::string>& lines, std::string_view sourceFolder,
                      const std::vector<std::string>& alsoKept)
{
    std::vector<std::string> sources = alsoKept;
    for (const std::string& line : lines) {
        // A blank line gives npos, which has to be ruled out before substr, as substr would throw
        // on it.
        const std::size_t start = line.find_first_not_of(" \t");
        std::string src;
        if (start != std::string::npos && platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:") &&
            CScriptString(line).GetOption("From", src) && !src.empty())
            sources.push_back(PathFromFolder(sourceFolder, src));
    }
    CScriptString(pattern).DeleteFolderFiles(sources);
}

std::unique_ptr<Layout> Layout::For(BuildMode mode)
{
    for (const LayoutChoice& choice : kLayouts)
        if (choice.mode == mode)
            return choice.make();
    return nullptr;
}

// Holds the state of one build while Lay runs. The members point to the caller's input and context
// and to a local SplitPartFiles, so they are reset before returning and must not be used outside a
// build. When Lay fails, the outcome is set back to Running, the files written are removed and
// then the laying folder, if there still is one.
LayoutResult Layout::Build(const LayoutInput& input, BuildContext& context)
{
    SplitPartFiles parts(context.Files());
    m_in = &input;
    m_context = &context;
    m_parts = &parts;
    m_result = {};
    if (!Lay()) {
        m_result.outcome = BuildOutcome::Running;
        // Has to come before the members are reset, since it removes the files through m_context.
        RemoveWritten();
        if (!m_laying.empty())
            platform::removeFolder(m_laying);
    }
    m_set.clear();
    m_laying.clear();
    m_in = nullptr;
    m_context = nullptr;
    m_parts = nullptr;
    return m_result;
}

// Maps a FILE: line to its container: the file name of the first argument, in upper case, in the
// temporary folder. The folder part is dropped, so a\readme.txt and b\Readme.txt both lead to
// README.TXT. Other lines, and a FILE: line with no first argument or one ending in a backslash,
// give false.
bool Layout::GetZolpakedPath(const std::string& line, std::string& path) const
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || !platform::startsWithNoCase(std::string_view(line).substr(start), "FILE:"))
        return false;
    std::string first;
    if (!CScriptString(line).GetArg(0, first, ':', ',') || first.back() == '\\')
        return false;
    path = In().TempFolder() + platform::upperAscii(GetFileNameExt(first));
    return true;
}

// Prepares an empty folder to lay the set out in, leaving the set of an earlier build alone until
// PutSetInPlace.
void Layout::BeginSet(std::string_view name)
{
    m_set = In().buildDir + std::string(name);
    // Beside the set under a name as long as its own, so that every path laid out is as long as
    // the one it is to have (a bound file's path is limited).
    m_laying = m_set;
    // Only the last character changes: Disks is laid out in Disk~ and Internet in Interne~.
    m_laying.back() = '~';
    // What a killed build left there belongs to no living build: this one holds the build folder.
    const std::optional<platform::FileStatus> left = platform::fileStatus(m_laying);
    // A link or a plain file under this name has to go first. Through a link, the deletion below
    // would reach into the folder it points to, and a plain file would keep the folder from being
    // made.
    if (platform::isLink(m_laying) || (left && !left->isFolder))
        platform::deleteFile(m_laying);
    DeleteBuildFiles(m_laying + "\\*.*", In().lines, In().sourceFolder);
    platform::makeFolder(m_laying);
}

// Moves the finished files over first and deletes the leftovers of an earlier set afterwards, so a
// failed move ends the build before that deletion. The files just moved are passed as kept, or the
// deletion would take them too.
bool Layout::PutSetInPlace()
{
    platform::makeFolder(m_set);
    std::vector<std::string> placed;
    for (const std::string& path : m_written) {
        // Paths outside the laying folder stay where they are, and a file that was noted but never
        // came into being is skipped.
        if (!platform::startsWithNoCase(path, m_laying + "\\") || !CScriptString(path).Exists())
            continue;
        const std::string target = Shown(path);
        if (const platform::FileResult moved = platform::moveFile(path, target); !moved)
            return ReportFileError(target, moved.error);
        placed.push_back(target);
    }
    m_written.clear();
    DeleteBuildFiles(m_set + "\\*.*", In().lines, In().sourceFolder, placed);
    platform::removeFolder(m_laying);
    // An empty m_laying tells Build that no folder is left to remove, and makes Shown return paths
    // unchanged.
    m_laying.clear();
    return true;
}

std::string Layout::Shown(std::string_view path) const
{
    if (m_laying.empty() || path.size() <= m_laying.size() || path[m_laying.size()] != '\\' ||
        !platform::startsWithNoCase(path, m_laying))
        return std::string(path);
    return m_set + std::string(path.substr(m_laying.size()));
}

// Binds one disk's containers, in list order, into its .bnd file. The first entry that exists
// starts the file and the later ones are appended. If none exists, no file is made and the result
// is still true, though diskCount has already taken the number.
bool Layout::BindDisk(const std::vector<std::string>& packList, int n)
{
    const std::string bound =
        SetFolder() + (In().mode == BuildMode::Internet ? "\\pack" : "\\Disk") + std::to_string(n) + ".bnd";
    m_result.diskCount = n;
    // Reads through m_parts rather than the context's files, because the parts of split containers
    // are known only there, once PlaceContainers has added them.
    Binder binder(*m_parts, [this] { Context().PumpMessages(); });
    // An entry that does not exist is left out (a line whose source is missing has none).
    const auto missing = [this](const std::string& entry) {
        return !m_parts->Holds(entry) && !m_parts->status(entry);
    };
    bool started = false;
    for (const std::string& entry : packList) {
        Binder::Result added;
        if (started) {
            added = binder.BindAppend(entry);
            // A failed append leaves the bound file as it was: only then is the entry looked for.
            if (!added && missing(entry))
                continue;
        } else {
            // The first entry is looked for beforehand, so that a missing one does not start the
            // bound file; the next entry that exists does.
            if (missing(entry))
                continue;
            added = binder.BindStart(std::nullopt, entry, bound);
            // Noted before the result is checked, so a bound file that failed halfway is removed
            // with the rest.
            Wrote(bound);
            started = true;
        }
        if (!added)
            return ReportFileError(added.path, added.reason);
    }
    if (!started)
        return true;
    const Binder::Result finished = binder.Finish();
    return finished || ReportFileError(finished.path, finished.reason);
}

bool Layout::WriteScriptCopy(const std::string& path, const std::vector<std::string>& lines)
{
    const platform::FileResult written = CScriptString(path).WriteScriptFile(lines, true);
    // The copy of an earlier build must never go out in place of this one.
    return written || ReportFileError(path, written.error);
}

bool Layout::CopyNobindFile(const std::string& src, const std::string& folder)
{
    const std::string target = folder + "\\" + GetFileNameExt(src);
    Wrote(target);
    const platform::FileResult copied = CopyFileKeepTime(src, target);
    return copied || ReportFileError(target, copied.error);
}

void Layout::RemoveWritten()
{
    for (const std::string& path : m_written)
        if (CScriptString(path).Exists())
            m_context->Files().remove(path);
    m_written.clear();
}

// Names the file by its final path, since the laying folder is gone by the end of the build.
// Callers return the result directly as their own failure.
bool Layout::ReportFileError(std::string_view path, const std::error_code& reason)
{
    // The file and the reason go into the text itself: every sink shows them.
    const std::string shown = Shown(path);
    std::string text = "File read/write error!\r\n" + shown;
    if (reason)
        text += "\r\n(" + reason.message() + ")";
    return Context().GiveUp({std::move(text), shown, -1, reason}, ProgramTitle(), platform::MB_ICONEXCLAMATION);
}

bool Layout::CheckSystemFile(std::string_view path)
{
    if (CScriptString(path).Exists())
        return true;
    const std::string text = "Tarnwell system file \"" + std::string(path) +
                             "\" doesn't exist in your working directory. please reinstall Tarnwell to this directory.";
    return Context().GiveUp({text, std::string(path), -1, {}}, "Warning", platform::MB_ICONERROR);
}

// The message box is left out for a command-line build, which still gets the Completed outcome.
void Layout::ReportCompletion(const std::string& folder)
{
    m_result.outcome = BuildOutcome::Completed;
    if (!In().fromCommandLine)
        Context().Say(FormatString(IDS_BUILD_COMPLETED, folder), LoadString(IDS_DONE), platform::MB_ICONEXCLAMATION);
}

// The disk set uses this one list for checking, for measuring and for binding, so a file added
// here is counted on disk 1 as well. With both targets and the remover it holds five files, the
// 16-bit ones first.
std::vector<std::string> Layout::RuntimeFiles() const
{
    const std::string& programDir = In().runtimeFolder;
    std::vector<std::string> runtime;
    if (HasWin16(In().targets)) {
        runtime.push_back(programDir + "eng16.zpk");
        runtime.push_back(programDir + "relay.exe");
        if (In().removerSeen)
            runtime.push_back(programDir + "rmv16.zpk");
    }
    if (HasWin32(In().targets)) {
        runtime.push_back(programDir + "eng32.zpk");
        if (In().removerSeen)
            runtime.push_back(programDir + "rmv32.zpk");
    }
    return runtime;
}

// Works in two passes. The first goes through the script lines, decides which disk each container
// goes on, plans the splits and builds copyList; the second binds the disks. Nothing is bound
// until every line is placed and the part names are checked. The used argument is what disk 1
// already carries.
bool Layout::PlaceContainers(std::int64_t used, std::vector<std::string>& copyList)
{
    const bool packs = In().mode == BuildMode::Internet;
    // A disk or pack must hold a part's header and first record, or a container split over
    // them would never end.
    constexpr auto smallest = static_cast<std::int64_t>(kZpkFirstDataOffset);
    // Bytes still free on disk (pack) 1 and on every later one: nobind files beside them count.
    std::int64_t firstCapacity = In().firstCapacity;
    std::int64_t otherCapacity = In().otherCapacity;
    // Equality is refused too: PlaceOnDisk answers NextDisk when the free space equals this
    // offset, so a container too large for such a disk would be sent on from an empty one.
    if (firstCapacity <= smallest || otherCapacity <= smallest)
        return Context().GiveUp({std::string(LoadString(IDS_INVALID_DISK_SIZE)), {}, -1, {}}, ProgramTitle(),
                                platform::MB_OK);
    int n = 1;
    const auto capacity = [&] { return n == 1 ? firstCapacity : otherCapacity; };
    // What each disk is to hold, bound once every container is placed.
    std::vector<std::vector<std::string>> disks;
    std::vector<std::string> packList;
    // Closes the disk being filled and starts the next. The number goes up first, so closing disk
    // 1 writes the line for disk 2, and capacity() answers for the new disk from then on.
    const auto nextDisk = [&](bool insertLine) {
        disks.push_back(std::move(packList));
        packList.clear();
        ++n;
        if (insertLine)
            copyList.push_back(MakeInsertDiskLine(n));
    };
    std::vector<Split> splits;

    for (std::size_t i = 0; i < In().lines.size(); ++i) {
        const std::string& line = In().lines[i];
        const CScriptString words(line);
        std::string zp;
        if (!GetZolpakedPath(line, zp)) {
            copyList.push_back(line);
            continue;
        }
        // A temp line is dropped altogether: it is neither copied to the script nor given room on
        // a disk.
        if (words.HasWord("temp"))
            continue;
        const bool nobind = words.HasWord("nobind");
        std::string from;
        words.GetOption("From", from);
        const std::string src = from.empty() ? from : In().SourcePath(from);
        if (nobind && packs) {
            // Beside the packs, for the engine to fetch itself; it takes no room in a pack.
            if (!src.empty() && CScriptString(src).Exists() && !CopyNobindFile(src, SetFolder()))
                return false;
        } else if (nobind) {
            if (src.empty())
                continue;
            if (CScriptString(src).Exists()) {
                const std::int64_t size = CScriptString(src).GetFileLen();
                // Measured against the whole capacity left for this disk, because a nobind file is
                // copied as it is and cannot be split.
                if (size >= capacity())
                    return Context().GiveUp({"File " + src + " is too large to fit into one disk!", src, -1, {}}, "Warning",
                                            platform::MB_ICONEXCLAMATION);
                if (!CopyNobindFile(src, SetFolder()))
                    return false;
                (n == 1 ? firstCapacity : otherCapacity) -= size;
            }
        }
        // Without a From option there is nothing to place, so the line only passes through to the
        // copy.
        if (src.empty()) {
            copyList.push_back(line);
            continue;
        }
        // A nobind line has no container to place (one in Temp is left from another build). A
        // container's size is its status's, as an open would find it, for a look instead of an
        // open; one this build's workers wrote is looked at in memory.
        const std::optional<platform::FileStatus> status = nobind ? std::nullopt : Context().Files().status(zp);
        // A missing container counts as 0 bytes. It may still enter packList, where BindDisk
        // leaves it out.
        const std::int64_t len = status && !status->isFolder ? static_cast<std::uint32_t>(status->size) : 0;
        const bool wildcard = holdsWildcard(line);
        DiskPlacement placement = PlaceOnDisk(used, len, capacity(), wildcard, nobind);
        // The question is put again for the empty disk, since a container that did not fit in the
        // remainder may now fit whole or may still have to be split.
        if (placement == DiskPlacement::NextDisk) {
            nextDisk(true);
            used = 0;
            placement = PlaceOnDisk(used, len, capacity(), wildcard, nobind);
        }
        if (placement == DiskPlacement::ThisDisk) {
            // A wildcard anywhere in the line keeps it on this disk, but only one in the
            // container's own path keeps it out of the list, as such a path names no single file.
            if (!nobind && !holdsWildcard(zp))
                packList.push_back(zp);
            // Every container bound takes a record besides its own bytes, so many small ones fill
            // a disk sooner than their sizes suggest.
            used += len + static_cast<std::int64_t>(kBoundFileRecordSize);
            copyList.push_back(line);
            continue;
        }

        // The first part gets the space left on this disk and the others are planned for the
        // capacity of a later disk. This only plans; the parts become known to m_parts after the
        // name check.
        ZpkSplitter splitter(Context().Files());
        std::vector<ZpkSplitter::Part> split =
            splitter.PlanSplit(zp, capacity() - used, otherCapacity, ZpkSplitter::OwnName::Planned);
        if (split.empty())
            return false;
        const int parts = static_cast<int>(split.size());
        // Has to be read before the plan is moved into splits. A single part stays behind on the
        // disk that is closed below, so the new disk starts at 0.
        const std::uint64_t lastSize = parts == 1 ? 0 : split.back().size();
        splits.push_back({i, zp, std::move(split)});
        std::string part = MakePartName(zp, 1);
        copyList.push_back(MarkFirstPart(line));
        packList.push_back(part);
        nextDisk(true);
        // With three parts starting on disk 1, part 1 closes disk 1, part 2 closes disk 2, and
        // part 3 stays on disk 3, which is then filled further from the size of that part. If this
        // was the script's last line, disk 3 is closed as well, but without an Insertdisk: line,
        // as no disk follows.
        for (int k = 2; k <= parts; ++k) {
            part = SetPartDigit(part, k);
            packList.push_back(part);
            if (k < parts || i + 1 == In().lines.size())
                nextDisk(k < parts);
        }
        used = static_cast<std::int64_t>(lastSize);
    }
    // The last disk is usually still open here; an empty list means there is nothing more to bind.
    if (!packList.empty())
        disks.push_back(std::move(packList));

    // Checked before the parts are added and before any disk is bound, because parts and
    // containers are found by path alone and two of the same name could not be told apart.
    if (!CheckPartNames(splits))
        return false;
    for (const Split& split : splits)
        m_parts->Add(split.container, split.parts);
    for (std::size_t d = 0; d < disks.size(); ++d) {
        const int number = static_cast<int>(d) + 1;
        Context().SetStatus(BuildHost::StatusLine::First, "build disk #" + std::to_string(number));
        // The stop is looked at after each disk, so a cancelled build does not go on to bind the
        // remaining ones.
        if (!BindDisk(disks[d], number) || Context().Stopped())
            return false;
    }
    return !Context().Stopped();
}

// Looks for three clashes, in this order: a part named like its own container, like the container
// of a FILE: line, or like a part of an earlier split. The first one found ends the build with a
// message naming the lines concerned.
bool Layout::CheckPartNames(const std::vector<Split>& splits)
{
    // Every container path the FILE: lines name (in upper case: all are in Temp, where names
    // match without regard to case) and the first line that names it.
    std::map<std::string, std::size_t> archives;
    // Temp lines are left out because PlaceContainers gives them no container. The emplace call
    // keeps the first row when several lines name the same container.
    for (std::size_t row = 0; row < In().lines.size(); ++row) {
        std::string zp;
        if (GetZolpakedPath(In().lines[row], zp) && !CScriptString(In().lines[row]).HasWord("temp"))
            archives.emplace(platform::upperAscii(zp), row);
    }
    std::map<std::string, std::size_t> partNames; // of the splits before, with their rows
    for (const Split& split : splits) {
        const std::string& line = In().lines[split.row];
        for (const ZpkSplitter::Part& part : split.parts) {
            const std::string name = platform::upperAscii(part.path);
            const std::string shown = GetFileNameExt(part.path);
            std::string text;
            std::size_t other = split.row;
            if (name == platform::upperAscii(split.container)) {
                text = "A split part of this file's container would have the name of the container itself (" + shown +
                       "); please give the file another archive name:\r\n" + line;
            } else if (const auto archive = archives.find(name); archive != archives.end()) {
                other = archive->second;
                text = "A split part of the first file's container would have the archive name of the second file (" +
                       shown + "); please give one of them another archive name:";
            } else if (const auto taken = partNames.find(name); taken != partNames.end()) {
                // Two lines that name the same container and are both split end up here as well,
                // since their parts have the same names.
                other = taken->second;
                text = "A split part of the first file's container would have the name of a split part of the second "
                       "file's (" + shown + "); please give one of them another archive name:";
            } else {
                continue;
            }
            // When a part clashes with its own container the row is the same, and the text already
            // ends with that line; otherwise both lines are added.
            if (other != split.row)
                text += "\r\n" + line + "\r\n" + In().lines[other];
            return Context().GiveUp({std::move(text), {}, static_cast<int>(split.row), {}}, ProgramTitle(),
                                    platform::MB_ICONEXCLAMATION);
        }
        // Added only after the whole split has been checked, so its parts are compared with those
        // of earlier splits and not with each other.
        for (const ZpkSplitter::Part& part : split.parts)
            partNames.emplace(platform::upperAscii(part.path), split.row);
    }
    return true;
}

} // namespace halden
