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

// Rows, types and depths agree in length and range, records stay inside the script; with
// `depthsFromRule`, every depth is the one the depth rule gives from the row above (the rows'
// state after an open, a Rem or an UnRem, which retype the whole script; a delete shifts the
// rows below instead, which differs from the rule only in a script whose ENDIFs outnumber its
// IFs).
inline void CheckRows(CHaldenDoc& doc, const char* stage, bool depthsFromRule = true)
{
    const int count = doc.GetLineCount();
    FUZZ_CHECK(static_cast<int>(doc.LineTypes().size()) == count);
    FUZZ_CHECK(static_cast<int>(doc.IfDepths().size()) == count);
    for (int row = 0; row < count; ++row) {
        const CommandType type = doc.LineTypes()[static_cast<std::size_t>(row)];
        FUZZ_CHECK(IsRowType(type) || type == CommandType::Unrecognised || type == CommandType::BlockBody);
        if (depthsFromRule && doc.ComputeIfDepth(row) != doc.IfDepths()[static_cast<std::size_t>(row)])
            std::fprintf(stderr, "after %s: row %d of type %d has depth %d, computed %d\n", stage, row,
                         RowIndexOf(type),
                         doc.IfDepths()[static_cast<std::size_t>(row)], doc.ComputeIfDepth(row));
        FUZZ_CHECK(!depthsFromRule || doc.ComputeIfDepth(row) == doc.IfDepths()[static_cast<std::size_t>(row)]);
        int first = 0, extra = 0;
        doc.GetRecordRange(row, first, extra);
        FUZZ_CHECK(first >= 0 && extra >= 0 && first + extra < count);
    }
}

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

// `reopened` holds the rows of `doc` with their types (and with `depths`, their depths), and the
// syntax check finds the same row in both. The format ends the last row without a line break, so an empty last
// row cannot be written: it is the one row a save may drop.
inline void CheckReopened(const CHaldenDoc& doc, const CHaldenDoc& reopened, bool depths)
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
    FUZZ_CHECK(!depths || reopened.IfDepths() == ifDepths);
    FUZZ_CHECK(halden::FindSyntaxError(rows, types) == halden::FindSyntaxError(reopened.Lines(), reopened.LineTypes()));
}

} // namespace fuzzscript
