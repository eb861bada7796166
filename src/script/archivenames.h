// ArchiveNames: the archive names the FILE: rows of a script take, per base name, kept up to date
// as rows are added, so a generator writing many FILE: rows finds each next free name without
// reading the whole script again, and the build's wildcard expansion gives every match a name no
// other line has. CScriptString::NextArchiveName is this over a given set of rows.
#pragma once

#include "script/scriptstring.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace halden {

class ArchiveNames {
public:
    ArchiveNames() = default;
    // Counts every row of `rows`, as Add does.
    explicit ArchiveNames(std::span<const std::string> rows);

    // Counts `row` when it is a FILE row (the row without its leading white space starts with
    // FILE, in any case) without a SOURCE= option (outside its quoted values: a path may hold
    // the text): its archive name's extension is then taken for its base name, both as the build
    // reads them from the row (a name behind a drive-like colon counts from after it). Base names
    // and extensions are kept in upper case, so names that differ in case only are the same
    // name. Other rows change nothing.
    void Add(std::string_view row);

    // `ext` of `base` (both in upper case) is taken; when it `counts`, the next names of that base
    // count on from it. False when it was taken already.
    bool Take(const std::string& base, const std::string& ext, bool counts = true);

    // The archive name of a new FILE row installing the file `path`: the file's base name, in the
    // case given (without what a drive-like colon puts before it), and the next free extension of
    // that base name: one above the greatest counting one (".000" when there is none), counted as
    // `count` says, and never one taken. Empty only when all 1296 counts of that extension's third
    // character are taken. Takes nothing: the row made with the name is to be added.
    CScriptString Next(const CScriptString& path, ArchiveCount count = ArchiveCount::Alphanumeric) const;
    // Takes and returns the next free extension of `base` (upper case), as Next counts; empty when
    // the count is exhausted.
    std::string TakeNext(const std::string& base);

private:
    struct Extensions {
        std::optional<std::string> greatest;      // the greatest counting one, if any
        std::set<std::string, std::less<>> taken; // every one in use
    };
    std::string NextExt(const std::string& base, ArchiveCount count) const;

    // Extensions per base name, both in upper case.
    std::map<std::string, Extensions, std::less<>> m_taken;
};

// The refusal of a file of base name `base` (upper case) when every archive name of that base is
// taken, from base.000 up to base + `lastExt` (the last of Next's count by default).
std::string AllArchiveNamesTaken(std::string_view base, std::string_view lastExt = ".ZZ0");

} // namespace halden
