// Inputs the container tests share: random bytes from a fixed seed, the four ways adding a
// file can fail part way (read error or full disk, while storing or while imploding), and a
// whole input imploded.
#pragma once

#include "containers/imploder.h"
#include "containers/zpkwriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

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

// Encodes `input`, handing it to the encoder `piece` bytes at a time at most.
inline std::string implodeAll(Imploder& imploder, std::string_view input, std::size_t piece = Imploder::kReadSize)
{
    std::size_t at = 0;
    std::string out;
    ImplodeResult rc = imploder.implode(
        [&](unsigned char* buffer, std::size_t size) {
            std::size_t n = std::min({size, piece, input.size() - at});
            std::memcpy(buffer, input.data() + at, n);
            at += n;
            return n;
        },
        [&](const unsigned char* data, std::size_t size) {
            out.append(reinterpret_cast<const char*>(data), size);
            return true;
        });
    EXPECT_EQ(rc, kImplodeOk);
    EXPECT_EQ(at, input.size());
    return out;
}

} // namespace halden::test
