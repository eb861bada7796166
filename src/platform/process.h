// Starting host programs: always an argument list handed to exec, never a command line for a
// shell, so no character of a path or setting can change what runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halden::platform {

// The program a name stands for: the name itself when it holds a '/', else the first
// executable file of that name in the folders of $PATH; nullopt when there is none.
std::optional<std::string> findProgram(std::string_view name);

// Starts argv[0] (looked up by findProgram) with the arguments argv and does not wait for it;
// the started program is not left as a zombie. 0 once the program runs, else the errno value
// of the failed start (ENOENT when it is not found, EINVAL for an empty list).
int startProgram(const std::vector<std::string>& argv);

} // namespace halden::platform
