// Collect VB Files from the dialog's answers to the script's lines, and the dialog's defaults.
#include "generators/collectvbfiles.h"

#include "commands/fieldcheck.h"
#include "generators/collectedfilewriter.h"
#include "generators/collectpaths.h"
#include "generators/runtimecollector.h"
#include "generators/vbprojectreader.h"
#include "platform/asciicase.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

// Registry values and profile values are read into buffers of this many bytes, NUL included.
constexpr std::size_t kValueBytes = 200;
constexpr std::size_t kSummaryNames = 10;

// The folder of the program that an open command names: the command cut before its "%1"
// placeholder and the blank and quote in front of it, the program path taken out of its
// quotes, then its drive and folder.
std::string programFolderOf(const std::string& command)
{
    // The cut drops the two characters in front of the percent sign: in C:\VB\VB32.EXE "%1" it
    // stands at index 16, so the first 14 characters stay, which are the program path alone. A
    // position below 2 is turned away first, because the subtraction is unsigned and would wrap
    // round.
    const std::size_t percent = command.find('%');
    if (percent == std::string::npos || percent < 2)
        return {};
    std::string program = command.substr(0, percent - 2);
    if (program.starts_with('"')) {
        // The search starts at 1 to pass the opening quote, and the length close - 1 leaves out
        // both quotes: a closing quote at index 15 gives the 14 characters between. Without a
        // closing quote, everything after the opening one is taken.
        const std::size_t close = program.find('"', 1);
        program = program.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return CScriptString(program).GetFileDir();
}

std::string folderOfOpenCommand(platform::Registry& registry, std::string_view key)
{
    platform::RegKey opened = 0;
    if (registry.openKey(platform::HKEY_LOCAL_MACHINE, key, opened) != platform::ERROR_SUCCESS)
        return "c:\\";
    std::string command;
    std::uint32_t type = 0;
    // The outcome is kept in a flag so that the key is closed whether or not the value could be
    // read.
    const bool read = registry.queryValueEx(opened, "", &type, command, kValueBytes) == platform::ERROR_SUCCESS;
    registry.closeKey(opened);
    return read ? programFolderOf(command) : std::string();
}

} // namespace

std::string DefaultDirFor(int appType, platform::Registry& registry)
{
    constexpr std::string_view kVb5Key = "SOFTWARE\\Classes\\VisualBasic.Designer\\Shell\\Open\\Command";
    constexpr std::string_view kVb4Key = "SOFTWARE\\Classes\\VisualBasic\\Shell\\Open\\Command";
    constexpr std::string_view kVbIni = "c:\\windows\\vb.ini";
    switch (appType) {
    case APP_VB5: return folderOfOpenCommand(registry, kVb5Key);
    case APP_VB4_WIN16:
        // The ini file goes before the registry: once it exists, the open command is not looked
        // at.
        if (CScriptString(kVbIni).Exists()) {
            std::string path = platform::ProfileFile::atWindowsPath(kVbIni).getString("Visual Basic", "vbpath");
            // A longer value is cut to 199 bytes, the room a buffer of kValueBytes leaves beside
            // the NUL.
            if (path.size() >= kValueBytes)
                path.resize(kValueBytes - 1);
            return path + "\\";
        }
        return folderOfOpenCommand(registry, kVb4Key);
    case APP_VB4_WIN32: return folderOfOpenCommand(registry, kVb4Key);
    case APP_BDE_WIN32: return "c:\\BDE32\\";
    case APP_BDE_WIN16: return "c:\\BDE16\\";
    default: return {};
    }
}

std::string DefaultDirFor(int appType)
{
    return DefaultDirFor(appType, platform::machineRegistry());
}

std::string RefuseCollectRequest(int appType, const std::string& appDir, const std::string& projectFile)
{
    // The BDE types skip this test, so their project file may be empty or missing; the folder is
    // checked for every type.
    if (UsesProjectFile(appType) && !CScriptString(projectFile).Exists())
        return "Project file doesn't exist!";
    return CheckScriptValue(appDir).value_or(std::string());
}

