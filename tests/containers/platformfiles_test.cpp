// The container code on real files: the adapter's case-blind names and file facts, a container
// written from real sources (byte-exact, and imploded records decoded by libdynamite), split
// parts written under their names and reassembled, and a bound file read back by its trailer.
#include "containers/platformfiles.h"

#include "containers/binder.h"
#include "containers/boundfile.h"
#include "containers/partname.h"
#include "containers/zpkoutput.h"
#include "containers/zpksplitter.h"
#include "containers/zpkwriter.h"
#include "explodeoracle.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "testinputs.h"
#include "zpkbytes.h"
#include "zpkrecords.h"

#include <csignal>
#include <cstring>
#include <random>
#include <sys/resource.h>

using halden::FileFacts;
using halden::PlatformFiles;
using halden::ZpkOutput;
using halden::ZpkWriter;
using halden::test::randomBytes;

namespace {

// DOS keeps seconds halved, so the even 58 survives: 0xBF7D is 23 << 11 | 59 << 5 | 29, and 0x279F
// is (1999 - 1980) << 9 | 12 << 5 | 31. An odd second would not come back as it was set.
constexpr std::int64_t kEndOf1999 = 946684798; // 1999-12-31 23:59:58 UTC: 0x279F, 0xBF7D

// `writer` is built from `files` and `abortFlag`, and members are built in the order they are
// declared, so it has to stay the last of the three.
struct RealFiles : HostFolder {
    PlatformFiles files;
    int abortFlag = 0;
    ZpkWriter writer{files, [] {}, abortFlag};

    void SetUp() override
    {
        HostFolder::SetUp();
        // DOS dates are local time, so the expected 0x279F and 0xBF7D hold only in a fixed zone.
        // tzset makes the C library take up the changed variable.
        setEnv("TZ", "UTC0");
        ::tzset();
    }
    // The base class goes first, so that tzset then reads the TZ that is in force after its
    // clean-up.
    void TearDown() override
    {
        HostFolder::TearDown();
        ::tzset();
    }
    void makeDatedFile(const std::string& relative, const std::string& bytes, std::int64_t when = kEndOf1999)
    {
        // The time is set after the bytes are written, since writing would move it to the present.
        makeHostFile(relative, bytes);
        setTime(host(relative), when);
    }
    // Writes a container at `path` of the given sources ("C:\Src\" + name each).
    void writeContainer(const std::string& path, const std::vector<std::string>& names, bool store)
    {
        // The ASSERT macros in here leave only this helper, not the test that called it. A caller
        // goes on after a failure and finds the container absent or short.
        ZpkOutput out(files, writer);
        ASSERT_TRUE(out.Begin(path));
        for (const std::string& name : names)
            ASSERT_EQ(writer.PackAddFile(out.file(), "C:\\Src\\" + name, "", store), PACK_OK) << name;
        ASSERT_TRUE(out.Finish(halden::platform::Flush::ToDisk));
    }
};

// The number wraps at 53, so the lines repeat and the text implodes well; the container test
// counts on it shrinking below a quarter.
std::string textOf(std::size_t lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines; ++i)
        text += "Setup copies file " + std::to_string(i % 53) + " to the target folder.\r\n";
    return text;
}

// Real files may grow only to `bytes` while it lives: a write beyond fails as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is set, because its default action ends the process;
    // ignored, it lets the write fail with file_too_large instead. The limit counts for the whole
    // process, so keep the scope of such an object small.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        // Only the soft limit is lowered. The hard one stays, which is what lets the destructor
        // raise the soft limit again without privileges.
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    // Undoes the constructor in reverse: the limit goes up first, so no write can raise the signal
    // once the old handler is back.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy's destructor would lift the limit while the first object still relies on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// Real files, except that one source's reads fail after its first piece, as on a bad sector.
