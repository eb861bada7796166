// The container reader and splitter on hostile containers: the input's first four bytes choose
// the capacities of part 1 and of the later parts, the rest is the container. Reading its
// original size and cutting it into parts must end; a split reported as done gives parts whose
// data, joined after the first header, are the container again.
#include "containers/memoryfiles.h"
#include "containers/partname.h"
#include "containers/zpkformat.h"
#include "containers/zpkreader.h"
#include "containers/zpksplitter.h"
#include "fuzzcheck.h"
#include "platform/messagebox.h"

#include <cstdint>
#include <string>

using namespace halden;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const std::int64_t first = 200 + (data[0] | data[1] << 8) % 4000;
    const std::int64_t later = 200 + (data[2] | data[3] << 8) % 4000;
    const std::string container(reinterpret_cast<const char*>(data) + 4, size - 4);

    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink scoped(sink);
    test::MemoryFiles files;
    const std::string path = "C:\\OUT\\TEMP\\APP.ZPK";
    files.put(path, container);
    ZpkReader reader;
    if (reader.Open(files, path) == ZpkReadResult::Ok)
        reader.OriginalSize();
    GetContainerOriginalSize(files, path, -1);

    ZpkSplitter splitter(files);
    std::uint64_t lastSize = 0;
    const int parts = splitter.SplitContainer(path, first, later, &lastSize);
    FUZZ_CHECK(parts >= 0 && parts <= 35);
    if (parts == 0) {
        FUZZ_CHECK(!sink.boxes().empty()); // a failed split always says why
        return 0;
    }
    std::string joined = container.substr(0, kZpkHeaderSize);
    for (int k = 1; k <= parts; ++k) {
        const std::string name = MakePartName(path, k);
        FUZZ_CHECK(files.exists(name));
        const std::string& part = files.bytes(name);
        FUZZ_CHECK(part.size() >= kZpkHeaderSize);
        FUZZ_CHECK(static_cast<std::int64_t>(part.size()) <= (k == 1 ? first : later));
        joined += part.substr(kZpkHeaderSize);
    }
    FUZZ_CHECK(joined.size() <= container.size());
    FUZZ_CHECK(container.compare(0, joined.size(), joined) == 0);
    return 0;
}
