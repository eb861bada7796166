// The script check and the stub version check.
#include "script/syntaxcheck.h"

#include "platform/asciicase.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/versioninfo.h"
#include "res/stringtable.h"
#include "script/commandtables.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

constexpr std::uint16_t kLowestStubVersion = 6;

bool containsAny(std::string_view row, std::span<const std::string_view> keywords)
{
    for (std::string_view keyword : keywords)
        if (platform::findNoCase(row, keyword) != std::string_view::npos)
            return true;
    return false;
}

void report(const std::string& text)
{
    platform::MessageBox(text, ProgramTitle(), platform::MB_ICONEXCLAMATION);
}

} // namespace

int FindSyntaxError(std::span<const std::string> lines, std::span<const std::uint16_t> types)
{
    bool inBlock = false;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        if (!inBlock && containsAny(line, BlockBeginKeywords)) {
            inBlock = true;
            continue;
        }
        if (inBlock) {
            if (!containsAny(line, BlockEndKeywords))
                continue;
            inBlock = false;
        }
        const std::size_t start = line.find_first_not_of(" \t\r\n");
        if (types[row] != TYPE_UNRECOGNISED || start == std::string::npos
            || platform::startsWithNoCase(std::string_view(line).substr(start), "Rem"))
            continue;
        return static_cast<int>(row);
    }
    return -1;
}

int CheckSyntax(std::span<const std::string> lines, std::span<const std::uint16_t> types)
{
    const int row = FindSyntaxError(lines, types);
    if (row >= 0)
        report("Syntax error: " + lines[static_cast<std::size_t>(row)]);
    return row;
}

int FindTempNameClash(std::span<const std::string> lines, std::span<const std::uint16_t> types,
                      std::string_view scriptName)
{
    constexpr int kFileType = CommandTypeOf("File");
    for (std::size_t row = 0; row < lines.size() && row < types.size(); ++row) {
        std::string target;
        if (types[row] != kFileType || !CScriptString(lines[row]).GetArg(0, target))
            continue;
        const std::string name = GetFileNameExt(target);
        if (platform::equalsNoCase(name, "Temp.zpk") || platform::equalsNoCase(name, "backdrop.bmp")
            || (!scriptName.empty() && platform::equalsNoCase(name, scriptName)))
            return static_cast<int>(row);
    }
    return -1;
}

int CheckTempNames(std::span<const std::string> lines, std::span<const std::uint16_t> types,
                   std::string_view scriptName)
{
    const int row = FindTempNameClash(lines, types, scriptName);
    if (row >= 0)
        report("This file's archive name is taken by a file the build makes itself; please give it another "
               "name: " + lines[static_cast<std::size_t>(row)]);
    return row;
}

std::uint16_t GetFileMajorVersion(const std::string& path)
{
    platform::FixedFileInfo info;
    const std::optional<std::string> host = platform::hostPathOf(path);
    const platform::VersionStatus status =
        host ? platform::readFixedFileInfoOfFile(*host, info) : platform::VersionStatus::NoResource;
    switch (status) {
    case platform::VersionStatus::Found: return static_cast<std::uint16_t>(info.fileVersionMS >> 16);
    case platform::VersionStatus::NoResource:
        report("Operating system unable to obtain version information on " + path);
        return 0;
    case platform::VersionStatus::NoRootBlock:
        report("Unable to obtain file version information on file " + path);
        return 0;
    }
    return 0;
}

bool StubAccepted()
{
    if (GetFileMajorVersion(platform::programFolder() + "prolog.exe") >= kLowestStubVersion)
        return true;
    report("Cannot build due to incompatible Tarnwell system files!");
    return false;
}

} // namespace halden
