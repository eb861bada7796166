// Our imploder side by side with StormLib's implode (binary literals, 4096-byte dictionary) on a
// corpus of many kinds: programs and libraries of this machine, Windows executables, a manual
// page, a C header, a log, licence texts, already-compressed files, and generated text, random
// bytes, zeros and a relocation table, a block of a program repeated to several MiB and log
// lines of two patterns (counters of one copy job; workers, each with its own counters). Each
// round compresses the file with ours on one thread, with ours on every core and then with
// theirs (one thread), so all see the same machine state. The table after the runs gives per
// file both sizes and their ratio, the speed ratios of ours on one thread and on every core over
// theirs, and our size over the optimum stream of the whole file (implodeoptimum.h), each
// beside its goal.
#include "containers/imploder.h"
#include "benchdata.h"
#include "implodeoptimum.h"
#include "platform/cpucount.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern "C" {
// StormLib exports the compressor without declaring it.
unsigned implode(unsigned (*read)(char* buffer, unsigned* size, void* param),
                 void (*write)(char* buffer, unsigned* size, void* param), char* work, void* param,
                 unsigned* type, unsigned* dictionarySize);
}

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLargestFound = 16 << 20; // found files above this size are passed over
constexpr double kSpeedGoal = 2.0;              // our throughput on one thread over theirs, at least
constexpr double kOptimumGoal = 1.01;           // our size over the optimum, at most

struct Measure {
    std::uint64_t compressed = 0;
    double seconds = 0; // over all rounds
};

struct Entry {
    std::string name;
    std::string data;
    Measure ours, oursAllCores, theirs;
    std::uint64_t optimum = 0; // bytes of the optimum stream of the whole file
};

std::vector<Entry> gCorpus;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return in ? all.str() : std::string();
}

// The content of a gzip file, or nothing when it is not one.
std::string gunzip(const std::string& packed)
{
    z_stream z{};
    if (packed.empty() || inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return {};
    std::string out;
    char chunk[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : std::string();
}

// The largest regular file under `folder` whose name ends in `suffix` (by size, then by path).
fs::path largestUnder(const fs::path& folder, const std::string& suffix)
{
    fs::path found;
    std::uintmax_t foundSize = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0 ||
            it->is_symlink(ec) || !it->is_regular_file(ec))
            continue;
        const std::uintmax_t size = it->file_size(ec);
        if (!ec && size <= kLargestFound && (size > foundSize || (size == foundSize && it->path() < found))) {
            found = it->path();
            foundSize = size;
        }
    }
    return found;
}

void add(const std::string& name, std::string data)
{
    if (data.empty())
        std::fprintf(stderr, "skipped %s: not found\n", name.c_str());
    else
        gCorpus.push_back({name, std::move(data), {}, {}, {}});
}

// The first of `paths` that can be read.
std::string firstFound(std::initializer_list<fs::path> paths)
{
    for (const fs::path& path : paths)
        if (std::string data = path.empty() ? std::string() : readFile(path); !data.empty())
            return data;
    return {};
}

void loadCorpus()
{
    add("ELF program", firstFound({"/usr/bin/cmake"}));
    add("ELF library", firstFound({"/usr/lib/x86_64-linux-gnu/libstdc++.so.6", "/usr/lib64/libstdc++.so.6"}));
    add("ELF Qt library", firstFound({"/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6", "/usr/lib64/libQt6Widgets.so.6"}));
    add("PE program (.exe)", firstFound({largestUnder("/usr/share/nsis", ".exe")}));
    add("PE library (.dll)", firstFound({largestUnder("/usr/share/nsis", ".dll")}));
    add("man page", gunzip(firstFound({"/usr/share/man/man1/bash.1.gz", largestUnder("/usr/share/man/man1", ".gz")})));
    add("C header", firstFound({"/usr/include/elf.h", "/usr/include/stdlib.h"}));
    if (std::string log = firstFound({"/var/log/dpkg.log"}); !log.empty())
        add("log", std::move(log));
    else
        add("log (gen.)", halden::generatedLog(1 << 20, 1997));
    add("licence text", firstFound({"/usr/share/common-licenses/GPL-3"}));
    add("licence text 2", firstFound({"/usr/share/common-licenses/LGPL-2.1"}));
    add(".gz file", firstFound({largestUnder("/usr/share/doc", ".gz")}));
    add(".png file", firstFound({largestUnder("/usr/share", ".png")}));
    add("text (gen.)", halden::generatedText(4 << 20, 2024));
    add("machine code (gen.)", halden::generatedCode(1 << 20, 86));
    add("random", halden::randomBytes(1 << 20, 77));
    add("zeros", std::string(1 << 20, '\0'));
    add("relocation table", halden::relocationTable(1 << 20, 4096));
    // A period of a few thousand bytes, well inside the window but behind many nearer repeats.
    add("repeated block (gen.)", halden::repeatedBlock(halden::symbolNames(3000, 1), 4 << 20));
    add("counter log (gen.)", halden::counterLog(60000, 31));
    add("worker log (gen.)", halden::workerLog(1 << 20, 8));
    add("worker log, 48 KB (gen.)", halden::workerLog(48 << 10, 9));
}

