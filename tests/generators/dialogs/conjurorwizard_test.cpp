// The Conjuror driven page by page through the document's command: each page's caption and step
// title, Back keeping what was typed, the file and program item lists, the refusal of a value a
// script line cannot hold, Finish writing its lines and Cancel writing none.
#include "generators/dialogs/mypropertysheet.h"

#include "app/scriptdocument.h"
#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "generators/dialogs/collectvbdialog.h"
#include "generators/dialogs/wizardlook.h"
#include "generators/dialogs/wizardwelcomedialog.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "forms/formtemplate.h"
#include "forms/generatorforms.h"
#include "script/haldendoc.h"
#include "support/layoutcheck.h"
#include "support/modalanswers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

using namespace halden;
using halden::platform::RecordingMessageSink;

namespace {

using Lines = std::vector<std::string>;

CMyPropertyPage& page(QWizard& sheet) { return *static_cast<CMyPropertyPage*>(sheet.currentPage()); }
template <class Widget>
Widget* on(QWizard& sheet, int id)
{
    return qobject_cast<Widget*>(page(sheet).GetDlgItem(id));
}
std::string text(QWizard& sheet, int id) { return toBytes(on<QLineEdit>(sheet, id)->text()); }
void type(QWizard& sheet, int id, const char* value) { on<QLineEdit>(sheet, id)->setText(QString::fromLatin1(value)); }
void next(QWizard& sheet) { sheet.button(QWizard::NextButton)->click(); }
void back(QWizard& sheet) { sheet.button(QWizard::BackButton)->click(); }

// The page shown: its caption and its step title.
void expectStep(QWizard& sheet, int step, const char* title)
{
    EXPECT_EQ(page(sheet).windowTitle().toStdString(), "Step " + std::to_string(step));
    EXPECT_EQ(on<QLabel>(sheet, IDC_WIZARD_TITLE)->text().toStdString(), title);
}

std::vector<std::string> listed(const QListWidget& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(toBytes(list.item(i)->text()) + (list.item(i)->checkState() == Qt::Checked ? " [x]" : ""));
    return texts;
}

class ConjurorWizardTest : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        document.SetWizardRanFlag(&wizardRan);
        doc.SetAllLines({"REM before"});
    }

    RecordingMessageSink sink;
    platform::ScopedMessageSink scope{sink};
    Vocabulary vocabulary;
    CHaldenDoc doc{vocabulary};
    CScriptDocument document{doc};
    bool wizardRan = false;
};

