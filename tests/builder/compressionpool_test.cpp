// Compressing on every core against a build on one: the same distribution byte for byte in
// every build mode, on a first build and a rebuild; the same messages in the same order when a
// source is missing, unreadable or changed, or a container cannot be written; and a Cancel
// while the workers run leaves in Temp just what a build on one core leaves.
#include "builder/compressionpool.h"

#include "buildfixture.h"
#include "platform/asciicase.h"
#include "platform/cpucount.h"

#include <gmock/gmock.h>
#include <sched.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace halden::test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

constexpr int kParallel = 4;

// Why a write of `size` bytes at the position of `file` fails once the file would pass `limit`
// bytes: a full disk; none when it fits.
std::error_code pastLimit(halden::ContainerFile& file, std::size_t size, std::uint64_t limit)
{
    const halden::platform::FileValue<std::uint64_t> at = file.tell();
    if (!at)
        return at.error;
    return *at + size > limit ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
}

// The build's files with what a test chooses: a source whose reads stop after the first one
// until the test lets them go on (and which then read `heldThen` when set), a source whose reads
// fail from an offset, and a container whose writes fail past a size. Safe from any thread.
class ChosenFiles : public halden::PlatformFiles {
public:
    std::string heldSource;
    std::string failingSource;
    std::uint64_t failReadAt = 0;
    std::string limitedContainer;
    std::uint64_t writeLimit = 0;

    // Nothing chosen, nothing held, nothing opened.
    void reset()
    {
        const std::lock_guard lock(m_lock);
        heldSource.clear();
        failingSource.clear();
        limitedContainer.clear();
        m_held = m_released = false;
        m_opened.clear();
    }
    // The sources opened for reading so far, each counted once.
    std::size_t opened()
    {
        const std::lock_guard lock(m_lock);
        return m_opened.size();
    }
    bool wasOpened(std::string_view path)
    {
        const std::lock_guard lock(m_lock);
        return m_opened.contains(halden::platform::upperAscii(path));
    }
    // Blocks until a read of the held source is waiting.
    void waitUntilHeld()
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_held; });
    }
    void release()
    {
        {
            const std::lock_guard lock(m_lock);
            m_released = true;
        }
        m_changed.notify_all();
    }

    halden::Opened<halden::ContainerFile> openRead(std::string_view path) override
    {
        {
            const std::lock_guard lock(m_lock);
            m_opened.insert(halden::platform::upperAscii(path));
        }
        halden::Opened<halden::ContainerFile> file = PlatformFiles::openRead(path);
        if (file && halden::platform::equalsNoCase(path, heldSource))
            return std::make_unique<Chosen>(*std::move(file), this, UINT64_MAX, UINT64_MAX);
        if (file && halden::platform::equalsNoCase(path, failingSource))
            return std::make_unique<Chosen>(*std::move(file), nullptr, failReadAt, UINT64_MAX);
        return file;
    }
    halden::Opened<halden::ContainerFile> create(std::string_view path) override
    {
        halden::Opened<halden::ContainerFile> file = PlatformFiles::create(path);
        if (file && halden::platform::equalsNoCase(path, limitedContainer))
            return std::make_unique<Chosen>(*std::move(file), nullptr, UINT64_MAX, writeLimit);
        return file;
    }
    // The files replaced so far on a thread other than the one that made these files.
    std::set<std::string> replacedElsewhere()
    {
        const std::lock_guard lock(m_lock);
        return m_replacedElsewhere;
    }

    halden::Opened<halden::ReplacementFile> replace(std::string_view path) override
    {
        if (std::this_thread::get_id() != m_maker) {
            const std::lock_guard lock(m_lock);
            m_replacedElsewhere.insert(std::string(path));
        }
        halden::Opened<halden::ReplacementFile> file = PlatformFiles::replace(path);
        if (file && halden::platform::equalsNoCase(path, limitedContainer))
            return std::make_unique<Limited>(*std::move(file), writeLimit);
        return file;
    }