class BadSectorFiles : public PlatformFiles {
public:
    // The path is compared exactly, case included, so it must be spelled as the code under test
    // will pass it to openRead.
    explicit BadSectorFiles(std::string path) : m_path(std::move(path)) {}
    halden::Opened<halden::ContainerFile> openRead(std::string_view path) override
    {
        halden::Opened<halden::ContainerFile> file = PlatformFiles::openRead(path);
        // A failed open is handed back with its own error; only a file that did open is wrapped,
        // and the wrapper takes over its ownership.
        if (file && path == m_path)
            return std::make_unique<BadSector>(*std::move(file));
        return file;
    }

private:
    struct BadSector : halden::ContainerFileFilter {
        using ContainerFileFilter::ContainerFileFilter;
        // Letting one read through puts the failure in the middle of adding a file, when part of
        // its record may be written already. Even a source that fits in one read fails, at the
        // read that would have reported its end.
        halden::platform::FileValue<std::size_t> read(void* buffer, std::size_t size) override
        {
            if (reads++ == 0)
                return ContainerFileFilter::read(buffer, size);
            return {std::make_error_code(std::errc::io_error)};
        }
        // Counted for each opening, so a file opened again gets one good read again.
        int reads = 0;
    };
    std::string m_path;
};

// Reads a little-endian number from its highest byte down: 9F 27 00 00 gives 0, 0, 0x27, then
// 0x279F. The cast to uint8_t keeps bytes from 0x80 up from being sign-extended. The caller must
// make sure that four bytes exist at `at`.
std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

TEST_F(RealFiles, FilesAreFoundWithoutRegardToCaseAndCreatedOverTheEntryThatDiffers)
{
    makeHostFile("Src/Hello.txt", "Hello");
    auto in = *files.openRead("C:\\SRC\\HELLO.TXT");
    ASSERT_TRUE(in);
    char buffer[16] = {};
    EXPECT_EQ(in->read(buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "Hello");
    // The end of a file is a successful read of 0 bytes, not an error.
    EXPECT_EQ(in->read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(in->size(), 5u);
    EXPECT_FALSE(in->write("x", 1));
    in.reset();

    // Creating HELLO.TXT truncates Hello.txt rather than making a second file beside it.
    auto out = *files.create("C:\\src\\HELLO.TXT");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->write("0123456789", 10));
    // Going back to offset 2 overwrites in place: "0123456789" becomes "01ab456789" with the
    // position at 4, and the cut to 6 leaves "01ab45".
    EXPECT_TRUE(out->seek(2));
    EXPECT_TRUE(out->write("ab", 2));
    EXPECT_EQ(out->tell(), 4u);
    EXPECT_TRUE(out->truncate(6));
    EXPECT_TRUE(out->seekEnd());
    EXPECT_EQ(out->tell(), 6u);
    out.reset();
    EXPECT_EQ(contents(host("Src/Hello.txt")), "01ab45");
    // The host tells names apart by case, so a second entry would show here if create had not
    // found Hello.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(host("Src")), {}), 1);

    // Unlike create, openReadWrite keeps the contents, so the "!" lands behind "01ab45".
    auto update = *files.openReadWrite("c:\\SRC\\hello.txt");
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->seekEnd() && update->write("!", 1));
    update.reset();
    EXPECT_EQ(contents(host("Src/Hello.txt")), "01ab45!");

    EXPECT_FALSE(files.openRead("C:\\Src\\absent.txt"));
    EXPECT_FALSE(files.openReadWrite("C:\\Src\\absent.txt"));
    // create makes the file but not the folders above it.
    EXPECT_FALSE(files.create("C:\\NoFolder\\new.txt"));
    EXPECT_FALSE(files.openRead("C:\\Src"));
    EXPECT_TRUE(files.remove("C:\\SRC\\HELLO.TXT"));
    EXPECT_FALSE(std::filesystem::exists(host("Src/Hello.txt")));
    EXPECT_FALSE(files.remove("C:\\SRC\\HELLO.TXT"));
}

