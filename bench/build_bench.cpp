// A whole build against its parts and a peer: a fixed set of at least 200 MB of this machine's
// libraries and programs, listed as FILE: lines of a generated script, is (1) compressed file by
// file with the container writer alone, (2) built into a disk set by the program, unattended,
// and (3) packed by makensis with its zlib compressor. Each runs once; the summary prints the
// wall times, the output sizes and the build's time over the compression's.
#include "containers/platformfiles.h"
#include "containers/zpkoutput.h"
#include "containers/zpkwriter.h"
#include "platform/paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kSetBytes = 200ull << 20;
constexpr std::uintmax_t kLargestFile = 16ull << 20;

struct Results {
    double compressSeconds = 0, buildSeconds = 0, nsisSeconds = 0;
    std::uintmax_t inputBytes = 0, compressedBytes = 0, buildBytes = 0, nsisBytes = 0;
} g_results;

const fs::path& workFolder()
{
    static const fs::path folder = fs::temp_directory_path() / "halden-build-bench";
    return folder;
}

// The fixed set: regular files of the library and program folders in name order, with plain
// names, until the set reaches kSetBytes.
const std::vector<fs::path>& fileSet()
{
    static const std::vector<fs::path> set = [] {
        std::vector<fs::path> all;
        for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/usr/bin", "/usr/lib"}) {
            std::error_code ec;
            for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
                const std::string name = it->path().string();
                // Plain names only: both script languages take them as they are.
                if (it->is_symlink() || !it->is_regular_file() ||
                    name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-") !=
                        std::string::npos)
                    continue;
                const auto size = it->file_size(ec);
                if (!ec && size > 0 && size <= kLargestFile && ::access(name.c_str(), R_OK) == 0)
                    all.push_back(it->path());
            }
        }
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        std::vector<fs::path> out;
        std::uintmax_t total = 0;
        for (const fs::path& p : all) {
            if (total >= kSetBytes)
                break;
            out.push_back(p);
            total += fs::file_size(p);
        }
        g_results.inputBytes = total;
        return out;
    }();
    return set;
}

std::string windowsPath(const fs::path& host)
{
    return halden::platform::windowsPathOf(host.string()).value_or(std::string());
}

std::uintmax_t folderBytes(const fs::path& folder)
{
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            total += entry.file_size();
    return total;
}

double runProgram(std::vector<std::string> argv, const fs::path& cwd)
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
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0)
        ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::current_path(old);
    if (!WIFEXITED(status))
        std::fprintf(stderr, "%s did not end normally\n", argv[0].c_str());
    else
        std::fprintf(stderr, "%s exit status %d\n", argv[0].c_str(), WEXITSTATUS(status));
    return seconds;
}

void BM_CompressOnly(benchmark::State& state)
{
    const auto& files = fileSet();
    const fs::path out = workFolder() / "compress";
    fs::remove_all(out);
    fs::create_directories(out);
    halden::PlatformFiles io;
    int abort = 0;
    halden::ZpkWriter writer(io, [] {}, abort);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < files.size(); ++i) {
            halden::ZpkOutput container(io, writer);
            container.Begin(windowsPath(out / ("F" + std::to_string(i) + ".000")));
            writer.PackAddFile(container.file(), windowsPath(files[i]), "", false);
            container.Finish();
        }
        g_results.compressSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(g_results.compressSeconds);
    }
    g_results.compressedBytes = folderBytes(out);
    state.counters["input_MB"] = static_cast<double>(g_results.inputBytes) / 1e6;
    state.counters["output_MB"] = static_cast<double>(g_results.compressedBytes) / 1e6;
}

void BM_HaldenBuild(benchmark::State& state)
{
    const auto& files = fileSet();
    const fs::path work = workFolder() / "halden";
    fs::remove_all(work);
    fs::create_directories(work);
    {
        std::ofstream script(work / "bench.cfg", std::ios::binary);
        script << "TITLE: \"Build benchmark\"\r\nDEFAULTDIR: \"C:\\BENCH\"";
        for (std::size_t i = 0; i < files.size(); ++i)
            script << "\r\nFILE: \"$DEFAULTDIR$\\F" << i << ".000\", From=\"" << windowsPath(files[i]) << "\"";
    }
    for (auto _ : state) {
        g_results.buildSeconds = runProgram({HALDEN_BIN_DIR "/halden", "cfg=bench.cfg", "builddir=" + (work / "out").string(),
                                             "type=0", "ver=1", "rebuild=1", "disk1=104857600",
                                             "diskn=104857600", "show=0"},
                                            work);
        state.SetIterationTime(g_results.buildSeconds);
    }
    g_results.buildBytes = folderBytes(work / "out" / "Disks");
    state.counters["output_MB"] = static_cast<double>(g_results.buildBytes) / 1e6;
}

void BM_Makensis(benchmark::State& state)
{
    const auto& files = fileSet();
    const fs::path work = workFolder() / "nsis";
    fs::remove_all(work);
    fs::create_directories(work);
    {
        std::ofstream script(work / "bench.nsi");
        script << "Unicode true\nSetCompressor zlib\nOutFile \"bench.exe\"\nInstallDir \"$PROGRAMFILES\\Bench\"\n"
                  "RequestExecutionLevel user\nSection\nSetOutPath $INSTDIR\n";
        for (std::size_t i = 0; i < files.size(); ++i)
            script << "File \"" << files[i].string() << "\"\n";
        script << "SectionEnd\n";
    }
    for (auto _ : state) {
        g_results.nsisSeconds = runProgram({"makensis", "-V1", "bench.nsi"}, work);
        state.SetIterationTime(g_results.nsisSeconds);
    }
    g_results.nsisBytes = fs::exists(work / "bench.exe") ? fs::file_size(work / "bench.exe") : 0;
    state.counters["output_MB"] = static_cast<double>(g_results.nsisBytes) / 1e6;
}

BENCHMARK(BM_CompressOnly)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_HaldenBuild)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Makensis)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HALDEN_PROFILE", (workFolder() / "halden.ini").c_str(), 1);
    fs::create_directories(workFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Results& r = g_results;
    std::printf("\n%zu files, %.1f MB\n", fileSet().size(), static_cast<double>(r.inputBytes) / 1e6);
    std::printf("compression alone: %7.2f s  %8.1f MB\n", r.compressSeconds, static_cast<double>(r.compressedBytes) / 1e6);
    std::printf("halden build:      %7.2f s  %8.1f MB (disk folder)\n", r.buildSeconds, static_cast<double>(r.buildBytes) / 1e6);
    std::printf("makensis (zlib):   %7.2f s  %8.1f MB\n", r.nsisSeconds, static_cast<double>(r.nsisBytes) / 1e6);
    if (r.compressSeconds > 0)
        std::printf("build / compression alone: %.3f (goal at most 1.15)\n", r.buildSeconds / r.compressSeconds);
    if (r.nsisSeconds > 0)
        std::printf("build / makensis: %.3f (goal below 1)\n", r.buildSeconds / r.nsisSeconds);
    fs::remove_all(workFolder());
    return 0;
}
