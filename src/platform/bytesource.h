// Bounded reads from a buffer or a host file, for the readers of foreign binary files (PE, NE).
// Every read names its offset and length and fails as a whole when any byte of it lies past the
// end, so a truncated or hostile file can never make a reader over-read. A file is read on demand
// with pread: the readers look at a few headers, never at the whole of a large file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halden::platform {

class File;

class ByteSource {
public:
    // Borrows `bytes`, which must outlive the source.
    explicit ByteSource(std::span<const unsigned char> bytes);
    // Borrows an open file of `size` bytes, which must outlive the source: what is read of it
    // comes from the file already open, with no second open of its path.
    ByteSource(const File& file, std::uint64_t size);
    // Opens a host file for reading; nullopt when it cannot be opened or is not a regular file.
    static std::optional<ByteSource> openFile(const std::string& hostPath);

    ByteSource(ByteSource&& other) noexcept;
    ByteSource& operator=(ByteSource&&) = delete;
    ByteSource(const ByteSource&) = delete;
    ~ByteSource();

    std::uint64_t size() const { return m_size; }

    // The `length` bytes at `offset`; nullopt when they do not all lie inside the source (or a
    // file read comes up short).
    std::optional<std::vector<unsigned char>> read(std::uint64_t offset, std::uint64_t length) const;

    // Little-endian numbers at `offset`; nullopt past the end.
    std::optional<std::uint16_t> u16(std::uint64_t offset) const;
    std::optional<std::uint32_t> u32(std::uint64_t offset) const;

private:
    ByteSource(int fd, std::uint64_t size);

    std::span<const unsigned char> m_bytes; // the buffer, when m_fd < 0
    int m_fd = -1;                          // the open host file, else -1
    bool m_ownsFd = false;                  // opened here (closed with the source), not borrowed
    std::uint64_t m_size = 0;               // bytes in the buffer or the file
};

// Little-endian numbers inside a block already read; the caller has checked the bounds.
inline std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

} // namespace halden::platform
