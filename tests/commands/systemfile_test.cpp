// The AUTOEXEC, CONFIG and INIFILE commands: path modes, share values, numbers above 0, and the
// add and ask words.
#include "commands/systemfile.h"

#include "script/vocabulary.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

TEST(AutoexecCommand, LinesLoadAndStoreBack)
{
    // Mode 0 is a bare addpath, 1 an addpath with a value, and 2 an add with a line of text. A
    // bare share sets the flag and leaves both numbers at "0"; a share that gives just /F: or /L:
    // leaves the other one at "0".
    struct Case {
        const char* line;
        int mode;
        const char* path;
        const char* text;
        bool ask;
        bool share;
        const char* files;
        const char* locks;
    } cases[] = {
        {"AUTOEXEC: addpath", 0, "", "", false, false, "0", "0"},
        {"AUTOEXEC: addpath, ask, share", 0, "", "", true, true, "0", "0"},
        {"AUTOEXEC: addpath, share=\"/F:30 /L:40\"", 0, "", "", false, true, "30", "40"},
        {"AUTOEXEC: addpath, share=\"/L:40\"", 0, "", "", false, true, "0", "40"},
        {"AUTOEXEC: addpath, share=\"/F:30\"", 0, "", "", false, true, "30", "0"},
        {"AUTOEXEC: addpath=\"C:\\Tools\", ask", 1, "C:\\Tools", "", true, false, "0", "0"},
        {"AUTOEXEC: add=\"SET TEMP=C:\\TEMP\"", 2, "", "SET TEMP=C:\\TEMP", false, false, "0", "0"},
        {"AUTOEXEC: add=\"PROMPT $p$g\", ask, share=\"/F:2048 /L:500\"", 2, "", "PROMPT $p$g", true, true, "2048",
         "500"},
    };
    for (const Case& c : cases) {
        // Names the script line in each failure of this pass, so the checks below need no message
        // of their own.
        SCOPED_TRACE(c.line);
        AutoexecCommand form = AutoexecCommand::Parse(c.line);
        EXPECT_EQ(form.m_pathMode, c.mode);
        EXPECT_EQ(form.m_addPath, c.path);
        EXPECT_EQ(form.m_addText, c.text);
        EXPECT_EQ(form.m_ask, c.ask);
        EXPECT_EQ(form.m_share, c.share);
        EXPECT_EQ(form.m_shareFiles, c.files);
        EXPECT_EQ(form.m_shareLocks, c.locks);
        EXPECT_FALSE(form.Validate());
        // Storing has to reproduce the line exactly, which fixes the order of the words: ask comes
        // before share, and /F: before /L:. A number of 0 is left out, and when both are 0 the
        // word share stands alone.
        EXPECT_EQ(form.Format(), c.line);
        // The stored line must also be recognised by the vocabulary, or the script would no longer
        // show it as this command.
        EXPECT_EQ(Vocabulary().classify(form.Format()), CommandType::Autoexec);
    }
}

TEST(AutoexecCommand, ShareValuesAreWrittenByTheirIntegerValue)
{
    // The integer value decides whether a number is written, and the trimmed text decides how.
    // "05" counts as 5, so it is written, but as /F:05 with its zero kept; " 30 " becomes /F:30;
    // "0" and an empty field write nothing.
    struct Case {
        const char* name;
        const char* files;
        const char* locks;
        const char* stored;
    } cases[] = {
        {"both 0", "0", "0", "AUTOEXEC: addpath, share"},
        {"a leading zero still counts", "05", "0", "AUTOEXEC: addpath, share=\"/F:05\""},
        {"an empty /F: is no bare /F:", "", "40", "AUTOEXEC: addpath, share=\"/L:40\""},
        {"both set", "30", "40", "AUTOEXEC: addpath, share=\"/F:30 /L:40\""},
        {"trimmed", " 30 ", " 40", "AUTOEXEC: addpath, share=\"/F:30 /L:40\""},
    };
    for (const Case& c : cases) {
        AutoexecCommand form;
        form.m_share = true;
        form.m_shareFiles = c.files;
        form.m_shareLocks = c.locks;
        // An empty /F: passes here, while the refusal cases further down reject an empty or blank
        // /L:. The two fields do not follow the same rule.
        EXPECT_FALSE(form.Validate()) << c.name;
        EXPECT_EQ(form.Format(), c.stored) << c.name;
    }
    // Formatting alone never writes a bare /L: for a blank field either.
    AutoexecCommand blank;
    // Validate would refuse this form for its blank /L:, so Format is called without it, to show
    // that its output does not depend on a check made beforehand.
    blank.m_share = true;
    blank.m_shareLocks = "  ";
    EXPECT_EQ(blank.Format(), "AUTOEXEC: addpath, share");
}

