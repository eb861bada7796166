// The Conjuror's program item list: brought in line with the chosen files, renamed from the
// icon edit, read out at Finish.
#include "generators/programitems.h"

#include <gtest/gtest.h>

using halden::CheckedItemTexts;
using halden::ItemFileName;
using halden::ItemIconName;
using halden::MakeItemText;
using halden::ProgramItem;
using halden::RenameProgramItem;
using halden::SyncProgramItems;

namespace {

using Items = std::vector<ProgramItem>;
using Files = std::vector<std::string>;

// Builds the expected items with MakeItemText as well, so the cases do not depend on the
// separator; TheItemText pins that down by itself.
ProgramItem item(const char* file, const char* icon, bool checked = false)
{
    return ProgramItem{MakeItemText(file, icon), checked};
}

TEST(ProgramItems, TheItemText)
{
    const std::string text = MakeItemText("SETUP.EXE", "Setup  Program");
    // The separator is 79 spaces. The two spaces inside the icon name must survive, so a split at
    // just any double space would give the wrong halves.
    EXPECT_EQ(text, "SETUP.EXE" + std::string(79, ' ') + "Setup  Program");
    EXPECT_EQ(ItemFileName(text), "SETUP.EXE");
    EXPECT_EQ(ItemIconName(text), "Setup  Program");
    EXPECT_EQ(ItemFileName("NOSEP.EXE"), "NOSEP.EXE");
    EXPECT_EQ(ItemIconName("NOSEP.EXE"), "");
}

TEST(ProgramItems, SyncWithTheChosenFiles)
{
    struct Case {
        const char* name;
        Items before;
        Files files;
        Items after;
    };
    // A new item takes its icon name from the file name up to the last dot: MYTOOL.EXE.BAK gives
    // MYTOOL.EXE. README.TXT brings no item, as its path holds no ".EXE". In the last case
    // TOOL.EXE is not among the files, yet its item stays because MYTOOL.EXE.BAK contains that
    // name.
    const Case cases[] = {
        {"an executable and a text file", {}, {R"(C:\APP\README.TXT)", R"(C:\APP\SETUP.EXE)"}, {item("SETUP.EXE", "SETUP")}},
        {"a removed file takes its item", {item("SETUP.EXE", "SETUP", true)}, {R"(C:\APP\README.TXT)"}, {}},
        {"a renamed item is not added again",
         {item("SETUP.EXE", "Setup Program", true)},
         {R"(C:\APP\SETUP.EXE)"},
         {item("SETUP.EXE", "Setup Program", true)}},
        {"sorted without regard to case",
         {item("zeta.exe", "zeta")},
         {R"(C:\a\Beta.exe)", R"(C:\a\alpha.EXE)", R"(C:\a\zeta.exe)"},
         {item("alpha.EXE", "alpha"), item("Beta.exe", "Beta"), item("zeta.exe", "zeta")}},
        // ".EXE" anywhere after the first character counts, a folder name's too.
        {"an .EXE folder", {}, {R"(C:\APP.EXEFILES\readme.txt)"}, {item("readme.txt", "readme")}},
        {"an item kept by a file that holds its name", {item("TOOL.EXE", "Tool")}, {R"(C:\x\MYTOOL.EXE.BAK)"},
         {item("MYTOOL.EXE.BAK", "MYTOOL.EXE"), item("TOOL.EXE", "Tool")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because SyncProgramItems changes the list in place and the cases are const.
        Items items = c.before;
        SyncProgramItems(items, c.files);
        EXPECT_EQ(items, c.after);
    }
}

TEST(ProgramItems, RenameKeepsTheCheckMarkAndIgnoresTheSameName)
{
    Items items = {item("A.EXE", "A", true), item("B.EXE", "B")};
    EXPECT_TRUE(RenameProgramItem(items, 0, "Program A"));
    EXPECT_EQ(items, (Items{item("A.EXE", "Program A", true), item("B.EXE", "B")}));
    // False means that nothing was changed: index 1 already has the name B, and index 2 is one
    // past the end of the two items.
    EXPECT_FALSE(RenameProgramItem(items, 1, "B"));
    EXPECT_FALSE(RenameProgramItem(items, 2, "C"));
    EXPECT_EQ(items, (Items{item("A.EXE", "Program A", true), item("B.EXE", "B")}));
    // Only checked items are read out, each with its full text, file name and icon name together.
    EXPECT_EQ(CheckedItemTexts(items), std::vector<std::string>{MakeItemText("A.EXE", "Program A")});
    EXPECT_TRUE(CheckedItemTexts({}).empty());
}

} // namespace
