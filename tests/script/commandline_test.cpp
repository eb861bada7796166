// The command line: both forms with their defaults, the argv join that rebuilds the quotes the
// shell took away, and the values an unattended build refuses.
#include "script/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
    const char* name;
    const char* line;
    const char* cfg;
    const char* builddir;
    int type, rebuild, disk1, diskn, ver, show;
};

TEST(CommandLine, BothFormsWithTheirDefaults)
{
    const LineCase cases[] = {
        {"ShortFormWithoutBuildWord", "a.cfg", "a.cfg", "", 1, 1, 1474560, 1474560, 1, 2},
        {"ShortFormDisks", "a.cfg disks c:\\out", "a.cfg", "c:\\out", 0, 1, 1474560, 1474560, 1, 2},
        {"ShortFormCaseAndTrim", "  a.cfg  ONEFILE   c:\\out  ", "a.cfg", "c:\\out", 1, 1, 1474560, 1474560, 1, 2},
        {"ShortFormInternet", "my setup.cfg internet c:\\web out", "my setup.cfg", "c:\\web out", 2, 1, 1474560, 1474560, 1, 2},
        // " disks " is looked for before " onefile ", whatever their positions.
        {"ShortFormWordOrder", "x onefile y disks z", "x onefile y", "z", 0, 1, 1474560, 1474560, 1, 2},
        // A build word at the very start does not count.
        {"ShortFormWordAtStart", " disks c:\\out", "disks c:\\out", "", 1, 1, 1474560, 1474560, 1, 2},
        {"ShortFormKeepsQuotes", "\"a b.cfg\"", "\"a b.cfg\"", "", 1, 1, 1474560, 1474560, 1, 2},
        {"LongFormKilobytes", "cfg=a.cfg builddir=c:\\out disk1=720K", "a.cfg", "c:\\out", 1, 1, 737280, 1474560, 1, 0},
        {"LongFormMegabytesAnywhere", "cfg=a.cfg disk1=2xM diskn=1440k type=0 ver=2 show=1 rebuild=0",
         "a.cfg", "", 0, 0, 2097152, 1474560, 2, 1},
        {"LongFormWithoutCfg", "builddir=c:\\out", "", "c:\\out", 1, 1, 1474560, 1474560, 1, 0},
        // A quote that never closes keeps the name as typed, for the refusal to name it.
        {"LongFormUnclosedQuote", "cfg=a\"b.cfg builddir=o", "a\"b.cfg", "o", 1, 1, 1474560, 1474560, 1, 0},
        {"LongFormQuotedValues", "cfg=\"c:\\my files\\a.cfg\" builddir=\"c:\\out dir\"",
         "c:\\my files\\a.cfg", "c:\\out dir", 1, 1, 1474560, 1474560, 1, 0},
        // type= is not found inside buildtype=.
        {"LongFormOptionNameAsTail", "cfg=a.cfg buildtype=2", "a.cfg", "", 1, 1, 1474560, 1474560, 1, 0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineValues v = ParseCommandLine(CScriptString(c.line));
        EXPECT_EQ(v.cfg, c.cfg);
        EXPECT_EQ(v.builddir, c.builddir);
        EXPECT_EQ(v.type, c.type);
        EXPECT_EQ(v.rebuild, c.rebuild);
        EXPECT_EQ(v.disk1, c.disk1);
        EXPECT_EQ(v.diskn, c.diskn);
        EXPECT_EQ(v.ver, c.ver);
        EXPECT_EQ(v.show, c.show);
    }
}

TEST(CommandLine, JoinRebuildsTheQuotesOfArgv)
{
    struct JoinCase {
        std::vector<std::string> args;
        const char* line;
    };
    const JoinCase cases[] = {
        {{}, ""},
        {{"a.cfg", "disks", "c:\\out"}, "a.cfg disks c:\\out"},
        {{"cfg=c:\\my files\\a.cfg", "show=0"}, "cfg=\"c:\\my files\\a.cfg\" show=0"},
        // The short form takes its names literally: quotes would become part of them.
        {{"my setup.cfg", "onefile", "c:\\my out"}, "my setup.cfg onefile c:\\my out"},
        // A blank before the equals sign: not an option, so quoted as a whole.
        {{"a b=c"}, "\"a b=c\""},
        {{""}, ""},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(JoinCommandLine(c.args), c.line);

    // The join feeds the parser the values the user typed.
    const std::vector<std::string> args = {"cfg=c:\\my files\\a.cfg", "builddir=c:\\out dir", "type=2"};
    const CommandLineValues v = ParseCommandLine(CScriptString(JoinCommandLine(args)));
    EXPECT_EQ(v.cfg, "c:\\my files\\a.cfg");
    EXPECT_EQ(v.builddir, "c:\\out dir");
    EXPECT_EQ(v.type, 2);

    const std::vector<std::string> shortArgs = {"my setup.cfg", "disks", "/tmp/my out"};
    const CommandLineValues s = ParseCommandLine(CScriptString(JoinCommandLine(shortArgs)));
    EXPECT_EQ(s.cfg, "my setup.cfg");
    EXPECT_EQ(s.builddir, "/tmp/my out");
    EXPECT_EQ(s.type, 0);
}

TEST(CommandLine, BuildValuesOutOfRangeAreRefused)
{
    struct RefuseCase {
        const char* line;
        bool refused;
    };
    const RefuseCase cases[] = {
        {"cfg=a.cfg builddir=o type=0", false},
        {"cfg=a.cfg builddir=o type=2 ver=2", false},
        {"cfg=a.cfg builddir=o type=3", true},
        {"cfg=a.cfg builddir=o type=99999999999", true},
        {"cfg=a.cfg builddir=o ver=3", true},
        // Only decimal digits name a mode or a type: these would read as 0 or as their digits.
        {"cfg=a.cfg builddir=o type=-1", true},
        {"cfg=a.cfg builddir=o ver=-1", true},
        {"cfg=a.cfg builddir=o type=0x1", true},
        {"cfg=a.cfg builddir=o type=1a", true},
        {"cfg=a.cfg builddir=o type=+1", true},
        {"cfg=a.cfg builddir=o type=\"2\"", false},
        // 3000M does not fit in an int: refused, never wrapped.
        {"cfg=a.cfg builddir=o type=0 disk1=3000M", true},
        {"cfg=a.cfg builddir=o type=1 diskn=2048M", true},
        {"cfg=a.cfg builddir=o type=0 disk1=2047M", false},
        // Disks below 720 KB only matter when building disks.
        {"cfg=a.cfg builddir=o type=0 disk1=719K", true},
        {"cfg=a.cfg builddir=o type=0 diskn=100", true},
        {"cfg=a.cfg builddir=o type=0 disk1=720K diskn=720K", false},
        {"cfg=a.cfg builddir=o type=1 disk1=100", false},
        {"a.cfg disks out", false},
        // A script name that its build's files and lines cannot carry.
        {"cfg=a\"b.cfg builddir=o", true},
        {"cfg=\"a,b.cfg\" builddir=o", true},
        {"a,b.cfg disks out", true},
        {"cfg=c:\\a,b\\setup.cfg builddir=o", false},
    };
    for (const RefuseCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(!RefuseBuildValues(ParseCommandLine(CScriptString(c.line))).empty(), c.refused);
    }
    EXPECT_EQ(RefuseBuildValues(ParseCommandLine(CScriptString("cfg=a builddir=o type=0 disk1=10K"))),
              "Invalid disk size. The minimum size is 720KB.");
    EXPECT_EQ(RefuseBuildValues(ParseCommandLine(CScriptString("cfg=c:\\in\\a,b.cfg builddir=o"))),
              "The script name a,b.cfg holds a comma: the build names its files and lines after the script, "
              "and they cannot carry one. Rename the script.");
}

} // namespace
