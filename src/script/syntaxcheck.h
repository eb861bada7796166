// The checks a script passes before it is built: every row is one the installer engine knows
// (the script check), and the stub in the program folder is new enough to build with.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace halden {

// The first row of `lines` (classified as `types`) that may not be built, or -1. The check tracks
// blocks its own way: any row that mentions a begin keyword opens one (and is not tested), any
// row that mentions an end keyword closes it (and is tested). A tested row fails when it is
// unrecognised and neither blank nor a remark.
int FindSyntaxError(std::span<const std::string> lines, std::span<const std::uint16_t> types);
// FindSyntaxError, reporting the row found ("Syntax error: " and the row).
int CheckSyntax(std::span<const std::string> lines, std::span<const std::uint16_t> types);

// The first FILE row whose archive name is the name of a file the build itself writes into its
// Temp folder (the script copy `scriptName`, Temp.zpk, backdrop.bmp, compared without regard to
// case), or -1: the build would put its own file in the place of the user's.
int FindTempNameClash(std::span<const std::string> lines, std::span<const std::uint16_t> types,
                      std::string_view scriptName);
// FindTempNameClash, reporting the row found.
int CheckTempNames(std::span<const std::string> lines, std::span<const std::uint16_t> types,
                   std::string_view scriptName);

// The major file version of a file (the high half of its file version's most significant
// part); 0, with a message, when it cannot be read.
std::uint16_t GetFileMajorVersion(const std::string& path);
// The stub in the program folder is new enough to build with; says so when it is not.
bool StubAccepted();

} // namespace halden
