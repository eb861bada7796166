// Collecting files: wildcard FILE: lines expanded over a fixture folder (mixed-case names, names
// without a dot, a long name, two subfolder levels), the archive names they get next to the
// script's own FILE: lines, and the lines the expansion keeps, drops or leaves alone.
#include "builder/buildpipeline.h"
#include "containers/platformfiles.h"
#include "buildfixture.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <span>
#include <unistd.h>

using halden::BuildPipeline;

namespace {

// The fixture's source folder in Windows form, with its trailing backslash.
std::string sourceFolder()
{
    // The backslash is added here, so a case can write "<F>App.DLL" or "<F>Docs\" and needs no
    // separator of its own after the marker.
    return halden::platform::windowsPathOf(HALDEN_FIXTURES "/wildcards/source").value() + "\\";
}

// Replaces every "<F>" in a text by the source folder.
std::string withSource(std::string text)
{
    const std::string folder = sourceFolder();
    // The search goes on behind the inserted folder, never inside it, so a folder whose own path
    // held "<F>" could not keep the loop running. The 3 in the replacement is the length of "<F>".
    for (std::size_t at = text.find("<F>"); at != std::string::npos; at = text.find("<F>", at + folder.size()))
        text.replace(at, 3, folder);
    return text;
}

std::vector<std::string> withSource(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& line : lines)
        out.push_back(withSource(line));
    return out;
}

// Both lists write the source folder as "<F>": expand() puts the real folder into `lines`, and
// expectExpansions() puts it into `expected`. The name is shown only when a check of that case
// fails.
struct ExpansionCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> expected;
};

// Googletest makes a new fixture for each test, while expand() makes a new BuildPipeline for each
// call. Archive names counted in one case therefore cannot reach the next through the pipeline,
// but what the host records adds up over the calls of one test.
class WildcardExpansion : public ::testing::Test {
protected:
    // Expands `lines`; the result when the expansion reports one, else nullopt.
    std::optional<std::vector<std::string>> expand(const std::vector<std::string>& lines)
    {
        std::unique_ptr<BuildPipeline> build = BuildPipeline::Create(host, files);
        EXPECT_NE(build, nullptr);
        // Host callbacks run while ExpandWildcards works and have no other way to the build, so
        // the pointer is set just before that call.
        pipeline = build.get();
        std::vector<std::string> result;
        const bool expanded = build->ExpandWildcards(result, withSource(lines));
        // The build is destroyed when this function returns, so the pointer is cleared first and a
        // later callback cannot reach a dead pipeline.
        pipeline = nullptr;
        // False stands both for a script with nothing to expand and for a cancelled expansion.
        // Either way the caller gets nullopt, and whatever the result list holds by then is
        // dropped.
        if (!expanded)
            return std::nullopt;
        return result;
    }

    // A differing list is reported and the next case still runs. A case without a result ends the
    // whole helper, because ASSERT_TRUE returns from it, and this also keeps the dereference below
    // it from reading an empty optional.
    void expectExpansions(std::span<const ExpansionCase> cases)
    {
        for (const ExpansionCase& c : cases) {
            SCOPED_TRACE(c.name);
            const auto result = expand(c.lines);
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(*result, withSource(c.expected));
        }
    }

    // The host outlives each pipeline made with it, so a test can set onPump before expand() and
    // read pumps and status1 afterwards.
    halden::test::RecordingHost host;
    halden::PlatformFiles files;
    BuildPipeline* pipeline = nullptr;
};

