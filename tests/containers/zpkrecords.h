// Reading a whole container's records back for the tests, walking them by their sizes.
#pragma once

#include "containers/zpkformat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace halden::test {

struct Record {
    ZpkDirEntry entry;
    std::string data;
};

// Walks a container's records by their sizes; fails the test on a malformed one.
inline std::vector<Record> records(const std::string& container, int& count)
{
    std::vector<Record> out;
    ZpkHeaderBytes h{};
    std::memcpy(h.data(), container.data(), h.size());
    count = ZpkHeader::fromBytes(h).entryCount;
    std::size_t at = kZpkHeaderSize;
    while (at < container.size()) {
        ZpkDirEntryBytes r{};
        EXPECT_LE(at + r.size(), container.size());
        if (at + r.size() > container.size())
            break;
        std::memcpy(r.data(), container.data() + at, r.size());
        Record rec{ZpkDirEntry::fromBytes(r), {}};
        at += r.size();
        EXPECT_LE(at + rec.entry.storedSize, container.size());
        rec.data = container.substr(at, rec.entry.storedSize);
        at += rec.entry.storedSize;
        out.push_back(rec);
    }
    return out;
}

} // namespace halden::test
