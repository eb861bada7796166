// One run of the Zolpak tool without its window: the queued files compressed into one
// container, one file per tick, with Cancel between and inside files. A file that cannot be
// opened or read stops the run like a failed write: the container is deleted and the final
// message names the file, so no container lacking a queued file is ever reported as written.
#pragma once

#include "containers/containerfiles.h"
#include "containers/zolpakqueue.h"
#include "containers/zpkoutput.h"
#include "containers/zpkwriter.h"

#include <functional>
#include <string>
#include <vector>

namespace halden {

class ZolpakRun {
public:
    enum class State { Running, Done, Cancelled }; // Done: every file processed (IDOK)

    // Compresses `queue` (copied) through `files`; `pump` lets window messages through while a
    // file is imploded. `files` must outlive the run.
    ZolpakRun(ContainerFiles& files, std::vector<QueueEntry> queue, std::function<void()> pump);

    // Creates the container at `path` and writes its empty header; false when that failed.
    bool Begin(std::string_view path);
    // One timer tick: nothing while a file is in work; otherwise the next file, or the end.
    void Tick();
    // Cancel: the first press stops the run, at once between files, else after the file in
    // work has stopped at its next read.
    void Cancel();

    State GetState() const { return m_state; }
    const std::vector<QueueEntry>& Queue() const { return m_queue; }
    int FilesLeft() const { return static_cast<int>(m_queue.size() - m_next); }
    // The source in work or last taken.
    const std::string& InWork() const { return m_inWork; }
    bool Busy() const { return m_busy; }
    bool Aborted() const { return m_aborted; }
    bool WriteFailed() const { return m_writeFailed; }
    // The queued file that could not be opened or read; empty when none.
    const std::string& Unreadable() const { return m_unreadable; }

    // After the end: finishes the container when every file went in, else deletes it; the
    // final message ("N bytes written to file ...", "Zolpak Aborted.", the incomplete-container
    // text, the unreadable file, or the file too large for a container).
    std::string Conclude();

private:
    ContainerFiles& m_files;
    std::vector<QueueEntry> m_queue;
    int m_abortFlag = 0;
    ZpkWriter m_writer;
    ZpkOutput m_output;
    std::string m_path;
    std::size_t m_next = 0;
    std::string m_inWork;
    std::string m_unreadable;
    std::string m_tooLarge; // the queued file that a container cannot hold, when one stopped the run
    State m_state = State::Running;
    bool m_busy = false;
    bool m_aborted = false;
    bool m_writeFailed = false;
};

} // namespace halden
