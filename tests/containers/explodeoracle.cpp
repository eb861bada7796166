// The decoders behind explodeoracle.h, each run in a forked child that writes what it decodes
// into a pipe; the child's exit status carries the decoder's verdict.
#include "explodeoracle.h"

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern "C" {
#include <libdynamite.h>
// StormLib exports the decoder without declaring it.
unsigned explode(unsigned (*read)(char* buffer, unsigned* size, void* param),
                 void (*write)(char* buffer, unsigned* size, void* param), char* work, void* param);
}

namespace halden::test {
namespace {

// Exit statuses 101 and 102 lie above the range 0 to 100 that explodeWith gives decoder results,
// so the parent can tell them apart.
constexpr int kTooMuchOutput = 101; // exit status of a child whose decoder passed the bound
constexpr int kPipeBroken = 102;
constexpr std::size_t kPipePiece = 65536;
constexpr std::size_t kStormWorkSize = 128 * 1024; // more than the decoder needs

// Travels through the decoders' void* parameter. The child process fills it by position, so the
// order of the fields matters.
struct Child {
    std::string_view stream;
    std::size_t read = 0;
    std::uint64_t written = 0;
    std::uint64_t maxOutput = 0;
    int fd = -1;
    std::vector<char> pending; // output not yet in the pipe: decoders write in small pieces

    // A pipe may accept fewer bytes than offered, so this loops until everything is out.
    void flush()
    {
        const char* p = pending.data();
        std::size_t size = pending.size();
        while (size > 0) {
            ssize_t n = ::write(fd, p, size);
            if (n <= 0)
                _exit(kPipeBroken);
            p += n;
            size -= std::size_t(n);
        }
        pending.clear();
    }

    // Returns 0 once the stream is used up, which is how a decoder learns that its input has
    // ended.
    std::size_t take(void* buffer, std::size_t size)
    {
        std::size_t n = std::min(size, stream.size() - read);
        std::memcpy(buffer, stream.data() + read, n);
        read += n;
        return n;
    }
    void give(const void* data, std::size_t size)
    {
        // Counted before buffering, so reaching the bound exactly passes: with maxOutput 10 and 8
        // written, a piece of 2 is kept and a piece of 3 ends the child, dropping what is still
        // pending.
        written += size;
        if (written > maxOutput)
            _exit(kTooMuchOutput);
        const char* p = static_cast<const char*>(data);
        pending.insert(pending.end(), p, p + size);
        if (pending.size() >= kPipePiece)
            flush();
    }
};

int runDecoder(ExplodeOracle oracle, Child& child)
{
    // The lambdas capture nothing, since only then do they convert to the plain function pointers
    // a C library takes.
    if (oracle == ExplodeOracle::Dynamite) {
        auto reader = [](void* buffer, size_t size, void* c) { return static_cast<Child*>(c)->take(buffer, size); };
        auto writer = [](void* buffer, size_t size, void* c) {
            static_cast<Child*>(c)->give(buffer, size);
            return size;
        };
        return dynamite_explode(reader, writer, &child);
    }
    std::vector<char> work(kStormWorkSize, oracle == ExplodeOracle::StormOnesFilled ? char(0xFF) : 0);
    auto reader = [](char* buffer, unsigned* size, void* c) {
        return unsigned(static_cast<Child*>(c)->take(buffer, *size));
    };
    auto writer = [](char* buffer, unsigned* size, void* c) { static_cast<Child*>(c)->give(buffer, *size); };
    return int(explode(reader, writer, work.data(), &child));
}

} // namespace

const char* oracleName(ExplodeOracle oracle)
{
    switch (oracle) {
    case ExplodeOracle::Dynamite: return "dynamite";
    case ExplodeOracle::StormZeroFilled: return "storm explode (work area 0x00)";
    case ExplodeOracle::StormOnesFilled: return "storm explode (work area 0xFF)";
    }
    return "?";
}

Exploded explodeWith(ExplodeOracle oracle, std::string_view stream, std::uint64_t maxOutput,
                     const std::function<void(std::string_view)>& output, unsigned seconds)
{
    Exploded result;
    int fds[2];
    if (pipe(fds) != 0) {
        result.failure = "no pipe";
        return result;
    }
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        result.failure = "no fork";
        return result;
    }
    // The child inherits the stream's memory through fork, so only the output has to cross a pipe.
    if (pid == 0) {
        close(fds[0]);
        // With no handler set, SIGALRM kills the child, and the parent recognises the time-out by
        // that signal.
        alarm(seconds);
        Child child{stream, 0, 0, maxOutput, fds[1], {}};
        int rc = runDecoder(oracle, child);
        // Output shorter than kPipePiece is still pending here and would otherwise be lost.
        child.flush();
        // An exit status keeps only 8 bits, so 256 would arrive as 0 and pass for success;
        // anything outside 0 to 99 becomes 100. _exit also skips the exit handlers and stdio
        // buffers copied from the test process.
        _exit(rc == 0 ? 0 : rc > 0 && rc < 100 ? rc : 100);
    }
    // While the parent held its own write end, read would never report the end of the output.
    close(fds[1]);
    char buffer[65536];
    for (;;) {
        // The pipe is drained before waitpid: waiting first would leave a child with much output
        // blocked on a full pipe.
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.size += std::uint64_t(n);
        output(std::string_view(buffer, std::size_t(n)));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        result.failure = WTERMSIG(status) == SIGALRM ? "no end within the time bound" : "decoder crashed";
    else if (WEXITSTATUS(status) == kTooMuchOutput)
        result.failure = "more output than the bound";
    else if (WEXITSTATUS(status) != 0)
        result.failure = "decoder reported error " + std::to_string(WEXITSTATUS(status));
    result.ok = result.failure.empty();
    return result;
}

// On failure, output keeps whatever pieces arrived before the decoder stopped.
Exploded explodeWith(ExplodeOracle oracle, std::string_view stream, std::uint64_t maxOutput, std::string& output)
{
    output.clear();
    return explodeWith(oracle, stream, maxOutput, [&](std::string_view piece) { output.append(piece); });
}

} // namespace halden::test