// An archive name is the upper-case 8.3 base with a count as its extension. The count goes up in
// tens, .000 then .010, and the last digit is left to the parts of a split archive, which turn
// .010 into .011. For "*.*" the folder's own lib.dll becomes LIB.000 and Docs\lib.DLL, met later,
// becomes LIB.010. Read.Me and README do not share a count, as their bases are READ and README.
TEST_F(WildcardExpansion, PatternsOverTheFixtureFolder)
{
    // Matches come in name order regardless of case, a folder's own files before those of its
    // subfolders, and the options after From are carried over to each line. "*.*" and "*." go into
    // subfolders, "*.dll" does not. The "*." case still gets a line for Docs, although no file
    // directly in Docs matches. The count belongs to the base name and not to the target folder:
    // LIB.000 under $SYSDIR$ makes the next one LIB.010 under $DEFAULTDIR$.
    const ExpansionCase cases[] = {
        {"dll files of the folder itself, whatever their case; subfolders ignored",
         {R"(FILE: "$DEFAULTDIR$\*.dll", From="<F>", nouninstall)"},
         {R"(FILE: "$DEFAULTDIR$\APP.000", From="<F>App.DLL", nouninstall)",
          R"(FILE: "$DEFAULTDIR$\LIB.000", From="<F>lib.dll", nouninstall)"}},
        {"every name, folder lines first, then the files depth first; equal bases count on",
         {R"(FILE: "$DEFAULTDIR$\*.*", From="<F>", register)"},
         {R"(FILE: "$DEFAULTDIR$\Docs\")",
          R"(FILE: "$DEFAULTDIR$\Docs\Deep\")",
          R"(FILE: "$DEFAULTDIR$\APP.000", From="<F>App.DLL", register)",
          R"(FILE: "$DEFAULTDIR$\LIB.000", From="<F>lib.dll", register)",
          R"(FILE: "$DEFAULTDIR$\LONGFI~1.000", From="<F>LongFileName.txt", register)",
          R"(FILE: "$DEFAULTDIR$\READ.000", From="<F>Read.Me", register)",
          R"(FILE: "$DEFAULTDIR$\README.000", From="<F>README", register)",
          R"(FILE: "$DEFAULTDIR$\SETUP.000", From="<F>setup.exe", register)",
          R"(FILE: "$DEFAULTDIR$\Docs\GUIDE.000", From="<F>Docs\Guide.txt", register)",
          R"(FILE: "$DEFAULTDIR$\Docs\LIB.010", From="<F>Docs\lib.DLL", register)",
          R"(FILE: "$DEFAULTDIR$\Docs\SETUP.010", From="<F>Docs\Setup.exe", register)",
          R"(FILE: "$DEFAULTDIR$\Docs\Deep\NOTES.000", From="<F>Docs\Deep\notes", register)"}},
        {"names without an extension, in every subfolder",
         {R"(FILE: "$DEFAULTDIR$\*.", From="<F>")"},
         {R"(FILE: "$DEFAULTDIR$\Docs\")",
          R"(FILE: "$DEFAULTDIR$\Docs\Deep\")",
          R"(FILE: "$DEFAULTDIR$\README.000", From="<F>README")",
          R"(FILE: "$DEFAULTDIR$\Docs\Deep\NOTES.000", From="<F>Docs\Deep\notes")"}},
        {"nozolpak alone installs under the 8.3 names",
         {R"(FILE: "$DEFAULTDIR$\L*.*", From="<F>", nozolpak)"},
         {R"(FILE: "$DEFAULTDIR$\lib.dll", From="<F>lib.dll", nozolpak)",
          R"(FILE: "$DEFAULTDIR$\LONGFI~1.TXT", From="<F>LongFileName.txt", nozolpak)"}},
        {"nozolpak with nobind keeps archive names",
         {R"(FILE: "$DEFAULTDIR$\L*.*", From="<F>", nozolpak, nobind)"},
         {R"(FILE: "$DEFAULTDIR$\LIB.000", From="<F>lib.dll", nozolpak, nobind)",
          R"(FILE: "$DEFAULTDIR$\LONGFI~1.000", From="<F>LongFileName.txt", nozolpak, nobind)"}},
        {"two wildcard lines share the count; a pattern without matches leaves nothing",
         {R"(FILE: "$SYSDIR$\*.dll", From="<F>")", R"(FILE: "$SYSDIR$\*.zzz", From="<F>")",
          R"(FILE: "$DEFAULTDIR$\*.dll", From="<F>Docs\")"},
         {R"(FILE: "$SYSDIR$\APP.000", From="<F>App.DLL")", R"(FILE: "$SYSDIR$\LIB.000", From="<F>lib.dll")",
          R"(FILE: "$DEFAULTDIR$\LIB.010", From="<F>Docs\lib.DLL")"}},
        {"Rem lines go and leading blanks come off once anything expands; a lower-case rem "
         "wildcard line is dropped",
         {"  TITLE: \"Demo\"", "Rem a remark", R"(rem FILE: "$DEFAULTDIR$\*.dll", From="<F>")", "\tENDGROUP",
          R"(  FILE: "$DEFAULTDIR$\READM?", From="<F>")"},
         {"TITLE: \"Demo\"", "ENDGROUP", R"(FILE: "$DEFAULTDIR$\README.000", From="<F>README")"}},
    };
    expectExpansions(cases);
}

// The last line has a wildcard but no From, so there is no folder to search and it does not count
// as a line to expand. With no other candidate, ExpandWildcards returns false and expand() gives
// nullopt.
TEST_F(WildcardExpansion, ScriptsWithoutWildcardLinesAreNotExpanded)
{
    // Kept as they are, Rem lines and blanks included; an upper-case REM wildcard line is a remark.
    EXPECT_FALSE(expand({"  TITLE: \"Demo\"", R"(FILE: "$DEFAULTDIR$\app.exe", From="<F>setup.exe")",
                         R"(REM FILE: "$DEFAULTDIR$\*.dll", From="<F>")", R"(FILE: "$DEFAULTDIR$\*.dll")"})
                     .has_value());
}

