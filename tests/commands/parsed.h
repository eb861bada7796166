// The codec tests' one way to read a line or record: a default command with the text parsed in.
#pragma once

#include <string_view>

namespace halden::testing {

template <typename Command>
Command parsed(std::string_view text)
{
    Command command;
    command.Parse(text);
    return command;
}

} // namespace halden::testing
