// Inputs the container tests share: random bytes from a fixed seed, and the four ways adding a
// file can fail part way (read error or full disk, while storing or while imploding).
#pragma once

#include "containers/zpkwriter.h"

#include <random>
#include <string>

namespace halden::test {

inline std::string randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(gen() & 0xFF);
    return s;
}

struct AddFailure {
    const char* name;
    bool store;
    bool readFails; // else the container's disk fills up
    int expected;   // PackAddFile's result
};
inline constexpr AddFailure kAddFailures[] = {
    {"read error while storing", true, true, PACK_ERR_READ},
    {"read error while imploding", false, true, PACK_ERR_READ},
    {"disk full while storing", true, false, PACK_ERR_WRITE},
    {"disk full while imploding", false, false, PACK_ERR_WRITE},
};

} // namespace halden::test