// Archive names of the expansion never repeat a name another FILE: line of the script has, in
// whatever case or order that line writes it, and an archive name without a full extension
// counts without reading past it.
TEST_F(WildcardExpansion, ArchiveNamesNeverRepeatThoseOfPlainLines)
{
    // The next count follows the highest one taken, not the last one read: .010 followed by .000
    // still leads to .020. Names of plain lines must be gathered before any wildcard is expanded,
    // or the plain README.000 after the wildcard line would be given out twice. A plain README
    // without an extension also uses up the first count, so the match becomes README.010. For
    // lib.d the letter it has stays in place and only the missing characters are filled, which
    // gives LIB.D10.
    const ExpansionCase cases[] = {
        {"upper-case plain line: its count goes on",
         {R"(FILE: "$DEFAULTDIR$\README.000", From="C:\x\readme")", R"(FILE: "$DEFAULTDIR$\READM?", From="<F>")"},
         {R"(FILE: "$DEFAULTDIR$\README.000", From="C:\x\readme")",
          R"(FILE: "$DEFAULTDIR$\README.010", From="<F>README")"}},
        {"lower-case plain line",
         {R"(FILE: "$DEFAULTDIR$\readme.000", From="C:\x\readme")", R"(FILE: "$DEFAULTDIR$\READM?", From="<F>")"},
         {R"(FILE: "$DEFAULTDIR$\readme.000", From="C:\x\readme")",
          R"(FILE: "$DEFAULTDIR$\README.010", From="<F>README")"}},
        {"the greater count first",
         {R"(FILE: "$DEFAULTDIR$\README.010", From="C:\x\a")", R"(FILE: "$DEFAULTDIR$\README.000", From="C:\x\b")",
          R"(FILE: "$DEFAULTDIR$\READM?", From="<F>")"},
         {R"(FILE: "$DEFAULTDIR$\README.010", From="C:\x\a")", R"(FILE: "$DEFAULTDIR$\README.000", From="C:\x\b")",
          R"(FILE: "$DEFAULTDIR$\README.020", From="<F>README")"}},
        {"a plain line after the wildcard line counts too",
         {R"(FILE: "$DEFAULTDIR$\READM?", From="<F>")", R"(FILE: "$DEFAULTDIR$\README.000", From="C:\x\readme")"},
         {R"(FILE: "$DEFAULTDIR$\README.010", From="<F>README")",
          R"(FILE: "$DEFAULTDIR$\README.000", From="C:\x\readme")"}},
        {"a source= line's name is taken too",
         {R"(FILE: "$DEFAULTDIR$\README.000", source="A:\README")", R"(FILE: "$DEFAULTDIR$\READM?", From="<F>")"},
         {R"(FILE: "$DEFAULTDIR$\README.000", source="A:\README")",
          R"(FILE: "$DEFAULTDIR$\README.010", From="<F>README")"}},
        {"an 8.3-named nozolpak match does not advance the count",
         {R"(FILE: "$DEFAULTDIR$\READM?", From="<F>", nozolpak)", R"(FILE: "$DEFAULTDIR$\READM?", From="<F>")"},
         {R"(FILE: "$DEFAULTDIR$\README", From="<F>README", nozolpak)",
          R"(FILE: "$DEFAULTDIR$\README.000", From="<F>README")"}},
        {"a nozolpak match whose 8.3 name a plain line has gets an archive name",
         {R"(FILE: "$DEFAULTDIR$\README", From="C:\x\readme")", R"(FILE: "$DEFAULTDIR$\READM?", From="<F>", nozolpak)"},
         {R"(FILE: "$DEFAULTDIR$\README", From="C:\x\readme")",
          R"(FILE: "$DEFAULTDIR$\README.010", From="<F>README", nozolpak)"}},
        {"nozolpak matches of one 8.3 name in two folders",
         {R"(FILE: "$DEFAULTDIR$\*.dll", From="<F>", nozolpak)",
          R"(FILE: "$DEFAULTDIR$\*.dll", From="<F>Docs\", nozolpak)"},
         {R"(FILE: "$DEFAULTDIR$\App.DLL", From="<F>App.DLL", nozolpak)",
          R"(FILE: "$DEFAULTDIR$\lib.dll", From="<F>lib.dll", nozolpak)",
          R"(FILE: "$DEFAULTDIR$\LIB.000", From="<F>Docs\lib.DLL", nozolpak)"}},
        {"no extension and a short one",
         {R"(FILE: "$DEFAULTDIR$\README", From="C:\x\readme")", R"(FILE: "$DEFAULTDIR$\lib.d", From="C:\x\lib")",
          R"(FILE: "$DEFAULTDIR$\*.*", From="<F>Docs\Deep\")", R"(FILE: "$DEFAULTDIR$\READM?", From="<F>")",
          R"(FILE: "$DEFAULTDIR$\*.dll", From="<F>")"},
         {R"(FILE: "$DEFAULTDIR$\README", From="C:\x\readme")", R"(FILE: "$DEFAULTDIR$\lib.d", From="C:\x\lib")",
          R"(FILE: "$DEFAULTDIR$\NOTES.000", From="<F>Docs\Deep\notes")",
          R"(FILE: "$DEFAULTDIR$\README.010", From="<F>README")",
          R"(FILE: "$DEFAULTDIR$\APP.000", From="<F>App.DLL")",
          R"(FILE: "$DEFAULTDIR$\LIB.D10", From="<F>lib.dll")"}},
    };
    // The nozolpak cases differ in who holds the name. An 8.3 name given to a match leaves the
    // count alone, so after lib.dll the file Docs\lib.DLL gets LIB.000. An 8.3 name on a plain
    // line does count, so there the match gets README.010.
    expectExpansions(cases);
}

