// The REM headings Collect VB Files writes above each group of collected files. Their texts
// live in the string table; this names the ids. Several ids share one text; the two BDE
// headings the string table lacks (10023, 10024) load empty, so an empty line stands there.
#pragma once

#include "strings/stringtable.h"

#include <string_view>

namespace halden {

// Headings of the special lists of the Visual Basic types, written after the runtime groups.
inline constexpr int kDataAccessHeading = 10001;
inline constexpr int kComponentsHeading = 10002;
inline constexpr int kRegisteredDataAccessHeading = 10003;
inline constexpr int kVbReferenceHeading = 10004;
inline constexpr int kAppFilesHeading = 10005;

inline constexpr int kVbGroupCount = 10;
inline constexpr int kBdeGroupCount = 4;

// Heading of runtime group 1-10 of the Visual Basic types, and of group 1-4 of the BDE types.
constexpr int vbGroupHeading(int group) { return 10010 + group; }
constexpr int bdeGroupHeading(int group) { return 10020 + group; }

inline std::string_view headingText(int id) { return LoadString(id); }

} // namespace halden