TEST_F(RealFiles, FactsComeFromAttributesTimeAndAKnownVersion)
{
    // The copy gets a time of its own, so it is set afterwards to the one the table expects.
    const auto copyFixture = [&](const char* name) {
        makeHostFolder("Src");
        std::filesystem::copy_file(HALDEN_FIXTURES "/pe/" + std::string(name), host("Src/" + std::string(name)));
        setTime(host("Src/" + std::string(name)), kEndOf1999);
    };
    makeDatedFile("Src/plain.txt", "x");
    makeDatedFile("Src/locked.txt", "x");
    ::chmod(host("Src/locked.txt").c_str(), 0444);
    // One second before 1980-01-01, where DOS dates begin; both date and time must then be 0
    // rather than wrap round.
    makeDatedFile("Src/old.txt", "x", 315532799); // 1979-12-31 23:59:59: no DOS time
    copyFixture("app32.exe");
    copyFixture("unknown32.dll");
    copyFixture("noversion.exe");
    struct Case {
        const char* path;
        FileFacts facts;
    };
    // Attributes are 0x20, plus 0x01 for a file without write permission. The version words
    // 0x00060000 and 0x00000001 read as 6.0.0.1. An absent file has attributes 0, which no file
    // present in this table has.
    const Case cases[] = {
        {"C:\\Src\\PLAIN.TXT", {0x20, 0x279F, 0xBF7D, 0, 0}},
        {"C:\\Src\\locked.txt", {0x21, 0x279F, 0xBF7D, 0, 0}},
        {"C:\\Src\\old.txt", {0x20, 0, 0, 0, 0}},
        {"C:\\Src\\APP32.EXE", {0x20, 0x279F, 0xBF7D, 0x00060000, 0x00000001}},
        {"C:\\Src\\unknown32.dll", {0x20, 0x279F, 0xBF7D, 0, 0}}, // file type 0: no version
        {"C:\\Src\\noversion.exe", {0x20, 0x279F, 0xBF7D, 0, 0}},
        {"C:\\Src\\absent.txt", {0, 0, 0, 0, 0}},
    };
    const auto expectFacts = [](const FileFacts& f, const Case& c) {
        EXPECT_EQ(f.attributes, c.facts.attributes) << c.path;
        EXPECT_EQ(f.dosDate, c.facts.dosDate) << c.path;
        EXPECT_EQ(f.dosTime, c.facts.dosTime) << c.path;
        EXPECT_EQ(f.versionMS, c.facts.versionMS) << c.path;
        EXPECT_EQ(f.versionLS, c.facts.versionLS) << c.path;
    };
    for (const Case& c : cases) {
        expectFacts(files.facts(c.path), c);
        // The same facts, read from the file that opens.
        FileFacts opened;
        // For the absent path the pointer is null and `opened` must still hold zeros; for the
        // others both ways of asking must agree.
        const std::unique_ptr<halden::ContainerFile> file = *files.openReadWithFacts(c.path, opened);
        EXPECT_EQ(file != nullptr, std::string_view(c.path) != "C:\\Src\\absent.txt") << c.path;
        expectFacts(opened, c);
    }
}