TEST_F(ConjurorWizardTest, PageByPageToFinish)
{
    makeHostFile("App/Setup.exe");
    makeHostFile("App/readme.txt");
    makeHostFile("Tools/tool.EXE");
    ScopedFileDialogAnswers files({{host("App/Setup.exe"), host("App/readme.txt")}, {host("Tools/tool.EXE")}});
    const std::string item = MakeItemText("Setup.exe", "Setup Program");
    ModalAnswers answers({[&](QDialog& dialog) {
        auto& sheet = static_cast<QWizard&>(dialog);
        EXPECT_EQ(sheet.windowTitle(), "wizard");
        expectStep(sheet, 1, "Make Your Title");
        EXPECT_FALSE(sheet.button(QWizard::BackButton)->isEnabled());
        type(sheet, IDC_TITLE, "Acme Tools");
        next(sheet);

        expectStep(sheet, 2, "A Message for Your User");
        on<QPlainTextEdit>(sheet, IDC_MESSAGE)->setPlainText("Thank you\nfor buying");
        next(sheet);

        expectStep(sheet, 3, "Where to Put Your Files");
        EXPECT_EQ(text(sheet, IDC_DIRECTORY), R"(c:\newfiles)");
        type(sheet, IDC_DIRECTORY, "acme");
        // Back and forth: every page shows what was typed on it.
        back(sheet);
        EXPECT_EQ(on<QPlainTextEdit>(sheet, IDC_MESSAGE)->toPlainText(), "Thank you\nfor buying");
        back(sheet);
        EXPECT_EQ(text(sheet, IDC_TITLE), "Acme Tools");
        next(sheet);
        next(sheet);
        EXPECT_EQ(text(sheet, IDC_DIRECTORY), "acme");
        next(sheet);

        expectStep(sheet, 4, "Which files to Distribute");
        auto* fileList = on<QListWidget>(sheet, IDC_FILES);
        on<QAbstractButton>(sheet, IDC_ADD_FILES)->click();
        on<QAbstractButton>(sheet, IDC_ADD_FILES)->click();
        // Sorted without regard to case.
        EXPECT_EQ(listed(*fileList), (Lines{R"(C:\App\readme.txt)", R"(C:\App\Setup.exe)", R"(C:\Tools\tool.EXE)"}));
        on<QAbstractButton>(sheet, IDC_DELETE_FILES)->click();
        ASSERT_EQ(sink.boxes().size(), 1u);
        EXPECT_EQ(sink.boxes()[0].text, "Please select some files to delete!");
        next(sheet);

        expectStep(sheet, 5, "Create a Group + Icon");
        EXPECT_EQ(text(sheet, IDC_GROUP), "My Windows Group");
        auto* items = on<QListWidget>(sheet, IDC_ITEMS);
        EXPECT_EQ(listed(*items), (Lines{MakeItemText("Setup.exe", "Setup"), MakeItemText("tool.EXE", "tool")}));
        EXPECT_EQ(items->currentRow(), 0);
        EXPECT_EQ(text(sheet, IDC_ICON), "Setup");
        // The checked item keeps its check mark when its new icon name is taken.
        items->item(0)->setCheckState(Qt::Checked);
        type(sheet, IDC_ICON, "Setup Program");
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(on<QLineEdit>(sheet, IDC_ICON), &focusOut);
        EXPECT_EQ(listed(*items), (Lines{item + " [x]", MakeItemText("tool.EXE", "tool")}));
        // The second item shows its own icon name; leaving the edit unchanged changes nothing.
        items->setCurrentRow(1);
        EXPECT_EQ(text(sheet, IDC_ICON), "tool");
        QApplication::sendEvent(on<QLineEdit>(sheet, IDC_ICON), &focusOut);
        // Back to the files: one taken away takes its item; the renamed one stays once.
        back(sheet);
        fileList->setCurrentRow(2);
        on<QAbstractButton>(sheet, IDC_DELETE_FILES)->click();
        next(sheet);
        EXPECT_EQ(listed(*items), (Lines{item + " [x]"}));
        type(sheet, IDC_GROUP, "Acme");
        next(sheet);

        expectStep(sheet, 6, "Congratulations!");
        EXPECT_TRUE(sheet.button(QWizard::FinishButton)->isVisible());
        EXPECT_EQ(sheet.button(QWizard::FinishButton)->text(), "Finish");
        EXPECT_FALSE(sheet.button(QWizard::BackButton)->isVisible());
        EXPECT_FALSE(sheet.button(QWizard::NextButton)->isVisible());
        sheet.button(QWizard::FinishButton)->click();
    }});
    document.OnConjuror();
    EXPECT_TRUE(wizardRan);
    EXPECT_EQ(doc.Lines(), (Lines{
                               "REM before",
                               R"(TITLE: "Acme Tools")",
                               "UNINSTALL: YES",
                               "BEGINFIRSTSCREEN ",
                               "Thank you",
                               "for buying",
                               "ENDFIRSTSCREEN",
                               R"(DEFAULTDIR: "C:\acme")",
                               R"(FILE: "readme.000", From="C:\App\readme.txt")",
                               R"(FILE: "Setup.000", From="C:\App\Setup.exe")",
                               R"(WINGROUP: "Acme")",
                               R"(WINITEM: "$WINGROUP$", "$defaultdir$\Setup.exe", "Setup Program")",
                               R"(WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe")",
                           }));
}

TEST_F(ConjurorWizardTest, CancelWritesNothing)
{
    ModalAnswers answers({[](QDialog& dialog) {
        auto& sheet = static_cast<QWizard&>(dialog);
        next(sheet);
        next(sheet);
        sheet.button(QWizard::CancelButton)->click();
    }});
    document.OnConjuror();
    EXPECT_FALSE(wizardRan);
    EXPECT_EQ(doc.Lines(), Lines{"REM before"});
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ConjurorWizardTest, AValueAScriptLineCannotHoldKeepsItsPage)
{
    ModalAnswers answers({[&](QDialog& dialog) {
        auto& sheet = static_cast<QWizard&>(dialog);
        type(sheet, IDC_TITLE, R"(Acme "Pro")");
        next(sheet);
        expectStep(sheet, 1, "Make Your Title");
        ASSERT_EQ(sink.boxes().size(), 1u);
        EXPECT_EQ(sink.boxes()[0].text, "The text \"Acme \"Pro\"\" holds a double quote, which a script line cannot "
                                        "hold inside a value. Please remove it.");
        type(sheet, IDC_TITLE, "Acme Pro");
        for (int step = 1; step < 6; ++step)
            next(sheet);
        sheet.button(QWizard::FinishButton)->click();
    }});
    document.OnConjuror();
    EXPECT_EQ(doc.Lines(), (Lines{
                               "REM before",
                               R"(TITLE: "Acme Pro")",
                               "UNINSTALL: YES",
                               R"(DEFAULTDIR: "c:\newfiles")",
                               R"(WINGROUP: "My Windows Group")",
                               R"(WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe")",
                           }));
}

