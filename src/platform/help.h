// The help stand-in. The help file of the program cannot be shown on this host: a request is
// recorded, and handed to the setting HelpViewer when one is set, else the user is told that
// help is not available.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halden::platform {

struct HelpRequest {
    std::string file;       // the help file, a Windows path as asked for
    std::uint32_t context;  // the topic's context number; 0 asks for the contents
};

// Asks for help on a topic. With HelpViewer set, starts it with two arguments: the help file's
// host path (the Windows path as asked when it maps to nothing) and the context number in
// decimal. Without one, or when it cannot be started, says so in a message box with `caption`.
void showHelp(std::string_view helpFile, std::uint32_t context, std::string_view caption);

// The last request of the process; nullopt before the first.
std::optional<HelpRequest> lastHelpRequest();

} // namespace halden::platform
