// The build, without its window: one build from a BuildRequest to a distribution and a
// BuildResult, run as a stage machine that advances one step per Step() (collect, compress one
// FILE: line per step, pack the extra files, lay out). The window drives it from a timer, a
// headless build (headlessbuild.h) from a loop. The host (BuildHost) shows its status and lets
// messages through inside long steps, so Cancel works at any time. One build runs at a time in
// the program: Create refuses a second one while a build lives. The containers of FILE: lines
// are compressed ahead on every core (compressionpool.h); each step still does all its talking
// and writing itself, so a build's messages and output are those of a build on one core.
#pragma once

#include "builder/buildhost.h"
#include "builder/buildrequest.h"
#include "builder/compressionpool.h"
#include "builder/layout.h"
#include "containers/containerfiles.h"
#include "containers/keptcontainers.h"
#include "script/archivenames.h"
#include "script/commandtables.h"
#include "platform/filesystem.h"
#include "platform/pathcache.h"
#include "script/scriptstring.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace halden {

class ZpkOutput;
class ZpkWriter;

class BuildPipeline : private BuildContext {
public:
    enum Stage { STAGE_COLLECT = -1, STAGE_ZOLPAK = 0, STAGE_EXTRAS = 1, STAGE_LAYOUT = 2, STAGE_DONE = 3 };

    // A new build for the window `host`, its files opened through `files` (both must outlive
    // it; the compression workers open sources through `files` from their threads); nullptr
    // while another build lives.
    static std::unique_ptr<BuildPipeline> Create(BuildHost& host, ContainerFiles& files);
    // A build lives in the program (its window may still be closing).
    static bool IsRunning();

    ~BuildPipeline() override;
    BuildPipeline(const BuildPipeline&) = delete;
    BuildPipeline& operator=(const BuildPipeline&) = delete;

    // Sets the build up, once, before the first step: the build folder (the temporary folder
    // when empty) is made as one folder level; the runtime files come from the request's
    // runtime folder, the runtime bitmap from its setup bitmap.
    void Configure(const BuildRequest& request);

    // The next step; nothing while a step is running (a tick that comes while a step lets
    // messages through), and nothing once the build has ended.
    void Step();
    // Cancel (also Escape, and every step that gives up): the build stops at the next idle
    // step. A command-line build that nobody watches is abandoned at once: the host hears it
    // (BuildHost::BuildAbandoned) with exit code kExitCancelled, for the program to end.
    void Cancel();
    // What the build has come to; its outcome is Running until it has ended.
    const BuildResult& Result() const { return m_result; }

    // The generator of the .ins file's random fields (values from 0 up); by default the C
    // library's, seeded with the time when the file is written.
    void SetRandomSource(std::function<int()> next);

    // BuildHost::BuildEnded has been called; no tick does anything any more.
    bool Ended() const { return m_ended; }
    int Stage() const { return m_stage; }
    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::vector<std::string>& ExtraFiles() const { return m_extraFiles; }
    // The names this build has resolved: every path of the process is mapped through them while
    // the build lives.
    const platform::PathCache& Paths() const { return m_paths; }

    // One STAGE_ZOLPAK step: handles the next script line that names files. `line` receives
    // that line.
    void ZolpakNextFile(std::string& line);
    // What ZolpakNextFile takes from a line (leading blanks removed): the packed files of the
    // command row whose keyword the line begins with, without regard to case (an alias prefix,
    // or the name and a colon), or of BOXGRAPHIC:; nothing inside a registry block. Keeps the
    // registry-block flag.
    PackedFiles ClassifyLine(std::string_view line);
    // Packs the extra files into Temp\Temp.zpk; false when it gave up (after OnCancel).
    bool BuildTempContainer(const std::vector<std::string>& list);
    // Collecting files: when `lines` hold a FILE: line whose destination is a pattern with * or ?
    // and whose From option names the source folder, `result` becomes the lines with every such
    // line replaced by one line per matching file (its source the file, its destination an
    // archive name no other line has, or the 8.3 name for nozolpak without nobind while no other
    // line has it) and, for a pattern that takes every name, one folder line per subfolder before
    // them; Rem lines are dropped and leading blanks removed. False when there is no such line, or
    // when the build stopped meanwhile: Cancel, a source folder that cannot be listed and is not
    // to be done without, a match without a free archive name (`result` is then not to be used).
    bool ExpandWildcards(std::vector<std::string>& result, const std::vector<std::string>& lines);
    // The file pattern of a wildcard FILE: line: from the first * (else ?) back to the last
    // backslash or double quote and on to the next one.
    static std::string GetWildcardPattern(std::string_view line);
    void PumpMessages() override;

private:
    using StatusLine = BuildHost::StatusLine;

