// Runs the real program, as a user's shell would, for the end-to-end tests.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace halden::test {

// Runs build/bin/halden with `args` in `folder` (empty: the current folder) and the environment
// `env` (empty: this process's), its standard error into the file `errors` when one is named.
// Its exit status; -1 when it did not exit normally, or was still running after a minute (a
// build left waiting must not hold the test run up).
inline int runHalden(const std::vector<std::string>& args, std::vector<std::string> env = {},
                     const std::filesystem::path& folder = {}, const std::filesystem::path& errors = {})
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
    const std::filesystem::path old = std::filesystem::current_path();
    if (!folder.empty())
        std::filesystem::current_path(folder);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!errors.empty())
        ::posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned =
        ::posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), env.empty() ? environ : envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    std::filesystem::current_path(old);
    if (spawned != 0)
        return -1;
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
