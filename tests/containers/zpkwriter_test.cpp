// The container writer: exact bytes, imploded records checked by independent decoders, Cancel,
// and the failures that must never pass for success.
#include "containers/zpkwriter.h"

#include "explodeoracle.h"
#include "memoryfiles.h"
#include "zpkbytes.h"
#include "testinputs.h"
#include "zpkrecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using halden::FileFacts;
using halden::ZpkWriter;
using halden::test::MemoryFiles;
using halden::test::Record;
using halden::test::randomBytes;
using halden::test::records;

namespace {

// The last two values are the version halves, zero here. ImplodedRecordsDecodeToTheirSources gives
// them other values and reads them back as versionMS and versionLS. WorkedExampleInBothModes
// compares whole containers built with these facts, so a change here must be matched in
// workedExampleContainer.
constexpr FileFacts kFacts{0x20, 0x279F, 0xBF7D, 0, 0};

// Each test gets a new fixture, so pumps and abortFlag start at 0. The members are initialised in
// the order declared: files, abortFlag and the pump state must come before writer, whose
// initialiser uses them. out comes last and so is destroyed first, while files still exists.
struct WriterFixture : ::testing::Test {
    MemoryFiles files;
    int abortFlag = 0;
    int pumps = 0;
    std::function<void()> onPump;
    // The callback looks up onPump at each call, so a test can set or clear it after the writer is
    // built. The count goes up first, so onPump sees the number of the current call, starting at
    // 1.
    ZpkWriter writer{files, [this] {
                         ++pumps;
                         if (onPump)
                             onPump();
                     },
                     abortFlag};
    std::unique_ptr<halden::ContainerFile> out;

    // A failed ASSERT_TRUE leaves just this helper, not the test that called it. The test is
    // marked as failed but runs on with its next statement.
    void begin()
    {
        out = *files.create("C:\\Out\\APP.000");
        ASSERT_TRUE(writer.PackArchiveBegin(*out));
    }
    // The helper returns a string, and ASSERT macros need a function returning void, so a failed
    // finish is recorded with EXPECT and the bytes are returned all the same. out is released
    // before they are read, and a test must call begin() again before it adds more.
    std::string finish()
    {
        EXPECT_TRUE(writer.PackArchiveFinish(*out));
        out.reset();
        return files.bytes("C:\\Out\\APP.000");
    }
};

TEST_F(WriterFixture, WorkedExampleInBothModes)
{
    files.put("C:\\Src\\HELLO.TXT", "Hello", kFacts);
    files.put("C:\\Src\\EMPTY.DAT", "", {0x21, 0x279F, 0xBF7D, 0, 0});
    // Both passes expect the same bytes, so asking for compression must leave no trace on an empty
    // source. The second pass also reuses the writer, so nothing of the first container may carry
    // over.
    for (bool storeEmpty : {true, false}) {
        begin();
        EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\HELLO.TXT", "APP", true), PACK_OK);
        // An empty source has no data even when compressed: not even an empty stream.
        EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\EMPTY.DAT", "", storeEmpty), PACK_OK);
        const std::string got = finish();
        const Bytes expected = workedExampleContainer();
        EXPECT_EQ(got, std::string(expected.begin(), expected.end())) << "store empty: " << storeEmpty;
    }
    EXPECT_EQ(pumps, 0) << "storing lets no messages through";
}

TEST_F(WriterFixture, EveryContainerStartsEmpty)
{
    files.put("C:\\Src\\A", "a");
    begin();
    ASSERT_EQ(writer.PackAddFile(*out, "C:\\Src\\A", "", true), PACK_OK);
    finish();
    begin();
    const std::string empty = finish();
    // The whole empty container is 14 + 10 + 34 = 58 bytes. The container finished before it held
    // one record, so a count or size left over in the writer would show up as a difference here.
    Bytes expected = zeros(14);
    append(expected, Bytes{0x74, 0x00, 0x00, 0x00, 0x74, 0x00, 0x05, 0x00, 0x00, 0x00});
    append(expected, zeros(34));
    EXPECT_EQ(empty, std::string(expected.begin(), expected.end()));
}

TEST_F(WriterFixture, ImplodedRecordsDecodeToTheirSources)
{
    std::string text;
    // The line number wraps at 37, so the 400 lines are made of 37 different ones and the text is
    // full of long repeats.
    for (int i = 0; i < 400; ++i)
        text += "Line " + std::to_string(i % 37) + " of the installer's read-me text.\r\n";
    const std::string random4096 = randomBytes(4096, 7);
    // The sources cover a single byte, one long run, random bytes repeated exactly 4096 bytes
    // further on, ordinary text, and a large source that turns from random bytes to text.
    const struct {
        const char* name;
        std::string bytes;
    } sources[] = {
        {"ONE.BIN", "x"},
        {"ZEROS.BIN", std::string(10000, '\0')},
        {"WINDOW.BIN", random4096 + random4096},
        {"TEXT.TXT", text},
        {"LARGE.BIN", randomBytes(70000, 11) + text},
    };
    begin();
    for (const auto& s : sources) {
        files.put(std::string("C:\\Src\\") + s.name, s.bytes, {0x20, 0x279F, 0xBF7D, 0x00050001, 0x00020003});
        ASSERT_EQ(writer.PackAddFile(*out, std::string("C:\\Src\\") + s.name, "SUB\\DIR", false), PACK_OK) << s.name;
        EXPECT_EQ(writer.PackGetAbort(), 0);
    }
    int count = 0;
    const std::vector<Record> recs = records(finish(), count);
    // This must stop the test, because the loop below uses the index of each record to look up its
    // source.
    ASSERT_EQ(recs.size(), std::size(sources));
    EXPECT_EQ(count, static_cast<int>(std::size(sources)));
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const ZpkDirEntry& e = recs[i].entry;
        EXPECT_EQ(e.storedPathText(), std::string("SUB\\DIR\\") + sources[i].name);
        EXPECT_EQ(e.originalSize, sources[i].bytes.size());
        EXPECT_EQ(e.versionMS, 0x00050001u);
        EXPECT_EQ(e.versionLS, 0x00020003u);
        ASSERT_GE(recs[i].data.size(), 2u);
        // The length is given because the first byte is zero: built from the bare literal, the
        // expected string would be empty.
        EXPECT_EQ(recs[i].data.substr(0, 2), std::string("\x00\x06", 2));
        for (auto oracle : halden::test::kExplodeOracles) {
            std::string decoded;
            // The size passed is one more than the original, 2 for ONE.BIN, which leaves room for
            // a surplus byte. A stream that decodes too long then fails the comparison instead of
            // being cut to the right length.
            const auto r = halden::test::explodeWith(oracle, recs[i].data, e.originalSize + 1, decoded);
            EXPECT_TRUE(r.ok) << sources[i].name << " " << halden::test::oracleName(oracle) << ": " << r.failure;
            // Comparing inside EXPECT_TRUE keeps a failure from printing tens of thousands of
            // binary bytes, as EXPECT_EQ would try to do.
            EXPECT_TRUE(decoded == sources[i].bytes) << sources[i].name << " " << halden::test::oracleName(oracle);
        }
    }
    EXPECT_GT(pumps, 0) << "imploding lets messages through";
}

