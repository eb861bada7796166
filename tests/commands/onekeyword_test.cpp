// The one-keyword commands: lines read and written back, the fields a line gives, and what the
// editors refuse.
#include "commands/onekeyword.h"

#include "platform/restrictwarning.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

// Runs literal script lines through the one-keyword commands and compares the fields, the refusal
// and the rewritten text. The helper loaded wraps a form's static Parse, so a test names just the
// command type and the line. Many tables give the written form as a separate column, because
// Format normalises: letter case, blanks and missing values can differ from what was read.
// Refusals are checked by field as well as message, since some carry an empty message. Where
// Validate tidies a field, it has to run before Format.
template <typename Form>
Form loaded(const char* line)
{
    return Form::Parse(line);
}

// Exactly one character after the keyword is dropped, whether it is a blank or a colon. "Rem: x"
// therefore loses just the colon and keeps " x", blank included, while leading white space before
// the keyword is skipped.
TEST(OneKeyword, RemKeepsTheTextAfterTheKeywordAndOneCharacter)
{
    struct Case {
        const char* line;
        const char* comment;
    } cases[] = {
        {"REM hello", "hello"},
        {"Rem", ""},
        {"rem ", ""},
        {"Rem:x", "x"},
        {"Rem: x", " x"},
        {"\tREM indented", "indented"},
    };
    for (const Case& c : cases) {
        const RemCommand form = loaded<RemCommand>(c.line);
        EXPECT_EQ(form.m_comment, c.comment) << c.line;
    }
    EXPECT_EQ(loaded<RemCommand>("REM hello").Format(), "REM hello");
    // The refusal has an empty message but still names the field, so testing the message alone
    // would miss it.
    EXPECT_EQ(loaded<RemCommand>("Rem").Validate(), (Refusal {{}, RemCommand::Comment}));
    EXPECT_EQ(loaded<RemCommand>("REM \"quoted\" text").Validate(), std::nullopt) << "a remark is not a quoted value";
}

// The whole word system, in any letter case, selects System. Everything else falls back to
// Windows, including an empty value and "systemx", so a prefix match would break the last case.
TEST(OneKeyword, RebootChecksSystemOnlyForTheWordSystem)
{
    struct Case {
        const char* line;
        int kind;
        const char* written;
    } cases[] = {
        {"REBOOT: system", RebootCommand::System, "REBOOT: system"},
        {"REBOOT: SYSTEM", RebootCommand::System, "REBOOT: system"},
        {"REBOOT: Windows", RebootCommand::Windows, "REBOOT: windows"},
        {"REBOOT:", RebootCommand::Windows, "REBOOT: windows"},
        {"REBOOT: systemx", RebootCommand::Windows, "REBOOT: windows"},
    };
    for (const Case& c : cases) {
        const RebootCommand form = loaded<RebootCommand>(c.line);
        EXPECT_EQ(form.m_kind, c.kind) << c.line;
        EXPECT_EQ(form.Format(), c.written) << c.line;
    }
}

TEST(OneKeyword, OverwriteFontNameAndBackupLines)
{
    EXPECT_EQ(OverwriteCommand().m_value, "new");
    EXPECT_EQ(loaded<OverwriteCommand>("OVERWRITEFILE: ask").Format(), "OVERWRITEFILE: ask");
    // Parsing an empty value replaces the default "new" with an empty string; the default holds
    // for a freshly made command.
    EXPECT_EQ(loaded<OverwriteCommand>("OVERWRITEFILE:").m_value, "");
    // The written value does not follow the one read: NO comes back as YES.
    EXPECT_EQ(loaded<BackupCommand>("BACKUP: NO").Format(), "BACKUP: YES");

    EXPECT_EQ(loaded<FontNameCommand>("FONTNAME: \"Courier New\"").m_fontName, "Courier New");
    EXPECT_EQ(loaded<FontNameCommand>("FONTNAME: \"Courier New\"").Format(), "FONTNAME: \"Courier New\"");
    EXPECT_EQ(loaded<FontNameCommand>("FONTNAME:").Validate(), (Refusal {{}, FontNameCommand::FontName}));
    FontNameCommand quoted;
    quoted.m_fontName = "Odd\"Font";
    // Stops the test here on a missing refusal, since the next lines dereference the optional.
    ASSERT_TRUE(quoted.Validate());
    EXPECT_EQ(quoted.Validate()->field, FontNameCommand::FontName);
    EXPECT_NE(quoted.Validate()->message.find("double quote"), std::string::npos);
}

