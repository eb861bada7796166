// The registry calls: their error codes and buffer limits, the class root's merge, the 32-bit
// view, and where the registry of this machine comes from.
#include "platform/registry.h"

#include <gtest/gtest.h>

using namespace halden::platform;

namespace {

// Feeds registry text to a Registry object and checks what comes back from opening, listing and
// reading keys. Each test builds its own object, so no state passes from one to the next. The
// usual path is load, openKey to fill a RegKey, then calls on that key, with closeKey ending its
// use. Out-parameters start with marker values such as "kept" or 77, so that a failed call which
// wrote to them would show. The last test gets its objects from registryOfThisMachine instead,
// which picks the source of the data itself.
const char* const kSmall = "REGEDIT4\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor]\r\n"
                           "\"Path\"=\"C:\\\\Vendor\"\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\b]\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\A]\r\n"
                           "@=\"first\"\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\c]\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Vendor]\r\n"
                           "\"Path\"=\"C:\\\\Vendor (x86)\"\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Native]\r\n";

// Gives the default value of a key under `root`, or "<fail>" when the call fails. The return code
// is dropped, so this relies on queryValue leaving `data` alone on failure. An existing key
// without a default gives "", which stays distinct from "<fail>".
std::string defaultOf(Registry& reg, RegKey root, std::string_view key)
{
    std::string data = "<fail>";
    reg.queryValue(root, key, data, 200);
    return data;
}

} // namespace