private:
    class Chosen : public halden::ContainerFileFilter {
    public:
        Chosen(std::unique_ptr<halden::ContainerFile> file, ChosenFiles* hold, std::uint64_t failReadAt,
               std::uint64_t writeLimit)
            : ContainerFileFilter(std::move(file)), m_hold(hold), m_failReadAt(failReadAt), m_writeLimit(writeLimit)
        {
        }
        halden::platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
        {
            if (m_hold && m_reads++ == 1) {
                std::unique_lock lock(m_hold->m_lock);
                m_hold->m_held = true;
                m_hold->m_changed.notify_all();
                m_hold->m_changed.wait(lock, [this] { return m_hold->m_released; });
            }
            const halden::platform::FileValue<std::uint64_t> at = tell();
            if (!at)
                return {at.error};
            if (*at + size > m_failReadAt)
                return {std::make_error_code(std::errc::io_error)};
            return ContainerFileFilter::read(buffer, size);
        }
        halden::platform::FileResult write(const void* data, std::size_t size) override
        {
            if (const std::error_code full = pastLimit(*this, size, m_writeLimit))
                return {full};
            return ContainerFileFilter::write(data, size);
        }

    private:
        ChosenFiles* m_hold;
        std::uint64_t m_failReadAt;
        std::uint64_t m_writeLimit;
        int m_reads = 0;
    };

    // A new container whose writes fail past a size.
    class Limited : public halden::ReplacementFile {
    public:
        Limited(std::unique_ptr<halden::ReplacementFile> file, std::uint64_t writeLimit)
            : m_file(std::move(file)), m_writeLimit(writeLimit)
        {
        }
        halden::platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
        {
            return m_file->read(buffer, size);
        }
        halden::platform::FileResult write(const void* data, std::size_t size) override
        {
            if (const std::error_code full = pastLimit(*this, size, m_writeLimit))
                return {full};
            return m_file->write(data, size);
        }
        halden::platform::FileResult seek(std::uint64_t offset) override { return m_file->seek(offset); }
        halden::platform::FileResult seekEnd() override { return m_file->seekEnd(); }
        halden::platform::FileValue<std::uint64_t> tell() override { return m_file->tell(); }
        halden::platform::FileValue<std::uint64_t> size() override { return m_file->size(); }
        halden::platform::FileResult truncate(std::uint64_t size) override { return m_file->truncate(size); }
        halden::platform::FileResult commit(halden::platform::Flush flush) override { return m_file->commit(flush); }

    private:
        std::unique_ptr<halden::ReplacementFile> m_file;
        std::uint64_t m_writeLimit;
    };

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
    std::set<std::string> m_opened;
    const std::thread::id m_maker = std::this_thread::get_id();
    std::set<std::string> m_replacedElsewhere;
};

class Parallel : public Build {
protected:
    void SetUp() override
    {
        Build::SetUp();
        buildFiles = &chosen;
    }

    // Every file under C:\Out (relative host path → bytes); a bound file as its records' names
    // and bytes, as their records' times are those of files the build wrote, such as the copy.
    std::map<std::string, std::string> outputs() const
    {
        std::map<std::string, std::string> all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host("Out"))) {
            if (!entry.is_regular_file())
                continue;
            std::string bytes = contents(entry.path().string());
            bool bound = false;
            const std::vector<BoundRecord> records = boundRecords(bytes, bound);
            if (bound) {
                bytes = "bound";
                for (const BoundRecord& record : records)
                    bytes += "|" + record.name + "|" + record.bytes;
            }
            all[std::filesystem::relative(entry.path(), host("Out")).string()] = bytes;
        }
        return all;
    }
    // One build of `lines` on `workers` threads, answering with `answers`, with the .ins file's
    // random fields fixed.
    void buildOn(int workers, const std::vector<std::string>& lines, std::initializer_list<int> answers = {},
                 int rebuild = 1)
    {
        boxes = {};
        window = {};
        boxes.answerWith(answers);
        request.compressWorkers = workers;
        start(lines, rebuild);
        int value = 0;
        build->SetRandomSource([value]() mutable { return 17 + value++; });
        run();
        build.reset();
    }
    void clearOutput()
    {
        std::filesystem::remove_all(host("Out"));
        makeHostFolder("Out");
    }

    ChosenFiles chosen;
};

