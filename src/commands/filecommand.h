// The FILE: command: one script line per file the installation copies, read into the FILE
// editor's fields, checked, and written back in its two layouts (one line, or one line per entry
// of a list of source files that share the options), with the archive name each layout gives.
#pragma once

#include "commands/fieldcheck.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halden {

// The FILE editor's fields, without the form's placeholders: an empty text is an option that is
// not written.
struct FileCommand {
    std::string fileName {};     // the name in the distribution (single layout)
    std::string sourceOnDisk {}; // the source on the author's disk, From= (single layout)
    std::string source {};       // source= (copy from)
    std::string destination {};  // the folder before the name in the target
    std::string overwrite {};
    std::string attribute {}; // "none" (exactly) is not written
    std::string groupIds {};  // a list such as 01, 02, 15
    std::string popId {};
    std::string popBitmap {};
    std::string sound {};
    bool temp = false;
    bool noZolpak = false;
    bool noBind = false;
    bool noUninstall = false;
    bool selfRegister = false;
    bool font = false;

    // The fields a refusal names; Entries is the list layout's list of source files.
    enum Field : int {
        NoField = 0, FileName, SourceOnDisk, Source, Destination, Attribute, GroupIds, PopId, PopBitmap, Sound,
        Entries, Overwrite,
    };

    // A FILE: line read: the target split at its last backslash into destination and name, the
    // options and the six words. The group list is read from group= (found as any option is) up
    // to the first text that is not blanks, commas and digits, so an unquoted 01, 02 stays whole.
    static FileCommand Parse(std::string_view line);
};

// A row of the FILE: command, in any case and indentation (the build reads them all).
bool IsFileRow(std::string_view row);

// A script row the list layout edits: a FILE: row with a From= value (its list entry).
std::optional<std::string> ListedSourceOf(std::string_view row);

// What the editor loads from a selection's text (rows joined with CR LF).
struct FileRecord {
    bool singleFile = true;
    FileCommand fields;               // from the first row, or from the first listed row
    std::vector<std::string> entries; // list layout: the From= values, in row order
    std::vector<int> listedRows;      // list layout: which rows of the text they came from
};
// One row gives the single layout. Several rows give the list layout of the rows that are FILE:
// rows with a From= value and a name without wildcards; the other rows are no entries (and a
// Modify leaves them). When no row qualifies, the first row is edited alone in the single layout.
FileRecord LoadFileRecord(std::string_view text);

// The list layout's order: paths sorted without regard to case, as the list shows them.
bool FileEntryLess(std::string_view a, std::string_view b);

// Validate, the fields as the script's rows and the layout find them. Refused without a message:
// the single layout without a file name, the list layout without an entry. The group list is
// checked piece by piece (0 to 99; empty pieces dropped, one digit padded to two, joined with
// ", "), then the pop ID (0 to 99, padded); each with the integer check's message, naming its
// field. The overwrite answer, written unquoted, is empty or one of OverwriteAnswers: any other
// is refused without a message. A value that a script line cannot hold is refused with its
// message. `rows` are the script's rows: in the single layout a name that is to
// be numbered needs a free archive extension, and a refusal says when none is left.
std::optional<Refusal> ValidateFile(FileCommand& fields, bool singleFile, std::size_t entryCount,
                                    std::span<const std::string> rows);

// The single layout's line, its name given its archive form among `rows`: with No zolpak or No
// bind the name takes the source's extension, otherwise a name whose extension does not end in
// three digits is numbered in steps of ten (.000, .010 ...). The fields take the name written and
// the folder form of a wildcard's source. Call after ValidateFile passed.
std::string FormatSingleFileLine(FileCommand& fields, std::span<const std::string> rows);

// The list layout's lines, one per entry in the order given: a folder entry (ending in a
// backslash, or empty) installs "*.*" without nobind; a file compressed under the script's name
// counts its archive name with NextArchiveName among `rows` and the lines made before it; From=
// with the entry comes last, unless source= is given.
std::vector<std::string> FormatFileList(const FileCommand& fields, std::span<const std::string> entries,
                                        std::span<const std::string> rows);
// The list layout's refusal of a store whose file entry finds every archive name of its base
// taken (its line would be a folder line and the file lost), as FormatFileList counts them; it
// names the entries.
std::optional<Refusal> CheckFileListNames(const FileCommand& fields, std::span<const std::string> entries,
                                          std::span<const std::string> rows);

// The decimal archive name of `base` among `rows`: base, a dot and three digits ending in 0, in
// upper case; a number whose tens another FILE: row of that base name holds (its extension's
// last three characters digits) is never given. The first free one from .000 on after the rule
// of the first gap; nothing when all of .000 to .990 are taken.
std::optional<std::string> DecimalArchiveName(std::string_view base, std::span<const std::string> rows);

} // namespace halden
