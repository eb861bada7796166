// Whole builds by the program, unattended, against makensis and against their own compression:
// (1) a set of at least 200 MB of generated files of mixed kinds, and a set of about 1,100 real
// files (the system's libraries and programs, chosen in path order, every few files), each listed
// as FILE: lines, is compressed with the imploder alone on every core, one file per thread at a
// time, built into a fresh build folder, built again into it (every file compressed again, as the
// command line's default asks), built again into it as a Build (not Rebuild All) of the unchanged
// set, which reads every kept container through before it binds it, and packed twice by makensis
// (zlib); (2) one sparse 1 GiB file is imploded alone
// on every core and built into a disk set over which its container is split, and the bytes Temp
// holds then are set beside the container's; (3) 1,000, 10,000 and 30,000 small files are
// built once listed as FILE: lines and once as one wildcard line, to show the time per file
// staying flat, and what one small file more costs: its time from 1,000 to 10,000 files and its
// system calls, counted by strace on the FILE-line builds of 1,000 and 10,000 files; (4) 3,000
// and 10,000 files of 1 to 4 KB, one FILE: line each, are built and compressed by the imploder
// alone, each file to its own output file: the build's wall time against the imploder's on every
// core, and the build's CPU time (user and system) against the imploder's on one thread. Our
// builds and compressions each run kRepeats times and count by their median run, makensis and
// strace once; the summary prints the times and sizes beside the goals.
// HALDEN_BENCH_MAX_FILES=<n> leaves out the small-file counts above n.
#include "benchdata.h"
#include "builder/compressionpool.h"
#include "containers/imploder.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kSetBytes = 200'000'000;
constexpr int kSmallCounts[] = {1000, 10000, 30000};
constexpr double kNsisGoal = 10;      // makensis's time over ours, at least
constexpr double kFlatGoal = 1.5;     // time per file at 30,000 files over that at 1,000, at most
constexpr double kOverheadGoal = 1.3; // the build's time over its compression alone, at most
constexpr double kUnchangedGoal = 0.5; // a Build of the unchanged set over a fresh build, at most
constexpr std::uintmax_t kDiskBytes = 104857600; // disks of the builds: one disk holds the set
constexpr std::uintmax_t kLargeFileBytes = std::uintmax_t(1) << 30;
constexpr double kLargeFileGoal = 1.2;          // the large file's build over its compression alone, at most
constexpr std::uintmax_t kLargeFileDisk = 1474560; // disks of the large file's build: its container is split
constexpr int kMarginalCounts[] = {1000, 10000}; // one small file more is measured between these
constexpr double kMarginalGoalUs = 150;          // its time, at most
constexpr double kSystemCallsGoal = 12;          // its status calls, at most
constexpr int kKbCounts[] = {3000, 10000};       // files of 1 to 4 KB
constexpr double kKbGoal = 2;                    // their build over the imploder alone, wall and CPU, at most
// The real set: about this many of the system's libraries and programs.
constexpr std::size_t kRealFiles = 1100;
constexpr const char* kRealFolders[] = {"/usr/lib/x86_64-linux-gnu", "/usr/bin"};

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;    // user and system, of every thread
    std::uintmax_t bytes = 0; // output
    bool ok = false;          // ran and reported success
};

// Runs of our builds and compressions taken for each figure: the time of one whole build varies
// by a tenth and more from run to run on a busy machine, and a median of three still moved a
// ratio by as much.
constexpr int kRepeats = 5;

