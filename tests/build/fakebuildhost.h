// A build window for tests of the build core: records what the build shows and how it ends, and
// lets a test act inside a step through the message pump (press Cancel on the k-th pump).
#pragma once

#include "build/buildhost.h"

#include <functional>
#include <string>
#include <vector>

namespace halden::test {

class FakeBuildHost : public BuildHost {
public:
    void SetCaption(std::string_view text) override { captions.emplace_back(text); }
    void SetStatus(int id, std::string_view text) override
    {
        if (id == kStatusLine1)
            status1.emplace_back(text);
    }
    void ShowStatus(int, bool) override {}
    void EnableCancel(bool) override {}
    void ShowFrame(int) override {}
    void PumpMessages() override
    {
        ++pumps;
        if (onPump)
            onPump(pumps);
    }
    void PostQuit(int code) override { quitCodes.push_back(code); }
    void TerminateProcess(int code) override { terminateCodes.push_back(code); }
    void BuildEnded(int count) override
    {
        ended = true;
        diskCount = count;
    }

    std::vector<std::string> captions;
    std::vector<std::string> status1; // every text of the first status line
    int pumps = 0;
    std::function<void(int pumpNumber)> onPump;
    std::vector<int> quitCodes;
    std::vector<int> terminateCodes;
    bool ended = false;
    int diskCount = -1;
};

} // namespace halden::test
