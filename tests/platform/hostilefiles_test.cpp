// Thousands of damaged copies of the fixtures (fixed seed: flipped bytes, cuts, inserted bytes)
// through the executable and registry readers: each must answer, never crash or over-read
// (the sanitizer build checks the latter).
#include "platform/exporttable.h"
#include "platform/registry.h"
#include "platform/versioninfo.h"

#include "pefixtures.h"

#include <gtest/gtest.h>

#include <random>

using namespace halden::platform;

namespace {

std::vector<unsigned char> mutated(const std::vector<unsigned char>& original, std::mt19937& rng)
{
    std::vector<unsigned char> bytes = original;
    int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        std::size_t at = rng() % bytes.size();
        switch (rng() % 4) {
        case 0: bytes[at] ^= static_cast<unsigned char>(1u << (rng() % 8)); break;
        case 1: bytes[at] = static_cast<unsigned char>(rng()); break; // also 0xFF, 0x80: offsets far out
        case 2: bytes.resize(at); break;
        default: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<unsigned char>(rng())); break;
        }
    }
    return bytes;
}

} // namespace

TEST(HostileFiles, DamagedExecutablesGiveAnAnswer)
{
    std::mt19937 rng(20240601);
    int found = 0;
    for (const char* name : {"app32.exe", "app64.exe", "win16.dll", "selfreg.dll", "cycle.dll"}) {
        auto original = readFixtureBytes(peFixturePath(name));
        ASSERT_FALSE(original.empty()) << name;
        for (int i = 0; i < 2000; ++i) {
            auto bytes = mutated(original, rng);
            FixedFileInfo info;
            found += readFixedFileInfo(bytes, info) == VersionStatus::Found;
            found += exportsEntryPoint(bytes, "DllRegisterServer");
        }
    }
    EXPECT_GT(found, 0); // many copies stay readable: the mutations do not only break the header
}

TEST(HostileFiles, DamagedRegistryFilesGiveAnAnswer)
{
    std::mt19937 rng(19950824);
    for (const char* name : {"regedit4.reg", "regedit5.reg", "wineprefix/system.reg"}) {
        auto original = readFixtureBytes(HALDEN_FIXTURES "/registry/" + std::string(name));
        ASSERT_FALSE(original.empty()) << name;
        for (int i = 0; i < 1000; ++i) {
            auto bytes = mutated(original, rng);
            Registry reg;
            reg.load(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            // Walk the first levels, to touch what was loaded.
            std::string key, value;
            for (RegKey root : {HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT})
                for (std::uint32_t k = 0; reg.enumKey(root, k, key, 256) == ERROR_SUCCESS; ++k) {
                    RegKey sub = 0;
                    ASSERT_EQ(reg.openKey(root, key, sub), ERROR_SUCCESS) << name << " " << key;
                    for (std::uint32_t v = 0; reg.enumValue(sub, v, value, 256) == ERROR_SUCCESS; ++v)
                        reg.queryValueEx(sub, value, nullptr, key, 1 << 16);
                    reg.closeKey(sub);
                }
        }
    }
}

TEST(HostileFiles, DeepOrLongRegistryLinesDoNotExhaustTheStack)
{
    std::string deep = "REGEDIT4\r\n[HKEY_LOCAL_MACHINE";
    for (int i = 0; i < 100000; ++i)
        deep += "\\k";
    deep += "]\r\n[HKEY_LOCAL_MACHINE";
    for (int i = 0; i < 512; ++i)
        deep += "\\k";
    deep += "]\r\n\"hex\"=hex:" + std::string(200000, '0') + "\r\n";
    Registry reg;
    EXPECT_EQ(reg.load(deep), RegFileStatus::Loaded);
    RegKey k = 0;
    EXPECT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "k", k), ERROR_SUCCESS); // the 512 levels are kept
}
