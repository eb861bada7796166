// What a build needs of the window that runs it: captions, the two status lines, the Cancel
// button, letting window messages through and ending the window or the program. The build
// dialog implements it on Qt, a headless build with no window (headlessbuild.h); tests
// implement it with a recorder whose pump can press Cancel or step the build again. Message boxes do not come through here: they go through the
// platform's message-box sink like every other message of the program.
#pragma once

#include "builder/buildrequest.h"

#include <string>
#include <string_view>

namespace halden {

class BuildHost {
public:
    enum class StatusLine { First, Second };

    virtual ~BuildHost() = default;

    virtual void SetCaption(std::string_view text) = 0;
    virtual void SetStatus(StatusLine line, std::string_view text) = 0;
    virtual void ShowStatus(StatusLine line, bool show) = 0;
    virtual void EnableCancel(bool enable) = 0;
    // Lets pending window messages through; a Cancel click or a timer tick may run inside.
    virtual void PumpMessages() = 0;
    // Ends the program with `code` once control is back in its event loop.
    virtual void PostQuit(int code) = 0;
    // Ends the program at once with `code`, from inside a step.
    virtual void TerminateProcess(int code) = 0;
    // The build is over: the window goes (never while a step of it is running; the call comes
    // last from the step) with what it came to; the document receives the number of disks bound.
    virtual void BuildEnded(const BuildResult& result) = 0;
};

} // namespace halden
