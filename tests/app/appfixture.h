// The application on the offscreen platform as the app tests start it: a program folder and a
// profile of the test's own.
#pragma once

#include "app/haldenapp.h"
#include "app/mainframe.h"
#include "platform/hostsettings.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/profile.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace halden::testing {

namespace fs = std::filesystem;

inline const char* const kSample = "TITLE: \"Sample\"\r\nREM from the sample";
inline const char* const kScript = "TITLE: \"A\"\r\nBlankLine\r\nBLANKLINE: again\r\nREM end";

inline void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets its own program folder (sample.cfg, a.cfg) and its own profile.
struct AppFixture : ::testing::Test {
    fs::path folder;
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped{sink};
    std::optional<CHaldenApp> app;

    AppFixture()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::path(HALDEN_TEST_TMP) / (std::string("app-") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeFile(folder / "sample.cfg", kSample);
        writeFile(folder / "a.cfg", kScript);
        fs::copy_file(HALDEN_FIXTURES "/pe/app32.exe", folder / "prolog.exe"); // file version 6
        setenv("HALDEN_PROFILE", (folder / "halden.ini").c_str(), 1);
        setenv("HALDEN_PROGRAMDIR", folder.c_str(), 1);
        halden::platform::reloadHostSettings();
    }

    // A fresh start with `args`; pending posted commands (the sample, the batch build) run.
    bool Start(const std::vector<std::string>& args)
    {
        app.reset();
        app.emplace();
        const bool started = app->InitInstance(args);
        QApplication::processEvents();
        return started;
    }

    std::string Setup(const char* key) const { return halden::platform::ProfileFile::program().getString("Setup", key); }
    std::string ProgramFile(const char* name) const { return halden::platform::programFolder() + name; }
    CMainFrame& Frame() { return *app->GetMainWnd(); }
};

} // namespace halden::testing
