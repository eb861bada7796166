// Generated inputs: each from a fixed-seed generator, never from the clock.
#include "benchdata.h"

#include <cstdio>
#include <iterator>
#include <random>

namespace halden {

// Builds the byte strings that benchmarks take as input. The seeded generators draw from a local
// std::mt19937, whose sequence the C++ standard fixes, and reduce draws with % or a cast because
// the standard's distributions may differ between libraries. Most functions append whole words,
// lines or records until the size is reached and then cut the excess, so a result may end in
// mid-record. No state passes between calls, but the order of draws is part of the output: one
// added or moved changes the bytes after it.
std::string generatedText(std::size_t size, std::uint32_t seed)
{
    static const char* const kWords[] = {"install", "the", "setup", "program", "will", "copy", "files", "to",
                                         "your", "computer", "folder", "registry", "key", "value", "and",
                                         "disk", "please", "insert", "continue", "cancel", "\r\n"};
    std::mt19937 rng(seed);
    std::string text;
    text.reserve(size + 16);
    while (text.size() < size) {
        text += kWords[rng() % std::size(kWords)];
        text += rng() % 7 ? " " : ". ";
    }
    text.resize(size);
    return text;
}

std::string generatedLog(std::size_t size, std::uint32_t seed)
{
    static const char* const kSources[] = {"kernel", "systemd[1]", "cron[812]", "sshd[1022]", "dhclient[640]"};
    static const char* const kMessages[] = {"Started Session %u of user build.",
                                            "usb 1-%u: new high-speed USB device using xhci_hcd",
                                            "(root) CMD (run-parts /etc/cron.hourly) job %u",
                                            "Accepted publickey for build from 10.0.2.%u port 52214 ssh2",
                                            "DHCPACK of 10.0.2.15 from 10.0.2.2, lease %u seconds"};
    std::mt19937 rng(seed);
    std::string log;
    log.reserve(size + 256);
    unsigned seconds = 0;
    char line[256];
    while (log.size() < size) {
        seconds += rng() % 5;
        // One index picks both source and message, so the two arrays must keep equal length and
        // matching order.
        const unsigned s = rng() % std::size(kSources);
        // seconds counts from the start of Mar 1: 90061 gives day 2, 01:01:01.
        int n = std::snprintf(line, sizeof line, "Mar %2u %02u:%02u:%02u builder %s: ", 1 + seconds / 86400 % 28,
                              seconds / 3600 % 24, seconds / 60 % 60, seconds % 60, kSources[s]);
        // Written behind the prefix, whose length n holds. Each message must take exactly one
        // unsigned, and both parts must fit in line, since n is then the number of bytes appended.
        n += std::snprintf(line + n, sizeof line - std::size_t(n), kMessages[s], unsigned(rng() % 300));
        log.append(line, std::size_t(n)).push_back('\n');
    }
    log.resize(size);
    return log;
}

std::string generatedCode(std::size_t size, std::uint32_t seed)
{
    // Opcode bytes and how many operand bytes follow each.
    static const unsigned char kOpcodes[][2] = {{0x8B, 1}, {0x89, 1}, {0xE8, 4}, {0x83, 2}, {0x85, 1}, {0x74, 1},
                                                {0x75, 1}, {0x50, 0}, {0x55, 0}, {0x5D, 0}, {0xC3, 0}, {0x8D, 2},
                                                {0x0F, 5}, {0x48, 2}, {0xFF, 1}, {0x31, 1}};
    std::mt19937 rng(seed);
    std::string code;
    code.reserve(size + 8);
    std::uint32_t address = 0x00401000;
    while (code.size() < size) {
        const auto& op = kOpcodes[rng() % std::size(kOpcodes)];
        code.push_back(static_cast<char>(op[0]));
        // Only the 0xE8 row has four operand bytes, so the count alone marks a call. The address
        // goes in low byte first: 0x00401034 becomes 34 10 40 00.
        if (op[1] == 4) { // a call: an address near the last one
            address += rng() % 512;
            for (int b = 0; b < 4; ++b)
                code.push_back(static_cast<char>(address >> (8 * b)));
            continue;
        }
        // About three operand bytes in four are below 16, the rest take any value; opcodes without
        // operands skip the loop.
        for (unsigned b = 0; b < op[1]; ++b)
            code.push_back(static_cast<char>(rng() % 4 ? rng() % 16 : rng()));
    }
    code.resize(size);
    return code;
}

std::string relocationTable(std::size_t size, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string table;
    std::uint32_t address = 0x00401000;
    // 768 entries of 4 bytes make a 3072-byte table. The steps are multiples of 4 from 4 to 32, so
    // the addresses rise strictly.
    for (int i = 0; i < 768; ++i) {
        address += 4 + 4 * (rng() % 8);
        for (int b = 0; b < 4; ++b)
            table.push_back(static_cast<char>(address >> (8 * b)));
    }
    std::string s;
    s.reserve(size + table.size());
    // A size of 10000 takes four copies, 12288 bytes; the cut leaves three whole ones and 196
    // entries of the fourth.
    while (s.size() < size)
        s += table;
    s.resize(size);
    return s;
}

std::string symbolNames(std::size_t size, std::uint32_t seed)
{
    static const char* const kClasses[] = {"GraphicsSceneEvent", "GraphicsSceneMouseEvent", "GraphicsSceneWheelEvent",
                                           "AbstractItemView", "StyleOptionViewItem"};
    static const char* const kMembers[] = {"widget",    "setWidget", "screenPos", "setScreenPos", "buttons",
                                           "setButtons", "modifiers", "phase",    "orientation",  "delta"};
    static const char* const kEndings[] = {"Ev", "EPS_", "ERK6QPoint", "E6QFlagsIN2Qt11MouseButtonEE", "Ei"};
    std::mt19937 rng(seed);
    std::string names;
    names.reserve(size + 128);
    while (names.size() < size) {
        // The Q is joined first because the length written before the name must count it:
        // _ZN19QGraphicsSceneEvent6widgetEv.
        const std::string cls = std::string("Q") + kClasses[rng() % std::size(kClasses)];
        const std::string member = kMembers[rng() % std::size(kMembers)];
        names += rng() % 3 ? "_ZN" : "_ZNK";
        names += std::to_string(cls.size()) + cls + std::to_string(member.size()) + member;
        names += kEndings[rng() % std::size(kEndings)];
        names.push_back('\0');
    }
    names.resize(size);
    return names;
}

std::string repeatedBlock(const std::string& block, std::size_t size)
{
    std::string s;
    s.reserve(size + block.size());
    // An empty block could never bring s to size, so it is tested first and yields an empty
    // string; "abc" at size 7 gives "abcabca".
    while (!block.empty() && s.size() < size)
        s += block;
    s.resize(block.empty() ? 0 : size);
    return s;
}

std::string counterLog(std::size_t lines, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string log;
    // A line is at most 71 characters plus the digits of n, so 96 per line is enough.
    log.reserve(lines * 96);
    unsigned milliseconds = 0;
    char line[128];
    for (std::size_t n = 1; n <= lines; ++n) {
        // At least 1 ms per line, so no two neighbours share a time; 3725042 ms shows as
        // 01:02:05.042.
        milliseconds += 1 + rng() % 40;
        const unsigned seconds = milliseconds / 1000;
        int size = std::snprintf(line, sizeof line,
                                 "%02u:%02u:%02u.%03u copy #%zu: %u bytes to C:\\Program Files\\App\\data%zu.bin ok\n",
                                 seconds / 3600 % 24, seconds / 60 % 60, seconds % 60, milliseconds % 1000, n,
                                 unsigned(rng() % 100000), n % 64);
        log.append(line, std::size_t(size));
    }
    return log;
}

std::string workerLog(std::size_t size, std::uint32_t seed)
{
    constexpr unsigned kWorkers = 8;
    std::mt19937 rng(seed);
    std::string log;
    log.reserve(size + 128);
    unsigned batches[kWorkers] = {};
    std::uint64_t milliseconds = 9 * 3600000ull;
    char line[128];
    while (log.size() < size) {
        milliseconds += rng() % 25;
        const unsigned worker = rng() % kWorkers;
        // A worker's batch number rises by 1 to 3 on its own lines only, so it may skip numbers
        // but never repeats one.
        batches[worker] += 1 + rng() % 3;
        const unsigned seconds = unsigned(milliseconds / 1000);
        const int n = std::snprintf(line, sizeof line, "2024-11-05 %02u:%02u:%02u.%03u [worker %u] batch %u done, %u items\n",
                                    seconds / 3600 % 24, seconds / 60 % 60, seconds % 60, unsigned(milliseconds % 1000),
                                    worker, batches[worker], 1 + unsigned(rng() % 500));
        log.append(line, std::size_t(n));
    }
    log.resize(size);
    return log;
}

std::string randomBytes(std::size_t size, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    // One draw per byte, of which the low 8 bits are kept.
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

} // namespace halden
