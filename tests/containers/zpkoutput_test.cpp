// The writer's output container: whatever cuts a container short (a failed read or write, a
// Cancel, a run given up) leaves no file behind; only a finished container stays.
#include "containers/zpkoutput.h"

#include "memoryfiles.h"
#include "testinputs.h"
#include "zpkrecords.h"

#include <gtest/gtest.h>

#include <vector>

using halden::ZpkOutput;
using halden::ZpkWriter;
using halden::test::MemoryFiles;

namespace {

constexpr const char* kPath = "C:\\Out\\Temp\\APP.000";

struct OutputFixture : ::testing::Test {
    MemoryFiles files;
    int abortFlag = 0;
    std::function<void()> onPump = [] {};
    ZpkWriter writer{files, [this] { onPump(); }, abortFlag};
};

TEST_F(OutputFixture, AContainerCutShortIsDeleted)
{
    // Random bytes, so the imploded stream too outgrows the disk.
    const std::string big = halden::test::randomBytes(100000, 5);
    struct Case {
        halden::test::AddFailure failure;
        bool cancel;
    };
    std::vector<Case> cases;
    for (const auto& f : halden::test::kAddFailures)
        cases.push_back({f, false});
    cases.push_back({{"Cancel while imploding", false, false, PACK_OK}, true});
    for (const auto& [c, cancel] : cases) {
        SCOPED_TRACE(c.name);
        files.put("C:\\Src\\OK.TXT", "fine");
        MemoryFiles::Entry& source = files.put("C:\\Src\\BIG.BIN", big);
        if (c.readFails)
            source.failReadAt = 40000;
        onPump = cancel ? std::function<void()>([this] { writer.PackSetAbort(1); }) : [] {};
        ZpkOutput out(files, writer);
        ASSERT_TRUE(out.Begin(kPath));
        ASSERT_EQ(writer.PackAddFile(out.file(), "C:\\Src\\OK.TXT", "", true), PACK_OK);
        if (!c.readFails && !cancel)
            files.limitPending(kPath, 50000);
        EXPECT_EQ(writer.PackAddFile(out.file(), "C:\\Src\\BIG.BIN", "", c.store), c.expected);
        // The owner acts on the flag alone, as the compress step and the Zolpak tool do.
        ASSERT_EQ(writer.PackGetAbort(), 1);
        out.Discard();
        EXPECT_FALSE(out.isOpen());
        EXPECT_FALSE(files.exists(kPath));
    }
}

TEST_F(OutputFixture, OnlyAFinishedContainerStays)
{
    files.put("C:\\Src\\A.TXT", "a");
    {
        ZpkOutput out(files, writer);
        ASSERT_TRUE(out.Begin(kPath));
        ASSERT_EQ(writer.PackAddFile(out.file(), "C:\\Src\\A.TXT", "", true), PACK_OK);
    }
    EXPECT_FALSE(files.exists(kPath)) << "a run given up before Finish";

    ZpkOutput out(files, writer);
    ASSERT_TRUE(out.Begin(kPath));
    ASSERT_EQ(writer.PackAddFile(out.file(), "C:\\Src\\A.TXT", "", true), PACK_OK);
    ASSERT_TRUE(out.Finish(halden::platform::Flush::ToDisk));
    EXPECT_FALSE(out.isOpen());
    EXPECT_FALSE(out.Finish(halden::platform::Flush::ToDisk)) << "nothing open";
    out.Discard(); // nothing open: the finished container is not touched
    int count = 0;
    EXPECT_EQ(halden::test::records(files.bytes(kPath), count).size(), 1u);
    EXPECT_EQ(count, 1);
}

TEST_F(OutputFixture, FailedStartsAndFinishesLeaveNoFile)
{
    files.refuse("C:\\Out\\LOCKED.000");
    ZpkOutput out(files, writer);
    EXPECT_FALSE(out.Begin("C:\\Out\\LOCKED.000"));
    EXPECT_FALSE(out.isOpen());

    files.setCreateWriteLimit(10); // the header does not fit
    EXPECT_FALSE(out.Begin(kPath));
    EXPECT_FALSE(files.exists(kPath));

    files.setCreateWriteLimit(UINT64_MAX);
    ASSERT_TRUE(out.Begin(kPath));
    files.limitPending(kPath, 0); // the final header cannot be written
    EXPECT_FALSE(out.Finish(halden::platform::Flush::ToDisk));
    EXPECT_FALSE(files.exists(kPath)) << "a container whose header still counts no files";

    // None of it touches a container of an earlier run.
    files.put(kPath, "an earlier container");
    files.setCreateWriteLimit(10);
    EXPECT_FALSE(out.Begin(kPath));
    files.setCreateWriteLimit(UINT64_MAX);
    ASSERT_TRUE(out.Begin(kPath));
    out.Discard();
    ASSERT_TRUE(out.Begin(kPath));
    files.limitPending(kPath, 0);
    EXPECT_FALSE(out.Finish(halden::platform::Flush::ToDisk));
    EXPECT_EQ(files.bytes(kPath), "an earlier container");
}

// The owner's message names the system's reason: each failure of a start or a finish carries
// the reason of the call that failed.
TEST_F(OutputFixture, FailedStartsAndFinishesSayWhy)
{
    const auto no_space = std::make_error_code(std::errc::no_space_on_device);
    files.refuse("C:\\Out\\LOCKED.000");
    ZpkOutput out(files, writer);
    EXPECT_EQ(out.Begin("C:\\Out\\LOCKED.000").error, std::make_error_code(std::errc::permission_denied));
    files.setCreateWriteLimit(10);
    EXPECT_EQ(out.Begin(kPath).error, no_space) << "the header does not fit";
    files.setCreateWriteLimit(UINT64_MAX);
    ASSERT_TRUE(out.Begin(kPath));
    files.limitPending(kPath, 0);
    EXPECT_EQ(out.Finish(halden::platform::Flush::ToDisk).error, no_space) << "the final header cannot be written";
    EXPECT_EQ(out.Finish(halden::platform::Flush::ToDisk).error, std::make_error_code(std::errc::bad_file_descriptor)) << "nothing open";
}

} // namespace
