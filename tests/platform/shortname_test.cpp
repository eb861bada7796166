// Short 8.3 names: valid names kept, others made with ~N counted over the folder's order.
#include "platform/shortname.h"

#include "hostfolder.h"

using namespace halden::platform;

// Checks short names at three levels: whether a single name is already valid, which names a whole
// list gets, and how a path on a scratch drive comes out. The last builds on the rules of the
// first two, since a component's number depends on its neighbours in the folder.
TEST(ShortName, ValidNamesAreTheirOwnShortNames)
{
    struct Case {
        const char* name;
        bool valid;
    };
    // "12345678.123" is the longest valid form, eight and three. The rejected names each break one
    // rule: base or extension too long, a second dot, a space, a plus, a dot at the start or end,
    // a byte beyond ASCII, or no characters at all.
    for (Case c : {Case{"SETUP.EXE", true}, {"readme.txt", true}, {"A", true}, {"12345678.123", true},
                   {"$WIN~1.{}", true}, {"123456789.txt", false}, {"a.text", false}, {"a.b.c", false},
                   {"my file.txt", false}, {"a+b.txt", false}, {".bashrc", false}, {"name.", false},
                   {"caf\xe9.txt", false}, {"", false}})
        EXPECT_EQ(isValidShortName(c.name), c.valid) << c.name;
}

TEST(ShortName, GeneratedNamesCountOverTheFolderInOrder)
{
    std::vector<std::string> names = {".bashrc", "a+b=c.txt", "Long File Name.text", "longfi~1.txt",
                                      "LongFileName2.txt", "readme.txt", "x.tar.gz"};
    // longfi~1.txt is valid and keeps its name, so LongFileName2.txt has to take ~2; case does not
    // make them differ. The last dot alone starts an extension, which is cut to three characters,
    // and other dots are dropped.
    std::vector<std::string> expected = {"BASHRC~1", "ABC~1.TXT", "LONGFI~1.TEX", "longfi~1.txt",
                                         "LONGFI~2.TXT", "readme.txt", "XTAR~1.GZ"};
    EXPECT_EQ(shortNamesOf(names), expected);

    // From ~10 on the base gives up a character so the name keeps eight.
    std::vector<std::string> many;
    for (int i = 0; i < 11; ++i)
        many.push_back("Program Files " + std::to_string(100 + i));
    // All eleven names share the base PROGRA once cut, so only the number tells them apart.
    auto shortNames = shortNamesOf(many);
    EXPECT_EQ(shortNames[0], "PROGRA~1");
    EXPECT_EQ(shortNames[8], "PROGRA~9");
    EXPECT_EQ(shortNames[9], "PROGR~10");
    EXPECT_EQ(shortNames[10], "PROGR~11");
}

using ShortPathTest = HostFolder;

TEST_F(ShortPathTest, EveryComponentOfAnExistingPathIsShortened)
{
    makeHostFile("Program Files/My App/Setup Launcher.exe");
    makeHostFile("Program Files/My App/Setup Launcher 2.exe");
    makeHostFile("Program Files/My App/README.TXT");
    // "Setup Launcher 2.exe" sorts first, as a space comes before a dot, and takes ~1. The file
    // asked for therefore gets ~2, although it was created first.
    EXPECT_EQ(getShortPath("C:\\program files\\MY APP\\setup launcher.EXE"), "C:\\PROGRA~1\\MYAPP~1\\SETUPL~2.EXE");
    EXPECT_EQ(getShortPath("C:\\Program Files\\My App\\readme.txt"), "C:\\PROGRA~1\\MYAPP~1\\README.TXT");
    EXPECT_EQ(getShortPath("C:\\"), "C:\\");
    // One missing component leaves the whole path without an answer, not a partly shortened one.
    EXPECT_EQ(getShortPath("C:\\Program Files\\My App\\missing.exe"), std::nullopt);
}
