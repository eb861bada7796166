// CollectedRows: the rows a generator writes, held until they go into the script as one range,
// with the archive names of the script's FILE rows and its own, so that every new FILE row gets
// a free name without the script being read again for each file.
#pragma once

#include "script/archivenames.h"

#include <string>
#include <vector>

class CHaldenDoc;

namespace halden {

class CollectedRows {
public:
    // Counts the archive names of `doc`'s rows as they stand now.
    explicit CollectedRows(const CHaldenDoc& doc);

    // The archive name for a new FILE row installing `path`: what NextArchiveName gives among
    // the script's rows and the rows added so far.
    CScriptString ArchiveName(const CScriptString& path, ArchiveCount count = ArchiveCount::Alphanumeric) const
    {
        return m_names.Next(path, count);
    }
    // One row after those added so far; its archive name counts from now on.
    void Add(std::string row);
    // Puts the rows held into `doc` after its current record as one range
    // (CHaldenDoc::InsertLines) and lets go of them; their names stay counted. Nothing happens
    // without rows.
    void InsertInto(CHaldenDoc& doc);

private:
    ArchiveNames m_names;
    std::vector<std::string> m_rows;
};

} // namespace halden