TEST_F(RealFiles, ATwoFileContainerFromRealFilesIsByteExactAndDecodes)
{
    // The worked example of the format, now from files on disk.
    makeDatedFile("Src/HELLO.TXT", "Hello");
    makeDatedFile("Src/EMPTY.DAT", "");
    ::chmod(host("Src/EMPTY.DAT").c_str(), 0444);
    makeHostFolder("Out");
    {
        // The store flag is false for the empty file and true for the other, so the expected bytes
        // also settle what an empty source looks like when imploding is asked for.
        ZpkOutput out(files, writer);
        ASSERT_TRUE(out.Begin("C:\\Out\\APP.000"));
        EXPECT_EQ(writer.PackAddFile(out.file(), "C:\\Src\\HELLO.TXT", "APP", true), PACK_OK);
        EXPECT_EQ(writer.PackAddFile(out.file(), "C:\\Src\\EMPTY.DAT", "", false), PACK_OK);
        ASSERT_TRUE(out.Finish(halden::platform::Flush::ToDisk));
    }
    const Bytes expected = workedExampleContainer();
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole binary contents; the
    // larger comparisons below do the same.
    EXPECT_TRUE(contents(host("Out/APP.000")) == std::string(expected.begin(), expected.end()));

    // One input that repeats and one that hardly compresses, so that the encoder is checked on
    // both.
    const std::string sources[] = {textOf(500), randomBytes(50000, 3)};
    makeDatedFile("Src/README.TXT", sources[0]);
    makeDatedFile("Src/DATA.BIN", sources[1]);
    writeContainer("C:\\Out\\DATA.010", {"README.TXT", "DATA.BIN"}, false);
    int count = 0;
    const auto recs = halden::test::records(contents(host("Out/DATA.010")), count);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(count, 2);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        EXPECT_EQ(recs[i].entry.storedPathText(), i == 0 ? "README.TXT" : "DATA.BIN");
        std::string decoded;
        // The limit is one byte above the recorded size, so a stream that decodes to too much
        // shows as a difference instead of being cut to the right length.
        const auto r = halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, recs[i].data,
                                                 recs[i].entry.originalSize + 1, decoded);
        EXPECT_TRUE(r.ok) << r.failure;
        EXPECT_TRUE(decoded == sources[i]) << "record " << i;
    }
    EXPECT_LT(recs[0].data.size(), sources[0].size() / 4) << "text must shrink";
}

TEST_F(RealFiles, SplitPartsAreWrittenUnderTheirNamesAndReassemble)
{
    // Catches the message boxes the splitter might raise, so that the test can check there were
    // none.
    halden::platform::RecordingMessageSink messages;
    halden::platform::ScopedMessageSink sink(messages);
    const std::vector<std::string> sources = {textOf(300), randomBytes(3000, 5), textOf(40)};
    makeDatedFile("Src/A.TXT", sources[0]);
    makeDatedFile("Src/B.BIN", sources[1]);
    makeDatedFile("Src/C.TXT", sources[2]);
    makeHostFolder("Out/Temp");
    writeContainer("C:\\Out\\Temp\\NAME.010", {"A.TXT", "B.BIN", "C.TXT"}, false);
    const std::string container = contents(host("Out/Temp/NAME.010"));

    halden::ZpkSplitter splitter(files);
    std::uint64_t lastSize = 0;
    // The path is given in lower case while the file on disk is NAME.010; that tells whether the
    // part names come from the argument or from the disk.
    const int parts = splitter.SplitContainer("c:\\out\\temp\\name.010", 1000, 800, &lastSize);
    EXPECT_TRUE(messages.boxes().empty());
    // With three parts there is a first, a middle and a last one, so each branch of the size check
    // below is taken.
    ASSERT_GE(parts, 3);
    // Every part repeats a header of its own. The joined text starts with the container's header
    // and takes from each part only what follows the part's header, which must give back the
    // container byte for byte.
    std::string joined = container.substr(0, kZpkHeaderSize);
    for (int k = 1; k <= parts; ++k) {
        // Parts go beside the container, named after the path as the splitter was given it.
        const std::string name = "name.01" + std::string(1, PartCharacter(k));
        ASSERT_EQ(halden::platform::fileNameExt(MakePartName("c:\\out\\temp\\name.010", k)), name);
        const std::string part = contents(host("Out/Temp/" + name));
        ASSERT_GE(part.size(), kZpkHeaderSize) << name;
        // The size limits include the header: 1000 bytes for part 1, 800 for each part between,
        // and the remainder reported through lastSize for the last.
        EXPECT_EQ(part.size(), k == 1 ? 1000u : k < parts ? 800u : lastSize) << name;
        // The header begins with the name of the part that follows, ended by a zero byte: name.011
        // names name.012. The last part names itself, which is how the chain ends.
        const std::string next = k < parts ? "name.01" + std::string(1, PartCharacter(k + 1)) : name;
        EXPECT_EQ(std::string(part.c_str()), next) << name;
        EXPECT_EQ(static_cast<std::uint8_t>(part[18]), k == 1 ? 116 : 117) << name;
        joined += part.substr(kZpkHeaderSize);
    }
    // Looks for one part beyond the returned count, so a stray extra file would be noticed.
    EXPECT_FALSE(std::filesystem::exists(host("Out/Temp/name.01" + std::string(1, PartCharacter(parts + 1)))));
    ASSERT_TRUE(joined == container);
    int count = 0;
    const auto recs = halden::test::records(joined, count);
    ASSERT_EQ(recs.size(), sources.size());
    for (std::size_t i = 0; i < recs.size(); ++i) {
        std::string decoded;
        const auto r = halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, recs[i].data,
                                                 recs[i].entry.originalSize + 1, decoded);
        EXPECT_TRUE(r.ok) << r.failure;
        EXPECT_TRUE(decoded == sources[i]) << "record " << i;
    }
}

