// What a build needs of the window that runs it: captions, the two status lines, the Cancel
// button, letting window messages through and hearing that the build is over. The build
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
    // The build is over: the window goes (never while a step of it is running; the call comes
    // last from the step) with what it came to, which goes on to whoever started the build.
    virtual void BuildEnded(const BuildResult& result) = 0;
    // A command-line build nobody watches was cancelled inside a step: whoever started it ends
    // the program at once with result.exitCode (result.exitAtOnce); nothing of the step may run
    // after that in the program, so the window stays as it is.
    virtual void BuildAbandoned(const BuildResult& result) = 0;
};

} // namespace halden