// The run of median time of kRepeats runs of `once`; the first that failed, if one did.
Run medianRun(const std::function<Run()>& once)
{
    std::vector<Run> runs;
    for (int i = 0; i < kRepeats; ++i) {
        runs.push_back(once());
        if (!runs.back().ok)
            return runs.back();
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

// A set of files built as a whole: its figures.
struct SetRuns {
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
    Run compress, build, rebuild, unchanged, nsis, nsisAgain;
};

// The two sets, by benchmark argument.
enum SetKind { kGenerated = 0, kReal = 1 };

// Files of 1 to 4 KB, per count: the build, the imploder alone on every core and on one thread.
struct KbRuns {
    Run build, everyCore, oneThread;
};

struct Results {
    SetRuns sets[2];
    Run largeAlone, largeBuild;                  // the 1 GiB file
    std::uintmax_t largeTemp = 0, largeContainer = 0; // what Temp holds after its build; its container
    std::map<int, Run> lines, wildcard; // per number of small files
    std::map<int, KbRuns> kb;           // per number of 1-4 KB files
} g_results;

// System calls of a whole build as strace counts them: all of them, and those that look at a
// file's status (stat and its kin, also of an open file).
struct SystemCalls {
    std::uint64_t all = 0;
    std::uint64_t status = 0;
    bool ok = false;
};
std::map<int, SystemCalls> g_systemCalls; // per number of small files, FILE lines

fs::path g_work; // scratch folder of this run, removed at the end

std::string windowsPath(const fs::path& host)
{
    return halden::platform::windowsPathOf(host.string()).value_or(std::string());
}

std::uintmax_t folderBytes(const fs::path& folder)
{
    std::uintmax_t total = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            total += it->file_size(ec);
    return total;
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The large set: files of six kinds and eight sizes from 9 KiB to 6 MiB, until kSetBytes.
const std::vector<fs::path>& largeSet()
{
    static const std::vector<fs::path> set = [] {
        using Generator = std::string (*)(std::size_t, std::uint32_t);
        const Generator kinds[] = {
            halden::generatedText, halden::generatedCode, halden::relocationTable, halden::generatedLog,
            halden::randomBytes, [](std::size_t size, std::uint32_t) { return std::string(size, '\0'); }};
        const std::size_t sizes[] = {6 << 20, 40 << 10, 2 << 20, 300 << 10, 1 << 20, 9 << 10, 3 << 20, 700 << 10};
        const fs::path folder = g_work / "set";
        fs::create_directories(folder);
        std::vector<fs::path> files;
        std::uintmax_t total = 0;
        for (std::uint32_t i = 0; total < kSetBytes; ++i) {
            const std::size_t size = sizes[i % std::size(sizes)];
            char name[32];
            std::snprintf(name, sizeof name, "set%04u.bin", i);
            files.push_back(folder / name);
            writeFile(files.back(), kinds[i % std::size(kinds)](size, i));
            total += size;
        }
        g_results.sets[kGenerated].files = files.size();
        g_results.sets[kGenerated].bytes = total;
        return files;
    }();
    return set;
}

// The real set: the regular files of 1 KB to 8 MB that can be read in the system's library and
// program folders, in path order, every few of them, so that about kRealFiles remain; the same
// files on every run on one machine.
const std::vector<fs::path>& realSet()
{
    static const std::vector<fs::path> set = [] {
        std::vector<std::pair<fs::path, std::uintmax_t>> all;
        for (const char* top : kRealFolders) {
            std::error_code ec;
            for (fs::recursive_directory_iterator it(top, ec), end; it != end; it.increment(ec)) {
                const fs::directory_entry& entry = *it;
                if (entry.is_symlink(ec) || !entry.is_regular_file(ec))
                    continue;
                const std::uintmax_t size = entry.file_size(ec);
                if (ec || size < 1024 || size > (8u << 20) || ::access(entry.path().c_str(), R_OK) != 0)
                    continue;
                all.emplace_back(entry.path(), size);
            }
        }
        std::sort(all.begin(), all.end());
        const std::size_t stride = std::max<std::size_t>(1, all.size() / kRealFiles);
        std::vector<fs::path> files;
        std::uintmax_t total = 0;
        for (std::size_t i = 0; i < all.size() && files.size() < kRealFiles; i += stride) {
            files.push_back(all[i].first);
            total += all[i].second;
        }
        g_results.sets[kReal].files = files.size();
        g_results.sets[kReal].bytes = total;
        return files;
    }();
    return set;
}

const std::vector<fs::path>& setOf(SetKind kind)
{
    return kind == kReal ? realSet() : largeSet();
}

const char* setName(SetKind kind)
{
    return kind == kReal ? "real" : "generated";
}

// An 8.3 name: the wildcard line's archive names are then the same as the FILE lines'.
std::string smallName(int i)
{
    char name[16];
    std::snprintf(name, sizeof name, "S%07d.TXT", i);
    return name;
}

// The sizes of the text files of one kind of small-file folder: the i-th file's.
enum class TextSizes { Small, Kb };
std::size_t textSize(TextSizes sizes, int i)
{
    return sizes == TextSizes::Small ? 200 + std::size_t(i) * 37 % 800 : 1024 + std::size_t(i) * 389 % 3072;
}

// A folder of `count` text files, 200 to 1,000 bytes each (Small) or 1 to 4 KB (Kb), made once.
const fs::path& textFolder(TextSizes sizes, int count)
{
    static std::map<std::pair<TextSizes, int>, fs::path> folders;
    fs::path& folder = folders[{sizes, count}];
    if (folder.empty()) {
        folder = g_work / (sizes == TextSizes::Small ? "small" : "kb") / std::to_string(count);
        fs::create_directories(folder);
        for (int i = 0; i < count; ++i)
            writeFile(folder / smallName(i), halden::generatedText(textSize(sizes, i), std::uint32_t(i)));
    }
    return folder;
}

const fs::path& smallFolder(int count)
{
    return textFolder(TextSizes::Small, count);
}

const fs::path& kbFolder(int count)
{
    return textFolder(TextSizes::Kb, count);
}

std::vector<fs::path> kbFiles(int count)
{
    std::vector<fs::path> files;
    for (int i = 0; i < count; ++i)
        files.push_back(kbFolder(count) / smallName(i));
    return files;
}

double seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// The CPU time (user and system) of the calling thread so far.
double threadCpuSeconds()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs a program in `cwd` and waits for it; ok when it ends with `success`.
Run runProgram(std::vector<std::string> argv, const fs::path& cwd, int success)
{
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    const fs::path old = fs::current_path();
    fs::current_path(cwd);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    struct rusage usage {};
    const bool started = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
    if (started)
        ::wait4(pid, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    fs::current_path(old);
    run.ok = started && WIFEXITED(status) && WEXITSTATUS(status) == success;
    if (!started)
        std::fprintf(stderr, "%s could not be started\n", argv[0].c_str());
    else if (!run.ok)
        std::fprintf(stderr, "%s failed: %s %d\n", argv[0].c_str(), WIFEXITED(status) ? "exit status" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    return run;
}

void writeScript(const fs::path& path, const std::vector<std::string>& lines)
{
    std::ofstream script(path, std::ios::binary);
    script << "TITLE: \"Build benchmark\"\r\nDEFAULTDIR: \"C:\\BENCH\"";
    for (const std::string& line : lines)
        script << "\r\n" << line;
}

// An unattended build of bench.cfg in `work` into `out` on disks of `disk` bytes, a Rebuild All
// unless `rebuildAll` is false; a completed build ends with 1. The program runs under `wrapper`
// (a command and its arguments) when one is given.
Run haldenBuild(const fs::path& work, const fs::path& out, std::uintmax_t disk = kDiskBytes,
                std::vector<std::string> wrapper = {}, bool rebuildAll = true)
{
    const std::string size = std::to_string(disk);
    std::vector<std::string> argv = std::move(wrapper);
    for (const std::string& arg : {std::string(HALDEN_BIN_DIR "/halden"), std::string("cfg=bench.cfg"),
                                   "builddir=" + out.string(), std::string("type=0"), std::string("ver=1"),
                                   std::string(rebuildAll ? "rebuild=1" : "rebuild=0"), "disk1=" + size,
                                   "diskn=" + size, std::string("show=0")})
        argv.push_back(arg);
    Run run = runProgram(std::move(argv), work, 1);
    run.bytes = folderBytes(out / "Disks");
    return run;
}

void report(benchmark::State& state, const Run& run)
{
    state.SetIterationTime(run.seconds);
    state.counters["output_MB"] = static_cast<double>(run.bytes) / 1e6;
    if (!run.ok)
        state.SkipWithError("failed");
}

// Implodes the file `from` into the file `to`; false when either could not be opened, read or
// written.
bool implodeFile(halden::Imploder& imploder, const fs::path& from, const fs::path& to)
{
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to.c_str(), "wb");
    bool ok = in && out &&
              imploder.implode([in](unsigned char* buffer, std::size_t size) { return std::fread(buffer, 1, size, in); },
                               [out](const unsigned char* data, std::size_t size) {
                                   return std::fwrite(data, 1, size, out) == size;
                               }) == halden::kImplodeOk;
    if (in)
        std::fclose(in);
    if (out)
        ok = std::fclose(out) == 0 && ok;
    return ok;
}

// `files` by the imploder alone on `threads` threads, each imploding one file at a time on one
// thread, as the build's pool does, into a file of its own in a fresh folder `out`; its CPU time
// is that of those threads.
Run compressAlone(const std::vector<fs::path>& files, const fs::path& out, unsigned threads)
{
    fs::remove_all(out);
    fs::create_directories(out);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::size_t> next{0};
    std::atomic<bool> ok{true};
    std::vector<double> cpu(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            const double begun = threadCpuSeconds();
            halden::Imploder imploder(1);
            for (std::size_t i; (i = next++) < files.size();)
                if (!implodeFile(imploder, files[i], out / (std::to_string(i) + ".imp")))
                    ok = false;
            cpu[t] = threadCpuSeconds() - begun;
        });
    for (std::thread& worker : workers)
        worker.join();
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const double each : cpu)
        run.cpuSeconds += each;
    run.ok = ok;
    run.bytes = folderBytes(out);
    return run;
}

// The threads of "every core": as many as the build's pool starts.
unsigned everyCore()
{
    return static_cast<unsigned>(halden::CompressionPool::WorkersFor(0));
}

// A set by the imploder alone on every core.
void BM_CompressAlone(benchmark::State& state)
{
    const auto kind = static_cast<SetKind>(state.range(0));
    const std::vector<fs::path>& set = setOf(kind); // made before the clock starts
    for (auto _ : state) {
        Run& run = g_results.sets[kind].compress;
        run = medianRun([&] { return compressAlone(set, g_work / "compressed", everyCore()); });
        report(state, run);
    }
}

// A FILE: line for each file of `set`.
std::vector<std::string> setLines(const std::vector<fs::path>& set)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < set.size(); ++i)
        lines.push_back("FILE: \"$DEFAULTDIR$\\F" + std::to_string(i) + ".000\", From=\"" + windowsPath(set[i]) + "\"");
    return lines;
}