TEST_F(RealFiles, ABoundFileReadsBackThroughItsTrailer)
{
    // A stub whose last 16 bytes are the empty trailer its first record replaces.
    const std::string stubBody = "MZ" + randomBytes(198, 9);
    // The stub is 200 bytes of body followed by this trailer. Binding must overwrite the trailer,
    // so the first record starts at offset 200.
    const BoundFileTrailerBytes empty = BoundFileTrailer{}.toBytes();
    makeDatedFile("Stub/prolog.exe", stubBody + std::string(empty.begin(), empty.end()));
    const std::string first = randomBytes(5000, 1);
    makeDatedFile("Out/Temp/APP.000", first);
    makeDatedFile("Out/Temp/Empty.010", "");
    ::chmod(host("Out/Temp/Empty.010").c_str(), 0444);

    halden::Binder binder(files, [] {});
    ASSERT_TRUE(binder.BindStart(std::string_view("C:\\STUB\\PROLOG.EXE"), "C:\\Out\\Temp\\APP.000", "C:\\Out\\Setup.exe"));
    ASSERT_TRUE(binder.BindAppend("C:\\Out\\Temp\\EMPTY.010"));
    ASSERT_TRUE(binder.Finish());
    const std::string bound = contents(host("Out/Setup.exe"));
    // Only one trailer is counted: the stub's own is gone and a new one stands at the end. The
    // second file adds a record but no data.
    ASSERT_EQ(bound.size(), stubBody.size() + 2 * kBoundFileRecordSize + first.size() + kBoundFileTrailerSize);
    EXPECT_TRUE(bound.substr(0, stubBody.size()) == stubBody);

    const std::size_t trailer = bound.size() - kBoundFileTrailerSize;
    EXPECT_EQ(bound.substr(trailer, 8), std::string("[KVQMZ]\0", 8));
    struct Expected {
        std::string name;
        std::uint32_t attributes;
        std::string bytes;
    };
    // The names are those passed to the binder, not those on disk: the file is Empty.010 there but
    // is recorded as EMPTY.010.
    const Expected expected[] = {{"APP.000", 0x20, first}, {"EMPTY.010", 0x21, ""}};
    // The trailer holds the offset of the first record at +8 and of the last at +12. Each record
    // starts with the offset of the next, and 0 ends the chain, so the loop walks it as a reader
    // of the bound file would.
    std::uint32_t at = u32At(bound, trailer + 8);
    EXPECT_EQ(at, stubBody.size());
    std::uint32_t last = 0;
    for (const Expected& e : expected) {
        ASSERT_NE(at, 0u);
        // Guards the reads below: a record that ran into the trailer would make the fixed offsets
        // meaningless.
        ASSERT_LE(at + kBoundFileRecordSize, trailer);
        last = at;
        EXPECT_EQ(u32At(bound, at + 4), e.attributes) << e.name;
        EXPECT_EQ(u32At(bound, at + 8), 0xBF7Du) << e.name;  // time
        EXPECT_EQ(u32At(bound, at + 12), 0x279Fu) << e.name; // then date
        const std::uint32_t length = u32At(bound, at + 16);
        EXPECT_EQ(std::string(bound.c_str() + at + 20), e.name);
        // The data follows its record directly, so a length of 0 must give an empty string here.
        EXPECT_TRUE(bound.substr(at + kBoundFileRecordSize, length) == e.bytes) << e.name;
        at = u32At(bound, at);
    }
    EXPECT_EQ(at, 0u);
    EXPECT_EQ(u32At(bound, trailer + 12), last);
}

