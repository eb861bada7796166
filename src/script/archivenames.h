// ArchiveNames: the archive names the FILE: rows of a script take, per base name, kept up to date
// as rows are added, so a generator writing many FILE: rows finds each next free name without
// reading the whole script again. CScriptString::NextArchiveName is this over a given set of rows.
#pragma once

#include "script/scriptstring.h"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <map>

namespace halden {

class ArchiveNames {
public:
    ArchiveNames() = default;
    // Counts every row of `rows`, as Add does.
    explicit ArchiveNames(std::span<const std::string> rows);

    // Counts `row` when it is a FILE row (the row without its leading white space starts with
    // FILE, in any case) without a SOURCE= option whose first argument names an archive: its
    // extension is then taken for its base name. Base names and extensions are kept in upper
    // case, so names that differ in case only are the same name. Other rows change nothing.
    void Add(std::string_view row);

    // The archive name of a new FILE row installing the file `path`: the file's base name, in the
    // case given, and the next free extension of that base name: one above the greatest taken
    // (".000" when there is none), counted as `count` says, and never one taken. Empty only when
    // all 1296 counts of that extension's third character are taken. Takes nothing: the row
    // made with the name is to be added.
    CScriptString Next(const CScriptString& path, ArchiveCount count = ArchiveCount::Alphanumeric) const;

private:
    // Extensions taken per base name, both in upper case.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_taken;
};

} // namespace halden
