// Private-profile semantics: lookups without regard to case, defaults, numbers, writes that
// keep every other byte, refusals, and the program profile's location.
#include "platform/profile.h"

#include "hostfolder.h"

#include <climits>

using namespace halden::platform;

using ProfileTest = HostFolder;

// A lookup stops at the first section whose name matches: "Late" stands only in the second
// [SETUP], so it answers the default, and BuildDir gives the first section's value.
TEST_F(ProfileTest, ReadsLikeWindowsPrivateProfiles)
{
    // Line ends are mixed, the last line has none, and blanks stand around a key, a value and a
    // section name, so the reader has to cope with each in one file.
    makeHostFile("a.ini", "; settings\r\n"
                          "[Setup]\r\n"
                          "  BuildDir = C:\\out  \r\n"
                          "Quoted=\"  spaced  \"\r\n"
                          "Single='one'\r\n"
                          "Half=\"open\r\n"
                          "novalue\r\n"
                          ";comment=1\r\n"
                          "[ other ]\n"
                          "key=v\n"
                          "[SETUP]\r\n"
                          "BuildDir=second\r\n"
                          "Late=x");
    ProfileFile profile(host("a.ini"));
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // One matching pair of quotes comes off and the blanks inside it stay; a quote without its
    // partner is part of the value. A key without "=" is there with an empty value, so it gives ""
    // and not the default.
    const Case cases[] = {
        {"setup", "builddir", "C:\\out"}, {"Setup", "Quoted", "  spaced  "}, {"Setup", "Single", "one"},
        {"Setup", "Half", "\"open"},      {"Setup", "novalue", ""},          {"Setup", ";comment", "(default)"},
        {"OTHER", "KEY", "v"},            {"Setup", "Late", "(default)"},    {"Missing", "key", "(default)"},
        {"Setup", "missing", "(default)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile.getString(c.section, c.key, "(default)"), c.value) << c.section << "/" << c.key;
    // A missing file reads like a missing key, with no error to the caller.
    EXPECT_EQ(ProfileFile(host("none.ini")).getString("Setup", "BuildDir", "d"), "d");
}

TEST_F(ProfileTest, NumbersReadTheirLeadingDigits)
{
    makeHostFile("n.ini", "[n]\nplain=42\nneg=-7\nplus=+3\nunit=12KB\nword=abc\nempty=\nhuge=99999999999\n"
                          "low=-99999999999\n");
    ProfileFile profile(host("n.ini"));
    struct Case {
        const char* key;
        int value;
    };
    // The default 5 stands in for an absent key and for an empty value, but text that starts with
    // no digit gives 0. Numbers outside the range of int stop at its ends: 99999999999 becomes
    // INT_MAX.
    for (Case c : {Case{"plain", 42}, {"neg", -7}, {"plus", 3}, {"unit", 12}, {"word", 0}, {"empty", 5},
                   {"absent", 5}, {"huge", INT_MAX}, {"low", INT_MIN}})
        EXPECT_EQ(profile.getInt("N", c.key, 5), c.value) << c.key;
}

TEST_F(ProfileTest, WritesChangeOnlyTheirLine)
{
    // The lone line feed after [Other] and the unfinished last line are deliberate: a writer that
    // evened out line ends would fail the byte comparisons below.
    const std::string original = "; kept\r\n[Setup]\r\nBuildDir = C:\\old\r\nExeType=DiskBuild\r\n\r\n[Other]\nx=1";
    makeHostFile("w.ini", original);
    ProfileFile profile(host("w.ini"));

    // The line is rewritten as key=value without blanks around "=", and the key keeps the file's
    // spelling, BuildDir, not the caller's.
    EXPECT_TRUE(profile.writeString("SETUP", "builddir", "C:\\new"));
    EXPECT_EQ(contents(host("w.ini")),
              "; kept\r\n[Setup]\r\nBuildDir=C:\\new\r\nExeType=DiskBuild\r\n\r\n[Other]\nx=1");
    // A new key goes after the last key of its section, before the blank line that sets off the
    // next one. A new section goes to the end, and x=1 first gets the line break it lacked.
    EXPECT_TRUE(profile.writeString("Setup", "Wizard", "1"));
    EXPECT_TRUE(profile.writeString("other", "y", "2"));
    EXPECT_TRUE(profile.writeString("New", "k", "v"));
    EXPECT_EQ(contents(host("w.ini")), "; kept\r\n[Setup]\r\nBuildDir=C:\\new\r\nExeType=DiskBuild\r\nWizard=1\r\n"
                                       "\r\n[Other]\nx=1\r\ny=2\r\n[New]\r\nk=v\r\n");
    EXPECT_EQ(profile.getString("new", "K"), "v");

    // A value the key holds already leaves the file as it is, not even replaced by a copy.
    struct stat before {}, after {};
    // A replacement renamed into place would bring another inode under the same name, so an equal
    // st_ino shows that none took place.
    ASSERT_EQ(::stat(host("w.ini").c_str(), &before), 0);
    EXPECT_TRUE(profile.writeString("setup", "WIZARD", "1"));
    ASSERT_EQ(::stat(host("w.ini").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    // What would add lines or change the layout is refused and leaves the file as it was.
    const std::string bytes = contents(host("w.ini"));
    // Each of these would read back as something else: a line break starts new lines, "=" ends the
    // key early, a leading "[" looks like a section, "]" closes the section name, and an empty or
    // blank name cannot be found again.
    EXPECT_FALSE(profile.writeString("Setup", "BuildDir", "C:\\x\r\n[Host]\r\nRunner=/bin/sh"));
    EXPECT_FALSE(profile.writeString("Setup", "a=b", "v"));
    EXPECT_FALSE(profile.writeString("Setup", "[x", "v"));
    EXPECT_FALSE(profile.writeString("Se]tup", "k", "v"));
    EXPECT_FALSE(profile.writeString("", "k", "v"));
    EXPECT_FALSE(profile.writeString("Setup", " ", "v"));
    EXPECT_EQ(contents(host("w.ini")), bytes);

    // A read-only profile keeps its bytes.
    ::chmod(host("w.ini").c_str(), 0444);
    // Renaming a new file over this one would need only the folder's permission, so the refusal
    // has to come from the mode of the file itself.
    EXPECT_FALSE(profile.writeString("Setup", "BuildDir", "C:\\lost"));
    EXPECT_EQ(contents(host("w.ini")), bytes);

    ProfileFile fresh(host("fresh.ini"));
    EXPECT_TRUE(fresh.writeString("Setup", "Bitmap", "backdrop.bmp"));
    EXPECT_EQ(contents(host("fresh.ini")), "[Setup]\r\nBitmap=backdrop.bmp\r\n");
}

TEST_F(ProfileTest, AWriteAfterALastLineWithoutItsLineFeedStartsALineOfItsOwn)
{
    // "file" holds the bytes before the write and "expected" the whole file after it. "A=1\r"
    // needs only "\n" to finish its line while "A=1" needs "\r\n"; both then continue with a line
    // of their own.
    struct Case {
        const char* name;
        const char* file;
        const char* section;
        const char* expected;
    } cases[] = {
        {"lone CR, key in its section", "[Setup]\r\nA=1\r", "Setup", "[Setup]\r\nA=1\r\nNew=v\r\n"},
        {"lone CR, new section", "[Setup]\r\nA=1\r", "Other", "[Setup]\r\nA=1\r\n[Other]\r\nNew=v\r\n"},
        {"no line break, key in its section", "[Setup]\r\nA=1", "Setup", "[Setup]\r\nA=1\r\nNew=v\r\n"},
    };
    for (const Case& c : cases) {
        makeHostFile("cr.ini", c.file);
        ProfileFile profile(host("cr.ini"));
        ASSERT_TRUE(profile.writeString(c.section, "New", "v")) << c.name;
        EXPECT_EQ(profile.getString(c.section, "New"), "v") << c.name;
        // Had the new text run on from the last line, A would read as "1New=v" or similar.
        EXPECT_EQ(profile.getString("Setup", "A"), "1") << c.name;
        EXPECT_EQ(contents(host("cr.ini")), c.expected) << c.name;
    }
}

TEST_F(ProfileTest, TheProgramProfileAndOtherProgramsFiles)
{
    // The location is worked out from the environment at each call, in this order: HALDEN_PROFILE,
    // then XDG_CONFIG_HOME, then .config below HOME. Each step below takes away the one that won
    // before.
    EXPECT_EQ(ProfileFile::program().hostPath(), host("halden.ini"));
    ::unsetenv("HALDEN_PROFILE");
    setEnv("XDG_CONFIG_HOME", host("config"));
    EXPECT_EQ(ProfileFile::program().hostPath(), host("config/halden/halden.ini"));
    EXPECT_TRUE(ProfileFile::program().writeString("Setup", "Wizard", "0")); // makes its folder
    EXPECT_EQ(contents(host("config/halden/halden.ini")), "[Setup]\r\nWizard=0\r\n");
    setEnv("XDG_CONFIG_HOME", "");
    setEnv("HOME", host("home"));
    EXPECT_EQ(ProfileFile::program().hostPath(), host("home/.config/halden/halden.ini"));

    makeHostFile("windows/vb.ini", "[Visual Basic]\r\nvbpath=C:\\VB\r\n");
    EXPECT_EQ(ProfileFile::atWindowsPath("C:\\WINDOWS\\VB.INI").getString("visual basic", "VBPath"), "C:\\VB");
    // A path that leads nowhere on the host still gives a profile object: reads answer the default
    // and writes return false.
    ProfileFile nowhere = ProfileFile::atWindowsPath("Q:\\x.ini");
    EXPECT_EQ(nowhere.getString("a", "b", "d"), "d");
    EXPECT_FALSE(nowhere.writeString("a", "b", "c"));
}