TEST_F(RealFiles, AFailedReadOrWriteLeavesNoContainerBehind)
{
    // Random bytes hardly shrink, so 200000 of them pass the 100000 byte limit whether stored or
    // imploded.
    const std::string big = randomBytes(200000, 8);
    makeDatedFile("Src/OK.TXT", "fine");
    makeDatedFile("Src/BIG.BIN", big);
    makeHostFolder("Out/Temp");
    for (const auto& c : halden::test::kAddFailures) {
        SCOPED_TRACE(c.name);
        BadSectorFiles disk(c.readFails ? "C:\\Src\\BIG.BIN" : "");
        // Each case has its own flag and writer, since a failed add leaves the abort set and would
        // spoil the next case.
        int flag = 0;
        ZpkWriter w(disk, [] {}, flag);
        ZpkOutput out(disk, w);
        ASSERT_TRUE(out.Begin("C:\\Out\\Temp\\APP.000"));
        // A good record goes in first, so there is a partly filled container to get rid of.
        ASSERT_EQ(w.PackAddFile(out.file(), "C:\\Src\\OK.TXT", "", true), PACK_OK);
        {
            // The limit covers only the failing add; it is lifted at the end of this block, before
            // the clean-up is checked.
            std::optional<FileSizeLimit> full;
            if (!c.readFails)
                full.emplace(100000);
            EXPECT_EQ(w.PackAddFile(out.file(), "C:\\Src\\BIG.BIN", "", c.store), c.expected);
        }
        ASSERT_EQ(w.PackGetAbort(), 1);
        out.Discard();
        EXPECT_FALSE(std::filesystem::exists(host("Out/Temp/APP.000")));
    }
}

