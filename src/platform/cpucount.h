// How many CPUs this process may keep busy: the threads that compress are sized by it, so that a
// build limited to two CPUs (an affinity of two, or a container's quota) starts two, not one per
// CPU of the machine.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace halden::platform {

// The CPUs the calling thread's affinity allows, fewer when a cgroup CPU quota on the process
// allows less time than that (rounded up to whole CPUs); at least 1. Read afresh on every call,
// as the affinity may change while the program runs.
unsigned usableCpuCount();

// Reads a file of /proc or /sys: its bytes, or nullopt when it is missing or unreadable.
using SystemFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// The whole CPUs a cgroup quota allows (cgroup v2 `cpu.max`, v1 `cpu.cfs_quota_us` over
// `cpu.cfs_period_us`), rounded up: the lowest over the process's cgroup and the cgroups above
// it within the mount. `mountInfo` and `selfCgroup` are the texts of /proc/self/mountinfo and
// /proc/self/cgroup; `read` reads the files they lead to. nullopt when no quota is set.
std::optional<unsigned> cgroupCpuLimit(std::string_view mountInfo, std::string_view selfCgroup,
                                       const SystemFileReader& read);

} // namespace halden::platform