// The folder of a set's builds, with its script of a FILE: line per file.
fs::path setWork(SetKind kind)
{
    const fs::path work = g_work / "halden" / setName(kind);
    if (!fs::exists(work / "bench.cfg")) {
        fs::create_directories(work);
        writeScript(work / "bench.cfg", setLines(setOf(kind)));
    }
    return work;
}

// Into a fresh build folder, then again into the same one.
void BM_HaldenBuild(benchmark::State& state)
{
    const auto kind = static_cast<SetKind>(state.range(0));
    const fs::path work = setWork(kind);
    const bool again = state.range(1) != 0;
    if (again && !fs::exists(work / "out"))
        haldenBuild(work, work / "out");
    for (auto _ : state) {
        Run& run = again ? g_results.sets[kind].rebuild : g_results.sets[kind].build;
        run = medianRun([&] {
            if (!again)
                fs::remove_all(work / "out");
            return haldenBuild(work, work / "out");
        });
        report(state, run);
    }
}

// A Build (not Rebuild All) into the folder of an earlier build of the set, nothing changed:
// every container is kept once it has been read through and expanded to its source.
void BM_HaldenBuildUnchanged(benchmark::State& state)
{
    const auto kind = static_cast<SetKind>(state.range(0));
    const fs::path work = setWork(kind);
    if (!fs::exists(work / "out"))
        haldenBuild(work, work / "out");
    for (auto _ : state) {
        Run& run = g_results.sets[kind].unchanged;
        run = medianRun([&] { return haldenBuild(work, work / "out", kDiskBytes, {}, false); });
        report(state, run);
    }
}