    BuildPipeline(BuildHost& host, ContainerFiles& files);

    // A command-line build runs with nobody to watch its window (show 0).
    bool UnattendedWithoutWindow() const { return m_request.fromCommandLine && !m_request.windowShown; }
    // What the layout asks of the build (BuildContext).
    ContainerFiles& Files() override { return m_files; }
    int Say(std::string_view text, std::string_view caption, unsigned flags) override;
    // The first error of a build is the one its result carries.
    bool GiveUp(BuildError error, std::string_view caption, unsigned flags) override;
    // String 65 about a missing file: true for Yes (go on). A build nobody watches never goes on
    // without a file the script names: it says why the file cannot be read and gives false.
    bool AskFileNotFound(std::string_view path) override;
    // String 66 about FILE: lines without a source: Yes stops the asking and gives true. A
    // build nobody watches shows the question (on standard error) and gives false.
    bool AskMissingFrom() override;
    void SetStatus(StatusLine line, std::string_view text) override { m_host.SetStatus(line, text); }
    bool Stopped() const override { return m_stop != 0; }
    // A file name with a double quote, CR or LF would change the line that names it in the
    // script copy: says so, stops the build and gives true; false for any other name.
    bool RefuseUnwritableName(std::string_view path);
    // "Cannot open file" with the path and the system's reason for it.
    void ReportUnreadable(std::string_view path, const std::error_code& reason);
    // The Zolpak error `id` about `path`, with the system's reason.
    void ShowZolpakError(int id, std::string_view path, const std::error_code& reason = {});
    // The message for a failed PackAddFile (or a header that could not be written), naming the
    // file it concerns and the system's reason.
    void ShowPackFailure(int result, const std::error_code& reason, std::string_view src, std::string_view out);

    void EndBuild();
    // Another build has the build folder: says so and stops the build.
    void RefuseBuildFolder();
    // The build folder, when it exists, can be written, and its Temp and layout folders are no
    // links (they may not exist yet); otherwise says why, stops the build and gives false.
    bool CheckBuildFolders();
    // Removes the temporaries that builds killed part way left in the folders this build
    // writes (the build folder, Temp, its layout's folder).
    void ClearOrphanedTemporaries();
    void RunCollectStage();
    void RunLayoutStage();

    // ---- wildcard expansion (wildcardexpansion.cpp)
    // A matching file: its path and its short name in its folder.
    struct WildcardMatch {
        std::string path;
        std::string shortName;
    };
    // Appends the lines of one wildcard line to `result`, taking their archive names from
    // `names`. False when Cancel was pressed.
    bool ExpandLine(const std::string& from, const std::string& line, std::vector<std::string>& result,
                    ArchiveNames& names);
    // The folder walk below `from`: files of `folder` matching `pattern` into `matches`, then,
    // for a pattern that takes subfolders, each subfolder (its folder line into `result`),
    // depth first; each folder is listed once. Links to folders are never followed; a folder
    // that cannot be listed is asked about as a missing source file; a name that a line or a
    // container cannot carry (a double quote, CR, LF, a colon, no form in the code page, more
    // than 127 characters) is left out with a message.
    void CollectMatches(const std::string& folder, const std::string& from, const std::string& line,
                        const std::string& pattern, std::vector<WildcardMatch>& matches,
                        std::vector<std::string>& result);
    void MakeMatchLine(const WildcardMatch& match, std::string line, const std::string& pattern,
                       const std::string& from, std::vector<std::string>& result, bool shortNames,
                       ArchiveNames& names);

