// The PE and NE readers: the version resource and the export table of any bytes, read from a
// buffer and from a file, which must agree (the file readers read only headers and resources).
#include "fuzzcheck.h"
#include "platform/exporttable.h"
#include "platform/versioninfo.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace halden::platform;

namespace {

// One scratch file per process, rewritten for each input.
const std::string& scratchPath()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/halden-executable-fuzz-" + std::to_string(getpid());
    }();
    return path;
}

bool writeScratch(const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(scratchPath().c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const unsigned char> bytes(data, size);
    FixedFileInfo fromBuffer, fromFile;
    const VersionStatus bufferStatus = readFixedFileInfo(bytes, fromBuffer);
    const bool exported = exportsEntryPoint(bytes, "DllRegisterServer");
    if (bufferStatus == VersionStatus::Found)
        FUZZ_CHECK(fromBuffer.signature == 0xFEEF04BD);

    if (!writeScratch(data, size))
        return 0;
    FUZZ_CHECK(readFixedFileInfoOfFile(scratchPath(), fromFile) == bufferStatus);
    if (bufferStatus == VersionStatus::Found)
        FUZZ_CHECK(std::memcmp(&fromBuffer, &fromFile, sizeof fromFile) == 0);
    FUZZ_CHECK(fileExportsEntryPoint(scratchPath(), "DllRegisterServer") == exported);
    std::remove(scratchPath().c_str());
    return 0;
}