// Many FILE: lines of every kind, the distribution of each build mode read as a whole.
TEST_F(Parallel, EveryCoreBuildsWhatOneCoreBuilds)
{
    std::vector<std::string> lines = {"TITLE: \"Parallel\"", "INTROSCREEN: \"C:\\Src\\intro.bmp\"",
                                      "BEGINREGISTRY", "FILE: not a file line inside the block", "ENDREGISTRY"};
    source("intro.bmp", "BM picture");
    for (int i = 0; i < 40; ++i) {
        const std::string name = "f" + std::to_string(i);
        // Text, random bytes and empty files, small and a few of some hundred kilobytes.
        const std::string bytes = i % 7 == 3 ? std::string() : i % 3 == 0 ? randomBytes(1000 + 3000 * i, i) : textOf(20 + 700 * (i % 9));
        source(name + ".dat", bytes);
        std::string line = "FILE: \"$DEFAULTDIR$\\F" + std::to_string(i) + ".000\", From=\"C:\\Src\\" + name + ".dat\"";
        if (i % 5 == 1)
            line += ", nozolpak";
        lines.push_back(line);
    }
    source("large.dat", textOf(60000) + randomBytes(1 << 20, 99));
    source("pre.000", "already compressed");
    source("cab.dat", "bound beside");
    source("popup.bmp", "BM popup");
    makeHostFolder("Src/wild");
    for (const char* name : {"one.txt", "two.txt", "three.txt", "skip.doc"}) {
        makeHostFile(std::string("Src/wild/") + name, textOf(200) + name);
        setTime(host(std::string("Src/wild/") + name), kMay2001);
    }
    const std::vector<std::string> more = {
        "FILE: \"$DEFAULTDIR$\\LARGE.000\", From=\"C:\\Src\\large.dat\"",
        "FILE: \"$DEFAULTDIR$\\GONE.000\", From=\"C:\\Src\\gone.dat\"",
        "FILE: \"$DEFAULTDIR$\\PRE.000\", From=\"C:\\Src\\pre.000\", compressed",
        "FILE: \"$DEFAULTDIR$\\CAB.000\", From=\"C:\\Src\\cab.dat\", nobind",
        "FILE: \"$DEFAULTDIR$\\DOCS\\*.txt\", From=\"C:\\Src\\wild\\\"",
        "FILE: \"$WINDIR$\\TMP.000\", From=\"C:\\Src\\f2.dat\", temp",
        "FILE: \"$DEFAULTDIR$\\POP.000\", From=\"C:\\Src\\f4.dat\", popbmp=\"C:\\Src\\popup.bmp\"",
        "FILE: \"$DEFAULTDIR$\\AGAIN.000\", From=\"C:\\Src\\f4.dat\", nozolpak",
    };
    lines.insert(lines.begin() + 20, more.begin(), more.end());

    for (const int buildMode : {0, 1, 2}) {
        SCOPED_TRACE(buildMode);
        mode = buildMode;
        std::map<std::string, std::string> first[2];
        std::map<std::string, std::string> again[2];
        std::vector<std::string> messages[2];
        for (const int workers : {1, kParallel}) {
            const int n = workers == 1 ? 0 : 1;
            clearOutput();
            buildOn(workers, lines, {IDYES});
            first[n] = outputs();
            messages[n] = texts();
            // A build that reuses what is up to date: two sources changed, one line now stored.
            source("f5.dat", textOf(333));
            source("f0.dat", randomBytes(5000, 5));
            setTime(host("Src/f5.dat"), kMay2001 + 3600);
            std::vector<std::string> changed = lines;
            changed[7] += ", nozolpak";
            buildOn(workers, changed, {IDYES}, 0);
            again[n] = outputs();
            source("f5.dat", textOf(20 + 700 * 5));
            source("f0.dat", randomBytes(1000, 0));
        }
        EXPECT_EQ(messages[0].size(), 2u) << ::testing::PrintToString(messages[0]);
        EXPECT_EQ(messages[1], messages[0]);
        EXPECT_GT(first[0].size(), 50u);
        // Listed apart first, so a difference names the file.
        for (const auto& [name, bytes] : first[0])
            EXPECT_TRUE(first[1].contains(name) && first[1].at(name) == bytes) << name;
        EXPECT_TRUE(first[1] == first[0]);
        EXPECT_TRUE(again[1] == again[0]);
        EXPECT_FALSE(again[0] == first[0]);
    }
}