// A replacement file gathers small writes before they reach the host: whatever mix of writes,
// patches behind the end, seeks, reads and cuts, it reads and ends up as a file written byte
// by byte would, and a write the host refuses still fails, once the gathered bytes go out.
TEST_F(RealFiles, AReplacementReadsAndEndsAsItWasWritten)
{
    makeHostFolder("Out");
    // A fixed seed with plain remainders gives the same sequence with every standard library, so a
    // failing round and step can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<halden::ReplacementFile> file = *files.replace("C:\\Out\\MIXED.BIN");
        ASSERT_TRUE(file);
        // `model` and `at` mirror the file's contents and position; each step changes both sides
        // alike.
        std::string model;
        std::uint64_t at = 0;
        for (int op = 0; op < 200; ++op) {
            const unsigned kind = random() % 10;
            if (kind < 5) { // a write: mostly small, now and then one larger than what gathers
                const std::size_t size = random() % 8 == 0 ? 70000 + random() % 30000 : random() % 600;
                const std::string bytes = randomBytes(size, static_cast<std::uint32_t>(random()));
                ASSERT_TRUE(file->write(bytes.data(), bytes.size()));
                // A write after a seek past the end leaves a gap that reads as zeros: with 10
                // bytes and a position of 50, writing 5 makes 55 bytes, of which 10 to 49 are
                // zero.
                if (model.size() < at + size)
                    model.resize(at + size, '\0');
                model.replace(at, size, bytes);
                at += size;
            } else if (kind < 7) { // back to a record's place, or past the end
                at = random() % (model.size() + 100);
                ASSERT_TRUE(file->seek(at));
            } else if (kind < 9) {
                std::string got(random() % 900, '\0');
                const halden::platform::FileValue<std::size_t> read = file->read(got.data(), got.size());
                ASSERT_TRUE(read);
                // The position may lie past the end, where the unsigned subtraction would wrap, so
                // that case is settled first. With 10 bytes and a position of 4, a request for 900
                // gives 6.
                const std::size_t expected = at >= model.size() ? 0 : std::min(got.size(), model.size() - at);
                ASSERT_EQ(*read, expected);
                // substr throws when its start lies past the end, hence the clamp.
                EXPECT_TRUE(got.substr(0, expected) == model.substr(std::min<std::size_t>(at, model.size()), expected)) << op;
                at += expected;
            } else {
                const std::uint64_t size = random() % (model.size() + 1);
                ASSERT_TRUE(file->truncate(size));
                model.resize(size);
                // The position is set anew after a cut, so the comparison does not depend on where
                // the cut left it. Adding 1 also keeps the remainder defined when the file is
                // empty.
                at = random() % (model.size() + 1);
                ASSERT_TRUE(file->seek(at));
            }
            // Size and position are compared after each step, so they must count bytes that have
            // not reached the host yet.
            ASSERT_EQ(*file->size(), model.size());
            ASSERT_EQ(*file->tell(), at);
        }
        ASSERT_TRUE(file->commit(halden::platform::Flush::No));
        EXPECT_TRUE(contents(host("Out/MIXED.BIN")) == model);
    }

    // A new file's first bytes go to the host at once, and a full disk refuses them there; bytes
    // gathered after them past what the host lets the file hold fail the commit. The old file
    // stays either way.
    const std::string old = contents(host("Out/MIXED.BIN"));
    const std::string bytes(3000, 'x');
    const FileSizeLimit full(1000);
    EXPECT_EQ((*files.replace("C:\\Out\\MIXED.BIN"))->write(bytes.data(), bytes.size()).error,
              std::make_error_code(std::errc::file_too_large));
    std::unique_ptr<halden::ReplacementFile> file = *files.replace("C:\\Out\\MIXED.BIN");
    ASSERT_TRUE(file);
    // These 500 bytes fit under the limit of 1000. The 3000 after them are accepted but would make
    // 3500, which comes out only at the commit.
    EXPECT_TRUE(file->write(bytes.data(), 500));
    EXPECT_TRUE(file->write(bytes.data(), bytes.size()));
    EXPECT_EQ(file->commit(halden::platform::Flush::No).error, std::make_error_code(std::errc::file_too_large));
    EXPECT_TRUE(contents(host("Out/MIXED.BIN")) == old);
}

// A call the host refuses gives the host's own reason, which the build's messages name.
TEST_F(RealFiles, RefusedCallsGiveTheHostsReason)
{
    makeHostFile("Src/Hello.txt", "Hello");
    makeHostFolder("Out");
    EXPECT_EQ(files.openRead("C:\\Src\\absent.txt").error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(files.openReadWrite("C:\\Src").error, std::errc::is_a_directory);
    EXPECT_EQ(files.create("C:\\NoFolder\\new.txt").error, std::errc::no_such_file_or_directory);
    ::chmod(host("Src/Hello.txt").c_str(), 0444);
    // Replacing by a rename would need rights to the folder only, so this pins down that a
    // read-only file is respected too.
    EXPECT_EQ(files.replace("C:\\Src\\Hello.txt").error, std::errc::permission_denied);
    const std::unique_ptr<halden::ContainerFile> in = *files.openRead("C:\\Src\\Hello.txt");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->write("x", 1).error, std::make_error_code(std::errc::bad_file_descriptor));
    const std::unique_ptr<halden::ContainerFile> out = *files.create("C:\\Out\\BIG.BIN");
    ASSERT_TRUE(out);
    const std::string bytes(2000, 'x');
    const FileSizeLimit full(1000);
    // A file from create reports the full disk at the write itself, with no commit to wait for.
    EXPECT_EQ(out->write(bytes.data(), bytes.size()).error, std::make_error_code(std::errc::file_too_large));
}

