// The FILE: line: reading, checks and the lines of both layouts, with their archive names.
#include "commands/filecommand.h"
#include "script/scriptstring.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

// Load, Validate and Store of the single layout, as the editor runs them.
std::string storeSingle(std::string_view line, std::vector<std::string> rows = {})
{
    // Parse only splits the line into fields. The checks and the rewriting come in the next two
    // calls, which take the same object, so the three steps have to run in this order.
    FileCommand fields = FileCommand::Parse(line);
    // ValidateFile returns an empty optional when it accepts the fields, and it may rewrite them
    // in place: a group list "1,2" becomes "01, 02". The 0 is the number of list entries, which
    // the single layout does not use. A failure prints the line but does not stop the test, so the
    // caller's comparison still runs.
    EXPECT_FALSE(ValidateFile(fields, true, 0, rows)) << line;
    // The rows are the script's existing lines. They matter when the name has to be numbered,
    // because the archive names they hold are taken. With the default empty list, numbering starts
    // at .000.
    return FormatSingleFileLine(fields, rows);
}

// Reading and writing have to be exact inverses for lines in the writer's own shape, since opening
// and storing an unchanged line must not alter the script.
TEST(FileCommand, SingleLinesStoreBackAsTheyWereRead)
{
    // The samples are already in normal form, or they could not come back unchanged: options in
    // the writer's order (group, popid, sound, popbmp, From=, then the bare words), groups padded
    // to two digits, a wildcard's From= ending in a backslash. APP.000 with a From= survives
    // because it is the first number given when no rows exist, while APP.010 survives because it
    // has no From= and so is not renumbered.
    const char* lines[] = {
        R"(FILE: "$DEFAULTDIR$\sub\APP.000", group=01, 02, popid=03, From="C:\src\app.exe", temp)",
        R"(FILE: "README.TXT", overwrite=new, attribute="r", source="A:\README.TXT", group=05, sound="C:\s.wav", popbmp="C:\p.bmp", nozolpak, nouninstall, register, font)",
        R"(FILE: "$WINDIR$\*.dll", From="C:\lib\", nobind)",
        R"(FILE: "APP.010", group=05)",
        // An option's name inside another's quoted value is text of that value.
        R"(FILE: "APP.000", sound="C:\from=x\s.wav", From="C:\src\app.exe")",
        R"(FILE: "APP.010", sound="C:\from=x\s.wav")",
    };
    for (const char* line : lines)
        EXPECT_EQ(storeSingle(line), line);
    // Looks at the field itself: the source must come from the real From= option at the end of the
    // line, not from the "from=x" inside the quoted sound path that stands before it.
    EXPECT_EQ(FileCommand::Parse(R"(FILE: "APP.000", sound="C:\from=x\s.wav", From="C:\src\app.exe")").sourceOnDisk,
              "C:\\src\\app.exe");
}

TEST(FileCommand, ReadsTheFieldsOfALine)
{
    // One line that fills both kinds of field, options with a value and bare words, so that each
    // can be checked by itself without the writer.
    const FileCommand fields =
        FileCommand::Parse(R"(FILE: "$DEFAULTDIR$\sub\APP.000", group=01, 02, popid=03, From="C:\src\app.exe", temp)");
    // The quoted path is split at its last backslash, and that backslash goes to neither half:
    // "$DEFAULTDIR$\sub\APP.000" gives "$DEFAULTDIR$\sub" and "APP.000".
    EXPECT_EQ(fields.destination, "$DEFAULTDIR$\\sub");
    EXPECT_EQ(fields.fileName, "APP.000");
    // The comma inside the list also separates options, so the reader has to see that "02"
    // continues the group list and that popid= starts something new.
    EXPECT_EQ(fields.groupIds, "01, 02");
    EXPECT_EQ(fields.popId, "03");
    EXPECT_EQ(fields.sourceOnDisk, "C:\\src\\app.exe");
    EXPECT_TRUE(fields.temp);
    // A word that is absent from the line leaves its flag false.
    EXPECT_FALSE(fields.noBind);
}