// The 1 GiB file: sparse, so that it costs no time to make, and read once, so that both runs
// find its pages in the cache (the first read of a sparse file zeroes every page).
const fs::path& largeFile()
{
    static const fs::path file = [] {
        const fs::path path = g_work / "large" / "large.bin";
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).close();
        fs::resize_file(path, kLargeFileBytes);
        std::ifstream in(path, std::ios::binary);
        std::vector<char> block(1 << 20);
        while (in.read(block.data(), std::streamsize(block.size())))
            ;
        return path;
    }();
    return file;
}

// The large file by the imploder alone on every core, its stream written.
void BM_LargeFileAlone(benchmark::State& state)
{
    largeFile(); // made before the clock starts
    for (auto _ : state) {
        Run& run = g_results.largeAlone;
        run = medianRun([&] {
            const auto start = std::chrono::steady_clock::now();
            halden::Imploder imploder; // its threads and tables made anew, as in a build
            Run once;
            once.ok = implodeFile(imploder, largeFile(), largeFile().parent_path() / "large.imp");
            once.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::error_code ec;
            once.bytes = fs::file_size(largeFile().parent_path() / "large.imp", ec);
            return once;
        });
        report(state, run);
    }
}

// The large file built into a fresh folder on disks too small for its container.
void BM_LargeFileBuild(benchmark::State& state)
{
    const fs::path work = g_work / "large" / "halden";
    fs::create_directories(work);
    writeScript(work / "bench.cfg", {"FILE: \"$DEFAULTDIR$\\LARGE.000\", From=\"" + windowsPath(largeFile()) + "\""});
    for (auto _ : state) {
        Run& run = g_results.largeBuild;
        run = medianRun([&] {
            fs::remove_all(work / "out");
            return haldenBuild(work, work / "out", kLargeFileDisk);
        });
        std::error_code ec;
        g_results.largeContainer = fs::file_size(work / "out" / "Temp" / "LARGE.000", ec);
        g_results.largeTemp = folderBytes(work / "out" / "Temp");
        report(state, run);
    }
}

