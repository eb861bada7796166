// The items of the editors' combo boxes, each list in the order the sorted box shows it.
#pragma once

#include <array>
#include <string_view>

namespace halden {

inline constexpr std::array<std::string_view, 6> FontNameItems = {
    "Arial", "Courier", "Courier New", "MS Sans Serif", "System", "Times New Roman",
};

} // namespace halden