// A form of defaults with `change` applied.
template <class Form, class Change>
Form with(Change change)
{
    // Returns the form by value so that a table row can build its own form in place. Form cannot
    // be deduced and has to be named at the call; the type of the lambda is deduced.
    Form form;
    change(form);
    return form;
}

TEST(AutoexecCommand, ValidateRefuses)
{
    using F = AutoexecCommand;
    // Only the fields in use are checked: the path counts in mode 1, and the share numbers when
    // share is set. Something missing gives a default Refusal without a message, while a bad value
    // gives a message and the field it belongs to. The limits differ, 1000 for /L: and 20000 for
    // /F:, and each case goes one above its limit.
    struct Case {
        const char* name;
        AutoexecCommand form;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"other path without a path", with<F>([](F& f) { f.m_pathMode = 1; }), Refusal {}},
        {"new line without a line", with<F>([](F& f) { f.m_pathMode = 2; }), Refusal {}},
        {"share with an empty /L:", with<F>([](F& f) { f.m_share = true; f.m_shareLocks = ""; }), Refusal {}},
        {"share with a blank /L:", with<F>([](F& f) { f.m_share = true; f.m_shareLocks = "  "; }), Refusal {}},
        {"/L: 1001", with<F>([](F& f) { f.m_share = true; f.m_shareLocks = "1001"; }),
         Refusal {"Please enter an integer between 0 and 1000.", F::ShareLocks}},
        {"/F: 20001", with<F>([](F& f) { f.m_share = true; f.m_shareFiles = "20001"; }),
         Refusal {"Please enter an integer between 0 and 20000.", F::ShareFiles}},
        {"an unchecked share is not looked at", with<F>([](F& f) { f.m_shareLocks = ""; }), std::nullopt},
        {"a quote in the path", with<F>([](F& f) { f.m_addPath = "C:\\a\"b"; f.m_pathMode = 1; }),
         Refusal {"The text \"C:\\a\"b\" holds a double quote, which a script line cannot hold inside a value. "
                  "Please remove it.",
                  F::AddPath}},
        {"the path of another mode is not looked at", with<F>([](F& f) { f.m_addPath = "C:\\a\"b"; }),
         std::nullopt},
    };
    for (Case& c : cases)
        EXPECT_EQ(c.form.Validate(), c.refusal) << c.name;
}

TEST(ConfigCommand, LinesLoadAndStoreBack)
{
    // A number missing from the line loads as "0" and a missing add as "(none)". Neither is
    // written back, so "CONFIG: filemin=40" returns without a buffermin or an add.
    struct Case {
        const char* line;
        const char* buffers;
        const char* files;
        const char* addLine;
        bool ask;
    } cases[] = {
        {"CONFIG: filemin=40", "0", "40", "(none)", false},
        {"CONFIG: buffermin=20, add=\"DEVICE=C:\\DOS\\ANSI.SYS\", ask", "20", "0", "DEVICE=C:\\DOS\\ANSI.SYS", true},
        {"CONFIG: buffermin=30, filemin=60", "30", "60", "(none)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ConfigCommand form = ConfigCommand::Parse(c.line);
        EXPECT_EQ(form.m_bufferMin, c.buffers);
        EXPECT_EQ(form.m_fileMin, c.files);
        EXPECT_EQ(form.m_addLine, c.addLine);
        EXPECT_EQ(form.m_ask, c.ask);
        EXPECT_TRUE(form.Complete());
        EXPECT_FALSE(form.Validate());
        EXPECT_EQ(form.Format(), c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format()), CommandType::Config);
    }
    // The word ask on its own sets the flag but must not be taken for the line to add, which stays
    // "(none)".
    const ConfigCommand askOnly = ConfigCommand::Parse("CONFIG: ask");
    EXPECT_EQ(askOnly.m_addLine, "(none)");
    EXPECT_TRUE(askOnly.m_ask);
}

