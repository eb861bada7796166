// The run-at lines: lines that load and store back unchanged, the parameters of a DLL call as
// typed and as loaded, the variant by keyword, and the refusals.
#include "commands/runatcommand.h"

#include "platform/restrictwarning.h"
#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

TEST(RunAtCommand, LinesStoreBackUnchanged)
{
    const char* lines[] = {
        R"(RUNATEXIT: "C:\APP\setup.exe")",
        R"(RUNATSTART: "C:\APP\prep.bat", para="/q $windir$")",
        R"(RUNATMIDDLE: "C:\APP\tools.dll", func="Prepare", str)",
        R"(RUNATEXIT: "C:\APP\tools.dll", func="Set", para="a", para2="b", para3="c")",
        R"(RUNATEXIT: "x.dll", func="f", para="a", para2="b", para3="c", para4="d", para5="e", para6="f", str)",
        // commas inside the values of a generated alias line
        R"(RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA", para3="PARADOX", para4="PATH: C:\My, Data; LANGDRIVER: a, b", para5="0", para6="0009")",
    };
    Vocabulary vocabulary;
    for (const char* line : lines) {
        const RunAtCommand command = RunAtCommand::Parse(line);
        EXPECT_EQ(command.Format(), line);
        EXPECT_EQ(vocabulary.classify(line), RunAtTypeOf(command.variant)) << line;
    }
}

HALDEN_STRING_RESTRICT_BEGIN
TEST(RunAtCommand, LoadedParametersComeBackWhileTheFieldIsUntouched)
{
    // para2..para5 without para6 show only para, yet are not lost on Modify.
    RunAtCommand five = RunAtCommand::Parse(R"(RUNATEXIT: "x.dll", func="f", para="a", para2="b", para3="c", para4="d", para5="e")");
    EXPECT_EQ(five.dllVariables, "a");
    EXPECT_EQ(five.Format(), R"(RUNATEXIT: "x.dll", func="f", para="a", para2="b", para3="c", para4="d", para5="e")");
    five.dllVariables = "z";
    EXPECT_EQ(five.Format(), R"(RUNATEXIT: "x.dll", func="f", para="z")");

    // The Delphi alias line: two leading blanks, an unquoted para5, loaded as six values.
    const RunAtCommand alias = RunAtCommand::Parse(R"(  RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA", para3="PARADOX", para4="PATH: C:\DATA", para5=1, para6="0009")");
    EXPECT_EQ(alias.variant, RunAtVariant::Exit);
    EXPECT_TRUE(alias.isDll);
    EXPECT_EQ(alias.dllVariables, "$BDECFG$, MYDATA, PARADOX, PATH: C:\\DATA, 1, 0009");
    EXPECT_EQ(alias.Format(), R"(RUNATEXIT: "$winsysdir$\idapinst.dll", func="AddAlias", para="$BDECFG$", para2="MYDATA", para3="PARADOX", para4="PATH: C:\DATA", para5="1", para6="0009")");
}
HALDEN_STRING_RESTRICT_END

HALDEN_STRING_RESTRICT_BEGIN
TEST(RunAtCommand, TypedParametersAreSplitAtExactlyFiveCommas)
{
    struct Case {
        const char* name;
        const char* variables;
        const char* options;
    } cases[] = {
        {"six names", " a, b, c, d, e, f", R"(, para=" a", para2="b", para3="c", para4="d", para5="e", para6="f")"},
        {"an empty piece closes up", "a,,b,c,d,e", R"(, para="a", para2="b", para3="c", para4="d", para5="e")"},
        {"four commas", "a,b,c,d,e", R"(, para="a,b,c,d,e")"},
        {"six commas", "a,b,c,d,e,f,g", R"(, para="a,b,c,d,e,f,g")"},
        {"one name", "alias", R"(, para="alias")"},
        {"none", "(none)", ""},
    };
    for (const Case& c : cases) {
        RunAtCommand command;
        command.commandLine = "x.dll";
        command.isDll = true;
        command.dllFunction = "f";
        command.dllVariables = c.variables;
        EXPECT_EQ(command.Format(), std::string(R"(RUNATMIDDLE: "x.dll", func="f")") + c.options) << c.name;
    }
    // Loading the five-parameter line gives only the first value back.
    EXPECT_EQ(RunAtCommand::Parse(R"(RUNATMIDDLE: "x.dll", func="f", para="a", para2="b", para3="c", para4="d", para5="e")").dllVariables, "a");
}
HALDEN_STRING_RESTRICT_END