HALDEN_STRING_RESTRICT_BEGIN
TEST(OneKeyword, ProgressBarMovesTheUnitLetterAndTrimsTheSize)
{
    // A trailing K or M in either case becomes the upper-case unit: "3m" gives size "3" and unit
    // "M". Without a letter the unit is one blank, so "5" is written with a blank after it, and
    // that form reads back to the same fields.
    struct Case {
        const char* line;
        const char* size;
        const char* unit;
        const char* written;
    } cases[] = {
        {"PROGRESSBAR: 1200K", "1200", "K", "PROGRESSBAR: 1200K"},
        {"PROGRESSBAR: 3m", "3", "M", "PROGRESSBAR: 3M"},
        {"PROGRESSBAR: 5", "5", " ", "PROGRESSBAR: 5 "},
        {"PROGRESSBAR: 5 ", "5", " ", "PROGRESSBAR: 5 "},
    };
    for (const Case& c : cases) {
        // Not const, because Validate trims m_size in place.
        ProgressBarCommand form = loaded<ProgressBarCommand>(c.line);
        EXPECT_EQ(form.m_size, c.size) << c.line;
        EXPECT_EQ(form.m_unit, c.unit) << c.line;
        EXPECT_EQ(form.Validate(), std::nullopt) << c.line;
        EXPECT_EQ(form.Format(), c.written) << c.line;
    }
    // A size of blanks alone would write the unit alone: refused like an empty one.
    ProgressBarCommand blanks;
    blanks.m_size = "   ";
    blanks.m_unit = "K";
    EXPECT_EQ(blanks.Validate(), (Refusal {{}, ProgressBarCommand::Size}));
    ProgressBarCommand padded;
    padded.m_size = " 12 ";
    padded.m_unit = "K";
    // Validate comes before Format here: it cuts " 12 " to "12", and Format then joins size and
    // unit to 12K.
    EXPECT_EQ(padded.Validate(), std::nullopt);
    EXPECT_EQ(padded.m_size, "12");
    EXPECT_EQ(padded.Format(), "PROGRESSBAR: 12K");
}
HALDEN_STRING_RESTRICT_END

TEST(OneKeyword, InsertDiskWritesTheLabelOnlyAfterADiskNumber)
{
    // "(default)" in a field marks an argument the line did not give, and Format leaves it out
    // instead of writing the word.
    struct Case {
        const char* line;
        const char* disk;
        const char* label;
        const char* written;
    } cases[] = {
        {"INSERTDISK: \"2\", \"SETUP1\"", "2", "SETUP1", "INSERTDISK: \"2\", \"SETUP1\""},
        {"INSERTDISK: \"3\"", "3", "(default)", "INSERTDISK: \"3\""},
        {"INSERTDISK:", "(default)", "(default)", "INSERTDISK: "},
    };
    for (const Case& c : cases) {
        InsertDiskCommand form = loaded<InsertDiskCommand>(c.line);
        EXPECT_EQ(form.m_disk, c.disk) << c.line;
        EXPECT_EQ(form.m_label, c.label) << c.line;
        EXPECT_EQ(form.Validate(), std::nullopt) << c.line;
        EXPECT_EQ(form.Format(), c.written) << c.line;
    }
    // A label without a disk number has no place in the line: refused instead of dropped.
    InsertDiskCommand labelOnly = loaded<InsertDiskCommand>("INSERTDISK: , \"SETUP1\"");
    // The empty first argument still holds its place, so the label is not taken for the disk
    // number.
    EXPECT_EQ(labelOnly.m_label, "SETUP1");
    const std::optional<Refusal> refused = labelOnly.Validate();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->field, InsertDiskCommand::Disk);
    EXPECT_FALSE(refused->message.empty());

    InsertDiskCommand quote;
    quote.m_label = "a\"b";
    // With a disk number set, the quote in the label is the one thing left to refuse.
    quote.m_disk = "1";
    ASSERT_TRUE(quote.Validate());
    EXPECT_EQ(quote.Validate()->field, InsertDiskCommand::Label);
}

} // namespace
} // namespace halden