// The workers write the containers they make, each beside its file, and the steps only put them
// in place: the build's thread writes none of them, and nothing is left under another name.
TEST_F(Parallel, WorkersWriteTheContainersTheyMake)
{
    std::vector<std::string> lines;
    std::set<std::string> containers;
    for (int i = 0; i < 12; ++i) {
        source("w" + std::to_string(i) + ".dat", textOf(300 + 500 * i));
        lines.push_back("FILE: \"$DEFAULTDIR$\\W" + std::to_string(i) + ".000\", From=\"C:\\Src\\w" + std::to_string(i) + ".dat\"");
        containers.insert("C:\\Out\\Temp\\W" + std::to_string(i) + ".000");
    }
    clearOutput();
    buildOn(1, lines);
    const std::map<std::string, std::string> oneCore = outputs();
    ASSERT_TRUE(chosen.replacedElsewhere().empty());
    clearOutput();
    buildOn(kParallel, lines);
    EXPECT_EQ(window.endedWith, 1);
    EXPECT_EQ(chosen.replacedElsewhere(), containers);
    EXPECT_TRUE(outputs() == oneCore);
}

// The layout binds the containers the workers wrote without opening them again, and each record
// tells what an open of its container would: its bytes, attributes and time of the file.
TEST_F(Parallel, TheLayoutBindsTheWrittenContainersAsTheirFilesAre)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 12; ++i) {
        source("w" + std::to_string(i) + ".dat", i == 11 ? randomBytes(100000, 3) : textOf(300 + 500 * i));
        lines.push_back("FILE: \"$DEFAULTDIR$\\W" + std::to_string(i) + ".000\", From=\"C:\\Src\\w" + std::to_string(i) + ".dat\"");
    }
    for (const int workers : {1, kParallel}) {
        SCOPED_TRACE(workers);
        clearOutput();
        chosen.reset();
        buildOn(workers, lines);
        ASSERT_EQ(window.endedWith, 1);
        bool ok = false;
        const std::vector<BoundRecord> records = boundRecords(contents(host("Out/Disks/Disk1.bnd")), ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(records.size(), 12u);
        for (const BoundRecord& record : records) {
            SCOPED_TRACE(record.name);
            const std::string container = "C:\\Out\\Temp\\" + record.name;
            const std::optional<halden::platform::FileStatus> status = halden::platform::fileStatus(container);
            ASSERT_TRUE(status);
            const halden::FileFacts facts = halden::statusFactsOf(*status);
            EXPECT_TRUE(record.bytes == contents(host("Out/Temp/" + record.name)));
            EXPECT_EQ(record.attributes, facts.attributes);
            EXPECT_EQ(record.dosDate, facts.dosDate);
            EXPECT_EQ(record.dosTime, facts.dosTime);
            // One core binds what it wrote from disk; on several, only the one too large to keep.
            EXPECT_EQ(chosen.wasOpened(container), workers == 1 || record.name == "W11.000");
        }
    }
}

// What a worker hands back of a small container it wrote is the file as it stands once in place,
// and no more memory than its bytes take, however large the source it came from.
TEST_F(Parallel, AKeptContainerIsItsFileAndTakesItsOwnSize)
{
    const std::string zeros(4 << 20, '\0'); // four megabytes that implode to a few kilobytes
    source("zeros.dat", zeros);
    makeHostFolder("Out/Temp");
    halden::CompressionPool pool(chosen, 2);
    halden::CompressionPool::Job job;
    job.source = "C:\\Src\\zeros.dat";
    job.size = zeros.size();
    job.container = "C:\\Out\\Temp\\ZEROS.000";
    job.flush = halden::platform::Flush::No;
    pool.Submit(1, job);
    std::optional<halden::CompressionPool::Packed> packed = pool.Take(1, [] {});
    ASSERT_TRUE(packed && packed->written && packed->kept);
    ASSERT_TRUE(packed->written->commit(halden::platform::Flush::No));
    const std::string& kept = packed->kept->bytes;
    EXPECT_LE(kept.size(), halden::KeptContainers::kMaxContainerBytes);
    EXPECT_LT(kept.capacity(), 2 * kept.size());
    EXPECT_TRUE(kept == contents(host("Out/Temp/ZEROS.000")));
    const std::optional<halden::platform::FileStatus> status = halden::platform::fileStatus(job.container);
    ASSERT_TRUE(status);
    EXPECT_EQ(packed->kept->status.size, status->size);
    EXPECT_EQ(packed->kept->status.attributes, status->attributes);
    EXPECT_EQ(packed->kept->status.modified.seconds, status->modified.seconds);
    EXPECT_EQ(packed->kept->status.modified.nanoseconds, status->modified.nanoseconds);
}

