// The container writer on any input: the input is one file, imploded (or stored, as the first
// byte's low bit says) into a container; its record must hold the input's size, and its data,
// decoded by libdynamite, must give the input back.
#include "containers/memoryfiles.h"
#include "containers/zpkformat.h"
#include "containers/zpkreader.h"
#include "containers/zpkwriter.h"
#include "fuzzcheck.h"

extern "C" {
#include <libdynamite.h>
}

#include <cstdint>
#include <cstring>
#include <string>

using namespace halden;

namespace {

struct Decode {
    std::string_view stream;
    std::size_t read = 0;
    int readsAtEnd = 0; // a decoder asking on and on past the end means the stream never ended
    std::string output;
    std::size_t maxOutput = 0;
};

std::size_t take(void* buffer, std::size_t size, void* cookie)
{
    auto* d = static_cast<Decode*>(cookie);
    FUZZ_CHECK(d->read < d->stream.size() || ++d->readsAtEnd < 1000);
    const std::size_t n = std::min(size, d->stream.size() - d->read);
    std::memcpy(buffer, d->stream.data() + d->read, n);
    d->read += n;
    return n;
}

std::size_t give(void* buffer, std::size_t size, void* cookie)
{
    auto* d = static_cast<Decode*>(cookie);
    d->output.append(static_cast<const char*>(buffer), size);
    FUZZ_CHECK(d->output.size() <= d->maxOutput);
    return size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const bool store = size > 0 && (data[0] & 1) && (data[0] & 2);
    test::MemoryFiles files;
    files.put("C:\\IN\\DATA.BIN", input);
    int abortFlag = 0;
    ZpkWriter writer(files, [] {}, abortFlag);
    {
        auto out = *files.create("C:\\OUT\\DATA.ZPK");
        FUZZ_CHECK(out);
        FUZZ_CHECK(writer.PackArchiveBegin(*out));
        FUZZ_CHECK(writer.PackAddFile(*out, "C:\\IN\\DATA.BIN", "", store) == PACK_OK);
        FUZZ_CHECK(writer.PackGetAbort() == 0);
        FUZZ_CHECK(writer.PackArchiveFinish(*out));
    }
    const std::string& container = files.bytes("C:\\OUT\\DATA.ZPK");
    ZpkReader reader;
    FUZZ_CHECK(reader.Open(files, "C:\\OUT\\DATA.ZPK") == ZpkReadResult::Ok);
    FUZZ_CHECK(reader.Header().entryCount == 1);
    ZpkDirEntry entry;
    FUZZ_CHECK(reader.ReadRecord(entry));
    FUZZ_CHECK(entry.originalSize == size);
    FUZZ_CHECK(kZpkFirstDataOffset + entry.storedSize == container.size());
    const std::string_view stored(container.data() + kZpkFirstDataOffset, entry.storedSize);
    if (store || size == 0) { // an empty source has no data at all, not even an empty stream
        FUZZ_CHECK(stored == input);
        return 0;
    }
    Decode decode{stored, 0, 0, {}, size};
    FUZZ_CHECK(dynamite_explode(take, give, &decode) == DYNAMITE_SUCCESS);
    FUZZ_CHECK(decode.output == input);
    return 0;
}
