// The container writer: adds files, stored or imploded, to a ZPK container (zpkformat.h) that
// its caller has created. One writer writes one container at a time; its owner (the build's
// compress step, the Zolpak tool) holds it and gives it the two hooks of a long operation:
// the pump that lets window messages through, and the abort flag its Cancel button sets.
#pragma once

#include "containers/containerfiles.h"
#include "containers/imploder.h"
#include "containers/zpkformat.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <system_error>

// Results of ZpkWriter::PackAddFile.
enum PackResult : int {
    PACK_OK = 0,         // the file was added (also after a Cancel: see PackGetAbort)
    PACK_ERR_OPEN = 1,   // the source could not be opened; nothing was written
    PACK_ERR_MEMORY = 4, // no memory for the work area; nothing was written
    PACK_ERR_READ = 6,   // reading the source failed; the partial record was removed
    PACK_ERR_WRITE = 7,  // writing the container failed; the partial record was removed
    PACK_ERR_LIMIT = 8,  // the file cannot be recorded: its stored path would exceed 127
                         // characters, or the container already holds 32,767 files; nothing
                         // was written
    PACK_ERR_TOO_LARGE = 9, // a size would not fit the record's 32 bits: the source is 4 GiB or
                            // more (or grew so while it was read, or its imploded data did);
                            // nothing was written, or the partial record was removed
};

namespace halden {

// What the build and the Zolpak tool say of PACK_ERR_TOO_LARGE, before the source's path.
inline constexpr std::string_view kTooLargeForContainer = "This file is too large: a container holds files below 4 GiB.";

class ZpkWriter {
public:
    // Bytes of the work area per addition; storing copies in pieces of this size.
    static constexpr std::size_t kWorkAreaSize = 36312;

    // Sources are opened through `files`. `pump` runs once per piece of input the encoder takes
    // (never while storing); `abortFlag` is the owner's Cancel flag, read and written through
    // PackGetAbort and PackSetAbort. All three must outlive the writer. `implodeWorkers` threads
    // implode a large file (see Imploder; 0: one per CPU the process may run on); pump and reads
    // stay on the caller's thread.
    ZpkWriter(ContainerFiles& files, std::function<void()> pump, int& abortFlag, unsigned implodeWorkers = 0);

    // Starts a container in `out`, which stands at the start of a new file: writes the header
    // with entryCount 0. A failure when the header could not be written.
    platform::FileResult PackArchiveBegin(ContainerFile& out);

    // Adds the file at `source` (a Windows path) under `destFolder` + "\" + its name (the bare
    // name when destFolder is empty; `storedName` instead when given), copied as it is when
    // `store`, imploded otherwise. `out`
    // stands at the end of the container and is left there. Clears the abort flag first.
    // A Cancel (abort flag set while imploding) ends the file's input early: the record is
    // complete with the sizes reached, counted, and the result is PACK_OK with the flag still
    // set. PACK_ERR_READ, PACK_ERR_WRITE and PACK_ERR_TOO_LARGE cut the container back to where
    // the record began and set the abort flag, so a caller that looks only at the flag drops the
    // container.
    // reason() then gives the system's reason for a failed open, read or write.
    int PackAddFile(ContainerFile& out, std::string_view source, std::string_view destFolder, bool store,
                    std::string_view storedName = {});

    // Adds the file another writer has packed: `packed` is that writer's container after its
    // PackArchiveBegin and one PackAddFile (its header, then the file's record and data; the
    // header is not read). `out` stands at the end of the container and is left there. The
    // abort flag is left alone. PACK_ERR_WRITE cuts the container back to where the record
    // began and sets the abort flag; PACK_ERR_LIMIT when `out` already holds 32,767 files.
    int PackAddPacked(ContainerFile& out, std::string_view packed);

    // Rewrites the header at offset 0 with the final entryCount. A failure when that failed:
    // the container on disk then still reads as empty.
    platform::FileResult PackArchiveFinish(ContainerFile& out);

    int PackGetAbort() const { return m_abort; }
    void PackSetAbort(int value) { m_abort = value; }

    // The system's reason for the last PackAddFile or PackAddPacked that gave PACK_ERR_OPEN,
    // PACK_ERR_READ or PACK_ERR_WRITE (empty when the system gave none); kept until the next
    // of those calls.
    const std::error_code& reason() const { return m_reason; }

private:
    // Copies or implodes the source's bytes after the record, setting its two sizes: PACK_OK,
    // PACK_ERR_READ, PACK_ERR_WRITE or PACK_ERR_TOO_LARGE. `work` is the work area.
    int addData(ContainerFile& out, ContainerFile& src, bool store, std::uint8_t* work);

    ContainerFiles& m_files;      // opens the sources
    std::function<void()> m_pump; // lets window messages through, once per piece imploded
    int& m_abort;                 // the owner's Cancel flag (0 or 1)
    ZpkHeader m_header;           // the container's header; entryCount grows per file
    ZpkDirEntry m_record;         // the record of the file being added
    Imploder m_imploder;          // reused for every compressed file
    std::error_code m_reason;     // why the last addition's file call failed
};

} // namespace halden
