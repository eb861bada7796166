// The CPUs a process may use, from its affinity mask and the CPU quota of its cgroups.
//
// /proc/self/mountinfo, one mount per line: id, parent id, device, the mount's root inside its
// file system, the mount point, options, optional fields, "-", the file system type, its source
// and its own options; blanks and backslashes in paths are written as octal escapes (\040).
// /proc/self/cgroup, one line per hierarchy: "id:controllers:path"; cgroup v2 is "0::path".
// A quota is "quota period" in v2's cpu.max ("max period" for none), and in v1 two files in
// microseconds, cpu.cfs_quota_us (-1 for none) and cpu.cfs_period_us.
#include "platform/cpucount.h"

#include "platform/hostfile.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <vector>

namespace halden::platform {
namespace {

std::vector<std::string_view> splitOn(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

bool holdsWord(std::string_view commaList, std::string_view word)
{
    const std::vector<std::string_view> words = splitOn(commaList, ',');
    return std::find(words.begin(), words.end(), word) != words.end();
}

// A path of mountinfo with its octal escapes undone.
std::string unescaped(std::string_view field)
{
    std::string path;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            std::all_of(field.begin() + std::ptrdiff_t(i) + 1, field.begin() + std::ptrdiff_t(i) + 4,
                        [](char c) { return c >= '0' && c <= '7'; })) {
            path.push_back(char((field[i + 1] - '0') << 6 | (field[i + 2] - '0') << 3 | (field[i + 3] - '0')));
            i += 3;
        } else {
            path.push_back(field[i]);
        }
    }
    return path;
}

std::optional<std::int64_t> numberIn(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Whole CPUs of `quota` over `period`, rounded up; nullopt unless both are positive.
std::optional<unsigned> cpusOf(std::optional<std::int64_t> quota, std::optional<std::int64_t> period)
{
    if (!quota || !period || *quota <= 0 || *period <= 0)
        return std::nullopt;
    const std::int64_t cpus = *quota / *period + (*quota % *period != 0);
    return unsigned(std::clamp<std::int64_t>(cpus, 1, 1 << 20));
}

// The quota set on the one cgroup folder `folder`, in v2's form or v1's.
std::optional<unsigned> quotaOfFolder(const std::string& folder, bool version2, const SystemFileReader& read)
{
    if (version2) {
        const std::optional<std::string> max = read(folder + "/cpu.max");
        if (!max)
            return std::nullopt;
        const std::vector<std::string_view> fields = splitOn(*max, ' ');
        if (fields.size() != 2)
            return std::nullopt;
        return cpusOf(numberIn(fields[0]), numberIn(fields[1]));
    }
    const std::optional<std::string> quota = read(folder + "/cpu.cfs_quota_us");
    const std::optional<std::string> period = read(folder + "/cpu.cfs_period_us");
    if (!quota || !period)
        return std::nullopt;
    return cpusOf(numberIn(*quota), numberIn(*period));
}

// The lowest quota of the cgroup at `path` and those above it, within the mount of the
// hierarchy at `mountPoint` whose root is `mountRoot`. A cgroup outside the mount's root cannot
// be reached through it: then only the mount point's own quota counts.
std::optional<unsigned> quotaOfPath(const std::string& mountRoot, const std::string& mountPoint, std::string_view path,
                                    bool version2, const SystemFileReader& read)
{
    std::string inside;
    if (mountRoot == "/")
        inside = std::string(path);
    else if (path.substr(0, mountRoot.size()) == mountRoot &&
             (path.size() == mountRoot.size() || path[mountRoot.size()] == '/'))
        inside = std::string(path.substr(mountRoot.size()));
    while (!inside.empty() && inside.back() == '/')
        inside.pop_back();
    std::optional<unsigned> lowest;
    for (;;) {
        if (const std::optional<unsigned> here = quotaOfFolder(mountPoint + inside, version2, read))
            lowest = std::min(lowest.value_or(*here), *here);
        if (inside.empty())
            return lowest;
        inside.erase(inside.rfind('/'));
    }
}

unsigned affinityCpuCount()
{
    for (int cpus = 1024; cpus <= (1 << 16); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            break;
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        const int got = sched_getaffinity(0, size, set);
        const int count = got == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (got == 0)
            return unsigned(std::max(count, 1));
        if (errno != EINVAL) // EINVAL: the kernel's mask is larger than this set
            break;
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? unsigned(online) : 1u;
}

} // namespace

std::optional<unsigned> cgroupCpuLimit(std::string_view mountInfo, std::string_view selfCgroup,
                                       const SystemFileReader& read)
{
    // The process's cgroup path in v2 and in v1's hierarchy of the cpu controller.
    std::optional<std::string_view> path2, path1;
    for (std::string_view line : splitOn(selfCgroup, '\n')) {
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string_view path = line.substr(second + 1);
        if (line.substr(0, first) == "0" && controllers.empty())
            path2 = path;
        else if (holdsWord(controllers, "cpu"))
            path1 = path;
    }
    std::optional<unsigned> lowest;
    for (std::string_view line : splitOn(mountInfo, '\n')) {
        const std::vector<std::string_view> fields = splitOn(line, ' ');
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 5 || dash == fields.end() || fields.end() - dash < 4 || dash - fields.begin() < 6)
            continue;
        const std::string_view type = dash[1];
        const bool version2 = type == "cgroup2";
        const std::optional<std::string_view>& path = version2 ? path2 : path1;
        if (!path || (!version2 && (type != "cgroup" || !holdsWord(dash[3], "cpu"))))
            continue;
        if (const std::optional<unsigned> quota =
                quotaOfPath(unescaped(fields[3]), unescaped(fields[4]), *path, version2, read))
            lowest = std::min(lowest.value_or(*quota), *quota);
    }
    return lowest;
}

unsigned usableCpuCount()
{
    const unsigned allowed = affinityCpuCount();
    const std::optional<std::string> mountInfo = readHostFile("/proc/self/mountinfo");
    const std::optional<std::string> selfCgroup = readHostFile("/proc/self/cgroup");
    if (!mountInfo || !selfCgroup)
        return allowed;
    const std::optional<unsigned> quota = cgroupCpuLimit(*mountInfo, *selfCgroup, readHostFile);
    return std::max(1u, std::min(allowed, quota.value_or(allowed)));
}

} // namespace halden::platform