TEST(ConfigCommand, ButtonAndRefusals)
{
    // A new form has both numbers at 0 and no line to add, so there is nothing to store: Complete
    // is false and Validate gives a default Refusal. One number above 0 is enough to change both
    // answers.
    ConfigCommand form;
    EXPECT_FALSE(form.Complete());
    EXPECT_EQ(form.Validate(), Refusal {});
    form.m_fileMin = "40";
    EXPECT_TRUE(form.Complete());
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(form.Format(), "CONFIG: filemin=40");

    ConfigCommand big;
    big.m_bufferMin = "32768";
    EXPECT_EQ(big.Validate(), (Refusal {"Please enter an integer between 0 and 32767.", ConfigCommand::BufferMin}));
    ConfigCommand quoted;
    // Complete only tells whether something has been entered, so a line with quotes counts.
    // Validate is the step that turns the quotes down.
    quoted.m_addLine = "SET A=\"b\"";
    EXPECT_TRUE(quoted.Complete());
    // If Validate accepted the form, value_or would supply a default Refusal, and the test would
    // fail on the field instead of reading an empty optional.
    EXPECT_EQ(quoted.Validate().value_or(Refusal {}).field, ConfigCommand::AddLine);
}

TEST(IniFileCommand, LinesLoadAndStoreBack)
{
    // A null stored means that the line must come back as it was read. The one case that differs
    // reads ADD and Ask in any case and writes them in lower case.
    struct Case {
        const char* line;
        const char* section;
        const char* entry;
        const char* value;
        const char* file;
        bool add;
        bool ask;
        const char* stored;
    } cases[] = {
        {"INIFILE: \"Options\", \"Path\", \"$INSTALLDIR$\", \"$WINDIR$\\app.ini\"", "Options", "Path", "$INSTALLDIR$",
         "$WINDIR$\\app.ini", false, false, nullptr},
        {"INIFILE: \"boot\", \"shell\", \"progman.exe\", \"system.ini\", add, ask", "boot", "shell", "progman.exe",
         "system.ini", true, true, nullptr},
        {"INIFILE: \"s\", \"e\", \"v\", \"f.ini\", ask", "s", "e", "v", "f.ini", false, true, nullptr},
        // The editor's own output with an empty string reads back whole.
        {"INIFILE: \"s\", \"e\", \"\", \"f.ini\", add, ask", "s", "e", "", "f.ini", true, true, nullptr},
        {"INIFILE: \"s\", \"e\", \"v\", \"f.ini\", ADD, Ask", "s", "e", "v", "f.ini", true, true,
         "INIFILE: \"s\", \"e\", \"v\", \"f.ini\", add, ask"},
        // A section or entry named add or ask checks nothing.
        {"INIFILE: \"add\", \"ask\", \"v\", \"f.ini\"", "add", "ask", "v", "f.ini", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const IniFileCommand form = IniFileCommand::Parse(c.line);
        EXPECT_EQ(form.m_section, c.section);
        EXPECT_EQ(form.m_entry, c.entry);
        EXPECT_EQ(form.m_value, c.value);
        EXPECT_EQ(form.m_iniFile, c.file);
        EXPECT_EQ(form.m_add, c.add);
        EXPECT_EQ(form.m_ask, c.ask);
        // An empty value is accepted, as the case with "" in third place shows; the command then
        // sets the entry to an empty string.
        EXPECT_FALSE(form.Validate());
        EXPECT_EQ(form.Format(), c.stored ? c.stored : c.line);
        EXPECT_EQ(Vocabulary().classify(form.Format()), CommandType::IniFile);
    }
}

TEST(IniFileCommand, RequiredTextsAndQuotes)
{
    IniFileCommand form;
    form.m_section = "s";
    form.m_entry = "e";
    EXPECT_FALSE(form.Complete());
    EXPECT_EQ(form.Validate(), Refusal {});
    // Section and entry alone are not enough, and the file name completes the form. The value may
    // stay empty, but it is still written as "" so that the file name keeps its fourth place in
    // the line.
    form.m_iniFile = "f.ini";
    EXPECT_TRUE(form.Complete());
    EXPECT_EQ(form.Format(), "INIFILE: \"s\", \"e\", \"\", \"f.ini\"");
    form.m_value = "a\"b";
    EXPECT_EQ(form.Validate().value_or(Refusal {}).field, IniFileCommand::Value);
}

} // namespace
} // namespace halden
