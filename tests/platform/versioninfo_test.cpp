// Version resources of PE32, PE32+ and NE files: the fixtures against what they were made with,
// pefile's independent reading, and damaged files that must give "no version", never a crash.
#include "platform/versioninfo.h"

#include "pefixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace halden::platform;

namespace {

// Compares the version reader's answers with three kinds of evidence: a table of expected numbers,
// the output of a Python script using pefile, and bytes damaged on purpose. Files are read either
// by path, through readFixedFileInfoOfFile, or as bytes in memory, through readFixedFileInfo, and
// the table test demands the same status from both. Both return a status and fill a FixedFileInfo,
// whose contents count only when the status is Found. The damage tests work on copies or prefixes
// of a fixture's bytes, so the fixture files stay unchanged.
struct VersionCase {
    const char* file;
    VersionStatus status;
    // Each version number packs two 16-bit parts, the higher part first. These fields are compared
    // only in rows marked Found; the zeros elsewhere are fillers.
    std::uint32_t ms, ls, productMS, type;
};

} // namespace

TEST(VersionInfo, ReadsTheFixedFileInformationOfEachKindOfFile)
{
    // The comctl472.dll row, for example, reads 0x0004.0x0048 and 0x0C26.0x0000, which is version
    // 4.72.3110.0. A script that is no executable and a file that doesn't exist both give
    // NoResource, so callers need no separate check for them.
    const VersionCase cases[] = {
        {"app32.exe", VersionStatus::Found, 0x00060000, 0x00000001, 0x00060000, 1},
        {"app64.exe", VersionStatus::Found, 0x00050009, 0x00000000, 0x00050009, 1},
        {"unknown32.dll", VersionStatus::Found, 0x00010002, 0x00030004, 0x00010002, 0},
        {"selfreg.dll", VersionStatus::Found, 0x00020001, 0x00000007, 0x00020001, 2},
        {"win16.dll", VersionStatus::Found, 0x0003000A, 0x00000067, 0x0003000A, 2},
        {"comctl472.dll", VersionStatus::Found, 0x00040048, 0x0C260000, 0x00040048, 2},
        {"comctl400.dll", VersionStatus::Found, 0x00040000, 0x00000000, 0x00040000, 2},
        {"noversion.exe", VersionStatus::NoResource, 0, 0, 0, 0},
        {"selfreg64.dll", VersionStatus::NoResource, 0, 0, 0, 0},
        {"cycle.dll", VersionStatus::NoResource, 0, 0, 0, 0},
        {"make_pe_fixtures.py", VersionStatus::NoResource, 0, 0, 0, 0},
        {"missing.dll", VersionStatus::NoResource, 0, 0, 0, 0},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.file);
        FixedFileInfo fromFile, fromBytes;
        EXPECT_EQ(readFixedFileInfoOfFile(peFixturePath(c.file), fromFile), c.status);
        auto bytes = readFixtureBytes(peFixturePath(c.file));
        EXPECT_EQ(readFixedFileInfo(bytes, fromBytes), c.status);
        // Without a version there is nothing to compare, only the status.
        if (c.status != VersionStatus::Found)
            continue;
        EXPECT_EQ(fromFile.signature, 0xFEEF04BDu);
        EXPECT_EQ(fromFile.fileVersionMS, c.ms);
        EXPECT_EQ(fromFile.fileVersionLS, c.ls);
        EXPECT_EQ(fromFile.productVersionMS, c.productMS);
        EXPECT_EQ(fromFile.fileType, c.type);
        // The full set of fields was checked on the result by path; here the file version shows
        // that the reading from memory agrees.
        EXPECT_EQ(fromBytes.fileVersionMS, c.ms);
        EXPECT_EQ(fromBytes.fileVersionLS, c.ls);
    }
}

