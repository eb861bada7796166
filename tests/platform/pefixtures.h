// Reading the executable fixtures (tests/fixtures/pe, made by make_pe_fixtures.py) into bytes.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string peFixturePath(const std::string& name) { return HALDEN_FIXTURES "/pe/" + name; }

inline std::vector<unsigned char> readFixtureBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