TEST(RunAtCommand, KindVariantAndStringFlag)
{
    RunAtCommand exe;
    exe.commandLine = "C:\\a.exe";
    exe.returnsString = true; // an EXE line never carries str
    EXPECT_EQ(exe.Format(), R"(RUNATMIDDLE: "C:\a.exe")");
    exe.exeParameter = "/x";
    exe.variant = RunAtVariant::Start;
    EXPECT_EQ(exe.Format(), R"(RUNATSTART: "C:\a.exe", para="/x")");

    EXPECT_EQ(RunAtCommand::Parse("\t runatstart: \"a\"").variant, RunAtVariant::Start);
    EXPECT_EQ(RunAtCommand::Parse("RunAtExit: \"a\"").variant, RunAtVariant::Exit);
    EXPECT_EQ(RunAtCommand::Parse("RUNATMIDDLE: \"a\"").variant, RunAtVariant::Middle);
    EXPECT_EQ(RunAtVariantOfType(CommandTypeOf("RunAtStart")), RunAtVariant::Start);
    EXPECT_EQ(RunAtVariantOfType(CommandTypeOf("RunAtExit")), RunAtVariant::Exit);
    EXPECT_EQ(RunAtVariantOfType(CommandTypeOf("Title")), RunAtVariant::Middle);
    EXPECT_EQ(RunAtTypeOf(RunAtVariant::Exit), CommandTypeOf("RunAtExit"));

    // The word str, not the text ", str" inside a value.
    EXPECT_FALSE(RunAtCommand::Parse(R"(RUNATEXIT: "x.dll", func="f", para="a, string")").returnsString);
    EXPECT_TRUE(RunAtCommand::Parse(R"(RUNATEXIT: "x.dll", func="f", STR)").returnsString);
    const RunAtCommand exeLine = RunAtCommand::Parse(R"(RUNATEXIT: "x.exe", para="-v")");
    EXPECT_FALSE(exeLine.isDll);
    EXPECT_EQ(exeLine.exeParameter, "-v");
    EXPECT_EQ(exeLine.dllVariables, "(none)");
}

HALDEN_STRING_RESTRICT_BEGIN
TEST(RunAtCommand, Refusals)
{
    RunAtCommand command;
    EXPECT_EQ(command.Validate(), Refusal {});
    command.commandLine = "x.dll";
    EXPECT_EQ(command.Validate(), std::nullopt);
    command.isDll = true;
    EXPECT_EQ(command.Validate(), Refusal {});
    command.dllFunction = "f";
    command.dllVariables = "a\"b";
    const auto refusal = command.Validate();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, RunAtCommand::DllVariables);
    EXPECT_FALSE(refusal->message.empty());
    command.isDll = false; // the DLL fields are not written for the EXE kind
    EXPECT_EQ(command.Validate(), std::nullopt);
    command.commandLine = "C:\\a\r\nRUNATEXIT: \"rm\"";
    EXPECT_EQ(command.Validate()->field, RunAtCommand::CommandLine);
}
HALDEN_STRING_RESTRICT_END

// A loaded parameter after para is written back as it was loaded while the field is untouched:
// a quote in any of them is refused, never written inside a quoted value.
TEST(RunAtCommand, AQuoteInAnyLoadedParameterIsRefused)
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"para4", R"(RUNATSTART: "x.dll", func="f", para="a", para4=a"b)"},
        {"para2 of RUNATEXIT", R"(RUNATEXIT: "x.dll", func="f", para="a", para2=b"c, para3="d")"},
        {"behind a NUL byte", "RUNATSTART: \"x.dll\", func=\"f\", para=\"a\", para5=b\0\"c"s},
        {"six parameters", R"(RUNATEXIT: "x.dll", func="f", para="a", para2="b", para3="c", para4=d"e, para5="f", para6="g")"},
    };
    for (const auto& c : cases) {
        const RunAtCommand command = RunAtCommand::Parse(c.line);
        const auto refusal = command.Validate();
        ASSERT_TRUE(refusal) << c.name << ": " << command.Format();
        EXPECT_EQ(refusal->field, RunAtCommand::DllVariables) << c.name;
        EXPECT_FALSE(refusal->message.empty()) << c.name;
    }
}

} // namespace
} // namespace halden
