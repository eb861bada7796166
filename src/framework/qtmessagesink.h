// QtMessageSink: the message boxes of the running program, shown as QMessageBox with the
// Windows buttons, icon and default button the caller names. On the offscreen and minimal
// platforms it prints and answers as the headless sink does, the system's reason included, so a
// run without a screen never waits for a click.
#pragma once

#include "platform/messagebox.h"

class QtMessageSink : public halden::platform::MessageSink {
public:
    int show(std::string_view text, std::string_view caption, unsigned flags) override;
    int showWithReason(std::string_view text, std::string_view caption, unsigned flags,
                       const std::error_code& reason) override;
    void beep(unsigned kind) override;

private:
    halden::platform::HeadlessMessageSink m_headless;
};
