// Path mapping of hostile Windows paths over a scratch tree mapped as drives C: and D: (Z: and
// every other drive unmapped): the input's lines are paths (`..`, `\\?\`, device names,
// drive-relative `C:x`, long names, trailing dots and blanks). Each full path is in canonical
// form; a path maps, to read or to create, only to its own drive's tree, never through `..`;
// what maps to read maps so to create; a mapped path turns back into the same Windows path; and
// while a path cache lives every answer is the one given without it, also when asked again.
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "scratchfolder.h"
#include "platform/asciicase.h"
#include "platform/hostsettings.h"
#include "platform/pathcache.h"
#include "platform/paths.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace halden::platform;

namespace {

constexpr std::size_t kMaxPaths = 16;

struct Scratch {
    Scratch();
    fuzzinput::ScratchFolder root{"pathmapping"};
    std::string c; // host folders of C: and D:
    std::string d;
};

void makeFile(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << "x";
}

// The tree, once per process: names in two cases, a file where a folder could be, device and
// odd names as plain files, links inside the tree, names no Windows path can carry.
Scratch::Scratch()
{
    const fs::path top = root.path();
    c = (top / "c").string();
    d = (top / "d").string();
    for (const char* file : {"a.txt", "Dir/sub/x.txt", "dir/y.txt", "CON", "nul.txt", "COM1", "trail.", "blank ", "..a",
                             "caf\xc3\xa9/z.txt", "odd*name", "back\\slash", "x\x01y"})
        makeFile(c / fs::path(file));
    makeFile(c / fs::path(std::string(200, 'L')));
    makeFile(d / fs::path("only.txt"));
    makeFile(top / "outside.txt");
    fs::create_symlink("Dir", c / fs::path("link"));
    fs::create_symlink("nowhere", c / fs::path("dangling"));
    ::setenv("HALDEN_DRIVES", ("C=" + c + ";D=" + d + ";Z=").c_str(), 1);
    ::setenv("WINEPREFIX", (top / "no-wine").c_str(), 1);
    reloadHostSettings();
}

const Scratch& scratch()
{
    static const Scratch made;
    return made;
}

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A full path is "X:\" or "X:\a\b": no empty, "." or ".." component, no '/', no trailing
// separator, and it is its own full path.
void checkFull(const std::string& full)
{
    FUZZ_CHECK(full.size() >= 3 && isDriveLetter(full[0]) && full[1] == ':' && full[2] == '\\');
    FUZZ_CHECK(full.find('/') == std::string::npos);
    FUZZ_CHECK(full.size() == 3 || full.back() != '\\');
    for (std::size_t at = 3; at < full.size();) {
        const std::size_t end = std::min(full.find('\\', at), full.size());
        const std::string_view part = std::string_view(full).substr(at, end - at);
        FUZZ_CHECK(!part.empty() && part != "." && part != "..");
        at = end + 1;
    }
    FUZZ_CHECK(fullWindowsPath(full) == full);
}

// A host path lies in the tree of its drive, named by its components, never by "." or "..".
void checkInside(const std::string& host, char drive)
{
    const std::string root = toUpperAscii(drive) == 'C' ? scratch().c : scratch().d;
    FUZZ_CHECK(toUpperAscii(drive) == 'C' || toUpperAscii(drive) == 'D');
    FUZZ_CHECK(host == root || host.starts_with(root + "/"));
    for (std::size_t at = root.size(); at < host.size();) {
        const std::size_t start = at + 1;
        const std::size_t end = std::min(host.find('/', start), host.size());
        const std::string_view part = std::string_view(host).substr(start, end - start);
        FUZZ_CHECK(!part.empty() && part != "." && part != "..");
        at = end;
    }
}

struct Answer {
    std::optional<std::string> read;
    std::optional<std::string> create;
    bool operator==(const Answer&) const = default;
};

Answer answerOf(const std::string& path) { return {hostPathOf(path), hostPathForCreate(path)}; }

} // namespace

// While it lives, the working folder is C:\Dir, so that paths without a drive count from there;
// the fuzzer's own relative paths (its corpus, its findings) count from the folder it started in.
class InCurrentFolder {
public:
    InCurrentFolder() : m_was(::open(".", O_RDONLY | O_DIRECTORY))
    {
        if (m_was < 0 || ::chdir((fs::path(scratch().c) / "Dir").c_str()) != 0)
            std::abort();
    }
    ~InCurrentFolder()
    {
        if (::fchdir(m_was) != 0)
            std::abort();
        ::close(m_was);
    }
    InCurrentFolder(const InCurrentFolder&) = delete;
    InCurrentFolder& operator=(const InCurrentFolder&) = delete;

private:
    int m_was;
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const InCurrentFolder inTree;
    std::vector<std::string> paths = fuzzinput::List(std::string_view(reinterpret_cast<const char*>(data), size), '\n');
    if (paths.size() > kMaxPaths)
        paths.resize(kMaxPaths);

    std::vector<Answer> without;
    for (const std::string& path : paths) {
        const std::optional<std::string> full = fullWindowsPath(path);
        const Answer answer = answerOf(path);
        without.push_back(answer);
        if (!full) {
            FUZZ_CHECK(!answer.read && !answer.create);
            continue;
        }
        checkFull(*full);
        FUZZ_CHECK(!answer.read || answer.create == answer.read);
        for (const std::optional<std::string>& host : {answer.read, answer.create}) {
            if (!host)
                continue;
            checkInside(*host, (*full)[0]);
            const std::optional<std::string> back = windowsPathOf(*host);
            FUZZ_CHECK(back && equalsNoCase(*back, *full));
        }
    }

    PathCache cache;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < paths.size(); ++i)
            FUZZ_CHECK(answerOf(paths[i]) == without[i]);
    return 0;
}
