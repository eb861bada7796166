// The BDE aliases defined in the alias dialog of Collect Delphi Files: five parallel tables,
// index k describing alias k. While the dialog runs the other tables may be shorter than the
// names; an alias without an entry in a table stands for empty text there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct AliasTables {
    std::vector<std::string> names;      // the alias name as typed
    std::vector<std::string> paths;      // the database path
    std::vector<std::string> drivers;    // the database driver chosen
    std::vector<std::string> parameters; // optional settings; after Finish one line joined by "; "
    std::vector<std::string> flags;      // halden::kAliasFlagBoth or kAliasFlag32Only
};

namespace halden {

// Whether the settings are saved for 16-bit and 32-bit applications or for 32-bit ones only.
inline constexpr std::string_view kAliasFlagBoth = "TRUE";
inline constexpr std::string_view kAliasFlag32Only = "FALSE";

} // namespace halden