// A pool given no job starts no thread (a build of one large file gives it none); its first job
// starts every worker.
TEST_F(Parallel, APoolStartsItsWorkersWithItsFirstJob)
{
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator{});
    };
    source("small.dat", "a few bytes to compress");
    makeHostFolder("Out/Temp");
    const auto before = threads();
    {
        const halden::CompressionPool idle(chosen, 3);
        EXPECT_EQ(threads(), before);
    }
    halden::CompressionPool pool(chosen, 3);
    halden::CompressionPool::Job job;
    job.source = "C:\\Src\\small.dat";
    job.size = 23;
    job.container = "C:\\Out\\Temp\\SMALL.000";
    job.flush = halden::platform::Flush::No;
    pool.Submit(1, job);
    // At least: a thread sanitizer starts one of its own with the first thread of a program.
    ASSERT_GE(threads(), before + 3);
    const std::optional<halden::CompressionPool::Packed> packed = pool.Take(1, [] {});
    EXPECT_TRUE(packed && packed->written);
}

// The pool takes one thread per CPU the build may run on: with the test's thread bound to two
// CPUs, two (or fewer, where a cgroup quota allows less), and a count asked for stays as asked.
TEST(CompressionPoolSize, FollowsAnAffinityOfTwoCpus)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    if (CPU_COUNT(&before) < 2)
        GTEST_SKIP() << "the test may run on one CPU only";
    const int all = halden::CompressionPool::WorkersFor(0);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &two);
            ++taken;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int onTwo = halden::CompressionPool::WorkersFor(0);
    const unsigned usable = halden::platform::usableCpuCount();
    const int asked = halden::CompressionPool::WorkersFor(5);
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(onTwo, std::min(all, 2));
    EXPECT_EQ(usable, unsigned(onTwo));
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(halden::CompressionPool::WorkersFor(0), all);
}

