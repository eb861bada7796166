// The layouts: what a build makes of its compressed containers, one class per build mode (the
// disk set, the one-file executable, the Internet set), chosen by a table on the mode. The base
// holds what they share: binding a disk or pack, placing the containers over disks or packs,
// writing the script copy, copying nobind files and reporting completion.
#pragma once

#include "builder/buildrequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace halden {

class BuildPipeline;

class Layout {
public:
    // The layout of `mode` for `build` (which must outlive it).
    static std::unique_ptr<Layout> For(BuildMode mode, BuildPipeline& build);

    explicit Layout(BuildPipeline& build) : m_build(build) {}
    virtual ~Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Lays the distribution out. True when it completed, or when the user declined to replace
    // the one-file executable (the build then just ends); false after a message, or when the
    // build was stopped.
    virtual bool Build() = 0;
    // Removes every file of the distribution this layout wrote (disks, packs, executables,
    // copies beside them, split parts): after a Build that failed nothing may look complete.
    void RemoveWritten();

protected:
    // The container a FILE: line's first value names, in the Temp folder; false for other lines
    // and for a folder line.
    bool GetZolpakedPath(const std::string& line, std::string& path) const;
    // Binds the existing entries of `packList` into disk (pack) n; false after a message.
    bool BindDisk(const std::vector<std::string>& packList, int n);
    // The engine and uninstaller files of the build type, in the order they are bound after
    // cmdbox.pif (program folder).
    std::vector<std::string> RuntimeFiles() const;
    // Places the script's containers disk by disk (pack by pack in mode 2) from `used` bytes on
    // disk 1, splitting those that do not fit, and builds the copy's lines; false after a
    // message, or when the build was stopped.
    bool PlaceContainers(std::int64_t used, std::vector<std::string>& copyList);
    bool CopyNobindFile(const std::string& src, const std::string& folder);
    // Writes the script copy scrambled; false after a message when it could not be written.
    bool WriteScriptCopy(const std::string& path, const std::vector<std::string>& lines);
    void ReportCompletion(const std::string& folder);
    // `path` is written by this build, from now on.
    void Wrote(const std::string& path) { m_written.push_back(path); }

    BuildPipeline& m_build;

private:
    std::vector<std::string> m_written; // what RemoveWritten removes
};

} // namespace halden
