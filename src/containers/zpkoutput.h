// The container file a writer's owner (the build's compress step, the Zolpak tool) fills one
// file per timer tick: written beside its path under a temporary name and kept open between
// ticks, it takes the place of an old container only once finished, so a container cut short by
// a failed read or write, a Cancel or an abandoned run never stays behind to be bound, shipped
// or taken as up to date, and an old one is never lost to a failed new one.
#pragma once

#include "containers/containerfiles.h"
#include "containers/zpkwriter.h"

#include <memory>
#include <string>
#include <string_view>

namespace halden {

class ZpkOutput {
public:
    // Files are created and deleted through `files`; `writer` writes the header. Both must
    // outlive the output.
    ZpkOutput(ContainerFiles& files, ZpkWriter& writer);
    ~ZpkOutput(); // discards a container not finished
    ZpkOutput(const ZpkOutput&) = delete;
    ZpkOutput& operator=(const ZpkOutput&) = delete;

    // Starts the container for `path` and writes its empty header (PackArchiveBegin). A
    // failure, with `path` as it was, when either fails. An earlier container still open is
    // discarded first.
    platform::FileResult Begin(std::string_view path);

    // The open container, for PackAddFile; only between a successful Begin and Finish/Discard.
    ContainerFile& file() { return *m_file; }
    bool isOpen() const { return m_file != nullptr; }

    // Writes the final header (PackArchiveFinish), closes the container and puts it at its
    // path, on disk first for Flush::ToDisk. A failure when nothing is open or the header or the
    // file could not be written: then the new file is gone and `path` is as it was.
    platform::FileResult Finish(platform::Flush flush);

    // Closes and deletes the open container (after a failed addition or a Cancel: when the
    // writer's abort flag is set); `path` is as it was. Nothing happens when none is open.
    void Discard();

private:
    ContainerFiles& m_files;
    ZpkWriter& m_writer;
    std::unique_ptr<ReplacementFile> m_file; // the open container; null when none is
};

} // namespace halden