std::uint64_t runOurs(halden::Imploder& imploder, const char* data, std::size_t size)
{
    std::size_t at = 0;
    std::uint64_t out = 0;
    imploder.implode(
        [&](unsigned char* buffer, std::size_t want) {
            std::size_t n = std::min(want, size - at);
            std::memcpy(buffer, data + at, n);
            at += n;
            return n;
        },
        [&](const unsigned char*, std::size_t n) {
            out += n;
            return true;
        });
    return out;
}

struct StormJob {
    const std::string* data;
    std::size_t at;
    std::uint64_t out;
};

std::uint64_t runTheirs(std::vector<char>& work, const std::string& data)
{
    StormJob job{&data, 0, 0};
    unsigned type = 0, dictionarySize = 4096; // binary literals, 4096-byte dictionary
    implode(
        [](char* buffer, unsigned* size, void* param) {
            auto& j = *static_cast<StormJob*>(param);
            std::size_t n = std::min<std::size_t>(*size, j.data->size() - j.at);
            std::memcpy(buffer, j.data->data() + j.at, n);
            j.at += n;
            return unsigned(n);
        },
        [](char*, unsigned* size, void* param) { static_cast<StormJob*>(param)->out += *size; }, work.data(), &job,
        &type, &dictionarySize);
    return job.out;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One round per iteration: ours on one thread, ours on every core, then theirs. The benchmark's
// own time is ours on one thread.
void compressEntry(benchmark::State& state, Entry* entry)
{
    halden::Imploder oneThread(1);
    halden::Imploder allCores;
    std::vector<char> work(65536); // more than the peer's work area needs
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        entry->ours.compressed = runOurs(oneThread, entry->data.data(), entry->data.size());
        const double ours = secondsSince(start);
        start = std::chrono::steady_clock::now();
        entry->oursAllCores.compressed = runOurs(allCores, entry->data.data(), entry->data.size());
        const double oursAllCores = secondsSince(start);
        start = std::chrono::steady_clock::now();
        entry->theirs.compressed = runTheirs(work, entry->data);
        const double theirs = secondsSince(start);
        entry->ours.seconds += ours;
        entry->oursAllCores.seconds += oursAllCores;
        entry->theirs.seconds += theirs;
        state.SetIterationTime(ours);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * entry->data.size()));
    state.counters["size_ratio"] = double(entry->ours.compressed) / double(entry->theirs.compressed);
    state.counters["speed_ratio_1_thread"] = entry->theirs.seconds / entry->ours.seconds;
    state.counters["speed_ratio_all_cores"] = entry->theirs.seconds / entry->oursAllCores.seconds;
}

// The optimum parse against hand counts and against the exhaustive search, and our encoder
// never below it. A violation means the yardstick is wrong: the table would mislead.
bool checkOptimumParse()
{
    struct HandCount {
        const char* input;
        std::uint64_t bits;
    };
    const HandCount counts[] = {
        {"", 0},
        {"A", 9},
        {"AAAA", 9 + 11},                 // A, then length 3 (3 bits) at distance 1 (2 + 6 bits)
        {"AIAIAIAIAIAIA", 9 + 9 + 7 + 8}, // A, I, length 11 (flag, 5-bit code, 1 extra) at distance 2
        {"ABCDEFGHIJAB", 10 * 9 + 10},    // the A B: length 2 (4 bits) at distance 10 (4 + 2 bits)
    };
    bool ok = true;
    for (const HandCount& c : counts) {
        const auto* p = reinterpret_cast<const unsigned char*>(c.input);
        const std::uint64_t fast = halden::optimumImplodedBits(p, std::strlen(c.input));
        const std::uint64_t slow = halden::exhaustiveImplodedBits(p, std::strlen(c.input));
        if (fast != c.bits || slow != c.bits) {
            std::fprintf(stderr, "optimum of \"%s\": %llu and %llu bits, by hand %llu\n", c.input,
                         (unsigned long long)fast, (unsigned long long)slow, (unsigned long long)c.bits);
            ok = false;
        }
    }
    // Long enough to reach past the window and past the longest match.
    std::string mixed = halden::generatedText(3000, 1) + std::string(1200, 'z') + halden::randomBytes(700, 2) +
                        halden::relocationTable(3500, 3) + halden::generatedCode(2500, 4) +
                        halden::generatedLog(2000, 5) + halden::generatedText(1500, 6);
    for (std::size_t i = 0; i < mixed.size(); i += 97)
        mixed[i] = char(i); // breaks every run now and then, at distances of every size
    for (std::size_t size : {std::size_t(300), std::size_t(5000), mixed.size()}) {
        const auto* p = reinterpret_cast<const unsigned char*>(mixed.data());
        const std::uint64_t fast = halden::optimumImplodedBits(p, size);
        const std::uint64_t slow = halden::exhaustiveImplodedBits(p, size);
        if (fast != slow) {
            std::fprintf(stderr, "optimum of %zu mixed bytes: %llu bits, exhaustive search %llu\n", size,
                         (unsigned long long)fast, (unsigned long long)slow);
            ok = false;
        }
    }
    return ok;
}

