// The profile reader and writer: any bytes as a profile file. The input's first line names
// a section, a key and a value (separated by NUL bytes); the rest is the file. A write reported
// as done reads back and leaves every other key as it read before; a refused write changes no
// byte of the file.
#include "fuzzcheck.h"
#include "platform/asciicase.h"
#include "platform/profile.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using halden::platform::ProfileFile;

namespace {

std::string scratchPath()
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/halden-profile-fuzz-" + std::to_string(getpid()) + ".ini";
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The section and key names a file mentions, as the reader would see them: every "[...]" and
// every "name=" at the start of a line, so the other keys can be compared before and after.
std::vector<std::pair<std::string, std::string>> namesIn(const std::string& file)
{
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    std::size_t start = 0;
    while (start <= file.size()) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos)
            end = file.size();
        std::string line = file.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            section = line.substr(1, line.find(']') == std::string::npos ? std::string::npos : line.find(']') - 1);
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos && eq > 0) {
            names.emplace_back(section, line.substr(0, eq));
        }
        start = end + 1;
    }
    return names;
}

std::string trimmed(const std::string& text)
{
    // The reader's blanks: a CR that does not end a line is trimmed with them.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A value as the reader gives it back: trimmed, without one pair of enclosing quotes.
std::string asRead(const std::string& value)
{
    std::string text = trimmed(value);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return text;
}

bool sameName(const std::string& a, const std::string& b)
{
    return halden::platform::equalsNoCase(trimmed(a), trimmed(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t headerEnd = input.find('\n');
    if (headerEnd == std::string::npos)
        return 0;
    const std::string header = input.substr(0, headerEnd);
    const std::size_t a = header.find('\0');
    const std::size_t b = a == std::string::npos ? a : header.find('\0', a + 1);
    if (b == std::string::npos)
        return 0;
    const std::string section = header.substr(0, a), key = header.substr(a + 1, b - a - 1),
                      value = header.substr(b + 1);
    const std::string file = input.substr(headerEnd + 1);

    const std::string path = scratchPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << file;
    }
    const ProfileFile profile(path);
    const auto others = namesIn(file);
    std::vector<std::string> before;
    for (const auto& [s, k] : others)
        before.push_back(profile.getString(s, k, "\x01missing"));

    if (profile.writeString(section, key, value)) {
        FUZZ_CHECK(profile.getString(section, key, "\x01missing") == asRead(value));
        for (std::size_t i = 0; i < others.size(); ++i) {
            const auto& [s, k] = others[i];
            if (sameName(s, section) && sameName(k, key))
                continue; // the key written, under another spelling
            FUZZ_CHECK(profile.getString(s, k, "\x01missing") == before[i]);
        }
    } else {
        FUZZ_CHECK(readAll(path) == file);
    }
    std::remove(path.c_str());
    return 0;
}
