// Byte images of the bound file's record and trailer (layout in boundfile.h).
#include "containers/boundfile.h"

#include "containers/recordfields.h"
#include "platform/bytesource.h"

#include <algorithm>
#include <cstring>

using namespace halden;
using halden::platform::le32;

namespace {

// The closing 0 is part of the signature: all eight bytes are compared, so the text without its
// NUL does not match.
constexpr std::array<std::uint8_t, 8> kSignature = {'[', 'K', 'V', 'Q', 'M', 'Z', ']', 0};

} // namespace

BoundFileRecordBytes BoundFileRecord::toBytes() const
{
    BoundFileRecordBytes b{};
    // Must stay at offset 0: the binder links a record to the next by writing four bytes at the
    // record's own offset.
    putU32(&b[0], nextRecord);
    putU32(&b[4], attributes);
    putU32(&b[8], dosTime);
    putU32(&b[12], dosDate);
    putU32(&b[16], length);
    // Copies the whole field, not just the name: 20 + 256 fills the 276 bytes exactly.
    std::memcpy(&b[20], fileName.data(), fileName.size());
    return b;
}

BoundFileRecord BoundFileRecord::fromBytes(const BoundFileRecordBytes& b)
{
    BoundFileRecord r;
    r.nextRecord = le32(&b[0]);
    r.attributes = le32(&b[4]);
    r.dosTime = le32(&b[8]);
    r.dosDate = le32(&b[12]);
    r.length = le32(&b[16]);
    // Taken unchecked, so a damaged record may give a name without a NUL.
    std::memcpy(r.fileName.data(), &b[20], r.fileName.size());
    return r;
}

std::string BoundFileRecord::fileNameText() const { return fixedFieldText(fileName); }

bool BoundFileRecord::setFileName(std::string_view name) { return setFixedField(fileName, name); }

BoundFileTrailerBytes BoundFileTrailer::toBytes() const
{
    BoundFileTrailerBytes b{};
    std::copy(kSignature.begin(), kSignature.end(), b.begin());
    putU32(&b[8], firstRecord);
    putU32(&b[12], lastRecord);
    return b;
}

bool BoundFileTrailer::hasSignature(const BoundFileTrailerBytes& b)
{
    return std::equal(kSignature.begin(), kSignature.end(), b.begin());
}

BoundFileTrailer BoundFileTrailer::fromBytes(const BoundFileTrailerBytes& b)
{
    // Filled by position: reordering the struct's two members would silently swap the offsets.
    return BoundFileTrailer{le32(&b[8]), le32(&b[12])};
}
