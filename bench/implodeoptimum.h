// The smallest imploded stream (binary literals, 4096-byte dictionary) any encoder could write for
// an input: a shortest-path parse over every literal and every match the format allows, priced
// with the stream's fixed code lengths. The imploder benchmark holds our encoder against it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace halden {

// Bits of the cheapest sequence of literals and matches that spells `data`, without the two
// header bytes, the end code and the padding. Exact; about 4096 steps per input byte.
std::uint64_t optimumImplodedBits(const unsigned char* data, std::size_t size);

// The same by trying every distance and every length at every position: slow, for small inputs,
// to check the fast parse against.
std::uint64_t exhaustiveImplodedBits(const unsigned char* data, std::size_t size);

// Bytes of a whole stream whose items cost `bits`: header, bit stream, end code, padding.
std::uint64_t implodedStreamBytes(std::uint64_t bits);

} // namespace halden
