// The layouts: what a build makes of its compressed containers, one class per build mode (the
// disk set, the one-file executable, the Internet set), chosen by a table on the mode. A layout
// reads what the build has come to (LayoutInput), talks and checks the stop flag through the
// build (BuildContext) and returns what it laid out; it holds nothing of the build. The base
// holds what they share: binding a disk or pack, placing the containers over disks or packs,
// writing the script copy, copying nobind files and reporting completion.
#pragma once

#include "builder/buildhost.h"
#include "builder/buildrequest.h"
#include "builder/scriptcopy.h"
#include "containers/containerfiles.h"
#include "containers/splitpartfiles.h"
#include "containers/zpksplitter.h"
#include "platform/filesystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace halden {

// What a layout reads of the build.
struct LayoutInput {
    BuildMode mode = BuildMode::Disks;
    BuildTargets targets = BuildTargets::Win32;
    bool fromCommandLine = false;      // no completion box
    bool unattended = false;           // a command-line build nobody watches (show 0)
    std::string scriptPath;            // the script built, which names the outputs
    std::string buildDir;              // ends in a backslash
    std::string sourceFolder;          // the script's folder; empty: the current folder
    std::string runtimeFolder;         // the suite's runtime files, ending in a backslash
    const std::vector<std::string>& lines; // the lines built (expanded, resource paths shortened)
    // From value of each FILE: line packed or copied → what the build took of its source.
    const std::unordered_map<std::string, TakenSource>& compressed;
    bool removerSeen = false;          // an UNINSTALL line was seen: the uninstallers go too
    bool askMissingFrom = true;        // FILE: lines without a source are still asked about
    std::int64_t firstCapacity = 0;    // usable bytes of disk (pack) 1
    std::int64_t otherCapacity = 0;    // usable bytes of every later disk (pack)
    std::function<int()> nextRandom;   // the .ins file's random fields; empty: the C library's

    std::string TempFolder() const { return buildDir + "Temp\\"; }
    // The file a source path of the script names (a relative one counts from the script's folder).
    std::string SourcePath(std::string_view path) const;
    std::string ScriptNameExt() const;
};

// What a layout asks of the build while it runs: files, messages and questions, the status
// line, letting window messages through, and whether the build is to stop.
class BuildContext {
public:
    virtual ~BuildContext() = default;
    virtual ContainerFiles& Files() = 0;
    // A message or question; the answer (platform::IDOK, IDYES, ...).
    virtual int Say(std::string_view text, std::string_view caption, unsigned flags) = 0;
    // Shows error.text as the reason the build gives up, and keeps it for the result; false.
    virtual bool GiveUp(BuildError error, std::string_view caption, unsigned flags) = 0;
    // String 65 about a missing file: true for Yes (go on).
    virtual bool AskFileNotFound(std::string_view path) = 0;
    // String 66 about FILE: lines without a source: true for Yes (stop asking and go on).
    virtual bool AskMissingFrom() = 0;
    virtual void SetStatus(BuildHost::StatusLine line, std::string_view text) = 0;
    virtual void PumpMessages() = 0;
    // Cancel was pressed, or the build gave up: the layout ends as soon as it can.
    virtual bool Stopped() const = 0;
};

// What a layout laid out: Completed, Declined (the one-file executable that was there is kept)
// or Running when it gave up or was stopped; the disk count and the Run target even then.
struct LayoutResult {
    BuildOutcome outcome = BuildOutcome::Running;
    int diskCount = 0;     // the last disk or pack bound
    std::string runTarget; // the executable Run starts; empty when none was made
};

// Deletes the files a pattern (folder\*.*) matches, except the sources the FILE: lines of `lines`
// name (relative ones counted from `sourceFolder`) and the files `alsoKept`.
void DeleteBuildFiles(const std::string& pattern, const std::vector<std::string>& lines, std::string_view sourceFolder,
                      const std::vector<std::string>& alsoKept = {});

class Layout {
public:
    // The layout of `mode`.
    static std::unique_ptr<Layout> For(BuildMode mode);