void BM_Makensis(benchmark::State& state)
{
    const auto kind = static_cast<SetKind>(state.range(0));
    const fs::path work = g_work / "nsis" / setName(kind);
    if (!fs::exists(work / "bench.nsi")) {
        fs::create_directories(work);
        std::ofstream script(work / "bench.nsi");
        script << "Unicode true\nSetCompressor zlib\nOutFile \"bench.exe\"\nInstallDir \"$PROGRAMFILES\\Bench\"\n"
                  "RequestExecutionLevel user\nSection\nSetOutPath $INSTDIR\n";
        for (const fs::path& file : setOf(kind))
            script << "File \"" << file.string() << "\"\n";
        script << "SectionEnd\n";
    }
    const bool again = state.range(1) != 0;
    if (!again)
        fs::remove(work / "bench.exe");
    else if (!fs::exists(work / "bench.exe"))
        runProgram({"makensis", "-V1", "bench.nsi"}, work, 0);
    for (auto _ : state) {
        Run& run = again ? g_results.sets[kind].nsisAgain : g_results.sets[kind].nsis;
        run = runProgram({"makensis", "-V1", "bench.nsi"}, work, 0);
        std::error_code ec;
        run.bytes = fs::file_size(work / "bench.exe", ec);
        report(state, run);
    }
}

int maxSmallFiles()
{
    const char* max = std::getenv("HALDEN_BENCH_MAX_FILES");
    return max ? std::atoi(max) : kSmallCounts[std::size(kSmallCounts) - 1];
}

// A FILE: line for each of the `count` small files in `from`.
std::vector<std::string> fileLines(const fs::path& from, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back("FILE: \"$DEFAULTDIR$\\" + smallName(i).substr(0, 8) + ".000\", From=\"" +
                        windowsPath(from / smallName(i)) + "\"");
    return lines;
}

std::vector<std::string> smallFileLines(int count)
{
    return fileLines(smallFolder(count), count);
}

// Small files, each named by a FILE: line of its own (range 1 = 0) or all by one wildcard line.
void BM_SmallFiles(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool wildcard = state.range(1) != 0;
    if (count > maxSmallFiles())
        return state.SkipWithError("left out by HALDEN_BENCH_MAX_FILES");
    const fs::path& from = smallFolder(count);
    const fs::path work = g_work / "small" / ((wildcard ? "wildcard" : "lines") + std::to_string(count));
    fs::create_directories(work);
    if (wildcard)
        writeScript(work / "bench.cfg", {"FILE: \"$DEFAULTDIR$\\*.*\", From=\"" + windowsPath(from) + "\\\""});
    else
        writeScript(work / "bench.cfg", smallFileLines(count));
    for (auto _ : state) {
        Run& run = (wildcard ? g_results.wildcard : g_results.lines)[count];
        run = medianRun([&] {
            fs::remove_all(work / "out");
            return haldenBuild(work, work / "out");
        });
        report(state, run);
        state.counters["us_per_file"] = run.seconds / count * 1e6;
    }
}

