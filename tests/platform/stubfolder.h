// A scratch drive C: whose program folder C:\bin holds the stub (prolog.exe), copied from a PE
// fixture, with the boxes shown recorded: for the tests of what a build checks before it starts.
#pragma once

#include "platform/hostfolder.h"
#include "platform/messagebox.h"

#include <filesystem>
#include <string>
#include <vector>

class StubFolder : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        makeHostFolder("bin");
        setEnv("HALDEN_PROGRAMDIR", host("bin"));
        halden::platform::reloadHostSettings();
        useStub("app32.exe"); // file version 6.0
    }

    void useStub(const std::string& fixture)
    {
        std::filesystem::copy_file(HALDEN_FIXTURES "/pe/" + fixture, host("bin/prolog.exe"),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& box : sink.boxes())
            out.push_back(box.text);
        return out;
    }

    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped {sink};
};