TEST(VersionInfo, AgreesWithPefileOnEveryPeFixture)
{
    std::string out = HALDEN_TEST_TMP "/pefile-oracle.txt";
    // Each path is in double quotes, so folders with spaces reach the shell as one word.
    std::string command = std::string("\"") + HALDEN_PYTHON + "\" \"" HALDEN_FIXTURES "/pe/pefile_oracle.py\" \"" +
                          HALDEN_FIXTURES "/pe\" > \"" + out + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << "needs python3-pefile: " << command;
    std::ifstream in(out);
    std::string line;
    int files = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        // The columns are read as text because a "-" stands where a file has no version. machine
        // and magic are read just to reach the columns after them.
        std::string name, machine, magic, ms, ls, type, exports;
        fields >> name >> machine >> magic >> ms >> ls >> type >> exports;
        SCOPED_TRACE(line);
        FixedFileInfo info;
        VersionStatus status = readFixedFileInfoOfFile(peFixturePath(name), info);
        // Either failure status will do here, as the script does not say why there is no version.
        if (ms == "-") {
            EXPECT_NE(status, VersionStatus::Found);
        } else {
            ASSERT_EQ(status, VersionStatus::Found);
            // to_string gives decimal, so the script has to print its numbers in decimal too.
            EXPECT_EQ(std::to_string(info.fileVersionMS), ms);
            EXPECT_EQ(std::to_string(info.fileVersionLS), ls);
            EXPECT_EQ(std::to_string(info.fileType), type);
        }
        ++files;
    }
    // Guards the loop above, which would pass without checking anything if the script printed no
    // lines.
    EXPECT_EQ(files, 12); // every PE fixture; the NE one is beyond pefile
}

TEST(VersionInfo, ABadSignatureOrShortValueIsNoRootBlockAndLeavesTheResultAlone)
{
    auto original = readFixtureBytes(peFixturePath("app32.exe"));
    // The signature 0xFEEF04BD as it lies in the file, lowest byte first. Where it is found, the
    // fixed information begins.
    const unsigned char sig[] = {0xBD, 0x04, 0xEF, 0xFE};
    auto at = std::search(original.begin(), original.end(), std::begin(sig), std::end(sig));
    ASSERT_NE(at, original.end());
    std::size_t fixed = static_cast<std::size_t>(at - original.begin());

    auto badSignature = original;
    badSignature[fixed] ^= 0xFF;
    auto shortValue = original;
    // The block's header takes 40 bytes before the fixed information: three 16-bit fields (6), the
    // key VS_VERSION_INFO with its NUL in UTF-16 (32) and 2 of padding. wValueLength is the second
    // field, at offset 2. The full value is 13 fields of 4 bytes, 52, so changing the low byte to
    // 51 is enough.
    shortValue[fixed - 40 + 2] = 51; // wValueLength of VS_VERSION_INFO, one byte short

    for (const auto* bytes : {&badSignature, &shortValue}) {
        FixedFileInfo info;
        // A marker that must survive the failed read.
        info.fileVersionMS = 77;
        EXPECT_EQ(readFixedFileInfo(*bytes, info), VersionStatus::NoRootBlock);
        EXPECT_EQ(info.fileVersionMS, 77u);
    }
}

TEST(VersionInfo, HeadersThatAreNotAnExecutableAreNoResource)
{
    // 64 bytes, the size of a DOS header, with e_lfanew at 0x3C left at 0. The NULs come from a
    // count, as a plain literal would end at the first one.
    auto mzOnly = std::string("MZ") + std::string(62, '\0');
    auto farHeader = mzOnly;
    // With the bytes between left at 0, the offset becomes 0x7F0000FF, which must be refused
    // before anything is read there.
    farHeader[0x3C] = '\xFF';
    farHeader[0x3F] = '\x7F'; // e_lfanew far past the end
    auto peOnly = mzOnly;
    // The offset 0x40 is 64, just where the appended "PE" starts. The file ends after these two
    // letters, so the four-byte signature is cut short.
    peOnly[0x3C] = 0x40;
    peOnly += "PE";
    const std::string cases[] = {"", "M", "MZ", mzOnly, farHeader, peOnly, "MSFT\x02\x00\x01\x00", "REGEDIT4\r\n"};
    for (const std::string& text : cases) {
        std::vector<unsigned char> bytes(text.begin(), text.end());
        FixedFileInfo info;
        EXPECT_EQ(readFixedFileInfo(bytes, info), VersionStatus::NoResource) << text;
    }
}

TEST(VersionInfo, EveryTruncationGivesNoVersionOrTheWholeOne)
{
    for (const char* name : {"app32.exe", "app64.exe", "win16.dll"}) {
        auto bytes = readFixtureBytes(peFixturePath(name));
        FixedFileInfo whole;
        // The uncut file must give a version, or the comparison below would have nothing to
        // measure against.
        ASSERT_EQ(readFixedFileInfo(bytes, whole), VersionStatus::Found);
        // Tries each length from 0 to one byte short of the whole file. A cut behind the version
        // data may still give Found, so the test does not demand failure, only that a version
        // reported is the right one.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            FixedFileInfo info;
            std::span<const unsigned char> prefix(bytes.data(), n);
            if (readFixedFileInfo(prefix, info) == VersionStatus::Found) {
                EXPECT_EQ(info.fileVersionMS, whole.fileVersionMS) << name << " cut at " << n;
            }
        }
    }
}