TEST_F(WriterFixture, CancelEndsTheFileButKeepsItsRecord)
{
    const std::string big = randomBytes(100000, 3);
    files.put("C:\\Src\\BIG.BIN", big);
    files.put("C:\\Src\\NEXT.BIN", "next");
    onPump = [this] {
        if (pumps == 3)
            writer.PackSetAbort(1); // the Cancel button, pressed while the third piece was read
    };
    begin();
    // A cancelled file still returns PACK_OK; it is the flag, read next, that tells the caller to
    // stop.
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\BIG.BIN", "", false), PACK_OK);
    EXPECT_EQ(writer.PackGetAbort(), 1);
    onPump = nullptr;
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\NEXT.BIN", "", true), PACK_OK);
    EXPECT_EQ(writer.PackGetAbort(), 0) << "the next file clears the flag";
    int count = 0;
    const std::vector<Record> recs = records(finish(), count);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(count, 2);
    const std::uint32_t read = recs[0].entry.originalSize;
    // The record gives the size that was read, three pieces, not the 100000 bytes of the source.
    // The source must stay longer than three pieces, or nothing would be cut off.
    EXPECT_EQ(read, 3 * halden::Imploder::kReadSize);
    std::string decoded;
    // The stream has to be ended properly after a cancel: it decodes without error to exactly the
    // first bytes of the source.
    ASSERT_TRUE(halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, recs[0].data, read + 1, decoded).ok);
    EXPECT_TRUE(decoded == big.substr(0, read));
    EXPECT_EQ(recs[1].data, "next");
}

