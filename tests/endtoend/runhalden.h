// Runs the real program, as a user's shell would, for the end-to-end tests.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace halden::test {

// Runs build/bin/halden with `args` in `folder` (empty: the current folder) and the environment
// `env` (empty: this process's), its standard error into the file `errors` when one is named.
// With `fileSizeLimit`, the program runs as under a shell's `ulimit -f`: the child sets that
// limit on the files it writes, with SIGXFSZ at its default. Its exit status; -1 when it did not
// exit normally, or was still running after a minute (a build left waiting must not hold the
// test run up).
inline int runHalden(const std::vector<std::string>& args, std::vector<std::string> env = {},
                     const std::filesystem::path& folder = {}, const std::filesystem::path& errors = {},
                     std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    std::vector<std::string> argv = {std::string(HALDEN_BIN_DIR) + "/halden"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp, envp;
    for (auto& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char** const environment = env.empty() ? environ : envp.data();
    pid_t pid = 0;
    if (fileSizeLimit) {
        pid = ::fork();
        if (pid == 0) {
            struct rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = *fileSizeLimit;
            const int errorFd = errors.empty() ? 2 : ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if ((!folder.empty() && ::chdir(folder.c_str()) != 0) || errorFd < 0 || ::dup2(errorFd, 2) < 0 ||
                ::signal(SIGXFSZ, SIG_DFL) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(127);
            ::execve(argp[0], argp.data(), environment);
            ::_exit(127);
        }
        if (pid < 0)
            return -1;
    } else {
        const std::filesystem::path old = std::filesystem::current_path();
        if (!folder.empty())
            std::filesystem::current_path(folder);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        if (!errors.empty())
            ::posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int spawned = ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), environment);
        ::posix_spawn_file_actions_destroy(&actions);
        std::filesystem::current_path(old);
        if (spawned != 0)
            return -1;
    }
    int status = 0;
    for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == 1200) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        ::usleep(50000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace halden::test
