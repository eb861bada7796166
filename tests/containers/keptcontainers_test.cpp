// Containers kept in memory in front of the build's files: a kept one reads and looks as its file
// was written, without reaching the files behind; every change to its path through here, in any
// spelling, sends the next open to the file again; and what is kept stays within its bounds.
#include "containers/keptcontainers.h"

#include "memoryfiles.h"

#include <gtest/gtest.h>

#include <functional>

using halden::ContainerFile;
using halden::KeptContainer;
using halden::KeptContainers;
using halden::test::MemoryFiles;

namespace {

constexpr const char* kPath = "C:\\Out\\Temp\\APP.000";

// A container as written, with a status of its own that the file behind does not have.
KeptContainer written(std::string bytes)
{
    KeptContainer kept;
    kept.bytes = std::move(bytes);
    kept.status.size = kept.bytes.size();
    kept.status.modified = {946684798, 0};
    kept.status.attributes = 32;
    return kept;
}

std::string readAll(ContainerFile& file)
{
    std::string out(64, '\0');
    const auto got = file.read(out.data(), out.size());
    out.resize(got ? *got : 0);
    return out;
}

TEST(KeptContainers, AKeptContainerOpensAndLooksAsWrittenWithoutTheFilesBehind)
{
    MemoryFiles disk;
    disk.put(kPath, "what the disk holds");
    KeptContainers files(disk);
    files.Keep(kPath, written("kept bytes"));

    const std::unique_ptr<ContainerFile> file = *files.openRead("c:\\out\\temp\\app.000");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(readAll(*file), "kept bytes");
    EXPECT_EQ(*file->size(), 10u);
    ASSERT_TRUE(file->seek(5));
    EXPECT_EQ(readAll(*file), "bytes");
    ASSERT_TRUE(file->seek(100)); // past the end, as a file may be
    EXPECT_EQ(readAll(*file), "");
    EXPECT_FALSE(file->write("x", 1)); // opened to read, as the file would be
    ASSERT_TRUE(file->openedStatus());
    EXPECT_EQ(file->openedStatus()->modified.seconds, 946684798);
    EXPECT_EQ(file->openedStatus()->attributes, 32u);

    halden::FileFacts facts;
    ASSERT_TRUE(files.openReadWithFacts(kPath, facts, halden::ContainerFiles::Version::Skipped));
    EXPECT_EQ(facts.attributes, 32u);
    EXPECT_EQ(facts.dosDate, 0x279F);
    EXPECT_EQ(facts.dosTime, 0xBF7D);
    ASSERT_TRUE(files.status(kPath));
    EXPECT_EQ(files.status(kPath)->size, 10u);

    // Any other path is the files behind.
    disk.put("C:\\Out\\Temp\\OTHER.000", "other");
    EXPECT_EQ(readAll(**files.openRead("C:\\Out\\Temp\\OTHER.000")), "other");
    EXPECT_EQ(files.status("C:\\Out\\Temp\\OTHER.000")->size, 5u);
    EXPECT_FALSE(files.status("C:\\Out\\Temp\\NONE.000"));
}

TEST(KeptContainers, AChangeToTheKeptPathSendsTheNextOpenToTheFile)
{
    const std::vector<std::pair<const char*, std::function<void(KeptContainers&)>>> changes = {
        {"replace", [](KeptContainers& files) { files.replace("c:\\OUT\\temp\\App.000"); }},
        {"create", [](KeptContainers& files) { files.create(kPath); }},
        {"open to write", [](KeptContainers& files) { files.openReadWrite(kPath); }},
        {"remove", [](KeptContainers& files) { files.remove(kPath); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        MemoryFiles disk;
        disk.put(kPath, "on disk");
        KeptContainers files(disk);
        files.Keep(kPath, written("kept"));
        change(files);
        disk.put(kPath, "on disk");
        EXPECT_EQ(readAll(**files.openRead(kPath)), "on disk");
        EXPECT_EQ(files.status(kPath)->size, 7u);
    }
}

TEST(KeptContainers, WhatIsKeptStaysWithinItsBounds)
{
    MemoryFiles disk;
    KeptContainers files(disk);
    // A container larger than a small one is left on disk.
    files.Keep("C:\\Temp\\LARGE.000", written(std::string(KeptContainers::kMaxContainerBytes + 1, 'x')));
    EXPECT_FALSE(files.openRead("C:\\Temp\\LARGE.000"));

    // Kept again under its path, a container takes its own room only once.
    files.Keep("C:\\Temp\\SAME.000", written(std::string(KeptContainers::kMaxContainerBytes, 'a')));
    files.Keep("C:\\Temp\\SAME.000", written(std::string(KeptContainers::kMaxContainerBytes, 'b')));
    ASSERT_TRUE(files.openRead("C:\\Temp\\SAME.000"));

    // The kept ones together fill their room; the next is left on disk.
    const std::uint64_t fit = KeptContainers::kMaxBytes / KeptContainers::kMaxContainerBytes;
    for (std::uint64_t i = 1; i < fit; ++i)
        files.Keep("C:\\Temp\\F" + std::to_string(i) + ".000", written(std::string(KeptContainers::kMaxContainerBytes, 'c')));
    EXPECT_TRUE(files.openRead("C:\\Temp\\F" + std::to_string(fit - 1) + ".000"));
    files.Keep("C:\\Temp\\ONEMORE.000", written("d"));
    EXPECT_FALSE(files.openRead("C:\\Temp\\ONEMORE.000"));
    // A removed one gives its room back.
    files.remove("C:\\Temp\\F1.000");
    files.Keep("C:\\Temp\\ONEMORE.000", written("d"));
    EXPECT_TRUE(files.openRead("C:\\Temp\\ONEMORE.000"));
}

} // namespace