TEST(FileCommand, GroupListIsReadWholeWhereverGroupStands)
{
    // The list is unquoted and uses the same comma as the options around it, so these cases move
    // its end: before another option, before a bare word, at the end of the line. Others place the
    // letters "group" where they are not the option, as in the folder Workgroup and the option
    // popgroup=. The last case shows that Parse hands "x1" on unchanged, which leaves the refusal
    // to ValidateFile.
    struct Case {
        const char* name;
        const char* line;
        const char* groups;
    } cases[] = {
        {"before another option", R"(FILE: "A.000", group=01, 02, popid=3)", "01, 02"},
        {"at the end of the line", R"(FILE: "A.000", group=05)", "05"},
        {"before a word", R"(FILE: "A.000", group=01, 15, temp)", "01, 15"},
        {"a folder named like the option", R"(FILE: "$DEFAULTDIR$\Workgroup\A.000", group=01, 02)", "01, 02"},
        {"written in capitals", R"(FILE: "A.000", GROUP=01, 02, temp)", "01, 02"},
        {"a longer option name is another option", R"(FILE: "A.000", popgroup=7)", ""},
        {"quoted", R"(FILE: "A.000", group="03, 04")", "03, 04"},
        {"not a number", R"(FILE: "A.000", group=x1)", "x1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileCommand::Parse(c.line).groupIds, c.groups) << c.name;
}

// ValidateFile does more than check: it rewrites the group list and the pop ID in the object it is
// given. A caller that formats without validating first would write the numbers as typed.
TEST(FileCommand, ValidateNormalisesTheGroupListAndPopId)
{
    // The list is cut at commas, blank pieces are dropped, and the rest is padded and joined with
    // a comma and a blank. "1,, 2, " gives the pieces 1, empty, 2 and empty, and so "01, 02". An
    // empty list or pop ID is accepted and stays empty rather than turning into "00".
    struct Case {
        const char* name;
        const char* groups;
        const char* popId;
        const char* groupsAfter;
        const char* popIdAfter;
    } cases[] = {
        {"one digit padded", "1,2, 15", "3", "01, 02, 15", "03"},
        {"a trailing comma", "1,", "", "01", ""},
        {"a leading comma", ",5", "12", "05", "12"},
        {"empty pieces dropped", "1,, 2, ", "", "01, 02", ""},
        {"blanks only", "  ", "", "", ""},
    };
    for (const Case& c : cases) {
        // A new object per case, because the call below changes it and a leftover value would
        // spoil the next case.
        FileCommand fields;
        // The single layout refuses fields without a file name, so each case needs one even though
        // only the numbers are under test.
        fields.fileName = "A.000";
        fields.groupIds = c.groups;
        fields.popId = c.popId;
        EXPECT_FALSE(ValidateFile(fields, true, 0, {})) << c.name;
        EXPECT_EQ(fields.groupIds, c.groupsAfter) << c.name;
        EXPECT_EQ(fields.popId, c.popIdAfter) << c.name;
    }
}

// There are two sorts of refusal. One with an empty message and field 0 is silent, for a form that
// is not filled in yet. The other carries a text and the field at fault.
TEST(FileCommand, ValidateRefusals)
{
    // The layout decides what is required: a file name in the single layout, at least one entry in
    // the list layout. The quote case shows why quotes are refused: written out, that destination
    // would end its own value early and add the word register to the line. The line break case
    // would likewise start a second FILE: row.
    struct Case {
        const char* name;
        bool single;
        std::size_t entries;
        FileCommand fields;
        std::string message;
        int control;
    } cases[] = {
        {"single layout without a name", true, 0, {.destination = "$WINDIR$"}, "", 0},
        {"list layout without an entry", false, 0, {.destination = "$WINDIR$"}, "", 0},
        {"group above 99", true, 0, {.fileName = "A.000", .groupIds = "1, 100"},
         "Please enter an integer between 0 and 99.", FileCommand::GroupIds},
        {"pop ID not a number", false, 1, {.popId = "x"}, "Please enter an integer between 0 and 99.", FileCommand::PopId},
        {"a quote in the destination", false, 1, {.destination = "a\", register, x=\"b"},
         "The text \"a\", register, x=\"b\" holds a double quote, which a script line cannot hold inside a value. "
         "Please remove it.",
         FileCommand::Destination},
        {"a line break in the source on disk", true, 0, {.fileName = "A.000", .sourceOnDisk = "C:\\a\r\nFILE: x"},
         "A line break cannot be stored in this field. Please enter the text on one line.", FileCommand::SourceOnDisk},
    };
    // The loop variable is not const because ValidateFile takes the fields by a reference it can
    // write through.
    for (Case& c : cases) {
        const std::optional<Refusal> refusal = ValidateFile(c.fields, c.single, c.entries, {});
        // ASSERT rather than EXPECT, since the lines below dereference the optional and must not
        // run when it is empty.
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->message, c.message) << c.name;
        EXPECT_EQ(refusal->field, c.control) << c.name;
    }
}

TEST(FileCommand, SingleLayoutNamesTheFile)
{
    // The written name depends on several fields together. With a source on disk the name is
    // numbered in the normal case, but No zolpak and No bind keep it unnumbered, and a wildcard
    // stays a pattern. An empty source on disk leaves the typed name alone. In the first case the
    // rows hold .010 and .000, the latter in small letters, so app.exe becomes APP.020.
    struct Case {
        const char* name;
        FileCommand fields;
        std::vector<std::string> rows;
        const char* line;
    } cases[] = {
        {"numbered after the script's names",
         {.fileName = "app.exe", .sourceOnDisk = "C:\\x\\app.exe"},
         {R"(FILE: "APP.010")", R"(FILE: "$WINDIR$\app.000")"},
         R"(FILE: "APP.020", From="C:\x\app.exe")"},
        {"no zolpak: a numbered name takes the source's extension",
         {.fileName = "APP.000", .sourceOnDisk = "C:\\x\\app.exe", .noZolpak = true},
         {},
         R"(FILE: "APP.EXE", From="C:\x\app.exe", nozolpak)"},
        {"no zolpak: the source's base name gets its extension",
         {.fileName = "README", .sourceOnDisk = "C:\\x\\readme.txt", .noZolpak = true},
         {},
         R"(FILE: "README.TXT", From="C:\x\readme.txt", nozolpak)"},
        {"no bind: another name stays as typed",
         {.fileName = "foo", .sourceOnDisk = "C:\\x\\readme.txt", .noBind = true},
         {},
         R"(FILE: "foo", From="C:\x\readme.txt", nobind)"},
        {"a wildcard takes the source as a folder, after popbmp and before the words",
         {.fileName = "*.dll", .sourceOnDisk = "C:\\lib", .source = "A:\\", .popBitmap = "p.bmp", .temp = true},
         {},
         R"(FILE: "*.dll", source="A:\", popbmp="p.bmp", From="C:\lib\", temp)"},
        {"copied from elsewhere: no From=, still numbered",
         {.fileName = "app.exe", .sourceOnDisk = "C:\\x\\app.exe", .source = "A:\\APP.EXE", .destination = "$WINDIR$"},
         {},
         R"(FILE: "$WINDIR$\APP.000", source="A:\APP.EXE")"},
        {"without a source on disk the name stays",
         {.fileName = "app.exe", .attribute = "none"},
         {},
         R"(FILE: "app.exe")"},
        {"attribute None is written: only none is left out",
         {.fileName = "app.exe", .attribute = "None"},
         {},
         R"(FILE: "app.exe", attribute="None")"},
    };
    // Validation and formatting get the same object and the same rows, since a check against other
    // rows could pass a name that the writer then cannot number.
    for (Case& c : cases) {
        EXPECT_FALSE(ValidateFile(c.fields, true, 0, c.rows)) << c.name;
        EXPECT_EQ(FormatSingleFileLine(c.fields, c.rows), c.line) << c.name;
    }
    // The form takes the name written and the folder form of the wildcard's source.
    FileCommand fields {.fileName = "*.dll", .sourceOnDisk = "C:\\lib"};
    // The returned line is ignored here. What counts is that the formatter also changes the fields
    // it was given, so that a form can show what was stored.
    FormatSingleFileLine(fields, {});
    EXPECT_EQ(fields.sourceOnDisk, "C:\\lib\\");
    FileCommand numbered {.fileName = "app.exe", .sourceOnDisk = "C:\\x\\app.exe"};
    FormatSingleFileLine(numbered, {});
    // With no rows there is no taken number, so the name written back is the first one.
    EXPECT_EQ(numbered.fileName, "APP.000");
}

TEST(FileCommand, NoBindBecomesTheOwnNameOfTheLoadedLine)
{
    // The loaded line has an archive name but also the word nobind, so the number gives way to the
    // source's extension, in capitals: APP.000 with app.exe becomes APP.EXE. Destination, groups
    // and pop ID pass through untouched.
    EXPECT_EQ(storeSingle(R"(FILE: "$DEFAULTDIR$\sub\APP.000", group=01, 02, popid=03, From="C:\src\app.exe", nobind)"),
              R"(FILE: "$DEFAULTDIR$\sub\APP.EXE", group=01, 02, popid=03, From="C:\src\app.exe", nobind)");
}

// The archive number rises in steps of ten, and any number within a ten uses up the whole ten.
// APP.005 therefore blocks .000, and APP.011 blocks .010.
TEST(FileCommand, DecimalArchiveNamesNeverRepeatATen)
{
    // Builds a script around the given names. They are placed behind a folder, so the search also
    // has to strip the destination before comparing.
    auto rowsOf = [](std::initializer_list<const char*> names) {
        // Every list starts with a row that is no FILE row but holds "app.990". Numbering must
        // ignore it.
        std::vector<std::string> rows {"TITLE: \"app.990\""};
        for (const char* name : names)
            rows.push_back(std::string("FILE: \"$WINDIR$\\") + name + "\", From=\"C:\\x\"");
        return rows;
    };
    struct Case {
        const char* name;
        // Free numbers are looked for from .000 upward, not after the largest one: with only
        // APP.010 taken the answer is APP.000, and with .000 and .030 taken it is .010.
        std::vector<std::string> rows;
        const char* archive;
    } cases[] = {
        {"none yet", rowsOf({}), "APP.000"},
        {"after the largest", rowsOf({"APP.010", "APP.000"}), "APP.020"},
        {"the first free from the start", rowsOf({"APP.010"}), "APP.000"},
        {"the first gap", rowsOf({"APP.000", "APP.030"}), "APP.010"},
        {"the third character stays 0", rowsOf({"APP.000", "APP.005"}), "APP.010"},
        {"a ten held by a hand-typed name", rowsOf({"APP.000", "APP.011"}), "APP.020"},
        {"twice the same", rowsOf({"APP.000", "APP.000"}), "APP.010"},
        {"other base names and extensions do not count", rowsOf({"APPX.000", "APP.EXE", "APP.0A0"}), "APP.000"},
        {"base names compare without regard to case", rowsOf({"app.000"}), "APP.010"},
        {"a FILE row in any case counts", {"file: \"APP.000\"", "\tFILE: \"APP.010\""}, "APP.020"},
    };
    // An empty result is turned into "none", so a case that wrongly finds no name fails as a plain
    // text difference.
    for (const Case& c : cases)
        EXPECT_EQ(DecimalArchiveName("app", c.rows).value_or("none"), c.archive) << c.name;

    std::vector<std::string> full;
    // Takes all hundred tens. The zeros put in front keep three digits: 0 becomes 000, 50 becomes
    // 050, and 500 needs none.
    for (int n = 0; n < 1000; n += 10)
        full.push_back("FILE: \"APP." + std::string(n < 100 ? (n < 10 ? "00" : "0") : "") + std::to_string(n) + "\"");
    // When all tens are taken the search reports that there is no name, instead of wrapping round
    // to a used one.
    EXPECT_EQ(DecimalArchiveName("app", full), std::nullopt);
    FileCommand fields {.fileName = "app.exe", .sourceOnDisk = "C:\\x\\app.exe"};
    // The check makes the same search as the writer, so a full script is refused before a line is
    // formatted.
    const std::optional<Refusal> refusal = ValidateFile(fields, true, 0, full);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "All archive names of APP are taken (APP.000 to APP.990). Please give the file another name.");
    EXPECT_EQ(refusal->field, FileCommand::FileName);
    // A name that keeps its own number needs none of them.
    FileCommand kept {.fileName = "APP.500", .sourceOnDisk = "C:\\x\\app.exe"};
    // APP.500 is itself among the taken names and still passes, because the typed number is kept
    // and no free one is looked for.
    EXPECT_FALSE(ValidateFile(kept, true, 0, full));
}

