// Reading a distribution back for the build tests, with no code of the program: the records of
// a bound file walked from its trailer, and the scrambled script copy turned back into lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halden::test {

struct BoundRecord {
    std::string name;
    std::string bytes;
    std::uint32_t attributes = 0;
    std::uint32_t dosTime = 0;
    std::uint32_t dosDate = 0;
};

inline std::uint32_t le32(std::string_view bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// The records of a bound file in binding order; `ok` false when its trailer or a record is bad.
inline std::vector<BoundRecord> boundRecords(std::string_view file, bool& ok)
{
    std::vector<BoundRecord> out;
    ok = file.size() >= 16 && file.substr(file.size() - 16, 8) == std::string_view("[KVQMZ]\0", 8);
    if (!ok)
        return out;
    const std::size_t trailer = file.size() - 16;
    for (std::uint32_t at = le32(file, trailer + 8); at != 0; at = le32(file, at)) {
        if (at + 276 > trailer || out.size() > 1000) {
            ok = false;
            break;
        }
        const std::uint32_t length = le32(file, at + 16);
        if (at + 276 + length > trailer) {
            ok = false;
            break;
        }
        out.push_back({std::string(file.data() + at + 20), std::string(file.substr(at + 276, length)), le32(file, at + 4),
                       le32(file, at + 8), le32(file, at + 12)});
    }
    return out;
}

// The lines of a scrambled script copy: each physical line's character i was combined with key
// character i mod 8 by exclusive or unless that would give CR, LF or NUL; the first line is the
// marker word. `marker` receives it.
inline std::vector<std::string> unscrambleCopy(std::string_view bytes, std::string_view key, std::string& marker)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        const bool last = end == std::string_view::npos;
        std::string line(bytes.substr(start, last ? std::string_view::npos : end - start));
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char x = static_cast<char>(line[i] ^ key[i % key.size()]);
            if (line[i] != '\r' && line[i] != '\n' && x != '\r' && x != '\n' && x != '\0')
                line[i] = x;
        }
        lines.push_back(line);
        if (last)
            break;
        start = end + 2;
    }
    marker = lines.empty() ? std::string() : lines.front();
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}

} // namespace halden::test