const char* verdict(bool met) { return met ? "ok" : "MISSED"; }

// The optimum of every file that ran, each whole, on all the CPUs the benchmark may use: the
// parse looks at every distance of every byte.
void findOptimums()
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k; (k = next++) < gCorpus.size();) {
            Entry& e = gCorpus[k];
            if (e.ours.seconds != 0)
                e.optimum = halden::implodedStreamBytes(halden::optimumImplodedBits(
                    reinterpret_cast<const unsigned char*>(e.data.data()), e.data.size()));
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < std::min<std::size_t>(halden::platform::usableCpuCount(), gCorpus.size()); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
}

bool printTable()
{
    findOptimums();
    std::printf("\nGoals per file: our size <= StormLib's; our speed on one thread >= %.1fx StormLib's (one thread); "
                "our size <= %.2fx the optimum stream of the whole file. The all-core speed is shown, not held to a "
                "goal.\n",
                kSpeedGoal, kOptimumGoal);
    std::printf("%-25s %9s %9s %9s %9s %-18s %-18s %9s %-18s\n", "file", "bytes", "ours", "storm", "optimum",
                "ours/storm <= 1", "speed 1 thr >= 2x", "all cores", "ours/opt <= 1.01");
    bool sound = true;
    double oursSeconds = 0, allCoresSeconds = 0, theirsSeconds = 0;
    int files = 0, sizeMet = 0, speedMet = 0, optimumMet = 0;
    for (const Entry& e : gCorpus) {
        if (e.ours.seconds == 0)
            continue; // left out by --benchmark_filter
        ++files;
        if (e.ours.compressed < e.optimum) {
            std::fprintf(stderr, "%s: our %llu bytes are below the optimum %llu: the optimum parse is wrong\n",
                         e.name.c_str(), (unsigned long long)e.ours.compressed, (unsigned long long)e.optimum);
            sound = false;
        }
        const double sizeRatio = double(e.ours.compressed) / double(e.theirs.compressed);
        const double speedRatio = e.theirs.seconds / e.ours.seconds;
        const double allCoresRatio = e.theirs.seconds / e.oursAllCores.seconds;
        const double optimumRatio = double(e.ours.compressed) / double(e.optimum);
        sizeMet += e.ours.compressed <= e.theirs.compressed;
        speedMet += speedRatio >= kSpeedGoal;
        optimumMet += optimumRatio <= kOptimumGoal;
        std::printf("%-25s %9zu %9llu %9llu %9llu %11.4f %-6s %10.2fx %-6s %8.2fx %11.4f %-6s\n", e.name.c_str(),
                    e.data.size(), (unsigned long long)e.ours.compressed, (unsigned long long)e.theirs.compressed,
                    (unsigned long long)e.optimum, sizeRatio, verdict(e.ours.compressed <= e.theirs.compressed),
                    speedRatio, verdict(speedRatio >= kSpeedGoal), allCoresRatio, optimumRatio,
                    verdict(optimumRatio <= kOptimumGoal));
        oursSeconds += e.ours.seconds;
        allCoresSeconds += e.oursAllCores.seconds;
        theirsSeconds += e.theirs.seconds;
    }
    std::printf("size <= StormLib's: %d of %d files (goal: all)\n", sizeMet, files);
    std::printf("speed on one thread >= %.1fx StormLib's: %d of %d files (goal: all); over the corpus %.2fx on one "
                "thread, %.2fx on all cores\n",
                kSpeedGoal, speedMet, files, theirsSeconds / oursSeconds, theirsSeconds / allCoresSeconds);
    std::printf("within %.2fx of the optimum: %d of %d files (goal: all)\n", kOptimumGoal, optimumMet, files);
    return sound;
}

} // namespace

int main(int argc, char** argv)
{
    if (!checkOptimumParse()) {
        std::fprintf(stderr, "the optimum parse fails its checks\n");
        return 2;
    }
    loadCorpus();
    for (Entry& e : gCorpus) {
        // About 20 MB per coder and file, at least two rounds.
        auto rounds = benchmark::IterationCount(std::max<std::size_t>(2, (20u << 20) / e.data.size()));
        benchmark::RegisterBenchmark(("implode/" + e.name).c_str(), compressEntry, &e)
            ->Iterations(rounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return printTable() ? 0 : 2;
}
