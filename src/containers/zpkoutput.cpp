// The writer's output container: kept open between additions, in place only once finished.
#include "containers/zpkoutput.h"

namespace halden {

ZpkOutput::ZpkOutput(ContainerFiles& files, ZpkWriter& writer) : m_files(files), m_writer(writer) {}

ZpkOutput::~ZpkOutput() { Discard(); }

bool ZpkOutput::Begin(std::string_view path)
{
    Discard();
    m_file = m_files.replace(path);
    if (!m_file)
        return false;
    if (m_writer.PackArchiveBegin(*m_file))
        return true;
    Discard();
    return false;
}

bool ZpkOutput::Finish()
{
    if (!m_file)
        return false;
    const bool finished = m_writer.PackArchiveFinish(*m_file) && m_file->commit();
    m_file.reset();
    return finished;
}

void ZpkOutput::Discard()
{
    if (!m_file)
        return;
    m_file.reset(); // the new file goes; an old container stays
}

} // namespace halden
