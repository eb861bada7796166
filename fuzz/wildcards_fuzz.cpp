// Wildcard expansion of a FILE: line over a real scratch folder of hostile host names. The
// input's pieces between 0xFF bytes are: the pattern (a '*' is added when it has no wildcard;
// a first byte 'n' makes the line nozolpak), then the entries to make in the folder, each a
// name or a subfolder path with '/' (a piece ending in '/' makes a folder). Every expanded line
// names a file inside the folder that the program can open, and every file whose name each
// component of its path can carry, that the pattern takes and a container can record, is
// expanded once.
#include "builder/headlessbuild.h"
#include "builder/buildpipeline.h"
#include "containers/platformfiles.h"
#include "containers/zpkformat.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "scratchfolder.h"
#include "platform/asciicase.h"
#include "platform/filefinder.h"
#include "platform/filesystem.h"
#include "platform/hostsettings.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "script/scriptstring.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace halden;

namespace {

constexpr std::size_t kMaxEntries = 12;

// The host folder mapped as C:, once per process.
const std::string& drive()
{
    static const fuzzinput::ScratchFolder root("wildcards");
    static const bool mapped = [] {
        ::setenv("HALDEN_DRIVES", ("C=" + root.path() + ";Z=").c_str(), 1);
        ::setenv("WINEPREFIX", (root.path() + "/no-wine").c_str(), 1);
        platform::reloadHostSettings();
        return true;
    }();
    (void)mapped;
    return root.path();
}

// The folder of a pattern's matches as the expansion walks it (see takesSubfolders there).
bool takesSubfolders(std::string_view pattern)
{
    const std::size_t dot = pattern.find('.');
    return pattern.starts_with("*.*") || (dot != std::string_view::npos && dot + 1 == pattern.size());
}

// The Windows form of a path below the run folder, when each of its components has one.
std::optional<std::string> windowsRelative(const fs::path& relative)
{
    std::string path;
    for (const fs::path& part : relative) {
        const std::optional<std::string> name = platform::windowsNameOf(part.string());
        if (!name)
            return std::nullopt;
        path += (path.empty() ? "" : "\\") + *name;
    }
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static unsigned run = 0;
    const std::vector<std::string> pieces =
        fuzzinput::Split(std::string_view(reinterpret_cast<const char*>(data), size), '\xff');

    // A folder of its own for each input: the names of a folder removed and made again within
    // one clock tick would look unchanged to the folder's index.
    const fs::path folder = fs::path(drive()) / ("run" + std::to_string(++run));
    std::error_code ignored;
    fs::remove_all(fs::path(drive()) / ("run" + std::to_string(run - 1)), ignored);
    fs::create_directories(folder);
    for (std::size_t i = 1; i < pieces.size() && i <= kMaxEntries; ++i) {
        std::string entry = pieces[i];
        std::replace(entry.begin(), entry.end(), '\0', '_');
        const fs::path relative(entry);
        // Entries stay inside the folder, at most three levels down.
        if (entry.empty() || relative.is_absolute() ||
            std::distance(relative.begin(), relative.end()) > 3 ||
            std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == "." || part == ".."; }))
            continue;
        const fs::path path = folder / relative;
        if (entry.back() == '/') {
            fs::create_directories(path, ignored);
        } else {
            fs::create_directories(path.parent_path(), ignored);
            std::ofstream(path, std::ios::binary) << entry;
        }
    }

    std::string pattern = pieces[0];
    const bool stored = !pattern.empty() && pattern.front() == 'n';
    // The pattern stays one value of the line, with none of the line's own punctuation.
    std::erase_if(pattern, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && !std::isalnum(byte) && std::string_view(".*?_~- ").find(c) == std::string_view::npos;
    });
    if (pattern.find_first_of("*?") == std::string::npos)
        pattern += '*';
    const std::string from = "C:\\run" + std::to_string(run) + "\\";
    const std::string line = "FILE: \"$DEFAULTDIR$\\" + pattern + "\", From=\"" + from + "\"" + (stored ? ", nozolpak" : "");

    platform::RecordingMessageSink boxes;
    platform::ScopedMessageSink quiet(boxes);
    HeadlessBuildHost host;
    PlatformFiles files;
    std::unique_ptr<BuildPipeline> build = BuildPipeline::Create(host, files);
    FUZZ_CHECK(build != nullptr);
    std::vector<std::string> result;
    if (!build->ExpandWildcards(result, {"TITLE: \"Wildcards\"", line}))
        return 0;

    // Each source once, found again on the host.
    std::map<std::string, int> sources; // as the lines spell them
    for (const std::string& expanded : result) {
        std::string source;
        if (!platform::startsWithNoCase(expanded, "FILE:") || !CScriptString(expanded).GetOption("From", source) ||
            source == from)
            continue;
        FUZZ_CHECK(platform::startsWithNoCase(source, from));
        FUZZ_CHECK(platform::fileStatus(source).has_value());
        FUZZ_CHECK(platform::canOpenForReading(source));
        ++sources[source];
    }
    for (const auto& [source, count] : sources)
        FUZZ_CHECK(count == 1);

    // Every file the line can carry is there.
    const bool recurse = takesSubfolders(pattern);
    for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        const fs::path relative = fs::relative(it->path(), folder, ignored);
        if (it->is_symlink() || !it->is_regular_file() || (!recurse && it.depth() > 0))
            continue;
        const std::optional<std::string> windows = windowsRelative(relative);
        if (!windows)
            continue;
        const std::string name = platform::fileNameExt(*windows);
        if (!platform::matchesWildcard(name, pattern) || name.size() > kZpkStoredPathMax)
            continue;
        FUZZ_CHECK(sources.count(from + *windows) == 1);
    }
    return 0;
}
