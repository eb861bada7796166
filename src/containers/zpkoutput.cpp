// The writer's output container: kept open between additions, in place only once finished.
#include "containers/zpkoutput.h"

namespace halden {

ZpkOutput::ZpkOutput(ContainerFiles& files, ZpkWriter& writer) : m_files(files), m_writer(writer) {}

ZpkOutput::~ZpkOutput() { Discard(); }

platform::FileResult ZpkOutput::Begin(std::string_view path)
{
    Discard();
    Opened<ReplacementFile> file = m_files.replace(path);
    if (!file)
        return {file.error};
    m_file = *std::move(file);
    const platform::FileResult begun = m_writer.PackArchiveBegin(*m_file);
    if (!begun)
        Discard();
    return begun;
}

platform::FileResult ZpkOutput::Finish(platform::Flush flush)
{
    if (!m_file)
        return {std::make_error_code(std::errc::bad_file_descriptor)};
    platform::FileResult finished = m_writer.PackArchiveFinish(*m_file);
    if (finished)
        finished = m_file->commit(flush);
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
