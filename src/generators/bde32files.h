// Borland Database Engine files a 32-bit BDE application needs on the end user's machine, below
// the application directory: the configuration and installer library, the engine and its set-up
// program, the language drivers and the table drivers.
#pragma once

#include "generators/runtimefile.h"

#include <array>

namespace halden {

inline constexpr auto kBde32Files = std::to_array<RuntimeFile>({
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDAPI32.CNF)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDAPIN32.DLL)"},

    {kAlways, RuntimeList::Group2, RuntimeBase::BdeFolder, "IDAPI32.DLL"},
    {kAlways, RuntimeList::Group2, RuntimeBase::BdeFolder, "IDR20009.DLL"},
    {kAlways, RuntimeList::Group2, RuntimeBase::BdeFolder, "BDECFG32.EXE"},
    {kAlways, RuntimeList::Group2, RuntimeBase::BdeFolder, "BDECFG32.HLP"},
    {kAlways, RuntimeList::Group2, RuntimeBase::BdeFolder, "BDECFG32.CNT"},
    {kAlways, RuntimeList::Group2, RuntimeBase::BdeFolder, "BLW32.CNT"},

    {kAlways, RuntimeList::Group3, RuntimeBase::BdeFolder, "USA.BLL"},
    {kAlways, RuntimeList::Group3, RuntimeBase::BdeFolder, "EUROPE.BLL"},
    {kAlways, RuntimeList::Group3, RuntimeBase::BdeFolder, "OTHER.BLL"},
    {kAlways, RuntimeList::Group3, RuntimeBase::BdeFolder, "CHARSET.BLL"},
    {kAlways, RuntimeList::Group3, RuntimeBase::BdeFolder, "CEEUROPE.BLL"},

    {kAlways, RuntimeList::Group4, RuntimeBase::BdeFolder, "IDQBE32.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::BdeFolder, "IDSQL32.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::BdeFolder, "IDBAT32.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::BdeFolder, "IDPDX32.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::BdeFolder, "IDDBAS32.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::BdeFolder, "IDASCI32.DLL"},
    {kAlways, RuntimeList::Group4, RuntimeBase::BdeFolder, "IDDDBC32.DLL"},
});

} // namespace halden
