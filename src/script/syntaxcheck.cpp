// The script check and the stub version check.
#include "script/syntaxcheck.h"

#include "platform/asciicase.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/versioninfo.h"
#include "strings/stringtable.h"
#include "script/commandtables.h"
#include "script/scriptstring.h"

#include <map>

namespace halden {

namespace {

// Searches a script's rows for the first one that would break a build, and separately compares a
// program file's version with a minimum. The Find functions do the searching and return a
// zero-based row index, or -1, without showing anything; the Check functions call them, pass the
// text to report and hand the same index on. CheckTempNames continues into CheckSharedNames only
// when its own search finds nothing, so one call reports at most one row. No state is kept between
// calls; FindSharedNames builds its maps afresh each time.
constexpr std::uint16_t kLowestStubVersion = 6;

// Matches a keyword anywhere in the row without regard to case, so one inside an argument or a
// remark counts as well.
bool containsAny(std::string_view row, std::span<const std::string_view> keywords)
{
    for (std::string_view keyword : keywords)
        if (platform::findNoCase(row, keyword) != std::string_view::npos)
            return true;
    return false;
}

// Messages go through here from the Check functions and the version functions, which leaves the
// Find functions usable where no message box may appear.
void report(const std::string& text)
{
    platform::MessageBox(text, ProgramTitle(), platform::MB_ICONEXCLAMATION);
}

// "<prefix><digits>.bnd": a disk's or a pack's bound file, numbered from 1.
bool isBoundFileName(std::string_view upper, std::string_view prefix)
{
    if (!upper.starts_with(prefix) || !upper.ends_with(".BND"))
        return false;
    // Takes off the prefix and the four characters of ".BND": DISK12.BND has 10 characters, 10 - 4
    // - 4 = 2, which leaves "12".
    const std::string_view number = upper.substr(prefix.size(), upper.size() - prefix.size() - 4);
    // DISK.BND, DISK0.BND and DISK01.BND fail here, so such names stay free for the user's files.
    return !number.empty() && number.front() != '0' &&
           number.find_first_not_of("0123456789") == std::string_view::npos;
}

// A name (upper case) the layouts give a file of their own in their output folders.
bool isLayoutFileName(std::string_view upper, std::string_view scriptBase)
{
    // The comparisons are exact, so both arguments must already be in upper case. Without the test
    // for an empty base, a file named just ".EXE" or ".INS" would count as the script's own.
    return isBoundFileName(upper, "DISK") || isBoundFileName(upper, "PACK") || upper == "TEMP.ZPK" ||
           upper == "RMV16.ZPK" || upper == "RMV32.ZPK" ||
           (!scriptBase.empty() &&
            (upper == std::string(scriptBase) + ".EXE" || upper == std::string(scriptBase) + ".INS"));
}

// Two From= values name one file: the same existing file as the path model maps them, or, when
// either is missing, the same full path without regard to case.
bool sameSource(std::string_view folder, std::string_view a, std::string_view b)
{
    const std::string first = PathFromFolder(folder, a);
    const std::string second = PathFromFolder(folder, b);
    // Identity decides only when both files exist, so two spellings of one file are recognised;
    // otherwise the comparison below has only the path text to go by.
    if (platform::fileIdentity(first) && platform::fileIdentity(second))
        return platform::sameFile(first, second);
    const std::optional<std::string> fullFirst = platform::fullWindowsPath(first);
    const std::optional<std::string> fullSecond = platform::fullWindowsPath(second);
    // A path that has no full form makes the two count as different sources.
    return fullFirst && fullSecond && platform::equalsNoCase(*fullFirst, *fullSecond);
}

} // namespace

// `types` needs an entry for every line, since types[row] is read here without a bounds check.
int FindSyntaxError(std::span<const std::string> lines, std::span<const CommandType> types)
{
    bool inBlock = false;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::string& line = lines[row];
        if (!inBlock && containsAny(line, BlockBeginKeywords)) {
            inBlock = true;
            // The opening row is skipped whole, so an end keyword on that same row does not close
            // the block.
            continue;
        }
        if (inBlock) {
            if (!containsAny(line, BlockEndKeywords))
                continue;
            // Control falls through to the test below, so the closing row must itself be a
            // recognised command, blank or a remark. If no end keyword comes, the remaining rows
            // are passed over.
            inBlock = false;
        }
        const std::size_t start = line.find_first_not_of(" \t\r\n");
        if (types[row] != CommandType::Unrecognised || start == std::string::npos
            || platform::startsWithNoCase(std::string_view(line).substr(start), "Rem"))
            continue;
        return static_cast<int>(row);
    }
    return -1;
}

int FindQuoteInFileTarget(std::span<const std::string> lines, std::span<const CommandType> types)
{
    for (std::size_t row = 0; row < lines.size() && row < types.size(); ++row) {
        std::string target;
        // GetArg has already taken off an enclosing pair of quotes, so a correctly quoted target
        // does not match; a row without a usable first argument is skipped.
        if (types[row] == CommandType::File && CScriptString(lines[row]).GetArg(0, target) &&
            target.find('"') != std::string::npos)
            return static_cast<int>(row);
    }
    return -1;
}

