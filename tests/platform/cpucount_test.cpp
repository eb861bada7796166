// The CPU quota of cgroups as the kernel's files give it: v2 and v1, no quota, a fraction of a
// CPU rounded up, a lower quota on a cgroup above the process's, a container's mount whose root
// is the process's own cgroup, and escaped blanks in a mount point.
#include "platform/cpucount.h"

#include <gtest/gtest.h>

#include <map>

using namespace halden::platform;

namespace {

// Runs cgroupCpuLimit on made-up kernel texts: a mount table, the process's cgroup membership and
// a map standing in for the file system. The limit comes from these alone, so the host's own
// cgroups cannot change the result.
constexpr const char* kMounts2 = "25 1 0:22 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";
// In v1 each controller has its own mount, so the quota must be sought under the cpu,cpuacct one.
// The cgroup2 line beside them must not hide it.
constexpr const char* kMounts1 =
    "33 32 0:30 / /sys/fs/cgroup/cpu,cpuacct rw,relatime shared:9 - cgroup cgroup rw,cpu,cpuacct\n"
    "36 32 0:33 / /sys/fs/cgroup/memory rw,relatime shared:12 - cgroup cgroup rw,memory\n"
    "42 32 0:39 / /sys/fs/cgroup/unified rw,relatime - cgroup2 cgroup2 rw\n";

struct QuotaCase {
    const char* name;
    const char* mountInfo;
    const char* selfCgroup;
    // Keyed by full path as the code under test should build it, with the mount point's escapes
    // decoded.
    std::map<std::string, std::string> files;
    // Empty when no quota applies, which differs from a limit of one.
    std::optional<unsigned> cpus;
};

} // namespace

TEST(CpuCount, CgroupQuotaLimitsTheCpus)
{
    // The limit is quota divided by period, rounded up: 150000/100000 gives 2 and 20000/100000
    // gives 1. With 8 CPUs on the job and 3 on its parent, 3 wins. For the container, the mount's
    // root /ci/job is taken off the process's path, leaving cpu.max directly in the mount point.
    // In the memory case the process's cpu cgroup is /other, so a result of 1 would mean the wrong
    // hierarchy was read.
    const QuotaCase cases[] = {
        {"v2, no quota", kMounts2, "0::/ci/job\n", {{"/sys/fs/cgroup/ci/job/cpu.max", "max 100000\n"}}, std::nullopt},
        {"v2, two CPUs", kMounts2, "0::/ci/job\n", {{"/sys/fs/cgroup/ci/job/cpu.max", "200000 100000\n"}}, 2u},
        {"v2, a fraction rounded up", kMounts2, "0::/ci/job\n", {{"/sys/fs/cgroup/ci/job/cpu.max", "150000 100000\n"}},
         2u},
        {"v2, less than one CPU", kMounts2, "0::/ci/job\n", {{"/sys/fs/cgroup/ci/job/cpu.max", "20000 100000\n"}}, 1u},
        {"v2, the lower quota above",
         kMounts2,
         "0::/ci/job\n",
         {{"/sys/fs/cgroup/ci/job/cpu.max", "800000 100000\n"}, {"/sys/fs/cgroup/ci/cpu.max", "300000 100000\n"}},
         3u},
        {"v2, no cpu.max anywhere", kMounts2, "0::/ci/job\n", {}, std::nullopt},
        {"v2, a container's mount rooted at its cgroup",
         "25 1 0:22 /ci/job /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n",
         "0::/ci/job\n",
         {{"/sys/fs/cgroup/cpu.max", "400000 100000\n"}},
         4u},
        {"v2, a mount point with a blank",
         "25 1 0:22 / /mnt/cg\\040two rw - cgroup2 cgroup2 rw\n",
         "0::/\n",
         {{"/mnt/cg two/cpu.max", "100000 50000\n"}},
         2u},
        {"v1, no quota",
         kMounts1,
         "4:memory:/job\n2:cpu,cpuacct:/job\n0::/\n",
         {{"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "-1\n"},
          {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         std::nullopt},
        {"v1, three CPUs",
         kMounts1,
         "4:memory:/job\n2:cpu,cpuacct:/job\n0::/\n",
         {{"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "300000\n"},
          {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}},
         3u},
        {"v1, the memory hierarchy's files do not count",
         kMounts1,
         "4:memory:/job\n2:cpu,cpuacct:/other\n0::/\n",
         {{"/sys/fs/cgroup/memory/job/cpu.cfs_quota_us", "100000\n"},
          {"/sys/fs/cgroup/memory/job/cpu.cfs_period_us", "100000\n"}},
         std::nullopt},
        {"nothing mounted", "", "0::/\n", {{"/sys/fs/cgroup/cpu.max", "100000 100000\n"}}, std::nullopt},
    };
    for (const QuotaCase& c : cases) {
        // A path not in the map reads as a missing file, so a wrongly built path shows up as a
        // missing limit.
        const auto read = [&](const std::string& path) -> std::optional<std::string> {
            const auto found = c.files.find(path);
            return found == c.files.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        EXPECT_EQ(cgroupCpuLimit(c.mountInfo, c.selfCgroup, read), c.cpus) << c.name;
    }
}