    // ---- the resource files (resourcefiles.cpp), the FILE: step (zolpakstep.cpp) and compressing
    // ahead (compressahead.cpp)
    // What a FILE: line asks of the compress step, as its words and arguments say it.
    struct FileLineWords {
        explicit FileLineWords(const CScriptString& line);
        bool temp;   // an extra file for Temp.zpk
        bool copy;   // shipped as it is: already compressed or self-extracting
        bool store;  // stored, not imploded
        bool nobind; // taken by the layouts from its source
        std::string target;
        std::string from;
    };
    // A line handed to the pool: the source as the step must find it for the container to be
    // taken, the form asked, whether the job had ended, having read the source, before the
    // step's look at it (which then saw it as the job left it), the test of a kept container it
    // makes first, and its outcome once the test took it.
    struct AheadJob {
        std::string src;
        bool store = false;
        platform::FileStatus before;
        bool endedBeforeLook = false;
        CompressionPool::Job::Check check = CompressionPool::Job::Check::None;
        std::optional<CompressionPool::Packed> taken;
        // The source is now (`now`) in the same state as at the offer: what its container's
        // record and data are made of.
        bool stillAsBefore(const platform::FileStatus& now) const;
    };
    // ClassifyLine at a scan of its own, whose registry-block flag is `inRegistryBlock`.
    static PackedFiles ClassifyLine(std::string_view line, bool& inRegistryBlock);
    // A script line as the steps read it: without its leading blanks and tabs.
    static std::string WithoutLeadingBlanks(std::string_view line);
    // Takes the resource files that the line m_lines[index] (`line`, leading blanks removed)
    // names, as `kind` says, into Temp.zpk, each path of them shortened in `line` and in the line.
    void TakeLineResources(std::size_t index, std::string& line, PackedFiles kind);
    bool CheckResourceFile(const std::string& path);
    void ReplaceWithShortPath(std::string& line, const std::string& path);
    void CopySetupBitmap();
    void TakeResourceFile(std::size_t index, std::string& line, const std::string& path);
    // Handles the FILE: line `line`, m_lines[index].
    void ZolpakFileLine(std::size_t index, const std::string& line);
    // Nothing is to be written for line `index`: `out` is the copy of `src`, or a container
    // that still holds it to its last byte (tested by the pool where it was offered, else here).
    bool UpToDate(std::size_t index, const std::string& src, const std::string& out, bool copy, bool store);
    // The pool's test of the container kept for line `index`, when it made one of this source
    // as it still is: whether it holds the source; nullopt when the step is to test it itself.
    std::optional<bool> TestedAhead(std::size_t index, const std::string& src, bool store);
    // The source's size and last-write time are still those of `before`, after every read of
    // its bytes: by `job`'s, when the pool made them ahead.
    static bool SameSource(const std::string& src, const std::optional<platform::FileStatus>& before,
                           const AheadJob* job = nullptr);
    // Gives the build up: the source changed while its bytes were read.
    void GiveUpChangedSource(const std::string& src);
    // Packs the file a From value names into the container `out`, for the line m_lines[index];
    // `before` is the source's status as the step found it before reading any of its bytes.
    void PackFileLine(std::size_t index, const std::string& from, const std::string& out, bool store,
                      const std::optional<platform::FileStatus>& before);
    // The job, when the pool packs line `index` from this very source as it still is (`now`);
    // what it packs otherwise is dropped.
    std::optional<AheadJob> MadeAhead(std::size_t index, const std::string& src, bool store,
                                      const std::optional<platform::FileStatus>& now);
    // Waits for what the pool packed for line `index` while messages go through; nullopt, with
    // the writer aborted, when a Cancel dropped it before it began.
    std::optional<CompressionPool::Packed> TakeAhead(std::size_t index, ZpkWriter& writer);
    // Puts the container the pool wrote for the source at `out` (the source as it was
    // `before` still) by `job`, and keeps a small one for the layout, or gives up when the
    // source changed meanwhile or it cannot be put there.
    void PlaceWritten(const std::string& from, const std::string& src, const std::string& out,
                      CompressionPool::Packed& packed, const std::optional<platform::FileStatus>& before,
                      const AheadJob& job);
    // Adds `src`, packed here, or what the pool packed of it (`packed`, from TakeAhead) to the
    // container. PackAddFile's result; `reason` receives the system's reason for a failure.
    int AddSource(ContainerFile& out, ZpkWriter& writer, const std::string& src, bool store, std::error_code& reason);
    int AddTaken(ContainerFile& out, ZpkWriter& writer, const std::optional<CompressionPool::Packed>& packed,
                 std::error_code& reason);
    // Hands the pool the lines after the step's one whose containers it may make ahead, in
    // script order, as far as it has room, and hands the batch gathered to the workers.
    void CompressAhead();
    // Hands the pool the FILE: line m_lines[index] (`line`, leading blanks removed) when its step
    // will, as things stand, compress its source; false when the pool has no room for it yet.
    bool OfferAhead(std::size_t index, const std::string& line);
    // Forgets what the pool made or makes for line `index`.
    void DropAhead(std::size_t index);
    // Ends the container being written (m_containerInWork) after the addition that gave
    // `result` (and `reason`, the system's reason for its failure): discarded when it failed or
    // was cancelled (`cancelled`), else finished, a failed finish counting as a write error. A
    // failure is reported with `src`. The result.
    int EndContainer(ZpkOutput& output, ZpkWriter& writer, int result, std::error_code reason, const std::string& src,
                     bool& cancelled);
    void ShowZolpakStatus(const std::string& src, const std::string& out);
    // The one container writer of the build, and with it one imploder: made on first use.
    ZpkWriter& Writer();
    // Deletes a container left by an earlier build for a line that makes none now.
    void DropStaleContainer(const std::string& out, const std::string& src);


