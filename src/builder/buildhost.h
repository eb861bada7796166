// What a build needs of the window that runs it: captions, the two status lines, the Cancel
// button, the animation, letting window messages through and ending the window or the program.
// The build dialog implements it on Qt; tests implement it with a recorder whose pump can press
// Cancel or tick the timer again. Message boxes do not come through here: they go through the
// platform's message-box sink like every other message of the program.
#pragma once

#include <string>
#include <string_view>

namespace halden {

class BuildHost {
public:
    // Control ids of the status lines.
    static constexpr int kStatusLine1 = 1225;
    static constexpr int kStatusLine2 = 1226;

    virtual ~BuildHost() = default;

    virtual void SetCaption(std::string_view text) = 0;
    virtual void SetStatus(int id, std::string_view text) = 0;
    virtual void ShowStatus(int id, bool show) = 0;
    virtual void EnableCancel(bool enable) = 0;
    // Shows animation frame `bitmapId` (164 to 167).
    virtual void ShowFrame(int bitmapId) = 0;
    // Lets pending window messages through; a Cancel click or a timer tick may run inside.
    virtual void PumpMessages() = 0;
    // Ends the program with `code` once control is back in its event loop.
    virtual void PostQuit(int code) = 0;
    // Ends the program at once with `code`, from inside a step.
    virtual void TerminateProcess(int code) = 0;
    // The build is over: the window goes (never while a step of it is running; the call comes
    // last from the timer tick) and the document receives the number of disks bound.
    virtual void BuildEnded(int diskCount) = 0;
};

} // namespace halden
