// Bounded reads from a buffer or from a host file through pread.
#include "platform/bytesource.h"

#include "platform/filesystem.h"
#include "platform/hostfile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace halden::platform {

ByteSource::ByteSource(std::span<const unsigned char> bytes) : m_bytes(bytes), m_size(bytes.size()) {}

ByteSource::ByteSource(const File& file, std::uint64_t size) : m_fd(file.m_fd), m_ownsFd(false), m_size(size) {}

ByteSource::ByteSource(int fd, std::uint64_t size) : m_fd(fd), m_ownsFd(true), m_size(size) {}

ByteSource::ByteSource(ByteSource&& other) noexcept
    : m_bytes(other.m_bytes), m_fd(other.m_fd), m_ownsFd(other.m_ownsFd), m_size(other.m_size)
{
    // Without this, both objects would hold the same owned descriptor and the moved-from one would
    // close it in its destructor, leaving the new source reading a closed or reused number.
    other.m_fd = -1;
}

ByteSource::~ByteSource()
{
    if (m_fd >= 0 && m_ownsFd)
        ::close(m_fd);
}

std::optional<ByteSource> ByteSource::openFile(const std::string& hostPath)
{
    struct stat st {};
    const int fd = openHostToRead(hostPath, st);
    if (fd < 0)
        return std::nullopt;
    // Only a regular file's st_size is a dependable byte count for the bounds test in read. No
    // ByteSource owns the descriptor yet, so it is closed by hand here.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return ByteSource(fd, static_cast<std::uint64_t>(st.st_size));
}

std::optional<std::vector<unsigned char>> ByteSource::read(std::uint64_t offset, std::uint64_t length) const
{
    // Subtracting avoids the sum offset + length, which could wrap. With 10 bytes, offset 8 and
    // length 3 fail because 3 > 2, while offset 10 with length 0 passes and gives an empty block.
    if (offset > m_size || length > m_size - offset)
        return std::nullopt;
    std::vector<unsigned char> out(static_cast<std::size_t>(length));
    if (m_fd < 0) {
        if (length != 0)
            std::memcpy(out.data(), m_bytes.data() + offset, out.size());
        return out;
    }
    // pread may deliver fewer bytes than asked, so the loop continues from `done`. It leaves the
    // descriptor's file position alone, which matters for a borrowed File.
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::pread(m_fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt; // the file shrank under us, or a read error
        done += static_cast<std::size_t>(n);
    }
    return out;
}

std::optional<std::uint16_t> ByteSource::u16(std::uint64_t offset) const
{
    auto b = read(offset, 2);
    if (!b)
        return std::nullopt;
    return le16(b->data());
}

std::optional<std::uint32_t> ByteSource::u32(std::uint64_t offset) const
{
    auto b = read(offset, 4);
    if (!b)
        return std::nullopt;
    return le32(b->data());
}

} // namespace halden::platform
