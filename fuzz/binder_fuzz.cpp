// The binder with a full medium and a read failure: the input's first eight bytes choose a stub
// (bit 0), an old bound file in the way (bit 1), a size past which the bound file cannot grow
// (bytes 2-3, in 16-byte units, 0xFFFF: none), and a file whose reads fail from an offset on
// (byte 4 its index, bytes 5-6 the offset); byte 7 is not used. The rest, cut at each 0xFF byte,
// is the stub (when chosen) and the files bound in turn. Until Finish, and whatever fails, the
// old bound file stays as it was (after a failed start every append and Finish fail too); the
// bound file of the calls that worked reads back, from its trailer, as those files in order
// after the stub less its last 16 bytes (16 zero bytes without a stub, or with one of 16 bytes).
#include "containers/binder.h"
#include "containers/boundfile.h"
#include "containers/memoryfiles.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "platform/messagebox.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace halden;

namespace {

using Bound = std::vector<std::pair<std::string, std::string>>; // name, bytes

std::uint16_t U16(const std::uint8_t* data) { return static_cast<std::uint16_t>(data[0] | data[1] << 8); }

// The files of a bound file as the installer engine finds them: from the trailer's first record
// along the records' links. Fails the check on a record or length outside the file.
Bound Walk(const std::string& bound, std::size_t prefix)
{
    FUZZ_CHECK(bound.size() >= prefix + kBoundFileTrailerSize);
    BoundFileTrailerBytes trailerBytes;
    std::memcpy(trailerBytes.data(), bound.data() + bound.size() - kBoundFileTrailerSize, trailerBytes.size());
    FUZZ_CHECK(BoundFileTrailer::hasSignature(trailerBytes));
    const BoundFileTrailer trailer = BoundFileTrailer::fromBytes(trailerBytes);
    Bound files;
    std::uint64_t at = trailer.firstRecord;
    std::uint64_t last = 0;
    while (at != 0) {
        FUZZ_CHECK(at >= prefix && at + kBoundFileRecordSize <= bound.size() - kBoundFileTrailerSize);
        FUZZ_CHECK(files.size() < 64);
        BoundFileRecordBytes bytes;
        std::memcpy(bytes.data(), bound.data() + at, bytes.size());
        const BoundFileRecord record = BoundFileRecord::fromBytes(bytes);
        FUZZ_CHECK(at + kBoundFileRecordSize + record.length <= bound.size() - kBoundFileTrailerSize);
        files.emplace_back(record.fileNameText(), bound.substr(at + kBoundFileRecordSize, record.length));
        last = at;
        at = record.nextRecord;
    }
    FUZZ_CHECK(trailer.lastRecord == last);
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return 0;
    const bool withStub = data[0] & 1, oldBound = data[0] & 2;
    const std::uint16_t limit = U16(data + 2);
    const std::size_t failing = data[4];
    const std::uint16_t failAt = U16(data + 5);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 8, size - 8);
    std::vector<std::string> pieces = fuzzinput::Split(rest, '\xff');
    if (pieces.size() > 6)
        pieces.resize(6);

    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink scoped(sink);
    test::MemoryFiles files;
    const std::string stubPath = "C:\\PROG\\PROLOG.EXE", boundPath = "C:\\OUT\\DISK1.BND";
    const std::string old = "an earlier build's disk file";
    std::optional<std::string> stub;
    if (withStub) {
        stub = pieces.front();
        pieces.erase(pieces.begin());
        files.put(stubPath, *stub);
    }
    if (pieces.empty())
        return 0;
    Bound inputs;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::string name = "F" + std::to_string(k) + ".BIN";
        files.put("C:\\IN\\" + name, pieces[k]);
        inputs.emplace_back(name, pieces[k]);
    }
    if (failing < pieces.size())
        files.entry("C:\\IN\\" + inputs[failing].first).failReadAt = failAt;
    else if (failing == 0xFF && withStub)
        files.entry(stubPath).failReadAt = failAt;
    if (oldBound)
        files.put(boundPath, old);
    if (limit != 0xFFFF)
        files.setCreateWriteLimit(std::uint64_t{limit} * 16);

    // The new file stands beside the old one until Finish: whatever fails, the old one stays as
    // it was, and an append that fails leaves no trace in the new one (the walk below shows it).
    const auto unchanged = [&] { return oldBound ? files.exists(boundPath) && files.bytes(boundPath) == old
                                                 : !files.exists(boundPath); };
    Binder binder(files, [] {});
    const auto stubArg = withStub ? std::optional<std::string_view>(stubPath) : std::nullopt;
    if (!binder.BindStart(stubArg, "C:\\IN\\" + inputs[0].first, boundPath)) {
        for (std::size_t k = 1; k < inputs.size(); ++k)
            FUZZ_CHECK(!binder.BindAppend("C:\\IN\\" + inputs[k].first));
        FUZZ_CHECK(!binder.Finish());
        FUZZ_CHECK(unchanged());
        return 0;
    }
    Bound expected = {inputs[0]};
    for (std::size_t k = 1; k < inputs.size(); ++k) {
        if (binder.BindAppend("C:\\IN\\" + inputs[k].first))
            expected.push_back(inputs[k]);
        FUZZ_CHECK(unchanged());
    }
    if (!binder.Finish()) {
        FUZZ_CHECK(unchanged());
        return 0;
    }
    const std::string& bound = files.bytes(boundPath);
    // A stub of only its trailer slot is bound as no stub is, after 16 zero bytes.
    const std::string prefix = stub && stub->size() > kBoundFileTrailerSize
                                   ? stub->substr(0, stub->size() - kBoundFileTrailerSize)
                                   : std::string(kBoundFileTrailerSize, '\0');
    FUZZ_CHECK(bound.compare(0, prefix.size(), prefix) == 0);
    FUZZ_CHECK(Walk(bound, prefix.size()) == expected);
    return 0;
}