std::string NotFoundSummary(const std::vector<std::string>& notFound, const std::vector<std::string>& writtenAnyway)
{
    // Builds one list under its heading, which is taken by value and grows into the result. The
    // first spelling met stands for later ones that differ in case only, and an empty list gives
    // "" without its heading.
    const auto listed = [](std::string heading, const std::vector<std::string>& all) {
        std::vector<std::string> names;
        for (const std::string& name : all) {
            bool seen = false;
            for (const std::string& earlier : names)
                seen = seen || platform::equalsNoCase(earlier, name);
            if (!seen)
                names.push_back(name);
        }
        if (names.empty())
            return std::string();
        for (std::size_t i = 0; i < names.size() && i < kSummaryNames; ++i)
            heading += "\n" + names[i];
        // Counted after repeats are dropped: 12 different names show 10 and then "and 2 more."
        if (names.size() > kSummaryNames)
            heading += "\nand " + std::to_string(names.size() - kSummaryNames) + " more.";
        return heading;
    };
    const std::string left = listed("These files were not found and are not in the script:", notFound);
    const std::string written = listed("These files were not found and are in the script as named here (a name "
                                       "without a folder is looked for beside the script when it is built):",
                                       writtenAnyway);
    // The blank line goes in between two lists only; with one of them empty, the plain sum is the
    // other list, or "" when both are.
    return left.empty() || written.empty() ? left + written : left + "\n\n" + written;
}

bool CollectVbFiles(CHaldenDoc& doc, const VbCollectRequest& request)
{
    CRuntimeCollector collector(platform::machineRegistry());
    collector.m_appType = request.appType;
    // A folder picked in a dialog comes without its backslash; names are joined to it.
    collector.m_vbDir = WithTrailingBackslash(request.appDir);
    // The request carries a single folder, so the BDE groups take their target from the same
    // answer as the Visual Basic directory.
    collector.m_bdeDir = collector.m_vbDir;
    collector.m_systemDir = WithTrailingBackslash(platform::systemFolder());
    collector.m_windowsDir = WithTrailingBackslash(platform::windowsFolder());

    if (!UsesProjectFile(request.appType)) {
        collector.AddBdeRuntime();
        WriteBdeGroups(doc, collector);
    } else {
        CVbProjectReader reader(collector, request.vbDefaultDir);
        // The reader must succeed before anything is written to the document; that is what leaves
        // the script unchanged on false.
        if (!reader.Read(request.projectFile))
            return false;
        switch (request.appType) {
        case APP_VB5: collector.AddVb5Runtime(); break;
        case APP_VB4_WIN32: collector.AddVb4Win32Runtime(); break;
        default: collector.AddVb4Win16Runtime(); break;
        }
        // Groups are built after the project's files and the type's runtime files are in the
        // collector, and WriteVbGroups reads the finished groups.
        collector.BuildGroups();
        WriteVbGroups(doc, collector);
    }
    // What the lines name without a file behind it: a registered file whose place is not known
    // is written by its name alone.
    std::vector<std::string> writtenAnyway;
    // Group 0 holds the headings, so files start at group 1; the second bound stops the loop if
    // there are fewer groups than headings. Each path is copied because FindCollectedFile may
    // rewrite it. A relative name is listed without a search, so a file of that name in the
    // current folder doesn't hide it.
    for (std::size_t n = 1; n <= collector.m_groups[0].size() && n < collector.m_groups.size(); ++n)
        for (std::string path : collector.m_groups[n])
            if (!IsAbsolutePath(path) || !FindCollectedFile(path))
                writtenAnyway.push_back(path);
    if (const std::string summary = NotFoundSummary(collector.m_notFound, writtenAnyway); !summary.empty())
        platform::MessageBox(summary, "Warning", platform::MB_ICONWARNING);
    return true;
}

} // namespace halden
