// The codec tests' one way to read a line or record: the command Parse makes of the text, or a
// default command with the text parsed in.
#pragma once

#include <concepts>
#include <string_view>

namespace halden::testing {

template <typename Command>
Command parsed(std::string_view text)
{
    if constexpr (requires { { Command::Parse(text) } -> std::same_as<Command>; }) {
        return Command::Parse(text);
    } else {
        Command command;
        command.Parse(text);
        return command;
    }
}

} // namespace halden::testing
