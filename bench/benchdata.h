// Generated inputs of the benchmarks, each of a kind an installer carries, the same bytes on every
// machine for a given size and seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace halden {

// Prose of a small vocabulary, with CR LF line ends: compresses well.
std::string generatedText(std::size_t size, std::uint32_t seed);

// A system log: timestamps a few seconds apart, a handful of daemons and their messages.
std::string generatedLog(std::size_t size, std::uint32_t seed);

// Machine-code-like bytes: opcodes of a small set, most operands small, some addresses.
std::string generatedCode(std::size_t size, std::uint32_t seed);

// A relocation table as executables carry it: little-endian 32-bit addresses a few bytes apart,
// the whole table repeated.
std::string relocationTable(std::size_t size, std::uint32_t seed);

// Incompressible bytes.
std::string randomBytes(std::size_t size, std::uint32_t seed);

} // namespace halden
