// Whether a file exports an entry point of a given name (the self-registration test looks for
// "DllRegisterServer"). The file is read, never loaded or run.
//
// Layout (little-endian): data directory 0 of a PE image points at the 40-byte export directory:
//   +20 u32 NumberOfFunctions, +24 u32 NumberOfNames, +28 u32 AddressOfFunctions,
//   +32 u32 AddressOfNames (RVA of NumberOfNames u32 RVAs of NUL-terminated names, sorted in
//   byte order), +36 u32 AddressOfNameOrdinals (RVA of NumberOfNames u16 function indices)
// The name is looked up by binary search, as the system's loader does, so a table that is not
// sorted misses names as it would there: at most 32 probes, whatever the file claims.
// Only what a 32-bit program could load counts: an i386 PE32 image. A PE32+ (64-bit) image, an
// NE file or anything else exports nothing here. Failures to load (a missing imported library,
// an entry routine that refuses) cannot be seen without loading and are not detected.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace halden::platform {

// True when the image in `bytes` exports `name` (compared exactly, with case) and the export
// leads to a function slot with a nonzero address.
bool exportsEntryPoint(std::span<const unsigned char> bytes, std::string_view name);
// The same for a host file; false when it cannot be opened.
bool fileExportsEntryPoint(const std::string& hostPath, std::string_view name);

} // namespace halden::platform