// The same faults on one core and on four: the same boxes in the same order, the same files.
TEST_F(Parallel, FailuresSayWhatOneCoreSays)
{
    for (int i = 0; i < 12; ++i)
        source("s" + std::to_string(i) + ".dat", textOf(300 + 500 * i));
    std::vector<std::string> lines;
    for (int i = 0; i < 12; ++i)
        lines.push_back("FILE: \"$DEFAULTDIR$\\S" + std::to_string(i) + ".000\", From=\"C:\\Src\\s" + std::to_string(i) + ".dat\"" +
                        (i == 9 ? ", nozolpak" : ""));
    lines.insert(lines.begin() + 3, "FILE: \"$DEFAULTDIR$\\GONE.000\", From=\"C:\\Src\\gone.dat\"");
    struct Case {
        const char* name;
        std::string limitedContainer; // its writes fail past 300 bytes
        std::string failingSource;    // its reads fail past 2000 bytes
        std::vector<int> answers;
        std::string lastBox; // the last of the boxes
    };
    const Case cases[] = {
        {"missing, then a container that cannot be written", "C:\\Out\\Temp\\S7.000", "", {IDYES},
         "Write file error\r\nC:\\Out\\Temp\\S7.000"},
        {"missing, then a stored one that cannot be written", "C:\\Out\\Temp\\S9.000", "", {IDYES},
         "Write file error\r\nC:\\Out\\Temp\\S9.000"},
        {"missing, then a source that cannot be read", "", "C:\\Src\\s8.dat", {IDYES}, "Reading file error\r\nC:\\Src\\s8.dat"},
        {"missing: No", "", "", {IDNO}, "The following file is not found:\r\nC:\\Src\\gone.dat\r\nDo you want to continue?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.limitedContainer = c.limitedContainer;
        chosen.writeLimit = 300;
        chosen.failingSource = c.failingSource;
        chosen.failReadAt = 2000;
        std::vector<std::string> said[2];
        std::vector<std::string> titled[2];
        std::map<std::string, std::string> left[2];
        for (const int workers : {1, kParallel}) {
            const int n = workers == 1 ? 0 : 1;
            clearOutput();
            boxes = {};
            for (int answer : c.answers)
                boxes.answerWith({answer});
            request.compressWorkers = workers;
            start(lines, 1);
            run();
            build.reset();
            said[n] = texts();
            titled[n] = captions();
            left[n] = outputs();
        }
        ASSERT_FALSE(said[0].empty());
        EXPECT_THAT(said[0].back(), HasSubstr(c.lastBox));
        EXPECT_EQ(said[1], said[0]);
        EXPECT_EQ(titled[1], titled[0]);
        EXPECT_TRUE(left[1] == left[0]);
        EXPECT_FALSE(left[0].contains("Disks/setup.exe"));
    }
}

// A large source at the head that is slow to read: while its step waits, the workers go on with
// the many lines after it (more than 16 per worker), and the build says, asks and builds what a
// build on one core does.
TEST_F(Parallel, TheLinesAfterASlowHeadAreCompressedMeanwhile)
{
    constexpr int kLines = 150;
    const std::string head = "C:\\Src\\head.dat";
    // Larger than a batch: a batch of its own.
    source("head.dat", textOf(halden::CompressionPool::kBatchBytes / 16));
    std::vector<std::string> lines = {"FILE: \"$DEFAULTDIR$\\HEAD.000\", From=\"" + head + "\""};
    for (int i = 0; i < kLines; ++i) {
        source("m" + std::to_string(i) + ".dat", textOf(10 + i));
        lines.push_back("FILE: \"$DEFAULTDIR$\\M" + std::to_string(i) + ".000\", From=\"C:\\Src\\m" + std::to_string(i) +
                        ".dat\"");
    }
    // A question after the head: asked only once the head's step is done.
    lines.insert(lines.begin() + 40, "FILE: \"$DEFAULTDIR$\\GONE.000\", From=\"C:\\Src\\gone.dat\"");
    std::map<std::string, std::string> left[2];
    std::vector<std::string> said[2];
    bool allOpened = false;
    for (const int workers : {1, kParallel}) {
        const int n = workers == 1 ? 0 : 1;
        clearOutput();
        chosen.reset();
        chosen.heldSource = workers == 1 ? std::string() : head;
        window = {};
        bool released = workers == 1;
        int pumps = 0;
        // The head is let go once every other source has been opened, or after many pumps
        // (then the workers stood still).
        window.onPump = [&](int) {
            if (released || ++pumps < 2)
                return;
            allOpened = chosen.opened() >= kLines + 1;
            if (allOpened || pumps > 1000) {
                released = true;
                chosen.release();
            }
        };
        boxes = {};
        boxes.answerWith({IDYES});
        request.compressWorkers = workers;
        start(lines, 1);
        run();
        build.reset();
        said[n] = texts();
        left[n] = outputs();
    }
    EXPECT_TRUE(allOpened) << "every later source was read while the head's step waited";
    ASSERT_EQ(said[0].size(), 2u) << ::testing::PrintToString(said[0]);
    EXPECT_THAT(said[0][0], HasSubstr("gone.dat"));
    EXPECT_EQ(said[1], said[0]);
    EXPECT_GT(left[0].size(), static_cast<std::size_t>(kLines));
    EXPECT_TRUE(left[1] == left[0]);
}

// A Cancel while the workers compress: the containers the build took stay, the one in work and
// everything made ahead go, and those of an earlier build that the build had not replaced stay
// as they were. A source changed while its container is made ahead fails the build as it does
// on one core.
TEST_F(Parallel, CancelOrAChangedSourceLeavesWhatOneCoreLeaves)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) {
        lines.push_back("FILE: \"$DEFAULTDIR$\\C" + std::to_string(i) + ".000\", From=\"C:\\Src\\c" + std::to_string(i) + ".dat\"" +
                        (i == 6 ? ", nozolpak" : ""));
    }
    const std::string held = "C:\\Src\\c4.dat";
    enum class Act { Cancel, Rewrite };
    for (const Act act : {Act::Cancel, Act::Rewrite}) {
        SCOPED_TRACE(act == Act::Cancel ? "cancel" : "rewrite");
        std::map<std::string, std::string> left[2];
        std::vector<std::string> said[2];
        for (const int workers : {1, kParallel}) {
            const int n = workers == 1 ? 0 : 1;
            clearOutput();
            chosen.reset();
            for (int i = 0; i < 10; ++i)
                source("c" + std::to_string(i) + ".dat", textOf(2000 + 300 * i));
            buildOn(workers, lines);
            ASSERT_EQ(window.endedWith, 1);
            const std::string earlierC4 = outputs().at("Temp/C4.000");
            // Every source from the fourth on is newer than its container now.
            for (int i = 3; i < 10; ++i)
                setTime(host("Src/c" + std::to_string(i) + ".dat"), kMay2001 + 7200);
            std::filesystem::remove_all(host("Out/Disks"));
            boxes = {};
            window = {};
            request.compressWorkers = workers;
            bool acted = false;
            // On four cores the worker's second read of c4.dat waits for the test, so the step of
            // C4 is the one waiting; on one core the step reads it itself and lets messages through.
            chosen.heldSource = workers == 1 ? std::string() : held;
            window.onPump = [&](int) {
                if (acted || window.status2.find("C4.000") == std::string::npos)
                    return;
                acted = true;
                if (workers != 1)
                    chosen.waitUntilHeld();
                if (act == Act::Cancel)
                    build->Cancel();
                else
                    source("c4.dat", "rewritten");
                chosen.release();
            };
            start(lines, 0);
            run();
            build.reset();
            EXPECT_TRUE(acted);
            left[n] = outputs();
            said[n] = texts();
            // The one in work never took the place of the earlier build's container.
            EXPECT_EQ(left[n].at("Temp/C4.000"), earlierC4);
        }
        EXPECT_TRUE(left[0].contains("Temp/C3.000") && left[0].contains("Temp/C9.000"));
        EXPECT_TRUE(left[1] == left[0]);
        EXPECT_EQ(said[1], said[0]);
        if (act == Act::Rewrite)
            EXPECT_THAT(said[0], ElementsAre(HasSubstr("The file changed while it was compressed")));
        else
            EXPECT_TRUE(said[0].empty());
    }
}

} // namespace

