// DEFAULTDIR: and DIRn: lines: reading, checks and writing.
#include "commands/dircommand.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

// The text is spelled out here instead of being taken from the command, so a change to the default
// shows up as a failure. The double blanks after the sentences are part of it.
const std::string kDefaultText = "The software will install onto your system in a directory.  Please accept the "
                                 "suggested directory location and name or type in one of your own.  Make certain "
                                 "to provide both a drive letter and the directory name.";

TEST(DirCommand, DefaultsStoreTheDefaultDirLine)
{
    const DirCommand fields;
    EXPECT_FALSE(ValidateDir(fields));
    EXPECT_EQ(FormatDirLine(fields), "DEFAULTDIR: \"c:\\MyApp\", text=\"" + kDefaultText + "\"");
}

// The second line holds the options in the order they are written. The third shows that an empty
// folder and an empty text are kept as "" and not left out, and the last that a text may run over
// two lines.
TEST(DirCommand, LinesStoreBackAsTheyWereRead)
{
    const char* lines[] = {
        R"(DIR4: "C:\Data", mindisk=500M, caption="Big K", text="T")",
        R"(DEFAULTDIR: "c:\MyApp", mindisk=500, prompt="P", noaskdrive, noaskdir, caption="C", text="T", bmpfile="b.bmp", folderprompt="F")",
        R"(DIR9: "", noaskdir, text="")",
        "DEFAULTDIR: \"c:\\a\", text=\"line one\r\nline two\"",
    };
    for (const char* line : lines) {
        const DirCommand fields = ParseDirLine(line);
        EXPECT_EQ(FormatDirLine(fields), line);
    }
}

TEST(DirCommand, ReadsTheFields)
{
    // For DEFAULTDIR lines the number stays at its default "2", as no digit belongs to the
    // keyword. The unit is split from the amount, so 500M gives "500" and "M", while a bare 500
    // gives an empty unit. When an option stands where the folder should be, the folder is left
    // empty.
    struct Case {
        const char* name;
        const char* line;
        bool isDefault;
        const char* number;
        const char* folder;
        const char* minDisk;
        const char* unit;
    } cases[] = {
        {"a further folder in megabytes", R"(DIR4: "C:\Data", mindisk=500M, caption="Big K")", false, "4", "C:\\Data", "500", "M"},
        {"a number without unit", R"(DIR2: "C:\D", mindisk=500, text="T")", false, "2", "C:\\D", "500", ""},
        {"a blank before the comma does not grow", R"(DIR2: "C:\D", mindisk=500 , text="T")", false, "2", "C:\\D", "500", ""},
        {"mindisk in capitals", R"(DEFAULTDIR: "C:\D", MINDISK=64K)", true, "2", "C:\\D", "64", "K"},
        {"an option where the folder stands", R"(DEFAULTDIR: text="Only a text")", true, "2", "", "", ""},
        {"a digit in a later option only", R"(DEFAULTDIR: "C:\D", caption="Disk 2")", true, "2", "C:\\D", "", ""},
    };
    for (const Case& c : cases) {
        const DirCommand fields = ParseDirLine(c.line);
        EXPECT_EQ(fields.isDefaultDir, c.isDefault) << c.name;
        EXPECT_EQ(fields.dirNumber, c.number) << c.name;
        EXPECT_EQ(fields.suggestedDir, c.folder) << c.name;
        EXPECT_EQ(fields.minDiskSpace, c.minDisk) << c.name;
        EXPECT_EQ(fields.diskSpaceUnit, c.unit) << c.name;
    }
    // The words count also after an empty folder.
    EXPECT_TRUE(ParseDirLine(R"(DIR3: "", noaskdrive, text="T")").noAskDrive);
    // Storing the line drops the blank before the comma; if it were kept as part of the amount or
    // unit, it could pile up with each load and store.
    EXPECT_EQ(FormatDirLine(ParseDirLine(R"(DIR2: "C:\D", mindisk=500 , text="T")")), R"(DIR2: "C:\D", mindisk=500, text="T")");
}

TEST(DirCommand, Validate)
{
    // A line needs a text: clearing the default one is refused, with an empty message.
    DirCommand noText;
    noText.text.clear();
    ASSERT_TRUE(ValidateDir(noText));
    EXPECT_EQ(ValidateDir(noText)->message, "");
    DirCommand quoted;
    // A quote inside the caption would end its value early, so the refusal names the caption's
    // control to put the focus there.
    quoted.caption = "a\"b";
    ASSERT_TRUE(ValidateDir(quoted));
    EXPECT_EQ(ValidateDir(quoted)->field, IDC_DIR_CAPTION);
}

} // namespace
} // namespace halden
