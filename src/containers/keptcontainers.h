// The files of a build, with the small containers it wrote kept in memory in front of them: a
// container the compression pool wrote is put in place by its step, and the layout looks at its
// size and binds it later; kept, that costs no look at its path and no open. A kept container
// reads as the file does (its bytes, and the status it had when it was written), and goes from
// memory as soon as anything writes, replaces or removes its path here. Every other path goes
// to the files it stands in front of. Safe to use from several threads at once.
#pragma once

#include "containers/containerfiles.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace halden {

// A container's bytes as written, and its file's status then.
struct KeptContainer {
    std::string bytes;
    platform::FileStatus status;
};

class KeptContainers : public ContainerFiles {
public:
    // A larger container is left on disk: a few of them would take the memory of many small ones.
    static constexpr std::size_t kMaxContainerBytes = 64 * 1024;
    // The bytes kept together, at most: what a script of small files comes to, bounded.
    static constexpr std::uint64_t kMaxBytes = 64ull << 20;

    // Everything not kept goes to `files`, which must outlive this.
    explicit KeptContainers(ContainerFiles& files) : m_files(files) {}

    // `container` was just put in place at `path` by this build; kept unless it is too large
    // or the kept ones leave no room for it.
    void Keep(std::string_view path, KeptContainer container);

    // A kept container opens for reading only: its writes fail.
    Opened<ContainerFile> openRead(std::string_view path) override;
    Opened<ContainerFile> create(std::string_view path) override;
    Opened<ContainerFile> openReadWrite(std::string_view path) override;
    Opened<ReplacementFile> replace(std::string_view path) override;
    platform::FileResult remove(std::string_view path) override;
    FileFacts facts(std::string_view path) override { return m_files.facts(path); }
    std::optional<platform::FileStatus> status(std::string_view path) override;

private:
    // The kept container at `path`, or nullptr; the lock is held.
    std::shared_ptr<const KeptContainer> find(std::string_view path) const;
    // Lets go of the container kept by `key` (its path in upper case), if any; the lock is held.
    void drop(const std::string& key);
    // `path` is about to change on disk: its kept bytes are no longer the file's.
    void forget(std::string_view path);

    ContainerFiles& m_files;
    mutable std::mutex m_lock; // guards the two below
    std::map<std::string, std::shared_ptr<const KeptContainer>> m_kept; // by path in upper case
    std::uint64_t m_bytes = 0;
};

} // namespace halden
