// The self-registration test: the export name table of 32-bit images, read and never loaded.
#include "platform/exporttable.h"

#include "pefixtures.h"

#include <gtest/gtest.h>

using namespace halden::platform;

TEST(ExportTable, FindsDllRegisterServerOnlyIn32BitImagesThatExportItExactly)
{
    const struct {
        const char* file;
        bool exports;
    } cases[] = {
        {"selfreg.dll", true},
        {"selfreg64.dll", false}, // a 32-bit program cannot load a 64-bit library
        {"noselfreg.dll", false}, // only DllRegisterServerEx and dllregisterserver
        {"app32.exe", false},
        {"win16.dll", false},
        {"make_pe_fixtures.py", false},
        {"missing.dll", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileExportsEntryPoint(peFixturePath(c.file), "DllRegisterServer"), c.exports) << c.file;
        EXPECT_EQ(exportsEntryPoint(readFixtureBytes(peFixturePath(c.file)), "DllRegisterServer"), c.exports)
            << c.file;
    }
    // The binary search reaches both ends of the sorted table.
    EXPECT_TRUE(fileExportsEntryPoint(peFixturePath("selfreg.dll"), "DllCanUnloadNow"));
    EXPECT_TRUE(fileExportsEntryPoint(peFixturePath("selfreg.dll"), "DllUnregisterServer"));
    EXPECT_FALSE(fileExportsEntryPoint(peFixturePath("selfreg.dll"), "DllRegister"));
}

TEST(ExportTable, EveryTruncationOfTheLibraryAnswersWithoutOverReading)
{
    auto bytes = readFixtureBytes(peFixturePath("selfreg.dll"));
    int found = 0;
    for (std::size_t n = 0; n <= bytes.size(); ++n)
        found += exportsEntryPoint(std::span<const unsigned char>(bytes.data(), n), "DllRegisterServer");
    EXPECT_GT(found, 0); // the whole file at least; the sanitizer build catches any over-read
}
