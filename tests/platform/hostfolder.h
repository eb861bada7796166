// A scratch folder mapped as drive C: for tests of the path layer, with the host settings
// pointed at it (no Wine prefix, a profile of its own) and put back afterwards.
#pragma once

#include "platform/hostsettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class HostFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = std::string(HALDEN_TEST_TMP) + "/platform-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        char cwd[4096];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        oldCwd = cwd;
        setEnv("HALDEN_DRIVES", "C=" + root);
        setEnv("WINEPREFIX", root + "/no-wine-prefix");
        setEnv("HALDEN_PROFILE", root + "/halden.ini");
        halden::platform::reloadHostSettings();
    }

    void TearDown() override
    {
        ASSERT_EQ(::chdir(oldCwd.c_str()), 0);
        for (auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        halden::platform::reloadHostSettings();
        std::error_code ignored;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    // Sets an environment variable for this test (call reloadHostSettings after HALDEN_ ones).
    void setEnv(const std::string& name, const std::string& value)
    {
        if (!saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    std::string host(const std::string& relative) const { return root + "/" + relative; }

    // Writes a file below the root, making its folders.
    void makeHostFile(const std::string& relative, const std::string& bytes = "x") const
    {
        std::filesystem::create_directories(std::filesystem::path(host(relative)).parent_path());
        std::ofstream(host(relative), std::ios::binary) << bytes;
    }

    void makeHostFolder(const std::string& relative) const { std::filesystem::create_directories(host(relative)); }

    static std::string contents(const std::string& hostPath)
    {
        std::ifstream in(hostPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Sets a file's last-write time (and access time) to the nanosecond.
    static void setTime(const std::string& hostPath, std::int64_t seconds, long nanoseconds = 0)
    {
        struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, hostPath.c_str(), times, 0), 0) << hostPath;
    }

    std::string root;

private:
    std::string oldCwd;
    std::map<std::string, std::optional<std::string>> saved;
};
