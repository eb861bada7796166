// The files Collect Delphi Files writes for a Delphi 3 application: the run-time packages of
// each edition, the six ActiveX packs (index = pack flag of the sheet) and the BDE set-up
// library of the alias block. Every name is looked for in the Windows system folder and
// written in the case given here.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace halden {

struct DelphiFile {
    std::string_view name;
    bool registers = false;   // the line gets the register option
    bool noUninstall = false; // the line gets the nouninstall option
};

struct DelphiFileGroup {
    std::string_view heading; // the REM line above the group
    std::span<const DelphiFile> files;
    std::string_view helpFile = {}; // written after the files: the Delphi root folder + this text
};

inline constexpr auto kDelphiStandardFiles = std::to_array<DelphiFile>({
    {"inet30.dpl"}, {"inetdb30.dpl"}, {"qrpt30.dpl"}, {"vcl30.dpl"},
    {"vcldb30.dpl"}, {"vcldbx30.dpl"}, {"vclsmp30.dpl"}, {"vclx30.dpl"},
});
inline constexpr auto kDelphiProfessionalFiles = std::to_array<DelphiFile>({
    {"ibevnt30.dpl"}, {"tee30.dpl"}, {"teedb30.dpl"}, {"teeui30.dpl"},
});
inline constexpr auto kDelphiClientServerFiles = std::to_array<DelphiFile>({
    {"dss30.dpl"},
});

// The run-time packages of the Standard, Professional and Client/Server editions, in that order.
inline constexpr auto kDelphiPackageGroups = std::to_array<DelphiFileGroup>({
    {"REM: The following are the Delphi Standard run-time files:", kDelphiStandardFiles},
    {"REM: In addition, are the Delphi Professional run-time files:", kDelphiProfessionalFiles},
    {"REM: In addition, are the Delphi Client/Server run-time files:", kDelphiClientServerFiles},
});

inline constexpr auto kChartFxFiles = std::to_array<DelphiFile>({
    {"cfx32.ocx", true}, {"cfx32.lic"},
});
inline constexpr auto kVisualSpellerFiles = std::to_array<DelphiFile>({
    {"vspell32.ocx", true}, {"vspell32.dll"}, {"american.vtd"},
});
inline constexpr auto kFirstImpressionFiles = std::to_array<DelphiFile>({
    {"vcfi32.ocx", true}, {"vcfiwz32.dll"},
});
inline constexpr auto kGraphFiles = std::to_array<DelphiFile>({
    {"graph32.ocx", true}, {"gsw32.exe"}, {"gswdll32.dll"},
});
inline constexpr auto kFormulaOneFiles = std::to_array<DelphiFile>({
    {"vcf132.ocx", true},
});
inline constexpr auto kInternetPackFiles = std::to_array<DelphiFile>({
    {"html.ocx", true}, {"httpct.ocx", true}, {"nntpct.ocx", true}, {"popct.ocx", true},
    {"smtpct.ocx", true}, {"winsck.ocx", true}, {"ftpct.ocx", true},
    {"nmocod.dll", true}, {"nmsckn.dll"}, {"nmftpsn.dll"}, {"nmw3vwn.dll"}, {"nmorenu.dll"},
});

// The ActiveX packs 0-5: Chart FX, Visual Speller, First Impression Chart, Graph, Formula One
// Spreadsheet, Internet Solutions Pack.
inline constexpr auto kActiveXPacks = std::to_array<DelphiFileGroup>({
    {"REM: Chart FX ActiveX control files:", kChartFxFiles},
    {"REM: Visual Speller Active X control files:", kVisualSpellerFiles,
     R"(\OCX\VCI\VSPELL\VSPELLER.HLP)"},
    {"REM: First Impression Chart ActiveX control files:", kFirstImpressionFiles},
    {"REM: Graph Custom Control ActiveX control files:", kGraphFiles},
    {"REM: Formula One Spreadsheet ActiveX control files:", kFormulaOneFiles},
    {"REM: Internet Solutions Pack ActiveX control files:", kInternetPackFiles},
});

inline constexpr auto kAliasSetupFiles = std::to_array<DelphiFile>({
    {"idapinst.dll", false, true},
});

// The group of the alias block: the BDE library that creates the aliases at the end of set-up.
inline constexpr DelphiFileGroup kAliasSetupGroup{"REM: BDE Alias data", kAliasSetupFiles};

} // namespace halden
