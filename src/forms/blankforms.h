// The forms without fields: their ids, shared by the form templates and the editors.
#pragma once

namespace halden {

inline constexpr int IDD_BLANK = 148;      // category headings and unrecognised lines
inline constexpr int IDD_BLANKLINE = 149;

} // namespace halden