// A Build takes a container of an earlier build only while it holds its source, on one core and
// on every core: one byte changed in a container's stream makes it again, a source made
// read-only since gets a record with that attribute, and a container that still holds its source
// is not written again.
TEST_F(Parallel, AKeptContainerIsTakenOnlyWhileItHoldsItsSource)
{
    const std::vector<std::string> lines = {"FILE: \"$DEFAULTDIR$\\DAMAGED.000\", From=\"C:\\Src\\damaged.dat\"",
                                            "FILE: \"$DEFAULTDIR$\\LOCKED.000\", From=\"C:\\Src\\locked.dat\"",
                                            "FILE: \"$DEFAULTDIR$\\KEPT.000\", From=\"C:\\Src\\kept.dat\""};
    const auto attributesOf = [&](const std::string& container) {
        int count = 0;
        const std::vector<Record> held = records(contents(host("Out/Temp/" + container)), count);
        return held.empty() ? 0u : held[0].entry.attributes;
    };
    const auto modified = [&](const std::string& container) {
        struct stat st {};
        ::stat(host("Out/Temp/" + container).c_str(), &st);
        return st.st_mtim.tv_sec;
    };
    for (const int workers : {1, kParallel}) {
        SCOPED_TRACE(workers);
        clearOutput();
        if (std::filesystem::exists(host("Src/locked.dat")))
            std::filesystem::permissions(host("Src/locked.dat"), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        source("damaged.dat", textOf(3000) + randomBytes(20000, 3));
        source("locked.dat", textOf(800));
        source("kept.dat", textOf(900));
        buildOn(workers, lines);
        const std::string made = contents(host("Out/Temp/DAMAGED.000"));
        std::string damaged = made;
        damaged[kZpkFirstDataOffset + (made.size() - kZpkFirstDataOffset) / 2] ^= 0x40;
        makeHostFile("Out/Temp/DAMAGED.000", damaged);
        for (const char* name : {"DAMAGED.000", "LOCKED.000", "KEPT.000"})
            setTime(host(std::string("Out/Temp/") + name), kMay2001 + 60);
        EXPECT_EQ(attributesOf("LOCKED.000"), 0x20u);
        std::filesystem::permissions(host("Src/locked.dat"), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);

        buildOn(workers, lines, {}, 0);
        EXPECT_EQ(window.result.outcome, halden::BuildOutcome::Completed);
        EXPECT_TRUE(contents(host("Out/Temp/DAMAGED.000")) == made);
        EXPECT_EQ(attributesOf("LOCKED.000"), 0x21u);
        EXPECT_EQ(modified("KEPT.000"), kMay2001 + 60);
    }
    std::filesystem::permissions(host("Src/locked.dat"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}