TEST_F(RealFiles, BinderFailuresAreFailuresAndNeverAppendToAnOlderFile)
{
    makeDatedFile("In/A.TXT", "aaaa");
    makeDatedFile("In/BIG.BIN", randomBytes(300000, 2));
    makeHostFolder("Out");
    halden::Binder binder(files, [] {});

    // An earlier build's disk file: a failed start deletes it and binds nothing to it after.
    ASSERT_TRUE(binder.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\Out\\Disk1.bnd"));
    // Disk2 is the last start that succeeded. A failed start must forget it, or the next
    // BindAppend would add to it.
    ASSERT_TRUE(binder.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\Out\\Disk2.bnd"));
    const std::string disk2 = contents(host("Out/Disk2.bnd"));
    const struct {
        const char* name;
        std::optional<std::string_view> stub;
        const char* first;
        const char* bound;
    } refused[] = {
        {"missing stub", "C:\\Prog\\PROLOG.EXE", "C:\\In\\A.TXT", "C:\\Out\\Disk1.bnd"},
        {"missing first file", std::nullopt, "C:\\In\\NONE.TXT", "C:\\Out\\Disk1.bnd"},
        {"missing folder", std::nullopt, "C:\\In\\A.TXT", "C:\\NoFolder\\Disk1.bnd"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(binder.BindStart(c.stub, c.first, c.bound)) << c.name;
        // Only the first case finds Disk1.bnd present and proves the deletion; the later ones
        // prove that neither the failed start nor the append creates it again.
        EXPECT_FALSE(std::filesystem::exists(host("Out/Disk1.bnd"))) << c.name;
        EXPECT_FALSE(binder.BindAppend("C:\\In\\A.TXT")) << c.name;
        EXPECT_FALSE(std::filesystem::exists(host("Out/Disk1.bnd"))) << c.name;
        EXPECT_TRUE(contents(host("Out/Disk2.bnd")) == disk2) << c.name << ": the last good start is not appended to";
    }

    // The disk fills while the first file is bound: no bound file stays, nothing is appended.
    {
        FileSizeLimit full(100000);
        EXPECT_FALSE(binder.BindStart(std::nullopt, "C:\\In\\BIG.BIN", "C:\\Out\\Disk3.bnd"));
    }
    EXPECT_FALSE(std::filesystem::exists(host("Out/Disk3.bnd")));
    EXPECT_FALSE(binder.BindAppend("C:\\In\\A.TXT"));

    // The disk fills while a later file is bound: false, the bound file as it was.
    ASSERT_TRUE(binder.BindStart(std::nullopt, "C:\\In\\A.TXT", "C:\\Out\\Disk4.bnd"));
    const std::string before = contents(host("Out/Disk4.bnd"));
    {
        FileSizeLimit full(100000);
        EXPECT_FALSE(binder.BindAppend("C:\\In\\BIG.BIN"));
    }
    EXPECT_TRUE(contents(host("Out/Disk4.bnd")) == before);
    // A failed append leaves the binder usable, unlike a failed start, after which BindAppend is
    // refused.
    EXPECT_TRUE(binder.BindAppend("C:\\In\\BIG.BIN")) << "with room again";
}

} // namespace
