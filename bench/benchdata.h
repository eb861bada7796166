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

// A program's table of symbol names: the encoded names of the members of a few classes, each
// ended by a NUL byte, so that every name repeats long runs of the ones before it.
std::string symbolNames(std::size_t size, std::uint32_t seed);

// `block` over and over up to `size` bytes, as an installer carries a table or a resource that a
// program holds many copies of.
std::string repeatedBlock(const std::string& block, std::size_t size);

// `lines` log lines of one pattern, each with its own counters: a sequence number, a clock, a
// byte count.
std::string counterLog(std::size_t lines, std::uint32_t seed);

// Log lines of several workers: a timestamp to the millisecond, the worker's id, and two counters
// of its own (a batch number that grows and an item count that varies).
std::string workerLog(std::size_t size, std::uint32_t seed);

// Incompressible bytes.
std::string randomBytes(std::size_t size, std::uint32_t seed);

} // namespace halden
