// The Zolpak run.
#include "containers/zolpakrun.h"

#include "platform/asciicase.h"
#include "platform/paths.h"
#include "strings/stringtable.h"

namespace halden {

// Members are initialised in the order of their declaration, so m_abortFlag and m_writer must stay
// declared before the members built from them.
ZolpakRun::ZolpakRun(ContainerFiles& files, std::vector<QueueEntry> queue, std::function<void()> pump)
    : m_files(files), m_queue(std::move(queue)), m_writer(files, std::move(pump), m_abortFlag),
      m_output(files, m_writer)
{
}

bool ZolpakRun::Begin(std::string_view path)
{
    m_path = std::string(path);
    return static_cast<bool>(m_output.Begin(path));
}

void ZolpakRun::Tick()
{
    // The pump can let a timer message in while PackAddFile is still working; m_busy keeps that
    // nested tick from starting a second file in the same container.
    if (m_busy || m_state != State::Running)
        return;
    // Tested before m_aborted, so a run whose last file failed also ends as Done. That is why
    // Conclude checks m_aborted as well as the state.
    if (m_next >= m_queue.size()) {
        m_state = State::Done;
        return;
    }
    if (m_aborted) {
        m_state = State::Cancelled;
        return;
    }
    // Advanced before the work starts, so FilesLeft no longer counts the file in work.
    const QueueEntry& entry = m_queue[m_next++];
    m_inWork = entry.source;
    m_busy = true;
    // The container names each file in upper case, as the contents list shows it.
    const std::string name = platform::upperAscii(platform::fileNameExt(entry.source));
    const int result = m_output.isOpen()
                           ? m_writer.PackAddFile(m_output.file(), entry.source, entry.destination, false, name)
                           : PACK_ERR_WRITE;
    if (result == PACK_ERR_TOO_LARGE) {
        m_tooLarge = entry.source;
        m_aborted = true;
    } else if (result == PACK_ERR_OPEN || result == PACK_ERR_READ || result == PACK_ERR_MEMORY ||
               result == PACK_ERR_LIMIT) {
        m_unreadable = entry.source;
        m_aborted = true;
    } else if (result == PACK_ERR_WRITE || m_writer.PackGetAbort()) {
        // An abort the writer reports without a press of Cancel (m_aborted still false) counts as
        // a failed write. After Cancel, m_aborted is already set, and only PACK_ERR_WRITE makes it
        // one.
        m_writeFailed = m_writeFailed || !m_aborted || result == PACK_ERR_WRITE;
        m_aborted = true;
    }
    m_busy = false;
}

void ZolpakRun::Cancel()
{
    if (m_aborted || m_state != State::Running)
        return;
    m_aborted = true;
    m_writer.PackSetAbort(1);
    // While a file is in work the state stays Running, and a later tick ends the run.
    if (!m_busy)
        m_state = State::Cancelled;
}

std::string ZolpakRun::Conclude()
{
    if (m_state == State::Done && !m_aborted && m_output.isOpen()) {
        // The size is taken while the output is still open, before Finish; failing to get it
        // discards the container like a failed Finish.
        const platform::FileValue<std::uint64_t> size = m_output.file().size();
        if (size && m_output.Finish(platform::Flush::ToDisk)) {
            std::string text(LoadString(IDS_BYTES_WRITTEN));
            const std::size_t at = text.find("%ld");
            if (at != std::string::npos)
                text.replace(at, 3, std::to_string(*size));
            return text + m_path;
        }
        m_writeFailed = true;
        m_aborted = true;
    }
    m_output.Discard();
    // At most one of the two names is set, because either failure stops further files from being
    // taken.
    if (!m_tooLarge.empty())
        return std::string(kTooLargeForContainer) + " " + m_tooLarge + "\n\r\n\r" + std::string(LoadString(IDS_ZOLPAK_ABORTED));
    if (!m_unreadable.empty())
        return std::string(LoadString(IDS_CANNOT_OPEN_FILE)) + " " + m_unreadable + "\n\r\n\r" +
               std::string(LoadString(IDS_ZOLPAK_ABORTED));
    return std::string(LoadString(m_writeFailed ? IDS_CONTAINER_INCOMPLETE : IDS_ZOLPAK_ABORTED));
}

} // namespace halden