    Layout() = default;
    virtual ~Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Lays the distribution of `input` out. When it neither completed nor was declined, every
    // file of the distribution it wrote (disks, packs, executables, copies beside them, split
    // parts) is removed again: nothing may look complete, and a disk or Internet set of an
    // earlier build stays as it was.
    LayoutResult Build(const LayoutInput& input, BuildContext& context);

protected:
    // The mode's own work: true when it completed or was declined, false after a message or
    // when the build was stopped.
    virtual bool Lay() = 0;

    const LayoutInput& In() const { return *m_in; }
    BuildContext& Context() { return *m_context; }

    // The container a FILE: line's first value names, in the Temp folder; false for other lines
    // and for a folder line.
    bool GetZolpakedPath(const std::string& line, std::string& path) const;
    // The disk or Internet set: the folder `name` of the build folder, replaced as a whole. Its
    // new files are laid out in a folder beside it (SetFolder), and go into it only at
    // PutSetInPlace, when the set is complete; until then the set of an earlier build stays as
    // it was, and a layout that fails removes the new files.
    void BeginSet(std::string_view name);
    // Where the set's files are written while it is laid out.
    const std::string& SetFolder() const { return m_laying; }
    // The set's folder as the user knows it: where its files go.
    const std::string& SetTarget() const { return m_set; }
    // Moves the new files into the set's folder, replacing those of the same name, then deletes
    // every other file there (the old set's: only the sources the script names stay, as they
    // would at the start of the layout). False after a message when a file cannot be moved.
    bool PutSetInPlace();

    // Binds the existing entries of `packList` into disk (pack) n; false after a message.
    bool BindDisk(const std::vector<std::string>& packList, int n);
    // The engine and uninstaller files of the build type, in the order they are bound after
    // cmdbox.pif (runtime folder).
    std::vector<std::string> RuntimeFiles() const;
    // Places the script's containers disk by disk (pack by pack in mode 2) from `used` bytes on
    // disk 1, splitting those that do not fit, and builds the copy's lines; false after a
    // message, or when the build was stopped. The parts of a split container are bound straight
    // from it: none is written into Temp. Every container is placed before any disk is bound: a
    // part that would have the name of another line's container or part, or of its own
    // container, gives the build up naming the lines, as the engine would take one for the other.
    bool PlaceContainers(std::int64_t used, std::vector<std::string>& copyList);
    bool CopyNobindFile(const std::string& src, const std::string& folder);
    // Writes the script copy scrambled; false after a message when it could not be written.
    bool WriteScriptCopy(const std::string& path, const std::vector<std::string>& lines);
    // "File read/write error!", for any output that could not be written (or file that could
    // not be read for it), with the file and the system's reason; false.
    bool ReportFileError(std::string_view path, const std::error_code& reason);
    // True when the suite's runtime file exists; otherwise says so and returns false.
    bool CheckSystemFile(std::string_view path);
    void ReportCompletion(const std::string& folder);
    // `path` is written by this build, from now on.
    void Wrote(const std::string& path) { m_written.push_back(path); }

    LayoutResult m_result;

private:
    // A container split over the disks: its line (a row of the lines built) and its parts.
    struct Split {
        std::size_t row = 0;
        std::string container;
        std::vector<ZpkSplitter::Part> parts;
    };
    // Gives the build up when a part of `splits` has the name of another line's container or
    // part, or of its own container; true when none has.
    bool CheckPartNames(const std::vector<Split>& splits);
    void RemoveWritten();
    // `path` as the user knows it: a file laid out in the set's folder beside it is named as
    // the file it is to become.
    std::string Shown(std::string_view path) const;

    const LayoutInput* m_in = nullptr; // while Build runs
    BuildContext* m_context = nullptr;
    SplitPartFiles* m_parts = nullptr;  // the build's files and the parts split so far, while Build runs
    std::vector<std::string> m_written; // what RemoveWritten removes
    std::string m_set;                  // the disk or Internet set's folder; empty for none
    std::string m_laying;               // the folder its new files are written into, while laid out
};

} // namespace halden
