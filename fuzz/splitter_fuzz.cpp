// The splitter with a full medium and a read failure: the input's first eight bytes choose the
// capacities of part 1 and of the later parts (bytes 0-1 and 2-3), a size past which no part can
// grow (bytes 4-5, in 16-byte units, 0xFFFF: none) and an offset from which the container's
// reads fail (bytes 6-7, 0xFFFF: none); the rest is the container. A split that fails says why
// and leaves no part behind; a split reported as done gives the parts that the same split gives
// without the failures, byte for byte.
#include "containers/memoryfiles.h"
#include "containers/partname.h"
#include "containers/zpksplitter.h"
#include "fuzzcheck.h"
#include "platform/messagebox.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace halden;

namespace {

const std::string kPath = "C:\\OUT\\TEMP\\APP.ZPK";

std::uint16_t U16(const std::uint8_t* data) { return static_cast<std::uint16_t>(data[0] | data[1] << 8); }

struct Split {
    int parts = 0;
    std::vector<std::string> bytes; // part 1 first
    bool said = false;              // a message was shown
};

Split Run(const std::string& container, std::int64_t first, std::int64_t later, std::uint64_t writeLimit,
          std::uint64_t failReadAt)
{
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink scoped(sink);
    test::MemoryFiles files;
    files.put(kPath, container).failReadAt = failReadAt;
    files.setCreateWriteLimit(writeLimit);
    ZpkSplitter splitter(files);
    Split split;
    split.parts = splitter.SplitContainer(kPath, first, later, nullptr);
    FUZZ_CHECK(split.parts >= 0 && split.parts <= kMaxSplitParts);
    split.said = !sink.boxes().empty();
    for (int k = 1; k <= kMaxSplitParts; ++k) {
        const std::string name = MakePartName(kPath, k);
        if (k > split.parts) {
            FUZZ_CHECK(!files.exists(name));
            continue;
        }
        FUZZ_CHECK(files.exists(name));
        split.bytes.push_back(files.bytes(name));
    }
    FUZZ_CHECK(files.bytes(kPath) == container);
    return split;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    const std::int64_t first = 200 + U16(data) % 4000;
    const std::int64_t later = 200 + U16(data + 2) % 4000;
    const std::uint64_t writeLimit = U16(data + 4) == 0xFFFF ? UINT64_MAX : std::uint64_t{U16(data + 4)} * 16;
    const std::uint64_t failReadAt = U16(data + 6) == 0xFFFF ? UINT64_MAX : U16(data + 6);
    const std::string container(reinterpret_cast<const char*>(data) + 8, size - 8);

    const Split failing = Run(container, first, later, writeLimit, failReadAt);
    if (failing.parts == 0) {
        FUZZ_CHECK(failing.said);
        return 0;
    }
    const Split clean = Run(container, first, later, UINT64_MAX, UINT64_MAX);
    FUZZ_CHECK(clean.parts == failing.parts);
    FUZZ_CHECK(clean.bytes == failing.bytes);
    return 0;
}
