// The items of the editors' combo boxes, each list in the order the sorted box shows it.
#pragma once

#include <array>
#include <string_view>

namespace halden {

inline constexpr std::array<std::string_view, 6> FontNameItems = {
    "Arial", "Courier", "Courier New", "MS Sans Serif", "System", "Times New Roman",
};

// The colours of a title line; "(default)" leaves the installer's own.
inline constexpr std::array<std::string_view, 9> TitleColorItems = {
    "(default)", "black", "blue", "cyan", "green", "magenta", "red", "white", "yellow",
};

// The colours of the background screen.
inline constexpr std::array<std::string_view, 8> ScreenColorItems = {
    "black", "blue", "cyan", "green", "magenta", "red", "white", "yellow",
};

// The colours of TITLECOLOR: and SUBTITLECOLOR:, in capitals as those lines write them.
inline constexpr std::array<std::string_view, 8> TitleColorWords = {
    "BLACK", "BLUE", "CYAN", "GREEN", "MAGENTA", "RED", "WHITE", "YELLOW",
};

// The Ask IDs: the variables $ASK1$ ... $ASK9$.
inline constexpr std::array<std::string_view, 9> AskIdItems = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

} // namespace halden
