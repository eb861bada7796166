// The writer's output container: kept open between additions, deleted unless finished.
#include "containers/zpkoutput.h"

namespace halden {

ZpkOutput::ZpkOutput(ContainerFiles& files, ZpkWriter& writer) : m_files(files), m_writer(writer) {}

ZpkOutput::~ZpkOutput() { Discard(); }

bool ZpkOutput::Begin(std::string_view path)
{
    Discard();
    m_file = m_files.create(path);
    if (!m_file)
        return false;
    m_path = std::string(path);
    if (m_writer.PackArchiveBegin(*m_file))
        return true;
    Discard();
    return false;
}

bool ZpkOutput::Finish()
{
    if (!m_file)
        return false;
    if (!m_writer.PackArchiveFinish(*m_file)) {
        Discard();
        return false;
    }
    m_file.reset();
    return true;
}

void ZpkOutput::Discard()
{
    if (!m_file)
        return;
    m_file.reset(); // closed before it is deleted
    m_files.remove(m_path);
}

} // namespace halden
