// A block command as the document stores it: a begin line, body rows and an end line. An editor
// reads a block from its begin line and body rows joined with CR LF, without the end line.
#pragma once

#include <string>

namespace halden {

struct BlockText {
    std::string begin;
    std::string body; // rows separated by CR LF
    std::string end;

    bool operator==(const BlockText&) const = default;
};

} // namespace halden