// A wildcard line with an empty From value names no folder: it is kept as it is (collecting then
// asks about it as about any FILE: line without a source), and the current folder is not walked.
TEST_F(WildcardExpansion, EmptyFromDoesNotWalkTheCurrentFolder)
{
    // The working folder belongs to the whole process, so it is saved here and set back before the
    // results are checked.
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // The test moves into the fixture folder so that a walk of the current folder would find files
    // there and show up as extra lines in the result.
    ASSERT_EQ(::chdir(HALDEN_FIXTURES "/wildcards/source"), 0);
    // The third line is a real wildcard line. Without it nothing would expand, and expand() would
    // return nullopt instead of a list in which the first two lines can be seen to be kept.
    const auto result = expand({R"(FILE: "$DEFAULTDIR$\*.*", From="", nouninstall)", R"(  FILE: "$DEFAULTDIR$\*.dll", From=)",
                                R"(FILE: "$DEFAULTDIR$\*.dll", From="<F>")"});
    // This comes before the checks on the result: a failing ASSERT leaves the test at once, and
    // the tests after it would then run in the fixture folder.
    ASSERT_EQ(::chdir(cwd), 0);
    ASSERT_TRUE(result.has_value());
    // The second line loses its two leading blanks, as other kept lines do once anything in the
    // script expands. Its empty From stays as written, without quotes.
    EXPECT_EQ(*result, withSource(std::vector<std::string>{
                           R"(FILE: "$DEFAULTDIR$\*.*", From="", nouninstall)", R"(FILE: "$DEFAULTDIR$\*.dll", From=)",
                           R"(FILE: "$DEFAULTDIR$\APP.000", From="<F>App.DLL")",
                           R"(FILE: "$DEFAULTDIR$\LIB.000", From="<F>lib.dll")"}));
}

// The callback may use the pipeline pointer because expand() keeps it set for as long as
// ExpandWildcards runs.
TEST_F(WildcardExpansion, CancelStopsAtTheNextMatch)
{
    // Messages pass after every match; Cancel pressed after the first ends the expansion.
    host.onPump = [this](int) { pipeline->Cancel(); };
    // A cancelled expansion gives no partial list; it ends in nullopt, just like a script without
    // wildcard lines.
    EXPECT_FALSE(expand({R"(FILE: "$DEFAULTDIR$\*.*", From="<F>")"}).has_value());
    // Exactly one pump shows that no second match was handled after Cancel, and the status line
    // still names App.DLL, the first file in name order.
    EXPECT_EQ(host.pumps, 1);
    EXPECT_EQ(host.status1, withSource("<F>App.DLL"));
}

// The pattern reaches from the wildcard back to the nearest backslash or quote and forward to the
// next one, so sub\a?c.txt gives a?c.txt. Blanks and colons do not end it: a line with neither
// separator comes back whole, keyword included.
TEST(WildcardPattern, FromTheWildcardToTheNextSeparator)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(FILE: "$DEFAULTDIR$\*.dll", From="C:\App\")", "*.dll"},
        {R"(FILE: "$DEFAULTDIR$\sub\a?c.txt", From="C:\App\")", "a?c.txt"},
        {R"(FILE: "*.*")", "*.*"},
        {"FILE: x*", "FILE: x*"},
    };
    for (const auto& [line, pattern] : cases)
        EXPECT_EQ(BuildPipeline::GetWildcardPattern(line), pattern) << line;
}

} // namespace
