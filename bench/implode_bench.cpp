// Our imploder side by side with StormLib's implode (binary mode, 4096-byte dictionary) on one
// fixed corpus: system files found at run time (missing ones are skipped), generated text and
// random bytes. After the runs a table gives, per file, both sizes, both throughputs and the
// size ratio ours/theirs.
#include "containers/imploder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" {
// StormLib exports the compressor without declaring it.
unsigned implode(unsigned (*read)(char* buffer, unsigned* size, void* param),
                 void (*write)(char* buffer, unsigned* size, void* param), char* work, void* param,
                 unsigned* type, unsigned* dictionarySize);
}

namespace {

struct Measure {
    std::uint64_t compressed = 0;
    double seconds = 0;   // over all iterations
    std::uint64_t bytes = 0; // input over all iterations
};

struct Entry {
    std::string name;
    std::string data;
    Measure ours, theirs;
};

std::vector<Entry> gCorpus;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return in ? all.str() : std::string();
}

void addFirstFound(const std::string& name, std::initializer_list<const char*> paths)
{
    for (const char* path : paths) {
        std::string data = readFile(path);
        if (!data.empty()) {
            gCorpus.push_back({name, std::move(data), {}, {}});
            return;
        }
    }
    std::fprintf(stderr, "skipped %s: not found\n", name.c_str());
}

std::string generatedText(std::size_t size)
{
    static const char* const kWords[] = {"install", "the", "setup", "program", "will", "copy", "files", "to",
                                         "your", "computer", "folder", "registry", "key", "value", "and",
                                         "disk", "please", "insert", "continue", "cancel", "\r\n"};
    std::mt19937 rng(2024);
    std::string text;
    while (text.size() < size) {
        text += kWords[rng() % std::size(kWords)];
        text += rng() % 7 ? " " : ". ";
    }
    text.resize(size);
    return text;
}

std::string randomBytes(std::size_t size)
{
    std::mt19937 rng(77);
    std::string s(size, '\0');
    for (char& c : s)
        c = static_cast<char>(rng());
    return s;
}

std::uint64_t runOurs(halden::Imploder& imploder, const std::string& data)
{
    std::size_t at = 0;
    std::uint64_t out = 0;
    imploder.implode(
        [&](unsigned char* buffer, std::size_t size) {
            std::size_t n = std::min(size, data.size() - at);
            std::memcpy(buffer, data.data() + at, n);
            at += n;
            return n;
        },
        [&](const unsigned char*, std::size_t size) {
            out += size;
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

template <bool kOurs>
void compressEntry(benchmark::State& state, Entry* entry)
{
    halden::Imploder imploder;
    std::vector<char> work(65536); // more than the peer's work area needs
    Measure& m = kOurs ? entry->ours : entry->theirs;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        m.compressed = kOurs ? runOurs(imploder, entry->data) : runTheirs(work, entry->data);
        m.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.bytes += entry->data.size();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * entry->data.size()));
    state.counters["compressed"] = double(m.compressed);
    state.counters["percent"] = 100.0 * double(m.compressed) / double(entry->data.size());
}

void printTable()
{
    std::printf("\n%-22s %10s %10s %10s %8s %8s %9s %7s\n", "file", "size", "ours", "storm", "ours%", "storm%",
                "ours/strm", "speedx");
    std::printf("%-22s %10s %10s %10s %8s %8s %9s %7s\n", "", "bytes", "bytes", "bytes", "", "", "size", "");
    for (const Entry& e : gCorpus) {
        double oursRate = double(e.ours.bytes) / e.ours.seconds / 1e6;
        double theirsRate = double(e.theirs.bytes) / e.theirs.seconds / 1e6;
        std::printf("%-22s %10zu %10llu %10llu %7.2f%% %7.2f%% %9.4f %6.2fx   (%.1f vs %.1f MB/s)\n", e.name.c_str(),
                    e.data.size(), (unsigned long long)e.ours.compressed, (unsigned long long)e.theirs.compressed,
                    100.0 * double(e.ours.compressed) / double(e.data.size()),
                    100.0 * double(e.theirs.compressed) / double(e.data.size()),
                    double(e.ours.compressed) / double(e.theirs.compressed), oursRate / theirsRate, oursRate,
                    theirsRate);
    }
}

} // namespace

int main(int argc, char** argv)
{
    addFirstFound("cmake", {"/usr/bin/cmake"});
    addFirstFound("GPL-3", {"/usr/share/common-licenses/GPL-3"});
    addFirstFound("libstdc++.so.6", {"/usr/lib/x86_64-linux-gnu/libstdc++.so.6", "/usr/lib64/libstdc++.so.6",
                                     "/usr/lib/libstdc++.so.6", "/lib/x86_64-linux-gnu/libstdc++.so.6"});
    addFirstFound("libQt6Widgets.so.6", {"/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6",
                                         "/usr/lib64/libQt6Widgets.so.6", "/usr/lib/libQt6Widgets.so.6"});
    gCorpus.push_back({"generated text", generatedText(4 << 20), {}, {}});
    gCorpus.push_back({"random", randomBytes(1 << 20), {}, {}});

    for (Entry& e : gCorpus) {
        // About 20 MB per coder and file, at least two runs.
        auto runs = benchmark::IterationCount(std::max<std::size_t>(2, (20u << 20) / e.data.size()));
        benchmark::RegisterBenchmark(("ours/" + e.name).c_str(), compressEntry<true>, &e)
            ->Iterations(runs)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("storm/" + e.name).c_str(), compressEntry<false>, &e)
            ->Iterations(runs)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