// Files of 1 to 4 KB, one FILE: line each, built into a fresh folder.
void BM_KbFilesBuild(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (count > maxSmallFiles())
        return state.SkipWithError("left out by HALDEN_BENCH_MAX_FILES");
    const fs::path work = g_work / "kb" / ("lines" + std::to_string(count));
    fs::create_directories(work);
    writeScript(work / "bench.cfg", fileLines(kbFolder(count), count));
    for (auto _ : state) {
        Run& run = g_results.kb[count].build;
        run = medianRun([&] {
            fs::remove_all(work / "out");
            return haldenBuild(work, work / "out");
        });
        report(state, run);
        state.counters["cpu_s"] = run.cpuSeconds;
    }
}

// The same files by the imploder alone, on every core (threads 0) or on one thread (threads 1).
void BM_KbFilesAlone(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool oneThread = state.range(1) != 0;
    if (count > maxSmallFiles())
        return state.SkipWithError("left out by HALDEN_BENCH_MAX_FILES");
    const std::vector<fs::path> files = kbFiles(count);
    for (auto _ : state) {
        Run& run = oneThread ? g_results.kb[count].oneThread : g_results.kb[count].everyCore;
        run = medianRun([&] { return compressAlone(files, g_work / "kb" / "compressed", oneThread ? 1 : everyCore()); });
        report(state, run);
        state.counters["cpu_s"] = run.cpuSeconds;
    }
}

// ---- what one small file more costs: its system calls

// The counts of a `strace -c` summary.
SystemCalls readSystemCalls(const fs::path& summary)
{
    SystemCalls calls;
    std::ifstream in(summary);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            fields.push_back(word);
        // % time, seconds, usecs/call, calls, [errors,] syscall
        if (fields.size() < 5 || !std::isdigit(static_cast<unsigned char>(fields[3][0])))
            continue;
        const std::uint64_t count = std::stoull(fields[3]);
        const std::string& name = fields.back();
        if (name == "total") {
            calls.all = count;
            calls.ok = true;
        } else if (name.find("stat") != std::string::npos) {
            calls.status += count;
        }
    }
    return calls;
}

// The FILE-line build of BM_SmallFiles again, under strace, which counts its system calls.
void BM_SmallFileSystemCalls(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (count > maxSmallFiles())
        return state.SkipWithError("left out by HALDEN_BENCH_MAX_FILES");
    const fs::path work = g_work / "small" / ("strace" + std::to_string(count));
    fs::create_directories(work);
    writeScript(work / "bench.cfg", smallFileLines(count));
    const fs::path summary = work / "strace.txt";
    for (auto _ : state) {
        const Run run = haldenBuild(work, work / "out", kDiskBytes, {"strace", "-f", "-c", "-o", summary.string()});
        report(state, run);
        SystemCalls& calls = g_systemCalls[count];
        calls = readSystemCalls(summary);
        calls.ok = calls.ok && run.ok;
        state.counters["calls_per_file"] = static_cast<double>(calls.all) / count;
        state.counters["status_calls_per_file"] = static_cast<double>(calls.status) / count;
    }
}

