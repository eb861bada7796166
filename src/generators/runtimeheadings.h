// The REM headings Collect VB Files writes above each group of collected files, with their
// string-table ids. Several ids share one text; the two BDE headings the string table lacks
// (10023, 10024) are empty, so an empty line stands where they would be.
#pragma once

#include <array>
#include <string_view>

namespace halden {

struct GroupHeading {
    int id;
    std::string_view text;
};

inline constexpr std::string_view kBaseVbFilesText =
    "REM: The following files are base VB system files - most applications use these.";
inline constexpr std::string_view kDataAccessObjectsText =
    "REM: The following files are for the Data Access Objects.";
inline constexpr std::string_view kCrystalReportText =
    "REM: The following files are for the Crystal Report.";
inline constexpr std::string_view kGraphControlText =
    "REM: The following files are for the Graph Control.";
inline constexpr std::string_view kRemoteClientText =
    "REM: The following files are for the Remote Client Support.";
inline constexpr std::string_view kExtraVbFilesText =
    "REM: The following files are extro VB system files.";
inline constexpr std::string_view kDataAccessFilesText =
    "REM: The following files are data access system files - only include these if necessary.";
inline constexpr std::string_view kBaseBdeFilesText =
    "REM: The following files are base BDE system files - most applications use these.";
inline constexpr std::string_view kRegisteredOptionalText =
    "REM: The following files are registered optional VB system files - they are used by your "
    "application.";
inline constexpr std::string_view kRegisteredDataAccessText =
    "REM: The following files are registered data access system files - only include and register "
    "these if necessary.";
inline constexpr std::string_view kVbReferenceText =
    "REM: The following files are your VB reference files - you will need these files.";
inline constexpr std::string_view kVbApplicationText =
    "REM: The following files are your VB application files - you will need these files.";

// Headings of runtime groups 1-10 of the Visual Basic types: group k has id 10010 + k.
inline constexpr auto kVbGroupHeadings = std::to_array<GroupHeading>({
    {10011, kBaseVbFilesText},
    {10012, kDataAccessObjectsText},
    {10013, kDataAccessObjectsText},
    {10014, kDataAccessObjectsText},
    {10015, kCrystalReportText},
    {10016, kGraphControlText},
    {10017, kRemoteClientText},
    {10018, kExtraVbFilesText},
    {10019, kDataAccessFilesText},
    {10020, kBaseBdeFilesText},
});

// Headings of the special lists of the Visual Basic types, written after the runtime groups.
inline constexpr GroupHeading kDataAccessHeading{10001, kDataAccessFilesText};
inline constexpr GroupHeading kComponentsHeading{10002, kRegisteredOptionalText};
inline constexpr GroupHeading kRegisteredDataAccessHeading{10003, kRegisteredDataAccessText};
inline constexpr GroupHeading kVbReferenceHeading{10004, kVbReferenceText};
inline constexpr GroupHeading kAppFilesHeading{10005, kVbApplicationText};

// Headings of groups 1-4 of the BDE types: group k has id 10020 + k.
inline constexpr auto kBdeGroupHeadings = std::to_array<GroupHeading>({
    {10021, kBaseBdeFilesText},
    {10022, kBaseBdeFilesText},
    {10023, {}},
    {10024, {}},
});

} // namespace halden
