// The Prompts form: every prompt keyword has a row, with a check box and an edit of its own.
#include "forms/promptforms.h"

#include "script/commandtables.h"

#include <gtest/gtest.h>

#include <set>

using namespace halden;

TEST(PromptForm, EveryPromptKeywordHasItsOwnCheckBoxAndEdit)
{
    std::set<int> checks, edits;
    for (const PromptKeyword& p : PromptKeywords) {
        const PromptRow& row = PromptRowOf(p.keyword);
        checks.insert(row.checkBoxId);
        edits.insert(row.editId);
    }
    EXPECT_EQ(checks.size(), 36u);
    EXPECT_EQ(edits.size(), 36u);

    const PromptRow& fileExists = PromptRowOf("FileExistPrompt");
    EXPECT_EQ(fileExists.checkBoxId, 1598);
    EXPECT_EQ(fileExists.editId, 1267);
}