TEST_F(WriterFixture, FailuresAreResultsAndLeaveOnlyWholeRecords)
{
    const std::string data = randomBytes(50000, 5);
    for (const auto& c : halden::test::kAddFailures) {
        files.put("C:\\Src\\GOOD.TXT", "good");
        // The read fails at 40000 of 50000 bytes, well into the file, so there is earlier output
        // to take back. UINT64_MAX means that no read fails.
        files.put("C:\\Src\\BAD.BIN", data).failReadAt = c.readFails ? 40000 : UINT64_MAX;
        begin();
        ASSERT_EQ(writer.PackAddFile(*out, "C:\\Src\\GOOD.TXT", "", true), PACK_OK);
        const std::string before = files.bytes("C:\\Out\\APP.000");
        // The limit is set after the header and GOOD.TXT are written, so that it hits BAD.BIN
        // alone. Random bytes hardly shrink, so 30000 bytes of room run out whether the 50000 are
        // stored or imploded.
        if (!c.readFails)
            files.entry("C:\\Out\\APP.000").writeLimit = before.size() + 30000;
        EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\BAD.BIN", "", c.store), c.expected) << c.name;
        EXPECT_EQ(writer.PackGetAbort(), 1) << c.name << ": callers that read only the flag stop too";
        EXPECT_EQ(files.bytes("C:\\Out\\APP.000"), before) << c.name << ": no partial record stays";
        // Finishing has to write again, so the limit is lifted first. The container must then be
        // usable, with GOOD.TXT as its one record.
        files.entry("C:\\Out\\APP.000").writeLimit = UINT64_MAX;
        int count = 0;
        const std::vector<Record> recs = records(finish(), count);
        EXPECT_EQ(count, 1) << c.name;
        EXPECT_EQ(recs.size(), 1u) << c.name;
    }
}

// The owner names the system's reason in its message: each failure of an addition keeps the
// reason of the file call that failed, and the next addition starts without it.
TEST_F(WriterFixture, FailedAdditionsKeepTheSystemsReason)
{
    const std::string data = randomBytes(50000, 5);
    // Two error codes are equal only if value and category both match, so a reason with the right
    // number in another category fails here.
    const auto reasonIs = [this](std::errc expected) { return writer.reason() == std::make_error_code(expected); };
    for (const auto& c : halden::test::kAddFailures) {
        SCOPED_TRACE(c.name);
        files.put("C:\\Src\\BAD.BIN", data).failReadAt = c.readFails ? 40000 : UINT64_MAX;
        files.put("C:\\Src\\GOOD.TXT", "good");
        begin();
        // Here the limit is the size of the whole container, which holds no record yet.
        if (!c.readFails)
            files.entry("C:\\Out\\APP.000").writeLimit = 30000;
        ASSERT_EQ(writer.PackAddFile(*out, "C:\\Src\\BAD.BIN", "", c.store), c.expected);
        EXPECT_TRUE(reasonIs(c.readFails ? std::errc::io_error : std::errc::no_space_on_device))
            << writer.reason().message();
        files.entry("C:\\Out\\APP.000").writeLimit = UINT64_MAX;
        // The addition goes into the same container straight after the failure, with no new
        // begin().
        ASSERT_EQ(writer.PackAddFile(*out, "C:\\Src\\GOOD.TXT", "", true), PACK_OK);
        EXPECT_FALSE(writer.reason()) << "a success after a failure has no reason";
    }
    files.put("C:\\Src\\LOCKED.TXT", "x");
    files.refuse("C:\\Src\\LOCKED.TXT");
    // The container is still the one opened in the last pass of the loop. A missing and a locked
    // source give the same result code, so the reason is what tells them apart.
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\MISSING.TXT", "", true), PACK_ERR_OPEN);
    EXPECT_TRUE(reasonIs(std::errc::no_such_file_or_directory));
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\LOCKED.TXT", "", true), PACK_ERR_OPEN);
    EXPECT_TRUE(reasonIs(std::errc::permission_denied));

    // With the limit at the present size, the container cannot grow by a single byte.
    files.entry("C:\\Out\\APP.000").writeLimit = files.bytes("C:\\Out\\APP.000").size();
    // A blank header and eight bytes of text are enough here, because the addition is expected to
    // fail at the write.
    std::string packed(kZpkHeaderSize, '\0');
    packed += "a record";
    EXPECT_EQ(writer.PackAddPacked(*out, packed), PACK_ERR_WRITE);
    EXPECT_TRUE(reasonIs(std::errc::no_space_on_device));
    files.entry("C:\\Out\\APP.000").writeLimit = 0;
    // Finishing hands its error back in its own result, so the check does not go through reason().
    EXPECT_EQ(writer.PackArchiveFinish(*out).error, std::make_error_code(std::errc::no_space_on_device));
}

