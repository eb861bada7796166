// The status calls this test program makes through the C library (stat, lstat, fstat and
// fstatat, from any thread): the program defines these functions itself, counts each call and
// passes it on to the library's own.
#pragma once

#include <cstdint>

namespace halden::test {

// Status calls made so far.
std::uint64_t statusCalls();

} // namespace halden::test
