// The form driver of the editor tests: a control the editor's form does not have, or one of
// another kind than the test takes it for, fails the test with the id and the form, and the test
// goes on instead of crashing.
#include "formdriver.h"

#include "forms/onekeywordforms.h"

#include <gtest/gtest-spi.h>

#include <string>

namespace {

using namespace halden;
using editortests::FormDriver;

constexpr int kNoSuchControl = 9999;

TEST(FormDriver, AControlTheFormLacksFailsTheTestNamingTheIdAndTheForm)
{
    FormDriver form;
    form.Pick(CommandTypeOf("Rem"));
    const std::string missing = "form " + std::to_string(IDD_REM) + " has no control " + std::to_string(kNoSuchControl);
    EXPECT_NONFATAL_FAILURE(form.Click(kNoSuchControl), missing);
    EXPECT_NONFATAL_FAILURE(form.Type(kNoSuchControl, "x"), missing);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(form.Text(kNoSuchControl), ""), missing);
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(form.Control<QComboBox>(kNoSuchControl)->count(), 0), missing);
    EXPECT_NONFATAL_FAILURE(form.Checked(IDC_REM_COMMENT), "control " + std::to_string(IDC_REM_COMMENT) + " of form " +
                                                               std::to_string(IDD_REM) + " is a ");
    EXPECT_NONFATAL_FAILURE(form.Checked(IDC_REM_COMMENT), "not a QAbstractButton");
    EXPECT_TRUE(form.Added().empty());
}

} // namespace
