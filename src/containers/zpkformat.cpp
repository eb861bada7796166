// Byte images of the container's header and records (layout in zpkformat.h).
#include "containers/zpkformat.h"

#include "containers/recordfields.h"
#include "platform/bytesource.h"

#include <cstring>

using namespace halden;
using halden::platform::le16;
using halden::platform::le32;

// The offsets follow from the field widths: 14 + 2 + 2 + 2 + 4 = 24, and the 34 reserved bytes
// fill up to 58.
ZpkHeaderBytes ZpkHeader::toBytes() const
{
    ZpkHeaderBytes b{};
    std::memcpy(b.data(), partName.data(), partName.size());
    putU16(&b[14], signature);
    // The casts here and in fromBytes keep the bit pattern, so a count of -1 is written as FF FF
    // and read back as -1.
    putU16(&b[16], static_cast<std::uint16_t>(entryCount));
    putU16(&b[18], partMark);
    putU32(&b[20], formatId);
    std::copy(reserved.begin(), reserved.end(), b.begin() + 24);
    return b;
}

// Nothing is checked here: any 58 bytes give a header, and the caller has to ask isContainer().
ZpkHeader ZpkHeader::fromBytes(const ZpkHeaderBytes& b)
{
    ZpkHeader h;
    std::memcpy(h.partName.data(), b.data(), h.partName.size());
    h.signature = le16(&b[14]);
    h.entryCount = static_cast<std::int16_t>(le16(&b[16]));
    h.partMark = le16(&b[18]);
    h.formatId = le32(&b[20]);
    std::copy(b.begin() + 24, b.end(), h.reserved.begin());
    return h;
}

std::string ZpkHeader::partNameText() const { return fixedFieldText(partName); }

bool ZpkHeader::setPartName(std::string_view name) { return setFixedField(partName, name); }

ZpkDirEntryBytes ZpkDirEntry::toBytes() const
{
    ZpkDirEntryBytes b{};
    std::memcpy(b.data(), storedPath.data(), storedPath.size());
    // The order of this list is the layout: field i lies at 128 + 4 * i, so storedSize (2) is at
    // 136 and originalSize (7) at 156. The ten fields end at 168, the record's size.
    const std::uint32_t fields[] = {attributes, reserved132, storedSize,   dosDate,     dosTime,
                                    versionMS,  versionLS,   originalSize, reserved160, reserved164};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        putU32(&b[128 + 4 * i], fields[i]);
    return b;
}

ZpkDirEntry ZpkDirEntry::fromBytes(const ZpkDirEntryBytes& b)
{
    ZpkDirEntry e;
    std::memcpy(e.storedPath.data(), b.data(), e.storedPath.size());
    // Must list the same fields in the same order as toBytes, or values would come back in the
    // wrong members.
    std::uint32_t* fields[] = {&e.attributes, &e.reserved132, &e.storedSize,   &e.dosDate,     &e.dosTime,
                               &e.versionMS,  &e.versionLS,   &e.originalSize, &e.reserved160, &e.reserved164};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = le32(&b[128 + 4 * i]);
    return e;
}

std::string ZpkDirEntry::storedPathText() const { return fixedFieldText(storedPath); }

bool ZpkDirEntry::setStoredPath(std::string_view path) { return setFixedField(storedPath, path); }