int CheckSyntax(std::span<const std::string> lines, std::span<const CommandType> types)
{
    int row = FindSyntaxError(lines, types);
    if (row >= 0) {
        report("Syntax error: " + lines[static_cast<std::size_t>(row)]);
        return row;
    }
    // Runs only once every tested row has passed the first check, so the user sees one message at
    // a time.
    row = FindQuoteInFileTarget(lines, types);
    if (row >= 0)
        report("The target of this FILE: line holds a double quote, which a script line cannot hold inside a "
               "value; please remove it: " + lines[static_cast<std::size_t>(row)]);
    return row;
}

int FindTempNameClash(std::span<const std::string> lines, std::span<const CommandType> types,
                      std::string_view scriptName)
{
    constexpr CommandType kFileType = CommandType::File;
    for (std::size_t row = 0; row < lines.size() && row < types.size(); ++row) {
        std::string target;
        if (types[row] != kFileType || !CScriptString(lines[row]).GetArg(0, target))
            continue;
        // The folder is dropped before comparing, so C:\A\Temp.zpk clashes just as Temp.zpk does.
        const std::string name = GetFileNameExt(target);
        // A target ending in a backslash has an empty name, which would equal an empty
        // `scriptName` without the guard.
        if (platform::equalsNoCase(name, "Temp.zpk") || platform::equalsNoCase(name, "backdrop.bmp")
            || (!scriptName.empty() && platform::equalsNoCase(name, scriptName)))
            return static_cast<int>(row);
    }
    return -1;
}

int CheckTempNames(std::span<const std::string> lines, std::span<const CommandType> types,
                   std::string_view scriptName, std::string_view sourceFolder)
{
    const int row = FindTempNameClash(lines, types, scriptName);
    if (row >= 0) {
        report("This file's archive name is taken by a file the build makes itself; please give it another "
               "name: " + lines[static_cast<std::size_t>(row)]);
        return row;
    }
    return CheckSharedNames(lines, scriptName, sourceFolder);
}

NameClash FindSharedNames(std::span<const std::string> lines, std::string_view scriptName,
                          std::string_view sourceFolder)
{
    const std::string scriptBase = platform::upperAscii(CScriptString(std::string(scriptName)).GetFileName());
    const auto both = [&](std::string_view text, std::size_t first, std::size_t row) {
        return NameClash {static_cast<int>(row), std::string(text) + "\r\n" + lines[first] + "\r\n" + lines[row]};
    };
    // Keys are in upper case, which makes the lookups blind to case. The row numbers stored here
    // let a clash quote the earlier line too.
    std::map<std::string, std::size_t, std::less<>> containers; // archive name -> its first line
    // A nobind file's name -> its first line and that line's From= value.
    std::map<std::string, std::pair<std::size_t, std::string>, std::less<>> copies;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const CScriptString line(std::string(TrimLeftWhiteSpace(lines[row])));
        std::string target;
        std::string from;
        // GetArg fails on an empty argument, so target.back() has a character to read. GetOption
        // succeeds on an empty value, hence the separate test of `from`.
        if (!platform::startsWithNoCase(line, "FILE:") || !line.GetArg(0, target, ':', ',') || target.back() == '\\' ||
            target.find_first_of("*?") != std::string::npos || !line.GetOption("From", from) || from.empty() ||
            line.HasWord("temp"))
            continue;
        // try_emplace keeps the first row, so a later duplicate is reported against that one. This
        // comes before the nobind test because nobind lines need a distinct archive name as well.
        const auto container = containers.try_emplace(platform::upperAscii(GetFileNameExt(target)), row);
        if (!container.second)
            return both("These two files have one archive name, and one container cannot hold both; please give one "
                        "of them another name:",
                        container.first->second, row);
        // The copy is named after the source, not the target: From=C:\LIB\a.dll gives A.DLL
        // whatever the target is called.
        const std::string copied = platform::upperAscii(GetFileNameExt(from));
        if (!line.HasWord("nobind") || copied.empty())
            continue;
        if (isLayoutFileName(copied, scriptBase))
            return {static_cast<int>(row), "This nobind file is copied beside the distribution under a name the build "
                                           "gives a file of its own; please rename its source: " + lines[row]};
        const auto copy = copies.try_emplace(copied, row, from);
        // One file named twice (a library installed into two folders) is copied once over itself.
        if (!copy.second && !sameSource(sourceFolder, copy.first->second.second, from))
            return both("These two nobind files are copied beside the distribution under one name; please rename "
                        "the source of one of them:",
                        copy.first->second.first, row);
    }
    return {};
}

int CheckSharedNames(std::span<const std::string> lines, std::string_view scriptName,
                     std::string_view sourceFolder)
{
    const NameClash clash = FindSharedNames(lines, scriptName, sourceFolder);
    if (clash.row >= 0)
        report(clash.message);
    return clash.row;
}

std::uint16_t GetFileMajorVersion(const std::string& path)
{
    platform::FixedFileInfo info;
    const std::optional<std::string> host = platform::hostPathOf(path);
    // A path with no host equivalent is treated like a file without version information and gets
    // the same message.
    const platform::VersionStatus status =
        host ? platform::readFixedFileInfoOfFile(*host, info) : platform::VersionStatus::NoResource;
    switch (status) {
    // The major number is in the upper 16 bits: 0x00060002 gives 6.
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
    // A version that cannot be read comes back as 0, which is below the minimum, so the build is
    // refused; the user then sees the read failure first and this message after it.
    if (GetFileMajorVersion(platform::programFolder() + "prolog.exe") >= kLowestStubVersion)
        return true;
    report("Cannot build due to incompatible Tarnwell system files!");
    return false;
}

} // namespace halden
