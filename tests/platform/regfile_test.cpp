// Reading exported registry files: both export formats give the same tree, Wine's format with
// its escapes, and the lines the system's import would skip.
#include "platform/regfile.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

using namespace halden::platform;

namespace {

// Binary mode and a byte-by-byte copy keep the zero bytes of UTF-16 text. A fixture that cannot be
// opened gives an empty string, which load() refuses, so the caller's assertion on the status
// catches it.
std::string fixture(const std::string& name)
{
    std::ifstream in(HALDEN_FIXTURES "/registry/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every key and value below a root, one line each, through the registry calls.
std::string dump(Registry& reg, RegKey root)
{
    std::string out;
    std::function<void(RegKey, const std::string&)> walk = [&](RegKey key, const std::string& path) {
        // A std::function, because the lambda calls itself for each subkey. It must return void: a
        // failed ASSERT_EQ inside it returns from the current level only, and the levels above go
        // on.
        std::string name;
        std::uint32_t type = 0;
        // Values and subkeys are listed in the order the registry enumerates them, so two dumps
        // are equal only if that order agrees as well as the content.
        for (std::uint32_t i = 0; reg.enumValue(key, i, name, 256, &type) == ERROR_SUCCESS; ++i) {
            std::string data;
            EXPECT_EQ(reg.queryValueEx(key, name, nullptr, data, 4096), ERROR_SUCCESS);
            out += path + " | " + name + " | " + std::to_string(type) + " | " + data + "\n";
        }
        for (std::uint32_t i = 0; reg.enumKey(key, i, name, 256) == ERROR_SUCCESS; ++i) {
            RegKey sub = 0;
            ASSERT_EQ(reg.openKey(key, name, sub), ERROR_SUCCESS) << path << "\\" << name;
            out += path + "\\" + name + "\n";
            walk(sub, path + "\\" + name);
            // Closed once its subtree is done, so no more keys are open at a time than the tree is
            // deep.
            reg.closeKey(sub);
        }
    };
    walk(root, "");
    return out;
}

// The texts "<no key>" and "<no value>" tell the two kinds of absence apart. An empty key name
// opens the root itself.
std::string value(Registry& reg, RegKey root, std::string_view key, std::string_view name, std::uint32_t* type = nullptr)
{
    RegKey k = 0;
    std::string data = "<no key>";
    if (reg.openKey(root, key, k) != ERROR_SUCCESS)
        return data;
    data = "<no value>";
    // The result is not checked: for a missing value the call leaves data and type as they were,
    // so "<no value>" and the caller's type come back.
    reg.queryValueEx(k, name, type, data, 4096);
    reg.closeKey(k);
    return data;
}

} // namespace

TEST(RegFile, BothExportFormatsGiveTheSameTree)
{
    // One registry for each format, so that neither load can fill in what the other left out.
    Registry v4, v5;
    ASSERT_EQ(v4.load(fixture("regedit4.reg")), RegFileStatus::Loaded);
    ASSERT_EQ(v5.load(fixture("regedit5.reg")), RegFileStatus::Loaded);
    // Equal dumps alone would also pass if both files were misread in the same way; the table
    // below checks the data itself.
    for (RegKey root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, HKEY_CLASSES_ROOT})
        EXPECT_EQ(dump(v4, root), dump(v5, root));

    const std::string drivers = "SOFTWARE\\Borland\\Database Engine\\Settings\\Drivers";
    std::uint32_t type = 0;
    // Data with zero bytes carries its length, since a plain literal would end at the first one:
    // "one\0two\0\0" is 3+1+3+1+1 = 9 bytes. A dword is stored low byte first, so 3 is "\3\0\0\0".
    // REG_SZ data comes back without a closing zero, REG_MULTI_SZ data with its zeros.
    const struct {
        std::string key, name, data;
        std::uint32_t type;
    } cases[] = {
        {"SOFTWARE\\Borland\\Delphi\\3.0", "RootDir", "C:\\Program Files\\Borland\\Delphi 3", REG_SZ},
        {"SOFTWARE\\Borland\\Delphi\\3.0", "Version", std::string("\3\0\0\0", 4), REG_DWORD},
        {"SOFTWARE\\Borland\\Database Engine", "", "default text", REG_SZ},
        {drivers, "Caf\xe9", "\x80 sign, \"quoted\"", REG_SZ}, // the 8-bit file and UTF-16 agree
        {drivers, "Expand", "%SystemRoot%\\system32", REG_EXPAND_SZ},
        {drivers, "Multi", std::string("one\0two\0\0", 9), REG_MULTI_SZ},
        {drivers, "Blob", std::string("\0\1\2\3\4\5\6\7", 8) + "\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f"
                  "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f !\"#$%&'", REG_BINARY},
        {drivers, "Deleted", "<no value>", 0},
        {"SOFTWARE\\Gone", "x", "<no key>", 0},
        {"SOFTWARE\\Classes\\TypeLib\\{00020430-0000-0000-C000-000000000046}\\2.0\\0\\win32", "",
         "C:\\WINDOWS\\SYSTEM\\STDOLE2.TLB", REG_SZ}, // written as HKEY_CLASSES_ROOT
    };
    for (Registry* reg : {&v4, &v5})
        for (const auto& c : cases) {
            // Reset for each row, because a missing value leaves it untouched: the "Deleted" row
            // would otherwise show the type of "Blob" before it.
            type = 0;
            EXPECT_EQ(value(*reg, HKEY_LOCAL_MACHINE, c.key, c.name, &type), c.data) << c.key << " " << c.name;
            EXPECT_EQ(type, c.type) << c.name;
        }
}

TEST(RegFile, ReadsWineFilesWithTheirEscapesAndRoots)
{
    Registry reg;
    ASSERT_EQ(reg.load(fixture("wineprefix/system.reg")), RegFileStatus::Loaded);
    // The second load adds to the tree and does not replace it; the last two checks need both
    // files' values side by side.
    ASSERT_EQ(reg.load(fixture("wineprefix/user.reg")), RegFileStatus::Loaded);
    const std::string esc = "Software\\Wine\\Escapes";
    const struct {
        std::string name, data;
        std::uint32_t type;
    } cases[] = {
        {"Caf\xe9", "\x80 sign, \"quoted\"", REG_SZ},
        {"Controls", "a\tb\nc", REG_SZ},
        {"Octal", "AB", REG_SZ},
        {"Expand", "%SystemRoot%\\system32", REG_EXPAND_SZ},
        {"Multi", std::string("one\0two\0\0", 9), REG_MULTI_SZ},
        {"Num", std::string("\x2a\0\0\0", 4), REG_DWORD},
        {"Bin", "\xde\xad\xbe\xef", REG_BINARY},
        {"Close]", "bracket", REG_SZ},
    };
    for (const auto& c : cases) {
        std::uint32_t type = 0;
        EXPECT_EQ(value(reg, HKEY_LOCAL_MACHINE, esc, c.name, &type), c.data) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
    std::uint32_t type = 0;
    EXPECT_EQ(value(reg, HKEY_LOCAL_MACHINE, "System\\CurrentControlSet", "SymbolicLinkValue", &type).size(), 34u);
    EXPECT_EQ(type, 6u);
    // user.reg is the current user's hive.
    EXPECT_EQ(value(reg, HKEY_CURRENT_USER, "Software\\Classes\\.cfg", ""), "Halden.Script");
    // The same key path below the two roots keeps its own data, so user.reg has not overwritten
    // the machine's value.
    EXPECT_EQ(value(reg, HKEY_LOCAL_MACHINE, "Software\\Classes\\.cfg", ""), "Machine.Script");
}

TEST(RegFile, SkipsUnreadableLinesAndRefusesUnknownFiles)
{
    Registry reg;
    // A bad line costs only itself, but a key line with an unknown root also loses the values
    // under it. Of the ten values under T five stay: nine digits are too many for a dword, "zz"
    // and "123" are not bytes, and a missing quote or "=" leaves nothing to read. One bad byte
    // drops the whole value, not just its tail.
    std::string text = "REGEDIT4\r\n"
                       "\"orphan\"=\"before any key\"\r\n"
                       "[HKEY_NOWHERE\\X]\r\n\"lost\"=\"1\"\r\n"
                       "[HKEY_LOCAL_MACHINE\\T]\r\n"
                       "; a comment\r\n"
                       "\"ok\"=dword:2a\r\n"
                       "\"tooLong\"=dword:123456789\r\n"
                       "\"badHex\"=hex:1,zz\r\n"
                       "\"threeDigits\"=hex:123\r\n"
                       "\"open\"=\"no end\r\n"
                       "\"noEquals\" \"x\"\r\n"
                       "\"type\"=hex(b):01,02,03,04,05,06,07,08\r\n"
                       "\"empty\"=hex:\r\n"
                       "\"spaced\" = hex: 0a , 0b\r\n"
                       "\"odd\\q\"=\"a\\qb\"\r\n";
    ASSERT_EQ(reg.load(text), RegFileStatus::Loaded);
    std::string names;
    RegKey t = 0;
    ASSERT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "T", t), ERROR_SUCCESS);
    std::string name;
    std::uint32_t type = 0;
    for (std::uint32_t i = 0; reg.enumValue(t, i, name, 64, &type) == ERROR_SUCCESS; ++i)
        names += name + "/" + std::to_string(type) + " ";
    // The type in hex(b) is itself a hex number, hence 11; plain hex is type 3, and it may be
    // empty.
    EXPECT_EQ(names, "ok/4 type/11 empty/3 spaced/3 odd\\q/1 ");
    EXPECT_EQ(value(reg, HKEY_LOCAL_MACHINE, "T", "spaced"), "\x0a\x0b");
    EXPECT_EQ(value(reg, HKEY_LOCAL_MACHINE, "T", "odd\\q"), "a\\qb"); // not an escape: kept
    // A value before any key line must not end up in the root key either.
    EXPECT_EQ(value(reg, HKEY_LOCAL_MACHINE, "", "orphan"), "<no value>");

    // Taken before the refused loads: three of the texts name a key U, so a load that kept part of
    // one before refusing it would change the dump.
    std::string before = dump(reg, HKEY_LOCAL_MACHINE);
    for (std::string bad : {"", "REGEDIT5\r\n[HKEY_LOCAL_MACHINE\\U]\r\n", "\xEF\xBB\xBFREGEDIT4\r\n[HKEY_LOCAL_MACHINE\\U]",
                            "WINE REGISTRY Version 2\n[Software\\\\U] 1\n"}) // Wine file without its root line
        EXPECT_EQ(reg.load(bad), RegFileStatus::NotARegistryFile) << bad;
    EXPECT_EQ(dump(reg, HKEY_LOCAL_MACHINE), before);
    // A file that cannot be opened has a status of its own, apart from one that was read and not
    // recognised.
    EXPECT_EQ(reg.loadFile(HALDEN_FIXTURES "/registry/missing.reg"), RegFileStatus::CannotRead);
}