BENCHMARK(BM_CompressAlone)->ArgName("real")->Arg(kGenerated)->Arg(kReal)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_HaldenBuild)
    ->ArgNames({"real", "again"})
    ->ArgsProduct({{kGenerated, kReal}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_HaldenBuildUnchanged)->ArgName("real")->Arg(kGenerated)->Arg(kReal)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_LargeFileAlone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_LargeFileBuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Makensis)
    ->ArgNames({"real", "again"})
    ->ArgsProduct({{kGenerated, kReal}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_SmallFiles)
    ->ArgNames({"files", "wildcard"})
    ->ArgsProduct({{std::begin(kSmallCounts), std::end(kSmallCounts)}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KbFilesBuild)
    ->ArgName("files")
    ->Arg(kKbCounts[0])
    ->Arg(kKbCounts[1])
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KbFilesAlone)
    ->ArgNames({"files", "one_thread"})
    ->ArgsProduct({{kKbCounts[0], kKbCounts[1]}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallFileSystemCalls)
    ->ArgName("files")
    ->Arg(kMarginalCounts[0])
    ->Arg(kMarginalCounts[1])
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

const char* verdict(bool met) { return met ? "ok" : "MISSED"; }

void printRun(const char* what, const Run& run)
{
    if (run.seconds > 0)
        std::printf("%-34s %8.2f s %10.1f MB%s\n", what, run.seconds, static_cast<double>(run.bytes) / 1e6,
                    run.ok ? "" : "  FAILED");
    else
        std::printf("%-34s not run\n", what);
}

void printVersus(const char* what, const Run& ours, const Run& nsis)
{
    if (ours.ok && nsis.ok)
        std::printf("%-34s makensis / ours %6.1fx   goal >= %.0fx: %s\n", what, nsis.seconds / ours.seconds,
                    kNsisGoal, verdict(nsis.seconds >= kNsisGoal * ours.seconds));
}

void printSmall(const char* what, const std::map<int, Run>& runs)
{
    for (const auto& [count, run] : runs)
        std::printf("%-10s %6d files %8.2f s %8.1f us per file%s\n", what, count, run.seconds,
                    run.seconds / count * 1e6, run.ok ? "" : "  FAILED");
    const int first = kSmallCounts[0], last = kSmallCounts[std::size(kSmallCounts) - 1];
    if (runs.count(first) && runs.count(last) && runs.at(first).ok && runs.at(last).ok) {
        const double ratio = (runs.at(last).seconds / last) / (runs.at(first).seconds / first);
        std::printf("%-10s per file at %d over %d: %.2f   goal <= %.1f: %s\n", what, last, first, ratio, kFlatGoal,
                    verdict(ratio <= kFlatGoal));
    }
}

// One file more, from the first count to the second: its time and its system calls.
void printSmallFileMarginal()
{
    const int first = kMarginalCounts[0], second = kMarginalCounts[1];
    const auto marginal = [&](double atFirst, double atSecond) { return (atSecond - atFirst) / (second - first); };
    std::printf("\none small file more, from %d to %d files:\n", first, second);
    for (const auto& [what, runs] :
         {std::pair{"FILE lines", &g_results.lines}, std::pair{"wildcard", &g_results.wildcard}}) {
        if (!runs->count(first) || !runs->count(second) || !runs->at(first).ok || !runs->at(second).ok) {
            std::printf("%-10s time not measured\n", what);
            continue;
        }
        const double us = marginal(runs->at(first).seconds, runs->at(second).seconds) * 1e6;
        std::printf("%-10s %8.1f us per file   goal <= %.0f us: %s\n", what, us, kMarginalGoalUs,
                    verdict(us <= kMarginalGoalUs));
    }
    if (!g_systemCalls.count(first) || !g_systemCalls.count(second) || !g_systemCalls.at(first).ok ||
        !g_systemCalls.at(second).ok) {
        std::printf("system calls not counted (strace missing, or a build failed)\n");
        return;
    }
    const SystemCalls& a = g_systemCalls.at(first);
    const SystemCalls& b = g_systemCalls.at(second);
    const double status = marginal(static_cast<double>(a.status), static_cast<double>(b.status));
    std::printf("FILE lines %8.1f status calls (stat, fstat ...) per file   goal <= %.0f: %s\n", status,
                kSystemCallsGoal, verdict(status <= kSystemCallsGoal));
    std::printf("FILE lines %8.1f system calls of every kind per file\n",
                marginal(static_cast<double>(a.all), static_cast<double>(b.all)));
}

void printLargeFile(const Results& r)
{
    std::printf("\none sparse file of %.2f GB, split over disks of %ju bytes:\n", static_cast<double>(kLargeFileBytes) / 1e9,
                kLargeFileDisk);
    printRun("compression alone (all cores)", r.largeAlone);
    printRun("halden build, fresh folder", r.largeBuild);
    if (r.largeBuild.ok && r.largeAlone.ok)
        std::printf("%-34s build / compression alone %.3f   goal <= %.2f: %s\n", "one large file",
                    r.largeBuild.seconds / r.largeAlone.seconds, kLargeFileGoal,
                    verdict(r.largeBuild.seconds <= kLargeFileGoal * r.largeAlone.seconds));
    // Besides the container Temp holds only the script copy and the extra files' container.
    constexpr std::uintmax_t kBeside = 1 << 20;
    if (r.largeBuild.ok)
        std::printf("%-34s Temp %.2f MB, container %.2f MB   goal: Temp <= container + %.0f MB: %s\n", "Temp after it",
                    static_cast<double>(r.largeTemp) / 1e6, static_cast<double>(r.largeContainer) / 1e6,
                    static_cast<double>(kBeside) / 1e6, verdict(r.largeTemp <= r.largeContainer + kBeside));
}

void printSet(const char* what, const SetRuns& set)
{
    if (set.files > 0)
        std::printf("\n%s: %zu files, %.1f MB\n", what, set.files, static_cast<double>(set.bytes) / 1e6);
    printRun("compression alone (all cores)", set.compress);
    printRun("halden build, fresh folder", set.build);
    printRun("halden build, again into it", set.rebuild);
    printRun("halden Build, unchanged set", set.unchanged);
    printRun("makensis (zlib)", set.nsis);
    printRun("makensis (zlib), again", set.nsisAgain);
    printVersus("fresh folder", set.build, set.nsis);
    printVersus("again into it", set.rebuild, set.nsisAgain);
    if (set.build.ok && set.compress.ok)
        std::printf("%-34s build / compression alone %.3f   goal <= %.2f: %s\n", "fresh folder",
                    set.build.seconds / set.compress.seconds, kOverheadGoal,
                    verdict(set.build.seconds <= kOverheadGoal * set.compress.seconds));
    if (set.unchanged.ok && set.build.ok)
        std::printf("%-34s unchanged Build / fresh build %.3f   goal <= %.2f: %s\n", "unchanged set",
                    set.unchanged.seconds / set.build.seconds, kUnchangedGoal,
                    verdict(set.unchanged.seconds <= kUnchangedGoal * set.build.seconds));
}

// The 1-4 KB files: the build against the imploder alone, wall on every core and CPU on one thread.
void printKbFiles(const Results& r)
{
    std::printf("\nfiles of 1 to 4 KB, one FILE: line each, into a fresh folder; the imploder alone writes each\n"
                "file to its own output file:\n");
    for (const auto& [count, runs] : r.kb) {
        if (!runs.build.ok || !runs.everyCore.ok || !runs.oneThread.ok) {
            std::printf("%6d files not measured (left out, or a run failed)\n", count);
            continue;
        }
        const double wall = runs.build.seconds / runs.everyCore.seconds;
        const double cpu = runs.build.cpuSeconds / runs.oneThread.cpuSeconds;
        std::printf("%6d files wall: build %.2f s / alone on every core %.2f s = %.2fx   goal <= %.0fx: %s\n", count,
                    runs.build.seconds, runs.everyCore.seconds, wall, kKbGoal, verdict(wall <= kKbGoal));
        std::printf("%6d files CPU:  build %.2f s / alone on one thread %.2f s = %.2fx   goal <= %.0fx: %s\n", count,
                    runs.build.cpuSeconds, runs.oneThread.cpuSeconds, cpu, kKbGoal, verdict(cpu <= kKbGoal));
    }
}

void printSummary()
{
    const Results& r = g_results;
    std::printf("\nour times: the median of %d runs each; makensis: one run; %u threads for every core\n", kRepeats,
                everyCore());
    printSet("generated set", r.sets[kGenerated]);
    printSet("real set (the system's libraries and programs)", r.sets[kReal]);
    printLargeFile(r);
    printKbFiles(r);
    std::printf("\nsmall files (200 to 1,000 bytes each), each build into a fresh folder:\n");
    printSmall("FILE lines", r.lines);
    printSmall("wildcard", r.wildcard);
    printSmallFileMarginal();
}

} // namespace

int main(int argc, char** argv)
{
    std::string work = (fs::temp_directory_path() / "halden-build-bench-XXXXXX").string();
    if (!::mkdtemp(work.data())) {
        std::perror("scratch folder");
        return 1;
    }
    g_work = work;
    ::setenv("HALDEN_PROFILE", (g_work / "halden.ini").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    fs::remove_all(g_work);
    return 0;
}