// The message becomes the first screen's text: a row that would end it early (the rows after it
// read as commands) or be joined with the next on reading keeps the page, as the screen text
// editor refuses it; a message it accepts goes in whole.
TEST_F(ConjurorWizardTest, AMessageTheFirstScreenCannotHoldKeepsItsPage)
{
    const struct {
        const char* name;
        const char* message;
        const char* says;
    } refused[] = {
        {"the end keyword and a command", "Thank you\nEndFirstScreen\nRUNATEXIT: \"C:\\evil.exe\"",
         "begins with ENDFIRSTSCREEN"},
        {"an open quote ending in backslash-n", "logs go to \"C:\\temp\\n\nsecond", "ends with \\n"},
    };
    ModalAnswers answers({[&](QDialog& dialog) {
        auto& sheet = static_cast<QWizard&>(dialog);
        next(sheet);
        for (const auto& c : refused) {
            SCOPED_TRACE(c.name);
            on<QPlainTextEdit>(sheet, IDC_MESSAGE)->setPlainText(QString::fromLatin1(c.message));
            const std::size_t shown = sink.boxes().size();
            next(sheet);
            expectStep(sheet, 2, "A Message for Your User");
            ASSERT_EQ(sink.boxes().size(), shown + 1);
            EXPECT_NE(sink.boxes().back().text.find(c.says), std::string::npos) << sink.boxes().back().text;
        }
        on<QPlainTextEdit>(sheet, IDC_MESSAGE)->setPlainText("Thank you\nEnd of message");
        for (int step = 2; step < 6; ++step)
            next(sheet);
        sheet.button(QWizard::FinishButton)->click();
    }});
    document.OnConjuror();
    const Lines& rows = doc.Lines();
    const auto begin = std::find(rows.begin(), rows.end(), "BEGINFIRSTSCREEN ");
    ASSERT_GE(std::distance(begin, rows.end()), 4);
    EXPECT_EQ(Lines(begin, begin + 4), (Lines{"BEGINFIRSTSCREEN ", "Thank you", "End of message", "ENDFIRSTSCREEN"}));
}

// Each page's controls as the wizard shows them, from the first page on, with a program on page
// 4 and its item on page 5; the welcome box's and the Collect VB files dialog's: the form whole
// in its window, apart from each other, each caption (the step title in its large font) within
// its place, the item's icon name inside its list.
TEST(WizardLook, PagesAndDialogsPassTheLayoutCheck)
{
    CWizardWelcomeDialog welcome;
    CCollectVbDialog collect;
    welcome.show();
    collect.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(halden::testing::LayoutProblems(*welcome.GetDlgItem(IDC_WIZARD_TITLE)->parentWidget()),
              std::vector<std::string>{});
    EXPECT_EQ(halden::testing::LayoutProblems(*collect.GetDlgItem(IDC_APP_TYPE)->parentWidget()),
              std::vector<std::string>{});
    CMyPropertySheet sheet;
    sheet.show();
    for (qsizetype step = 0; step < sheet.pageIds().size(); ++step) {
        QCoreApplication::processEvents(); // the wizard lays out the page it shows
        SCOPED_TRACE(page(sheet).windowTitle().toStdString());
        EXPECT_EQ(on<QLabel>(sheet, IDC_WIZARD_TITLE)->font().pixelSize(), 24);
        if (QListWidget* files = on<QListWidget>(sheet, IDC_FILES))
            files->addItem(QStringLiteral("C:\\APP\\SETUP.EXE"));
        EXPECT_EQ(halden::testing::LayoutProblems(*page(sheet).GetDlgItem(IDC_WIZARD_TITLE)->parentWidget()),
                  std::vector<std::string>{});
        next(sheet);
    }
}

TEST(WizardLook, TheTitleFontFollowsTheLanguage)
{
    const QFont us = WizardTitleFont("US");
    EXPECT_EQ(us.family(), "Arial");
    EXPECT_EQ(us.pixelSize(), 24);
    EXPECT_EQ(us.weight(), QFont::DemiBold);
    const QFont jpn = WizardTitleFont("JPN");
    EXPECT_EQ(jpn.family(), "Terminal");
    EXPECT_EQ(jpn.pixelSize(), 20);
    EXPECT_EQ(jpn.weight(), QFont::DemiBold);
}

} // namespace
