// The counted status calls: each is counted, then passed on to the next definition of its name,
// the C library's.
#include "statuscalls.h"

#include <atomic>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

std::atomic<std::uint64_t> g_statusCalls{0};

// The C library's function `name`, of the type of ours.
template <class Function>
Function library(Function, const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void count() { g_statusCalls.fetch_add(1, std::memory_order_relaxed); }

} // namespace

std::uint64_t halden::test::statusCalls() { return g_statusCalls.load(std::memory_order_relaxed); }

extern "C" {

int stat(const char* path, struct stat* st) noexcept
{
    static const auto next = library(&stat, "stat");
    count();
    return next(path, st);
}

int lstat(const char* path, struct stat* st) noexcept
{
    static const auto next = library(&lstat, "lstat");
    count();
    return next(path, st);
}

int fstat(int fd, struct stat* st) noexcept
{
    static const auto next = library(&fstat, "fstat");
    count();
    return next(fd, st);
}

int fstatat(int dirFd, const char* path, struct stat* st, int flags) noexcept
{
    static const auto next = library(&fstatat, "fstatat");
    count();
    return next(dirFd, path, st, flags);
}

} // extern "C"
