// Borland Database Engine files a 16-bit BDE application needs on the end user's machine, all in
// the BDEFILES folder below the application directory and all in the first group.
#pragma once

#include "generators/runtimefile.h"

#include <array>

namespace halden {

inline constexpr auto kBde16Files = std::to_array<RuntimeFile>({
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDAPI.CNF)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDAPINST.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDAPI01.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDR10009.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDBAT01.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\BDECFG.EXE)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\BDECFG.HLP)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDPDX01.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDDBAS01.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDASCI01.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDODBC01.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\IDQRY01.DLL)"},
    {kAlways, RuntimeList::Group1, RuntimeBase::BdeFolder, R"(BDEFILES\CTL3DV2.DLL)"},
});

} // namespace halden