    std::string ScriptNameExt() const;
    // The file a source path of the script names: a relative one counts from the script's own
    // folder, wherever the program was started.
    std::string SourcePath(std::string_view path) const { return PathFromFolder(m_sourceFolder, path); }
    std::string TempFolder() const { return m_buildDir + "Temp\\"; }

    BuildHost& m_host;
    // The files the build was given, with the containers its workers wrote kept in front of
    // them: everything of the build reaches its files through this.
    KeptContainers m_files;
    // The names the build resolves, while it lives: destroyed after the compression workers.
    platform::PathCache m_paths;

    BuildRequest m_request;               // as configured; its lines are not the ones built
    BuildResult m_result;
    std::vector<std::string> m_lines;     // the lines built (expanded, resource paths shortened)
    std::string m_buildDir;               // ends in a backslash
    std::string m_sourceFolder;           // the script's folder; empty: the current folder
    std::int64_t m_firstCapacity = 0;     // bytes still free on disk (pack) 1
    std::int64_t m_otherCapacity = 0;     // bytes still free on every later disk (pack)
    // The most bytes a container can have that the disks (packs) can still take, split into at
    // most 35 parts; none for the one-file executable, or for sizes the layout refuses.
    std::optional<std::uint64_t> m_largestContainer;
    int m_stage = STAGE_COLLECT;
    int m_busy = 0;                       // a step is running
    int m_stop = 0;                       // the build is to end at the next idle tick
    int m_cancelPressed = 0;              // cancelling has been handled once
    int m_tickCount = 0;                  // STAGE_ZOLPAK steps begun
    int m_askMissingFrom = 1;             // still ask about FILE: lines without a source
    int m_removerSeen = 0;                // an UNINSTALL line was seen
    std::vector<std::string> m_extraFiles; // files for Temp\Temp.zpk; slot 0 the runtime bitmap
    std::string m_bitmapSetting;          // the request's setup bitmap
    int m_copyBitmap = 0;                 // the user's bitmap is still to be copied into Temp
    std::string m_tempBitmapPath;         // that copy, once made
    bool m_ended = false;                 // BuildEnded has been called

    std::ptrdiff_t m_scanPosition = 0;    // next line to look at; -1 past the end
    bool m_inRegistryBlock = false;
    int m_packAbort = 0;                  // the container writer's abort flag
    std::unique_ptr<ZpkWriter> m_writer;  // see Writer()
    std::function<int()> m_nextRandom;    // the .ins file's random fields; empty: the C library's
    std::string m_containerInWork;        // the container being written, deleted if the program ends
    // Containers wait to be on disk only where Temp cannot be marked with this start.
    platform::Flush m_flush = platform::Flush::ToDisk;
    // The compression workers while the FILE: lines are compressed; none on one core.
    std::unique_ptr<CompressionPool> m_pool;
    std::unordered_map<std::size_t, AheadJob> m_ahead; // by line index
    std::size_t m_aheadPosition = 0;      // next line to offer the pool
    bool m_aheadInRegistryBlock = false;  // the registry-block flag at that line
    // From value of each FILE: line packed or copied into Temp → what the build took of its
    // source: the script copy describes those bytes, whatever the file holds later.
    std::unordered_map<std::string, TakenSource> m_compressed;
    // The build folder is this build's alone until it ends; empty when it could not be had.
    std::optional<platform::FolderLock> m_folderLock;
    std::error_code m_folderLockError;    // why not: another build has it, or the folder's error
};

} // namespace halden
