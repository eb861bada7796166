// The files a layout binds, with the parts of its split containers among them: a part is read
// straight from its container (its header, then its range of the container's bytes), so a split
// container is written once, into Temp, and its parts only into the disks or packs that bind
// them. Every other path goes to the files it stands in front of.
#pragma once

#include "containers/containerfiles.h"
#include "containers/zpksplitter.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace halden {

class SplitPartFiles : public ContainerFiles {
public:
    // Opens everything but the parts through `files`, which must outlive this.
    explicit SplitPartFiles(ContainerFiles& files);

    // From now on the parts of the container at `container` (as ZpkSplitter::PlanSplit gave
    // them) are files, read from the container as it is when they are read; their facts are
    // the container's attributes and the time of this call, as for parts written now.
    void Add(std::string_view container, const std::vector<ZpkSplitter::Part>& parts);
    // `path` names one of the parts added.
    bool Holds(std::string_view path) const;

    // A part opens for reading only: its writes fail. Nothing of a part is written or removed
    // through here (the layouts only bind them): those calls go to the files behind.
    Opened<ContainerFile> openRead(std::string_view path) override;
    FileFacts facts(std::string_view path) override;
    Opened<ContainerFile> create(std::string_view path) override { return m_files.create(path); }
    Opened<ContainerFile> openReadWrite(std::string_view path) override { return m_files.openReadWrite(path); }
    Opened<ReplacementFile> replace(std::string_view path) override { return m_files.replace(path); }
    platform::FileResult remove(std::string_view path) override { return m_files.remove(path); }
    std::optional<platform::FileStatus> status(std::string_view path) override { return m_files.status(path); }

private:
    struct Source {
        std::string container;
        ZpkSplitter::Part part;
        FileFacts facts;
    };
    const Source* find(std::string_view path) const;

    ContainerFiles& m_files;
    std::map<std::string, Source> m_parts; // by path in upper case
};

} // namespace halden
