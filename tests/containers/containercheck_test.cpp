// The test of a container kept from an earlier build: it holds its source only while its record
// tells the source's facts and its data, stored or imploded, are the source's bytes to the end.
#include "containers/containercheck.h"

#include "containers/zpkwriter.h"
#include "memoryfiles.h"
#include "testinputs.h"

#include <gtest/gtest.h>

using namespace halden;
using halden::test::MemoryFiles;

namespace {

constexpr FileFacts kFacts{32, 0x279F, 0xBF7D, 0, 0};
const std::string kSource = "C:\\Src\\APP.DLL";
const std::string kContainer = "C:\\Out\\Temp\\APP.000";

// The container of `bytes` from kSource, stored or imploded.
void makeContainer(MemoryFiles& files, const std::string& bytes, bool store)
{
    files.put(kSource, bytes, kFacts);
    int abortFlag = 0;
    ZpkWriter writer(files, [] {}, abortFlag);
    auto out = *files.create(kContainer);
    ASSERT_TRUE(writer.PackArchiveBegin(*out));
    ASSERT_EQ(writer.PackAddFile(*out, kSource, "", store), PACK_OK);
    ASSERT_TRUE(writer.PackArchiveFinish(*out));
}

TEST(ContainerCheck, AKeptContainerHoldsItsSourceOnlyAsItWasMade)
{
    const std::string source = test::randomBytes(3000, 5) + std::string(3000, 'z');
    const std::size_t middle = kZpkFirstDataOffset + 400;
    const struct {
        const char* name;
        bool store;
        std::function<void(MemoryFiles&, FileFacts&)> change;
        bool holds;    // after the data are read
        bool recordOk; // by the record alone
    } cases[] = {
        {"imploded, as made", false, [](MemoryFiles&, FileFacts&) {}, true, true},
        {"stored, as made", true, [](MemoryFiles&, FileFacts&) {}, true, true},
        {"a byte of the stream changed", false,
         [&](MemoryFiles& f, FileFacts&) { f.entry(kContainer).bytes[middle] ^= 0x10; }, false, true},
        {"a byte of stored data changed", true,
         [&](MemoryFiles& f, FileFacts&) { f.entry(kContainer).bytes[middle] ^= 0x10; }, false, true},
        {"the source made read-only", false, [](MemoryFiles&, FileFacts& facts) { facts.attributes |= 1; }, false,
         false},
        {"another last write", false, [](MemoryFiles&, FileFacts& facts) { facts.dosTime ^= 1; }, false, false},
        {"cut short", false,
         [](MemoryFiles& f, FileFacts&) { f.entry(kContainer).bytes.resize(f.entry(kContainer).bytes.size() - 1); },
         false, false},
        {"a byte appended", false, [](MemoryFiles& f, FileFacts&) { f.entry(kContainer).bytes += '\0'; }, false,
         false},
        {"the source's bytes changed, not its size", false,
         [&](MemoryFiles& f, FileFacts&) { f.entry(kSource).bytes[10] ^= 1; }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFiles files;
        makeContainer(files, source, c.store);
        FileFacts facts = kFacts;
        c.change(files, facts);
        EXPECT_EQ(ContainerHolds(files, kContainer, kSource, source.size(), facts, c.store, ContainerLook::Data),
                  c.holds);
        EXPECT_EQ(ContainerHolds(files, kContainer, kSource, source.size(), facts, c.store, ContainerLook::Record),
                  c.recordOk);
    }

    // The form the line asks for: a stored container for an imploded line, and the other way.
    MemoryFiles files;
    makeContainer(files, source, true);
    EXPECT_FALSE(ContainerHolds(files, kContainer, kSource, source.size(), kFacts, false, ContainerLook::Data));
    makeContainer(files, source, false);
    EXPECT_FALSE(ContainerHolds(files, kContainer, kSource, source.size(), kFacts, true, ContainerLook::Data));
    // An empty source has no data in either form.
    makeContainer(files, "", false);
    EXPECT_TRUE(ContainerHolds(files, kContainer, kSource, 0, kFacts, false, ContainerLook::Data));
    EXPECT_FALSE(ContainerHolds(files, kContainer, kSource, 1, kFacts, false, ContainerLook::Data));
}

} // namespace