TEST(Registry, CallsReturnTheSystemsCodesAndKeepTheirTargetsOnFailure)
{
    Registry reg;
    // An ASSERT, as the checks below mean nothing if the text did not load.
    ASSERT_EQ(reg.load(kSmall), RegFileStatus::Loaded);
    RegKey vendor = 0;
    ASSERT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "software\\NATIVE\\", vendor), ERROR_SUCCESS); // any case, trailing '\'
    reg.closeKey(vendor);
    ASSERT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "Software\\Wow6432Node\\Vendor", vendor), ERROR_SUCCESS);
    reg.closeKey(vendor);
    RegKey native = 0;
    ASSERT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "SOFTWARE", native), ERROR_SUCCESS);

    std::string name = "kept";
    // Subkeys come in case-blind order whatever the file order; 234 when the name and its NUL
    // do not fit, 259 past the end, 6 for a key that is not open.
    EXPECT_EQ(reg.enumKey(native, 0, name, 64), ERROR_SUCCESS);
    EXPECT_EQ(name, "Native");
    EXPECT_EQ(reg.enumKey(native, 1, name, 64), ERROR_SUCCESS);
    EXPECT_EQ(name, "Vendor");
    // SOFTWARE has three subkeys, Native, Vendor and Wow6432Node, at indexes 0 to 2, so 3 is the
    // first index past the end. The name from the call before must survive.
    EXPECT_EQ(reg.enumKey(native, 3, name, 64), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(name, "Vendor");
    EXPECT_EQ(reg.enumKey(native, 0, name, 6), ERROR_MORE_DATA); // "Native" needs 7
    EXPECT_EQ(reg.enumKey(native, 0, name, 7), ERROR_SUCCESS);
    reg.closeKey(native);
    // The number of a closed key must not go on working, neither for listing nor for a second
    // close.
    EXPECT_EQ(reg.enumKey(native, 0, name, 64), ERROR_INVALID_HANDLE);
    EXPECT_EQ(reg.closeKey(native), ERROR_INVALID_HANDLE);
    // A predefined root was never opened, yet closing it succeeds, and the root stays usable: the
    // calls below still open keys under it.
    EXPECT_EQ(reg.closeKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);

    RegKey missing = 77;
    EXPECT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nobody", missing), ERROR_FILE_NOT_FOUND);
    // The doubled backslash makes an empty path component. It is not skipped, so the key is not
    // found although SOFTWARE\Vendor exists.
    EXPECT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\\\Vendor", missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(reg.openKey(12345, "x", missing), ERROR_INVALID_HANDLE);
    // One check covers the three failed opens above: if one of them had stored a key, 77 would be
    // gone.
    EXPECT_EQ(missing, 77u);

    // Values: a limit counts the NUL; the default value by queryValue is "" when absent, by
    // queryValueEx "not found".
    RegKey wow = 0;
    // The path names the plain SOFTWARE\Vendor, but values read through this key come from
    // Wow6432Node\Vendor, whose Path differs. That difference is how the test tells which of the
    // two answered.
    ASSERT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vendor", wow), ERROR_SUCCESS);
    std::string data = "kept";
    std::uint32_t type = 99;
    EXPECT_EQ(reg.queryValueEx(wow, "path", &type, data, 15), ERROR_MORE_DATA); // 15 characters + NUL
    EXPECT_EQ(data, "kept");
    EXPECT_EQ(type, 99u);
    EXPECT_EQ(reg.queryValueEx(wow, "path", &type, data, 16), ERROR_SUCCESS);
    EXPECT_EQ(data, "C:\\Vendor (x86)"); // the 32-bit view first
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(reg.queryValueEx(wow, "", &type, data, 200), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(reg.queryValue(wow, "", data, 200), ERROR_SUCCESS);
    EXPECT_EQ(data, "");
    EXPECT_EQ(reg.queryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Native\\No", data, 200), ERROR_FILE_NOT_FOUND);
    reg.closeKey(wow);

    // Subkey A stands only under the plain SOFTWARE\Vendor. Asking for it by the Wow6432Node path
    // fails, so the 32-bit branch does not fall back on the plain one when it is named outright.
    EXPECT_EQ(defaultOf(reg, HKEY_LOCAL_MACHINE, "SOFTWARE\\Wow6432Node\\Vendor\\A"), "<fail>");
    // Native exists but has no default value, so this gives "" and not the failure marker.
    EXPECT_EQ(defaultOf(reg, HKEY_LOCAL_MACHINE, "SOFTWARE\\Native"), "");
}

TEST(Registry, ALongKeyNameStopsOnlyTheCallWhoseBufferIsTooSmall)
{
    // 70 characters need a limit of 71 with the NUL: too long for 64, well within 256. L sorts
    // before Z, so the long name has index 0.
    std::string longName(70, 'L');
    Registry reg;
    reg.load("REGEDIT4\r\n[HKEY_CURRENT_USER\\K\\" + longName + "]\r\n[HKEY_CURRENT_USER\\K\\Z]\r\n");
    RegKey k = 0;
    ASSERT_EQ(reg.openKey(HKEY_CURRENT_USER, "K", k), ERROR_SUCCESS);
    std::string name;
    EXPECT_EQ(reg.enumKey(k, 0, name, 64), ERROR_MORE_DATA);
    // The failure at index 0 neither ends the listing nor shifts the indexes: Z is still at 1.
    EXPECT_EQ(reg.enumKey(k, 1, name, 64), ERROR_SUCCESS);
    EXPECT_EQ(name, "Z");
    EXPECT_EQ(reg.enumKey(k, 0, name, 256), ERROR_SUCCESS);
    EXPECT_EQ(name, longName);
}

TEST(Registry, SubKeyNamesGoOnPastANameTooLongForTheirBuffer)
{
    // These two lengths sit on either side of the limit subKeyNames uses by default: 255
    // characters and the NUL fill 256, while 256 characters need 257.
    const std::string name255(255, 'L');
    const std::string tooLong(256, 'M');
    Registry reg;
    reg.load("REGEDIT4\r\n[HKEY_CURRENT_USER\\K\\A]\r\n[HKEY_CURRENT_USER\\K\\" + name255 + "]\r\n"
             "[HKEY_CURRENT_USER\\K\\" + tooLong + "]\r\n[HKEY_CURRENT_USER\\K\\Z]\r\n");
    RegKey k = 0;
    ASSERT_EQ(reg.openKey(HKEY_CURRENT_USER, "K", k), ERROR_SUCCESS);
    EXPECT_EQ(reg.subKeyNames(k), (std::vector<std::string>{"A", name255, "Z"}));
    // With a limit of 64 the 255-character name drops out as well, and Z after it is still listed.
    // A caller therefore can't tell from the result that names were left out.
    EXPECT_EQ(reg.subKeyNames(k, 64), (std::vector<std::string>{"A", "Z"}));
    reg.closeKey(k);
    // A closed key gives an empty list, the same as a key without subkeys; this call has no error
    // code to tell them apart.
    EXPECT_TRUE(reg.subKeyNames(k).empty());
}

TEST(Registry, ClassRootLaysTheUsersClassesOverTheMachines)
{
    Registry reg;
    reg.load("REGEDIT4\r\n"
             "[HKEY_LOCAL_MACHINE\\Software\\Classes\\.cfg]\r\n@=\"Machine\"\r\n\"Only\"=\"m\"\r\n"
             "[HKEY_LOCAL_MACHINE\\Software\\Classes\\.b]\r\n"
             "[HKEY_LOCAL_MACHINE\\Software\\Classes\\Wow6432Node\\CLSID\\{1}]\r\n@=\"32-bit\"\r\n"
             "[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{1}]\r\n@=\"64-bit\"\r\n"
             "[HKEY_CURRENT_USER\\Software\\Classes\\.CFG]\r\n@=\"User\"\r\n"
             "[HKEY_CURRENT_USER\\Software\\Classes\\.a]\r\n"
             "[HKEY_CURRENT_USER\\Software\\Classes\\.c]\r\n");
    // Both hives have this key, spelled .cfg and .CFG. They count as one key, and the user's
    // default value wins.
    EXPECT_EQ(defaultOf(reg, HKEY_CLASSES_ROOT, ".cfg"), "User");
    // The machine has {1} in both views, and the class root answers from the one under
    // Wow6432Node.
    EXPECT_EQ(defaultOf(reg, HKEY_CLASSES_ROOT, "CLSID\\{1}"), "32-bit");
    RegKey cfg = 0;
    ASSERT_EQ(reg.openKey(HKEY_CLASSES_ROOT, ".cfg", cfg), ERROR_SUCCESS);
    std::string data;
    // The user's .CFG has no such value, so the lookup goes on to the machine's key. One opened
    // key thus reads from both hives.
    EXPECT_EQ(reg.queryValueEx(cfg, "only", nullptr, data, 200), ERROR_SUCCESS);
    EXPECT_EQ(data, "m");
    std::string names, name;
    // The loop ends at the first code other than success, so a name too long for 64 would also end
    // it early. The brackets make the default value visible, as its name is empty.
    for (std::uint32_t i = 0; reg.enumValue(cfg, i, name, 64) == ERROR_SUCCESS; ++i)
        names += "[" + name + "]";
    EXPECT_EQ(names, "[][Only]"); // the machine's default is hidden by the user's
    names.clear();
    for (std::uint32_t i = 0; reg.enumKey(HKEY_CLASSES_ROOT, i, name, 64) == ERROR_SUCCESS; ++i)
        names += name + " ";
    // Keys of both hives are merged into one sorted list. The shared key appears once, in the
    // user's spelling .CFG.
    EXPECT_EQ(names, ".a .b .c .CFG CLSID Wow6432Node ");
}

TEST(Registry, ValuesKeepTheirPlaceWhenOverwrittenAndCloseUpWhenDeleted)
{
    Registry reg;
    // The second section names the same key in another case and so edits it. From A b C d,
    // deleting B leaves A C d; a=5 changes A in place and keeps its spelling; E and then b are
    // added at the end, giving A C d E b; deleting c leaves A d E b. Deleting a missing value
    // changes nothing.
    reg.load("REGEDIT4\r\n"
             "[HKEY_LOCAL_MACHINE\\Software\\Sample]\r\n\"A\"=\"1\"\r\n\"b\"=\"2\"\r\n\"C\"=\"3\"\r\n\"d\"=\"4\"\r\n"
             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\sample]\r\n\"B\"=-\r\n\"a\"=\"5\"\r\n\"E\"=\"6\"\r\n\"b\"=\"7\"\r\n"
             "\"c\"=-\r\n\"missing\"=-\r\n");
    RegKey key = 0;
    ASSERT_EQ(reg.openKey(HKEY_LOCAL_MACHINE, "Software\\Sample", key), ERROR_SUCCESS);
    std::string listed, name, data;
    for (std::uint32_t i = 0; reg.enumValue(key, i, name, 64) == ERROR_SUCCESS; ++i) {
        // Each listed name is looked up again by name, so the order and the lookup are checked
        // against each other.
        ASSERT_EQ(reg.queryValueEx(key, name, nullptr, data, 64), ERROR_SUCCESS) << name;
        listed += name + "=" + data + " ";
    }
    EXPECT_EQ(listed, "A=5 d=4 E=6 b=7 ");
    EXPECT_EQ(reg.queryValueEx(key, "C", nullptr, data, 64), ERROR_FILE_NOT_FOUND);
    // d moved forward when the values before it were deleted, and the lookup must find it at its
    // new place, in any case.
    EXPECT_EQ(reg.queryValueEx(key, "D", nullptr, data, 64), ERROR_SUCCESS);
    EXPECT_EQ(data, "4");
}

TEST(Registry, OfThisMachineTakesTheSettingsFilesElseTheWinePrefixElseNothing)
{
    const std::string dir = HALDEN_FIXTURES "/registry/";
    // The folder in delphiRoot tells which source answered: "Program Files" for the settings
    // files, "Program Files (x86)" for the prefix. The first row gives both, and the files win.
    // The second has spaces around the names, a missing file and a trailing semicolon, none of
    // which may stop the file that exists from loading.
    const struct {
        std::string setting, prefix;
        const char* delphiRoot; // HKLM\SOFTWARE\Borland\Delphi\3.0 RootDir
    } cases[] = {
        {dir + "regedit4.reg", dir + "wineprefix", "C:\\Program Files\\Borland\\Delphi 3"},
        {" " + dir + "missing.reg ; " + dir + "regedit5.reg;", "", "C:\\Program Files\\Borland\\Delphi 3"},
        {"", dir + "wineprefix", "C:\\Program Files (x86)\\Borland\\Delphi 3"},
        {"", "", "<none>"},
        {"", dir + "no-such-prefix", "<none>"},
    };
    for (const auto& c : cases) {
        Registry reg = registryOfThisMachine(c.setting, c.prefix);
        RegKey key = 0;
        // Stays as it is when the key or the value is missing, which is what the rows without a
        // source expect.
        std::string data = "<none>";
        if (reg.openKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Borland\\Delphi\\3.0", key) == ERROR_SUCCESS)
            reg.queryValueEx(key, "RootDir", nullptr, data, 200);
        EXPECT_EQ(data, c.delphiRoot) << c.setting << " | " << c.prefix;
    }
    // The class root must work on a prefix's data too, not just on text given to load.
    Registry wine = registryOfThisMachine("", dir + "wineprefix");
    EXPECT_EQ(defaultOf(wine, HKEY_CLASSES_ROOT, ".cfg"), "Halden.Script");
    EXPECT_EQ(defaultOf(wine, HKEY_CLASSES_ROOT, "TypeLib\\{00020430-0000-0000-C000-000000000046}\\2.0\\0\\win32"),
              "C:\\windows\\system32\\stdole2.tlb");
}