// The list layout counts through letters too; a file entry that finds every name of its base
// taken is refused with the single layout's message, never written as a folder line.
TEST(FileCommand, ListLayoutRefusesAnEntryWithoutAFreeArchiveName)
{
    std::vector<std::string> full;
    std::string ext = ".000";
    // IncrementArchiveExt moves the extension on in place and returns false after the last one.
    // The loop tests at its end so that .000 is stored too.
    do
        full.push_back("FILE: \"README" + ext + "\"");
    while (IncrementArchiveExt(ext));
    const FileCommand fields {.destination = "$DEFAULTDIR$"};
    // The first entry has the free base name OTHER, so the refusal has to come from the second
    // one: the check goes past an entry that is in order.
    const std::optional<Refusal> refusal =
        CheckFileListNames(fields, std::vector<std::string> {"C:\\a\\other.txt", "C:\\a\\readme.txt"}, full);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message,
              "All archive names of README are taken (README.000 to README.ZZ0). Please give the file another name.");
    // The fault is reported on the list, because in this layout the names come from the entries
    // and not from a file name field.
    EXPECT_EQ(refusal->field, FileCommand::Entries);
    // Folders, and files that keep their own names, need no archive name.
    EXPECT_FALSE(CheckFileListNames(fields, std::vector<std::string> {"C:\\a\\other.txt", "C:\\a\\dir\\"}, full));
    // With No bind a file is written under its own name, so the taken README numbers do not
    // concern it.
    const FileCommand noBind {.destination = "$DEFAULTDIR$", .noBind = true};
    EXPECT_FALSE(CheckFileListNames(noBind, std::vector<std::string> {"C:\\a\\readme.txt"}, full));
}

