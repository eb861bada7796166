// The checks of the targets that drive the document: its rows, types and depths agree after an
// edit, and a save and a reopen, as a user does between two sessions, give back the rows, types
// and depths it held. The files are scratch files of the process, named by the caller's tag.
#pragma once

#include "fuzzcheck.h"
#include "platform/paths.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fuzzscript {

// A scratch file of this process: the temporary folder, the tag, the process id and `name`.
inline std::string Scratch(const char* tag, const char* name)
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/halden-" + tag + "-fuzz-" + std::to_string(getpid()) + name;
}

// A row with its control and non-ASCII bytes escaped, for the messages before a check fails.
inline std::string Escaped(std::string_view row)
{
    std::string out;
    for (unsigned char c : row) {
        char hex[8];
        std::snprintf(hex, sizeof hex, c < 32 || c > 126 ? "\\x%02x" : "%c", c);
        out += hex;
    }
    return out;
}

// Rows, types and depths agree in length and range, records stay inside the script, the current
// row is the first row of a record (or -1), every depth is the one the depth rule gives from the
// row above, and every type and depth is the one typing the whole script afresh gives, as a
// reopen does: after an open, an insert, a paste, a delete or a Rem alike.
inline void CheckRows(CHaldenDoc& doc, const char* stage)
{
    const int count = doc.GetLineCount();
    FUZZ_CHECK(static_cast<int>(doc.LineTypes().size()) == count);
    FUZZ_CHECK(static_cast<int>(doc.IfDepths().size()) == count);
    CHaldenDoc fresh(doc.GetVocabulary());
    fresh.SetAllLines(doc.Lines());
    for (int row = 0; row < count; ++row) {
        const auto at = static_cast<std::size_t>(row);
        const CommandType type = doc.LineTypes()[at];
        FUZZ_CHECK(IsRowType(type) || type == CommandType::Unrecognised || type == CommandType::BlockBody);
        if (doc.ComputeIfDepth(row) != doc.IfDepths()[at])
            std::fprintf(stderr, "after %s: row %d of type %d has depth %d, computed %d\n", stage, row,
                         RowIndexOf(type), doc.IfDepths()[at], doc.ComputeIfDepth(row));
        FUZZ_CHECK(doc.ComputeIfDepth(row) == doc.IfDepths()[at]);
        if (type != fresh.LineTypes()[at] || doc.IfDepths()[at] != fresh.IfDepths()[at])
            std::fprintf(stderr, "after %s: row %d has type %d and depth %d, typed afresh %d and %d: %s\n", stage,
                         row, RowIndexOf(type), doc.IfDepths()[at], RowIndexOf(fresh.LineTypes()[at]),
                         fresh.IfDepths()[at], Escaped(doc.Lines()[at]).c_str());
        FUZZ_CHECK(type == fresh.LineTypes()[at]);
        FUZZ_CHECK(doc.IfDepths()[at] == fresh.IfDepths()[at]);
        int first = 0, extra = 0;
        doc.GetRecordRange(row, first, extra);
        FUZZ_CHECK(first >= 0 && extra >= 0 && first + extra < count);
    }
    const int current = doc.GetCurrentRow();
    FUZZ_CHECK(current == -1 || (current >= 0 && current < count
                                 && doc.LineTypes()[static_cast<std::size_t>(current)] != CommandType::BlockBody));
}

// Says which row came back different before the check fails.
inline void DescribeDifference(const std::vector<std::string>& saved, const std::vector<std::string>& reopened)
{
    std::fprintf(stderr, "saved %zu rows, reopened %zu\n", saved.size(), reopened.size());
    for (std::size_t i = 0; i < std::min(saved.size(), reopened.size()); ++i)
        if (saved[i] != reopened[i]) {
            std::fprintf(stderr, "row %zu saved    %s\nrow %zu reopened %s\n", i, Escaped(saved[i]).c_str(), i,
                         Escaped(reopened[i]).c_str());
            return;
        }
}

// Saves `doc` to the scratch file of `tag` and opens that file into `reopened`; both must work.
inline void SaveAndReopen(CHaldenDoc& doc, CHaldenDoc& reopened, const char* tag)
{
    const std::string host = Scratch(tag, "-saved.cfg");
    const auto path = halden::platform::windowsPathOf(host);
    FUZZ_CHECK(path);
    FUZZ_CHECK(doc.OnSaveDocument(*path));
    FUZZ_CHECK(reopened.OnOpenDocument(*path));
    std::remove(host.c_str());
}

// `reopened` holds the rows of `doc` with their types and depths, and the syntax check finds the
// same row in both. The format ends the last row without a line break, so an empty last
// row cannot be written: it is the one row a save may drop.
inline void CheckReopened(const CHaldenDoc& doc, const CHaldenDoc& reopened)
{
    std::vector<std::string> rows = doc.Lines();
    std::vector<CommandType> types = doc.LineTypes();
    std::vector<std::uint16_t> ifDepths = doc.IfDepths();
    if (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
        types.pop_back();
        ifDepths.pop_back();
    }
    if (reopened.Lines() != rows)
        DescribeDifference(rows, reopened.Lines());
    FUZZ_CHECK(reopened.Lines() == rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (reopened.LineTypes()[i] != types[i]) {
            std::fprintf(stderr, "row %zu had type %d, reopened %d: %s\n", i, RowIndexOf(types[i]),
                         RowIndexOf(reopened.LineTypes()[i]),
                         Escaped(rows[i]).c_str());
            break;
        }
    FUZZ_CHECK(reopened.LineTypes() == types);
    FUZZ_CHECK(reopened.IfDepths() == ifDepths);
    FUZZ_CHECK(halden::FindSyntaxError(rows, types) == halden::FindSyntaxError(reopened.Lines(), reopened.LineTypes()));
}

} // namespace fuzzscript
