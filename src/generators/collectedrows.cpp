// The rows of one collection, gathered and inserted in one go.
#include "generators/collectedrows.h"

#include "script/haldendoc.h"

namespace halden {

CollectedRows::CollectedRows(const CHaldenDoc& doc) : m_names(doc.Lines()) {}

void CollectedRows::Add(std::string row)
{
    m_names.Add(row);
    m_rows.push_back(std::move(row));
}

void CollectedRows::InsertInto(CHaldenDoc& doc)
{
    doc.InsertLines(m_rows);
    m_rows.clear();
}

} // namespace halden
