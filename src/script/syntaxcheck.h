// The checks a script passes before it is built: every row is one the installer engine knows
// (the script check), and the stub in the program folder is new enough to build with.
#pragma once

#include "script/commandtables.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace halden {

// The first row of `lines` (classified as `types`) that may not be built, or -1. The check tracks
// blocks its own way: any row that mentions a begin keyword opens one (and is not tested), any
// row that mentions an end keyword closes it (and is tested). A tested row fails when it is
// unrecognised and neither blank nor a remark.
int FindSyntaxError(std::span<const std::string> lines, std::span<const CommandType> types);
// The first FILE row whose target, as the build reads it (the first value after the colon),
// holds a double quote, or -1: such a quote ends the value early, so the target runs on into
// the options and the line's From= is lost with them.
int FindQuoteInFileTarget(std::span<const std::string> lines, std::span<const CommandType> types);
// FindSyntaxError, reporting the row found ("Syntax error: " and the row); then
// FindQuoteInFileTarget, reporting its row. The row found, or -1.
int CheckSyntax(std::span<const std::string> lines, std::span<const CommandType> types);

// The first FILE row whose archive name is the name of a file the build itself writes into its
// Temp folder (the script copy `scriptName`, Temp.zpk, backdrop.bmp, compared without regard to
// case), or -1: the build would put its own file in the place of the user's.
int FindTempNameClash(std::span<const std::string> lines, std::span<const CommandType> types,
                      std::string_view scriptName);
// FindTempNameClash, reporting the row found; then CheckSharedNames.
int CheckTempNames(std::span<const std::string> lines, std::span<const CommandType> types,
                   std::string_view scriptName, std::string_view sourceFolder = {});

// A row whose file would take the place of another's, and the text that says so, naming every
// row concerned; row -1 when there is none.
struct NameClash {
    int row = -1;
    std::string message;
};
// The first FILE: line of `lines` (leading blanks aside) with a From value, neither temp nor a
// folder nor a pattern, whose file would be lost: it has the archive name of an earlier such line
// (one container in Temp for both), or, being nobind and so copied beside the distribution under
// its source's name, that name is an earlier nobind line's whose source is another file, or one
// the layouts give their own files (DiskN.bnd, packN.bnd, temp.zpk, rmv16.zpk, rmv32.zpk, the
// script `scriptName`'s base name with .exe or .ins). Names compare without regard to case; two
// sources are one file when they name the same existing file (as the path model maps them), or,
// where either is missing, the same full path without regard to case. A relative From= counts
// from `sourceFolder` (the script's folder; none: the current folder). Works on a build's
// expanded lines too.
NameClash FindSharedNames(std::span<const std::string> lines, std::string_view scriptName,
                          std::string_view sourceFolder = {});
// FindSharedNames, reporting the clash found; its row or -1.
int CheckSharedNames(std::span<const std::string> lines, std::string_view scriptName,
                     std::string_view sourceFolder = {});

// The major file version of a file (the high half of its file version's most significant
// part); 0, with a message, when it cannot be read.
std::uint16_t GetFileMajorVersion(const std::string& path);
// The stub in the program folder is new enough to build with; says so when it is not.
bool StubAccepted();

} // namespace halden
