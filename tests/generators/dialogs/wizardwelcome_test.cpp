// The Conjuror's welcome box at start-up: shown while the profile says so, Start running the
// wizard to its end (no sample script then), Skip with the check box cleared ending its showing.
#include "generators/dialogs/wizardwelcomedialog.h"

#include "app/appfixture.h"
#include "generators/dialogs/mypropertysheet.h"
#include "forms/commandids.h"
#include "forms/formtemplate.h"
#include "forms/generatorforms.h"
#include "support/modalanswers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

using halden::platform::ProfileFile;
using halden::testing::AppFixture;

namespace {

using Lines = std::vector<std::string>;

// Builds the answer to the welcome box. `keepShowing` is the state the check box is left in,
// `start` picks the button: IDOK goes on to the wizard, IDC_CANCEL skips it. The checks come
// first, so each test using it also proves the captions and that the box opens with its check mark
// set.
ModalAnswers::Action welcome(bool keepShowing, bool start)
{
    // Captured by copy, because the step runs after this function has returned and its parameters
    // are gone.
    return [=](QDialog& dialog) {
        auto* box = qobject_cast<CWizardWelcomeDialog*>(&dialog);
        ASSERT_NE(box, nullptr) << dialog.windowTitle().toStdString();
        EXPECT_EQ(box->windowTitle(), "Conjuror");
        EXPECT_EQ(qobject_cast<QLabel*>(box->GetDlgItem(halden::IDC_WIZARD_TITLE))->text(), "Installation Conjuror");
        auto* check = qobject_cast<QCheckBox*>(box->GetDlgItem(halden::IDC_SHOW_AT_STARTUP));
        EXPECT_EQ(check->text(), "Show Co&njuror at startup");
        EXPECT_TRUE(check->isChecked());
        // Set before the click, since the click is what answers the box.
        check->setChecked(keepShowing);
        qobject_cast<QAbstractButton*>(box->GetDlgItem(start ? halden::IDOK : halden::IDC_CANCEL))->click();
    };
}

void finishWithDefaults(QDialog& dialog)
{
    // The cast does not check the type, so this step must stand in the answer list where the
    // wizard is the next modal dialog.
    auto& sheet = static_cast<QWizard&>(dialog);
    // Five Next clicks, for step 1 to 5, come before the single Finish. A wizard with more pages
    // needs a higher bound.
    for (int step = 1; step < 6; ++step)
        sheet.button(QWizard::NextButton)->click();
    sheet.button(QWizard::FinishButton)->click();
}

TEST_F(AppFixture, TheWelcomeBoxStartsTheWizardAndTheSampleStaysOut)
{
    ProfileFile::program().writeString("Setup", "Wizard", "1");
    {
        // The order of the list is the order in which the dialogs open: the welcome box, then the
        // wizard its Start button leads to.
        ModalAnswers answers({welcome(true, true), finishWithDefaults});
        ASSERT_TRUE(Start({}));
    }
    EXPECT_EQ(app->Doc().Lines(), (Lines{
                                      "UNINSTALL: YES",
                                      R"(DEFAULTDIR: "c:\newfiles")",
                                      R"(WINGROUP: "My Windows Group")",
                                      R"(WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe")",
                                  }));
    EXPECT_TRUE(app->m_wizardRan);
    EXPECT_TRUE(app->GetStartupOptions().wizardAtStartup);
}

TEST_F(AppFixture, SkipWithTheCheckBoxClearedShowsNoBoxAtTheNextStart)
{
    ProfileFile::program().writeString("Setup", "Wizard", "1");
    {
        ModalAnswers answers({welcome(false, false)});
        ASSERT_TRUE(Start({}));
    }
    EXPECT_FALSE(app->GetStartupOptions().wizardAtStartup);
    EXPECT_FALSE(app->m_wizardRan);
    // Skipped: the sample is loaded as without the wizard.
    EXPECT_EQ(app->Doc().Lines().front(), "TITLE: \"Sample\"");
    // The cleared check box reaches the profile only by way of the exit, so the "0" is read after
    // this call.
    app->ExitInstance(0);
    EXPECT_EQ(Setup("Wizard"), "0");
    {
        ModalAnswers none({}); // a box that came would fail the test
        ASSERT_TRUE(Start({}));
    }
    EXPECT_EQ(app->Doc().Lines().front(), "TITLE: \"Sample\"");
}

TEST_F(AppFixture, CancelledWizardLoadsTheSample)
{
    ProfileFile::program().writeString("Setup", "Wizard", "1");
    {
        // Start is pressed in the welcome box, but the wizard it opens is rejected. m_wizardRan
        // therefore stands for a finished wizard, not for an opened one.
        ModalAnswers answers({welcome(true, true), ModalAnswers::Reject});
        ASSERT_TRUE(Start({}));
    }
    EXPECT_FALSE(app->m_wizardRan);
    EXPECT_EQ(app->Doc().Lines().front(), "TITLE: \"Sample\"");
    EXPECT_TRUE(app->GetStartupOptions().wizardAtStartup);
}

TEST_F(AppFixture, TheMenuAndTheToolBarReachBothCommands)
{
    ASSERT_TRUE(Start({}));
    // Returns a step for one expected title. Rejecting the dialog ends the modal loop, so
    // OnCommand can return.
    const auto titled = [](const char* title) {
        return [title](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), title);
            dialog.reject();
        };
    };
    ModalAnswers answers({titled("Collect VB files"), titled("wizard")});
    EXPECT_TRUE(app->Router().OnCommand(ID_COLLECT_VB_FILES));
    EXPECT_TRUE(app->Router().OnCommand(ID_CONJUROR));
    EXPECT_FALSE(app->m_wizardRan);
}

} // namespace
