// The id of the editor base's own form; the form itself is the BaseForms family (baseforms.cpp).
#pragma once

namespace halden {

// Button 1 and System Variable: what an editor built on the base alone shows.
inline constexpr int IDD_INPUT_BASE = 102;

} // namespace halden
