// The Build Install dialog's settings: loading the profile section Setup into the fields, and
// OK's checks, profile writes and capacities, in the order the dialog runs them.
#include "builder/buildinstallsettings.h"

#include "containers/zpkformat.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/profile.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"

#include <array>
#include <climits>

namespace halden {

namespace {

constexpr std::string_view kSection = "Setup";
constexpr std::array<std::string_view, 3> kTypeNames = {"16-bit", "32-bit", "16&32-bit"};
constexpr std::array<std::string_view, 3> kModeNames = {"DiskBuild", "NetBuild", "Internet"};
constexpr std::int64_t kMinimumDisk = 720 * 1024;
constexpr std::int64_t kDiskReserve = 50000; // bytes every disk keeps free
constexpr std::size_t kFieldLength = 199;    // characters read from a field
constexpr std::size_t kPackSizeLength = 10;  // characters of the pack size kept in the profile

void refuse(int stringId, const std::error_code& reason = {})
{
    platform::MessageBox(LoadString(stringId), ProgramTitle(), platform::MB_OK, reason);
}

} // namespace

BuildInstallForm BuildInstallSettings::Load()
{
    const platform::ProfileFile profile = platform::ProfileFile::program();
    BuildInstallForm form;
    const std::string packSize = profile.getString(kSection, "PackSize");
    if (!packSize.empty())
        form.packSize = packSize;

    const std::string type = profile.getString(kSection, "BuildType");
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (type == kTypeNames[i])
            form.type = static_cast<int>(i) + 1;
    }
    const std::string mode = profile.getString(kSection, "ExeType");
    form.mode = mode == "NetBuild" ? 1 : mode == "Internet" ? 2 : 0;

    CScriptString folder(profile.getString(kSection, "BuildDir"));
    if (folder.empty())
        folder.SetToTempPath();
    if (folder.ends_with('\\'))
        folder.pop_back();
    form.buildDir = folder;
    return form;
}

std::int64_t BuildInstallSettings::SizeInBytes(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    std::int64_t kilobytes = 0;
    for (std::size_t i = start; i != std::string_view::npos && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            break;
        kilobytes = kilobytes * 10 + (text[i] - '0');
        if (kilobytes * 1024 > INT_MAX)
            return -1;
    }
    return kilobytes * 1024;
}

BuildInstallOutcome BuildInstallSettings::Commit(const BuildInstallForm& form, std::string_view buildScriptPath)
{
    const CScriptString folder(form.buildDir.substr(0, kFieldLength));
    if (!folder.Exists()) {
        if (const platform::FileResult made = platform::makeFolder(folder); !made) {
            refuse(IDS_INVALID_PATH, made.error);
            return {};
        }
    }
    if (!CScriptString(buildScriptPath).Exists()) {
        refuse(IDS_CONFIG_NOT_VALID);
        return {BuildInstallOutcome::CloseWithoutBuild, {}, 0, 0};
    }

    // The settings are kept even when the sizes are refused below.
    const platform::ProfileFile profile = platform::ProfileFile::program();
    profile.writeString(kSection, "BuildDir", folder);
    profile.writeString(kSection, "BuildType", kTypeNames.at(static_cast<std::size_t>(form.type - 1)));
    profile.writeString(kSection, "ExeType", kModeNames.at(static_cast<std::size_t>(form.mode)));
    if (form.mode == 2)
        profile.writeString(kSection, "PackSize", form.packSize.substr(0, kPackSizeLength));
    if (profile.getString(kSection, "Bitmap").empty())
        profile.writeString(kSection, "Bitmap", "backdrop.bmp");

    BuildInstallOutcome outcome{BuildInstallOutcome::Build, folder, 0, 0};
    if (form.mode == 0) {
        const std::int64_t first = SizeInBytes(form.firstDiskSize.substr(0, kFieldLength));
        const std::int64_t other = SizeInBytes(form.otherDiskSize.substr(0, kFieldLength));
        if (first < kMinimumDisk || other < kMinimumDisk) {
            refuse(IDS_INVALID_DISK_SIZE);
            return {};
        }
        outcome.firstCapacity = first - kDiskReserve;
        outcome.otherCapacity = other - kDiskReserve;
    } else if (form.mode == 2) {
        // A pack must hold at least a part's header and its first record, or the split of a
        // container over the packs could never end.
        const std::int64_t pack = SizeInBytes(form.packSize.substr(0, kFieldLength));
        if (pack <= static_cast<std::int64_t>(kZpkFirstDataOffset)) {
            refuse(IDS_INVALID_DISK_SIZE);
            return {};
        }
        outcome.firstCapacity = outcome.otherCapacity = pack;
    }
    return outcome;
}

} // namespace halden
