// The path rules Collect VB Files shares between the project reader, the runtime collector and
// the writer: folders joined to names with exactly one backslash, project values resolved
// against the project's folder, and the test that a collected path names a file.
#pragma once

#include <string>
#include <string_view>

namespace halden {

// `folder` with one trailing backslash; "" stays "" (no folder: the name stands alone).
std::string WithTrailingBackslash(std::string_view folder);

// `name` below `folder`, with exactly one backslash between them whether or not the folder
// ends with one (a folder picked in a dialog comes without); `name` alone when `folder` is "".
std::string JoinFolder(std::string_view folder, std::string_view name);

// True for a path that does not depend on the current folder: one with a drive (C:\x, C:x) or
// one from the root (\x).
bool IsAbsolutePath(std::string_view path);

// A path a project file names, as a full path: an absolute one as written, a relative one
// below the project's `folder` with "." and ".." applied (..\bin\x.exe from C:\Proj\ is
// C:\bin\x.exe).
std::string ResolveInFolder(std::string_view folder, std::string_view path);

// True when `path` is not empty and names an existing file; a folder is never a file to
// collect. A relative path found in the current folder becomes its full path, so a later
// build finds it wherever its current folder is; a full path that cannot stand in a quoted
// value (FitsQuotedValue) is not found, and `path` stays as it was.
bool FindCollectedFile(std::string& path);

// True when a text can stand inside a quoted value of a script line: no double quote, CR or LF.
bool FitsQuotedValue(std::string_view text);

} // namespace halden