TEST_F(WriterFixture, RefusedSourcesWriteNothing)
{
    files.put("C:\\Src\\A.TXT", "a");
    files.put("C:\\Src\\LOCKED.TXT", "x");
    files.refuse("C:\\Src\\LOCKED.TXT");
    begin();
    const std::string before = files.bytes("C:\\Out\\APP.000");
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\MISSING.TXT", "", true), PACK_ERR_OPEN);
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\LOCKED.TXT", "", false), PACK_ERR_OPEN);
    // A source that cannot be opened leaves the flag at 0, so a caller may go on with the next
    // file. The path that is too long, below, sets it to 1.
    EXPECT_EQ(writer.PackGetAbort(), 0);
    // 122 + "\A.TXT" is 128 characters: one more than the field holds.
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\A.TXT", std::string(122, 'D'), true), PACK_ERR_LIMIT);
    EXPECT_EQ(writer.PackGetAbort(), 1);
    EXPECT_EQ(files.bytes("C:\\Out\\APP.000"), before);
    // 121 + 6 = 127 characters just fit. The flag is still 1 from the refusal before, and that
    // does not stop this addition.
    EXPECT_EQ(writer.PackAddFile(*out, "C:\\Src\\A.TXT", std::string(121, 'D'), true), PACK_OK);
    int count = 0;
    EXPECT_EQ(records(finish(), count).size(), 1u);
    EXPECT_EQ(count, 1);
}

TEST_F(WriterFixture, FailedHeaderWritesAreReported)
{
    // The file itself can be created, but the header does not fit in 10 bytes. begin() is not used
    // because it asserts success.
    files.setCreateWriteLimit(10);
    out = *files.create("C:\\Out\\APP.000");
    EXPECT_FALSE(writer.PackArchiveBegin(*out));
    files.entry("C:\\Out\\APP.000").writeLimit = 0;
    EXPECT_FALSE(writer.PackArchiveFinish(*out));
}

// A file packed by another writer into a container of its own, then added: the same container
// as adding it here; a full disk cuts it back to the files before.
TEST_F(WriterFixture, FilesPackedElsewhereAddAsIfPackedHere)
{
    files.put("C:\\Src\\GOOD.TXT", "good", kFacts);
    files.put("C:\\Src\\TEXT.TXT", std::string(3000, 'x') + randomBytes(9000, 2), kFacts);
    begin();
    ASSERT_EQ(writer.PackAddFile(*out, "C:\\Src\\GOOD.TXT", "", true), PACK_OK);
    ASSERT_EQ(writer.PackAddFile(*out, "C:\\Src\\TEXT.TXT", "", false), PACK_OK);
    const std::string direct = finish();

    int otherAbort = 0;
    // The second writer has a flag of its own, so nothing it does can show in the abort checks on
    // the fixture's writer.
    ZpkWriter other(files, [] {}, otherAbort);
    const std::unique_ptr<halden::ContainerFile> alone = *files.create("C:\\Out\\ALONE.000");
    ASSERT_TRUE(other.PackArchiveBegin(*alone));
    ASSERT_EQ(other.PackAddFile(*alone, "C:\\Src\\TEXT.TXT", "", false), PACK_OK);
    // The bytes are taken before any PackArchiveFinish: PackAddPacked is given a container that
    // was begun and filled but not finished.
    const std::string packed = files.bytes("C:\\Out\\ALONE.000");

    begin();
    ASSERT_EQ(writer.PackAddFile(*out, "C:\\Src\\GOOD.TXT", "", true), PACK_OK);
    const std::string before = files.bytes("C:\\Out\\APP.000");
    // The record holds 9000 random bytes, so 100 bytes of room cannot take it and the write fails
    // part way.
    files.entry("C:\\Out\\APP.000").writeLimit = before.size() + 100;
    EXPECT_EQ(writer.PackAddPacked(*out, packed), PACK_ERR_WRITE);
    EXPECT_EQ(writer.PackGetAbort(), 1);
    EXPECT_EQ(files.bytes("C:\\Out\\APP.000"), before);
    files.entry("C:\\Out\\APP.000").writeLimit = UINT64_MAX;
    // The failure left the flag at 1. Clearing it by hand means the 0 checked below shows that a
    // successful addition does not set it.
    writer.PackSetAbort(0);
    EXPECT_EQ(writer.PackAddPacked(*out, packed), PACK_OK);
    EXPECT_EQ(writer.PackGetAbort(), 0);
    // TEXT.TXT was the first record in its own container and is the second here, so equal bytes
    // show that the move leaves no trace, nor does the failed attempt.
    EXPECT_EQ(finish(), direct);
}

} // namespace
