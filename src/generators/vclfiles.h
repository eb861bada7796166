// The Visual Component Library file Collect Delphi Files offers: the VCL page's check box puts it
// first among the VCL files, which are written from the system folder with the register option.
#pragma once

#include <string_view>

namespace halden {

inline constexpr std::string_view kStdVclFile = "stdvcl32.dll";

} // namespace halden
