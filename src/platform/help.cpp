// Help requests: recorded, then handed to the help viewer or answered with a message.
#include "platform/help.h"

#include "platform/hostsettings.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "platform/process.h"

namespace halden::platform {

namespace {

// The static is made on the first call and handed out by reference, so showHelp writes the same
// object that lastHelpRequest copies from.
std::optional<HelpRequest>& lastRequest()
{
    static std::optional<HelpRequest> request;
    return request;
}

} // namespace

void showHelp(std::string_view helpFile, std::uint32_t context, std::string_view caption)
{
    // Recorded before the viewer is looked up, so lastHelpRequest reports the request even when no
    // viewer is set or it fails to start.
    lastRequest() = HelpRequest{std::string(helpFile), context};
    const std::string& viewer = hostSettings().value(HostKey::HelpViewer);
    if (viewer.empty()) {
        MessageBox("Help is not available. Set HelpViewer in the Host section of the profile (or HALDEN_HELPVIEWER) "
                   "to a program that shows the help file.",
                   caption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::string file = hostPathOf(helpFile).value_or(std::string(helpFile));
    // The viewer gets its arguments as separate list items, so a path with spaces needs no quoting
    // here; a nonzero result means it did not start.
    if (startProgram({viewer, file, std::to_string(context)}) != 0)
        MessageBox("Help is not available: the help viewer " + viewer + " cannot be started.", caption,
                   MB_OK | MB_ICONEXCLAMATION);
}

std::optional<HelpRequest> lastHelpRequest()
{
    return lastRequest();
}

} // namespace halden::platform
