// Detached program starts: fork twice (so the program's parent is init), exec in the
// grandchild, and report a failed exec back through a pipe that exec closes.
#include "platform/process.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace halden::platform {

// Finds the file of a program, then starts it detached and learns whether the exec worked. A name
// with a '/' is tested as it stands; other names are tried in the $PATH folders in order, an empty
// entry meaning the working folder. startProgram resolves the name before it forks, so a missing
// program costs no process.
std::optional<std::string> findProgram(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    auto runnable = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
    };
    if (name.find('/') != std::string_view::npos)
        return runnable(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        std::size_t colon = folders.find(':');
        std::string folder(folders.substr(0, colon));
        folders = colon == std::string_view::npos ? std::string_view{} : folders.substr(colon + 1);
        std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + std::string(name);
        if (runnable(candidate))
            return candidate;
    }
    return std::nullopt;
}

int startProgram(const std::vector<std::string>& argv)
{
    if (argv.empty())
        return EINVAL;
    auto program = findProgram(argv[0]);
    if (!program)
        return ENOENT;
    // The pointers borrow the strings of argv and are gathered before the fork, so the grandchild
    // has nothing left to allocate.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return errno;
    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(report[0]);
        ::close(report[1]);
        return err;
    }
    if (child == 0) {
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(program->c_str(), args.data());
            int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
            ::_exit(127);
        }
        if (grandchild < 0) {
            int err = errno;
            ssize_t ignored = ::write(report[1], &err, sizeof err);
            (void)ignored;
        }
        ::_exit(0);
    }
    ::close(report[1]);
    // The child exits as soon as it has forked, so this wait is short and reaps it.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    // The parent's own write end has to be closed by now, or this read would never see end of
    // file.
    ssize_t got;
    while ((got = ::read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // A whole errno value means that the second fork or the exec failed; end of file gives 0.
    return got == static_cast<ssize_t>(sizeof err) ? err : 0;
}

} // namespace halden::platform
