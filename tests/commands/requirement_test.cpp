// The requirement commands: the disk space's unit and group, the processor.
#include "commands/requirement.h"

#include "platform/restrictwarning.h"

#include <gtest/gtest.h>

namespace halden {
namespace {

HALDEN_STRING_RESTRICT_BEGIN
TEST(MinDiskSpaceCommand, UnitAndGroup)
{
    struct Case {
        const char* line;
        const char* amount;
        const char* unit;
        const char* group;
    } cases[] = {
        {"MINDISKSPACE: 500K, 02", "500", "K", "02"},
        {"MINDISKSPACE: 12M", "12", "M", ""},
        {"MINDISKSPACE: 3m, 1", "3", "M", "1"},
    };
    for (const Case& c : cases) {
        const MinDiskSpaceCommand form = MinDiskSpaceCommand::Parse(c.line);
        EXPECT_EQ(form.m_amount, c.amount) << c.line;
        EXPECT_EQ(form.m_unit, c.unit) << c.line;
        EXPECT_EQ(form.m_groupId, c.group) << c.line;
    }
    MinDiskSpaceCommand form = MinDiskSpaceCommand::Parse("MINDISKSPACE: 500K, 02");
    EXPECT_EQ(form.Format(), "MINDISKSPACE: 500K, 02");
    // A line without a unit letter has none (the editor keeps the unit it showed).
    form = MinDiskSpaceCommand::Parse("MINDISKSPACE: 700");
    EXPECT_EQ(form.m_unit, "");
    // The blank unit follows the amount.
    form.m_unit = " ";
    EXPECT_EQ(form.Format(), "MINDISKSPACE: 700 ");
}
HALDEN_STRING_RESTRICT_END

HALDEN_STRING_RESTRICT_BEGIN
TEST(MinDiskSpaceCommand, RefusedWithoutAmountOrWithALongGroup)
{
    MinDiskSpaceCommand form;
    EXPECT_EQ(form.Validate(), Refusal {});
    form.m_amount = "5";
    EXPECT_FALSE(form.Validate());
    form.m_groupId = "123";
    EXPECT_EQ(form.Validate(), Refusal {});
}
HALDEN_STRING_RESTRICT_END

// Amount and group ID are written unquoted, the unit and the processor come from lists: what
// would read back as other fields is refused, naming the field.
TEST(MinDiskSpaceCommand, RefusesWhatWouldReadBackAsOtherFields)
{
    struct Case {
        const char* name;
        const char* amount;
        const char* unit;
        const char* group;
        int refused; // the field, or 0 for none
    } cases[] = {
        {"an amount and a group", "5", "M", "01", 0},
        {"an amount holding a comma", "5,0", "K", "", MinDiskSpaceCommand::Amount},
        {"an amount ending in a unit letter", "5k", " ", "", MinDiskSpaceCommand::Amount},
        {"a group holding a quote", "5", "K", "1\"", MinDiskSpaceCommand::GroupId},
        {"a unit the list lacks", "5", "G", "", MinDiskSpaceCommand::Unit},
    };
    for (const Case& c : cases) {
        MinDiskSpaceCommand form;
        form.m_amount = c.amount;
        form.m_unit = c.unit;
        form.m_groupId = c.group;
        const std::optional<Refusal> refusal = form.Validate();
        EXPECT_EQ(refusal ? refusal->field : 0, c.refused) << c.name;
    }
    EXPECT_EQ(MinCpuTypeCommand::Parse("MINCPUTYPE: 80386").Validate(), std::nullopt);
    EXPECT_EQ(MinCpuTypeCommand::Parse("MINCPUTYPE: \"80386, x\"").Validate(), (Refusal {{}, MinCpuTypeCommand::Cpu}));
}

TEST(MinCpuTypeCommand, Processor)
{
    EXPECT_EQ(MinCpuTypeCommand().m_cpu, "80286");
    EXPECT_EQ(MinCpuTypeCommand::Parse("MINCPUTYPE: 80386").m_cpu, "80386");
    EXPECT_EQ(MinCpuTypeCommand::Parse("MINCPUTYPE: 80386").Format(), "MINCPUTYPE: 80386");
}

} // namespace
} // namespace halden
