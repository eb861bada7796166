// The container lister: records in order, data skipped part after part.
#include "containers/zpklister.h"

#include "containers/zpkreader.h"
#include "platform/asciicase.h"
#include "strings/stringtable.h"

#include <set>
#include <string>

namespace halden {

namespace {

class Lister {
public:
    Lister(ContainerFiles& files, ZpkListing& listing) : m_files(files), m_listing(listing) {}

    void Run(std::string path)
    {
        if (path.find('.') == std::string::npos)
            path += ".zpk";
        const std::size_t slash = path.find_last_of("\\/");
        m_folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        ZpkReadResult opened = m_reader.Open(m_files, path);
        if (opened == ZpkReadResult::CannotOpen) {
            path = path.substr(0, path.size() >= 4 ? path.size() - 4 : 0) + ".001";
            opened = m_reader.Open(m_files, path);
        }
        if (opened != ZpkReadResult::Ok) {
            Fail(opened == ZpkReadResult::CannotOpen ? IDS_CANNOT_OPEN_FILE : IDS_NOT_COMPRESSED);
            return;
        }
        m_seen.insert(platform::upperAscii(path.substr(m_folder.size())));
        int left = m_reader.Header().entryCount;
        ZpkDirEntry record;
        for (;;) {
            if (!m_reader.ReadRecord(record)) {
                if (left <= 0)
                    return;
                if (m_reader.Header().partNameText().empty()) {
                    Fail(IDS_READING_ERROR);
                    return;
                }
                if (!OpenNextPart())
                    return;
                if (!m_reader.ReadRecord(record)) {
                    Fail(IDS_READING_ERROR);
                    return;
                }
            }
            --left;
            m_listing.records.push_back(record);
            if (!SkipData(record.storedSize))
                return;
        }
    }

private:
    void Fail(int id)
    {
        m_listing.messageId = id;
        m_reader.Close();
    }

    // Moves past `n` data bytes, into later parts as far as they reach.
    bool SkipData(std::uint64_t n)
    {
        for (;;) {
            const platform::FileValue<std::uint64_t> at = m_reader.File().tell();
            const platform::FileValue<std::uint64_t> size = m_reader.File().size();
            if (!at || !size || *at > *size) {
                Fail(IDS_READING_ERROR);
                return false;
            }
            const std::uint64_t rest = *size - *at;
            if (rest >= n)
                return static_cast<bool>(m_reader.File().seek(*at + n)) || (Fail(IDS_READING_ERROR), false);
            n -= rest;
            if (!OpenNextPart())
                return false;
        }
    }

    // The part the open one names. Its name comes from the file: one that is not a bare file
    // name, or that was read already (a last part names itself), ends the set as unreadable.
    bool OpenNextPart()
    {
        const std::string name = m_reader.Header().partNameText();
        m_reader.Close();
        if (name.empty() || name == "." || name == ".." || name.find_first_of("\\/:") != std::string::npos ||
            !m_seen.insert(platform::upperAscii(name)).second) {
            Fail(IDS_READING_ERROR);
            return false;
        }
        const ZpkReadResult opened = m_reader.OpenLaterPart(m_files, m_folder + name);
        if (opened != ZpkReadResult::Ok) {
            Fail(opened == ZpkReadResult::CannotOpen ? IDS_CANNOT_OPEN_FILE : IDS_NOT_COMPRESSED);
            return false;
        }
        return true;
    }

    ContainerFiles& m_files;
    ZpkListing& m_listing;
    ZpkReader m_reader;
    std::string m_folder;       // the first file's folder, with its separator
    std::set<std::string> m_seen; // the parts read, upper-cased
};

} // namespace

ZpkListing ListContainer(ContainerFiles& files, std::string_view path)
{
    ZpkListing listing;
    Lister(files, listing).Run(std::string(path));
    return listing;
}

} // namespace halden