TEST(FileCommand, ListLayoutWritesALinePerEntry)
{
    // This row takes .000, so the first file below starts at .010. Its base name is the one the
    // entries use.
    const std::vector<std::string> rows {R"(FILE: "readme.000", From="C:\old\readme.txt")"};
    struct Case {
        const char* name;
        FileCommand fields;
        std::vector<std::string> entries;
        // In the first case the second file gets .020 although no row holds .010: names given
        // earlier in the same call count as taken. The words stand before From= here, the reverse
        // of the single layout.
        std::vector<std::string> lines;
    } cases[] = {
        {"archive names count on within one store, From= last",
         {.destination = "$DEFAULTDIR$", .temp = true},
         {"C:\\a\\readme.txt", "C:\\b\\readme.txt"},
         {R"(FILE: "$DEFAULTDIR$\readme.010", temp, From="C:\a\readme.txt")",
          R"(FILE: "$DEFAULTDIR$\readme.020", temp, From="C:\b\readme.txt")"}},
        {"a folder installs all its files and is never bound; the files keep No bind",
         {.noBind = true},
         {"C:\\a\\dir\\", "C:\\a\\one.exe"},
         {R"(FILE: "*.*", From="C:\a\dir\")", R"(FILE: "one.exe", nobind, From="C:\a\one.exe")"}},
        {"copied from elsewhere: the own name and no From=",
         {.source = "A:\\", .overwrite = "yes"},
         {"C:\\a\\readme.txt"},
         {R"(FILE: "readme.txt", overwrite=yes, source="A:\")"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFileList(c.fields, c.entries, rows), c.lines) << c.name;
}

TEST(FileCommand, ListLayoutTakesOnlyFileRowsWithASource)
{
    // Five rows, counted from 0: a file, a blank row, another command, a FILE: row without From=,
    // and a file with the keyword in small letters.
    const std::string text = "FILE: \"a.000\", overwrite=yes, From=\"C:\\a.exe\"\r\n"
                             "\r\n"
                             "TITLECOLOR: 1\r\n"
                             "FILE: \"b.txt\", source=\"A:\\b.txt\"\r\n"
                             "file: \"c.000\", overwrite=no, From=\"C:\\c.exe\"";
    const FileRecord record = LoadFileRecord(text);
    EXPECT_FALSE(record.singleFile);
    EXPECT_EQ(record.entries, (std::vector<std::string> {"C:\\a.exe", "C:\\c.exe"}));
    // The indexes count every row of the text, the blank one and the skipped ones included, so
    // they can be used to find the listed rows again.
    EXPECT_EQ(record.listedRows, (std::vector<int> {0, 4}));
    // The two listed rows disagree on overwrite, and the first one decides.
    EXPECT_EQ(record.fields.overwrite, "yes");

    // The options come from the first listed row, not from a row the list leaves alone.
    const FileRecord later = LoadFileRecord("FILE: \"b.txt\", source=\"A:\\b.txt\"\r\nFILE: \"c.000\", From=\"C:\\c.exe\"");
    EXPECT_EQ(later.fields.source, "");
    EXPECT_EQ(later.listedRows, (std::vector<int> {1}));

    // Nothing to list: the first row alone, in the single layout.
    const FileRecord none = LoadFileRecord("FILE: \"b.txt\", source=\"A:\\b.txt\"\r\nREM x");
    // A text with several rows still falls back to the single layout when none of them can be
    // listed.
    EXPECT_TRUE(none.singleFile);
    EXPECT_EQ(none.fields.fileName, "b.txt");
    EXPECT_TRUE(LoadFileRecord(R"(FILE: "a.000", From="C:\a.exe")").singleFile);

    // A wildcard row is no entry: its pattern would become *.* of its From= folder.
    const FileRecord wild = LoadFileRecord("FILE: \"$WINDIR$\\*.dll\", From=\"C:\\lib\\\"\r\n"
                                           "FILE: \"c.000\", From=\"C:\\c.exe\"");
    EXPECT_EQ(wild.entries, std::vector<std::string> {"C:\\c.exe"});
    // The wildcard in row 0 is passed over, so the remaining entry keeps its index 1.
    EXPECT_EQ(wild.listedRows, std::vector<int> {1});
}

TEST(FileCommand, ListEntriesSortWithoutRegardToCase)
{
    EXPECT_TRUE(FileEntryLess("C:\\a\\B.txt", "c:\\A\\c.txt"));
    // Paths that differ only in case must compare as equal, that is, neither is less. A comparison
    // by character code would put the capital C first and call this true.
    EXPECT_FALSE(FileEntryLess("C:\\A\\x", "c:\\a\\X"));
    // A folder sorts directly ahead of what lies in it, because a text that is the beginning of
    // another is the smaller one.
    EXPECT_TRUE(FileEntryLess("C:\\a\\", "C:\\a\\b"));
}

} // namespace
} // namespace halden
