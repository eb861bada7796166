// Hand-built byte images for the container tests: the expected bytes are spelled out here, not
// derived from the code under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes zeros(std::size_t n) { return Bytes(n, 0); }

template <typename Range>
void append(Bytes& to, const Range& more)
{
    to.insert(to.end(), std::begin(more), std::end(more));
}

inline void appendText(Bytes& to, const std::string& text, std::size_t field)
{
    to.insert(to.end(), text.begin(), text.end());
    to.resize(to.size() + field - text.size(), 0);
}

// The worked example of zpkformat.h: "Hello" as APP\HELLO.TXT, then an empty EMPTY.DAT.
inline Bytes workedExampleContainer()
{
    Bytes b = zeros(14);
    append(b, Bytes{0x74, 0x00, 0x02, 0x00, 0x74, 0x00, 0x05, 0x00, 0x00, 0x00});
    append(b, zeros(34));
    appendText(b, "APP\\HELLO.TXT", 128);
    append(b, Bytes{0x20, 0, 0, 0, 0, 0, 0, 0, 0x05, 0, 0, 0, 0x9F, 0x27, 0, 0, 0x7D, 0xBF, 0, 0});
    append(b, zeros(8));
    append(b, Bytes{0x05, 0, 0, 0});
    append(b, zeros(8));
    append(b, Bytes{'H', 'e', 'l', 'l', 'o'});
    appendText(b, "EMPTY.DAT", 128);
    append(b, Bytes{0x21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x9F, 0x27, 0, 0, 0x7D, 0xBF, 0, 0});
    append(b, zeros(20));
    return b;
}
