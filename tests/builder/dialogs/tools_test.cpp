// The container tools and Make Diskettes on the real widgets: every dialog's layout; files
// queued and compressed by the Zolpak dialog and decoded back; typed names counted from the
// listed folder; two files whose names differ only in case; the arrows while one file is
// compressed; Zolpak refused while a build runs; Peek over the split set of a real disk build,
// by Enter from any control; and that disk build copied disk by disk onto a drive letter mapped
// to a folder, with the prompts answered by Copy, and refused on a letter with no folder.
#include "builder/buildfixture.h"
#include "builder/dialogs/destdirdialog.h"
#include "builder/dialogs/diskettecopydialog.h"
#include "builder/dialogs/makedisketedialog.h"
#include "builder/dialogs/peekdialog.h"
#include "builder/dialogs/zolpakdialog.h"
#include "builder/dialogs/zolpakprogressdialog.h"
#include "containers/zolpakrun.h"
#include "containers/zpklister.h"
#include "containers/zpksplitter.h"
#include "platform/dostime.h"
#include "support/layoutcheck.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

using halden::test::Build;
using namespace halden::test;
using namespace halden::platform;

namespace {

// Fixture for the dialog tests, built on Build, which supplies the source files, the running build
// and the recorded message boxes. Widgets are looked up by object name, which in these dialogs is
// the control's numeric id written in decimal.
class Tools : public Build {
protected:
    // Gives null when no child of that type carries the id. The tests dereference the result
    // directly, so a wrong id or widget type shows up as a crash and not as a failed check.
    QListWidget* list(QWidget& dialog, int id) { return dialog.findChild<QListWidget*>(QString::number(id)); }
    QLineEdit* edit(QWidget& dialog, int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); }
    std::vector<std::string> rows(QWidget& dialog, int id)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list(dialog, id)->count(); ++i)
            out.push_back(list(dialog, id)->item(i)->text().toStdString());
        return out;
    }
    // The decoded data of every record of a container, in container order.
    std::vector<std::string> decodedFiles(const std::string& container, std::size_t limit)
    {
        // Filled by records() as an out-parameter. This helper walks the returned records and has
        // no use for the number itself.
        int count = 0;
        std::vector<std::string> out;
        for (const auto& record : halden::test::records(container, count)) {
            std::string decoded;
            // A failed decode is reported but does not stop the loop, so the output keeps one
            // entry per record and the positions still match. Callers pass a limit above the size
            // they expect, such as big.size() + 1.
            EXPECT_TRUE(halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, record.data, limit, decoded).ok);
            out.push_back(decoded);
        }
        return out;
    }
    // Adds one row to the selection by its exact, case-sensitive text, which matters where
    // note.txt and NOTE.TXT stand in the same list. The ASSERT leaves this helper alone: after a
    // failure the calling test still runs on, with nothing selected.
    void select(QListWidget* widget, const QString& text)
    {
        const auto items = widget->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        items.front()->setSelected(true);
    }
    // A disk build of one big stored file over several disks of 10 KB.
    halden::BuildResult diskBuild(const std::string& big)
    {
        source("big.bin", big);
        mode = 0;
        // The nozolpak option stores the file uncompressed. The disk count then follows from the
        // data size, and the Peek test can expect the stored size to equal the original size.
        start({"FILE: \"$DEFAULTDIR$\\BIG.ZPK\", From=\"C:\\Src\\big.bin\", nozolpak", "TITLE: \"After\""}, 0,
              10 * 1024, 10 * 1024);
        run();
        // The build is dropped before any dialog is used. The result is read from the window, so
        // it survives this.
        build.reset();
        return window.result;
    }
};

TEST_F(Tools, EveryDialogPassesTheLayoutCheck)
{
    // This run is never begun; it exists because the progress dialog needs one to refer to. Being
    // declared before the vector, it is destroyed after the dialogs.
    halden::ZolpakRun run(files, {{"C:\\SRC\\A.TXT", ""}}, [] {});
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(std::make_unique<CZolpakDialog>());
    dialogs.push_back(std::make_unique<CZolpakProgressDialog>(nullptr, run));
    dialogs.push_back(std::make_unique<CDestDirDialog>(nullptr, "C:\\SRC\\A.TXT", "APP"));
    dialogs.push_back(std::make_unique<CPeekDialog>());
    dialogs.push_back(std::make_unique<CMakeDisketteDialog>(nullptr, halden::DisketteSource{}));
    dialogs.push_back(std::make_unique<CDisketteCopyDialog>(nullptr, files, halden::DisketteSource{}, "A"));
    // The prompts for a disk set copied to a folder and for a one-file build.
    dialogs.push_back(std::make_unique<CDisketteCopyDialog>(
        nullptr, files, halden::DisketteSource{halden::BuildMode::Disks, "C:\\OUT", 12, "setup"}, "D:\\DISKS\\FLOPPY"));
    dialogs.push_back(std::make_unique<CDisketteCopyDialog>(
        nullptr, files, halden::DisketteSource{halden::BuildMode::OneFile, "C:\\OUT", 1, "setup"}, "A:"));
    for (const auto& dialog : dialogs) {
        // Qt settles a widget's layout and size when it is first shown, so the geometry is checked
        // after show().
        dialog->show();
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(halden::testing::LayoutProblems(*dialog), std::vector<std::string>{})
            << dialog->windowTitle().toStdString();
    }
}

TEST_F(Tools, ZolpakQueuesFilesAndFoldersAndCompressesThem)
{
    const std::string a = textOf(300), c = halden::test::randomBytes(5000, 9);
    source("a.txt", a);
    source("APP/c.dat", c);
    source("APP/SUB/d.txt", "deep");
    CZolpakDialog dialog;
    dialog.show();
    dialog.ListFolder("C:\\Src");
    EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\");
    select(list(dialog, CZolpakDialog::IDC_FILES), QStringLiteral("a.txt"));
    dialog.AddSelected();
    select(list(dialog, CZolpakDialog::IDC_FOLDERS), QStringLiteral("[APP]"));
    // Adding a folder queues the files below it at every level: a.txt, then APP's c.dat and SUB's
    // d.txt, give the three rows expected next.
    dialog.AddSelected();
    ASSERT_EQ(list(dialog, CZolpakDialog::IDC_QUEUE)->count(), 3);
    EXPECT_EQ(list(dialog, CZolpakDialog::IDC_QUEUE)->item(1)->text(), QStringLiteral("C.DAT    [app]"));
    edit(dialog, CZolpakDialog::IDC_OUTPUT)->setText(QStringLiteral("C:\\Out\\tools.txt"));
    // The folder is kept, the name goes to upper case and the extension is replaced, so tools.txt
    // becomes TOOLS.ZPK. setText() is not user editing, so the test calls this step itself.
    dialog.NormalizeOutputName();
    EXPECT_EQ(edit(dialog, CZolpakDialog::IDC_OUTPUT)->text(), QStringLiteral("C:\\Out\\TOOLS.ZPK"));

    // The answer is set beforehand because OnZolpak() asks, compresses and reports before it
    // returns. One answer serves the question; the second box just reports the result.
    boxes.answerWith({IDYES});
    dialog.OnZolpak();
    const std::string container = contents(host("Out/TOOLS.ZPK"));
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0], "Zolpak will compress your files into the following file:\n\r\n\rC:\\Out\\TOOLS.ZPK\n\r\n\rIs this OK?");
    EXPECT_EQ(texts()[1], std::to_string(container.size()) + " bytes written to file C:\\Out\\TOOLS.ZPK");
    int count = 0;
    const auto records = halden::test::records(container, count);
    // Fatal on purpose: the loop below indexes three records.
    ASSERT_EQ(count, 3);
    // A file added by itself is stored under its bare name, while files that came in with a folder
    // keep the path from that folder down, as in APP\SUB\D.TXT.
    const std::pair<const char*, std::string> expected[] = {{"A.TXT", a}, {"APP\\C.DAT", c}, {"APP\\SUB\\D.TXT", "deep"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].entry.storedPathText(), expected[i].first);
        std::string decoded;
        EXPECT_TRUE(halden::test::explodeWith(halden::test::ExplodeOracle::Dynamite, records[i].data,
                                              expected[i].second.size() + 1, decoded)
                        .ok);
        EXPECT_EQ(decoded, expected[i].second) << expected[i].first;
    }
}

TEST_F(Tools, ZolpakCountsTypedNamesFromTheListedFolder)
{
    // The program's own current folder holds namesakes of what the listed folder holds.
    source("a.txt", "listed");
    source("SUB/deep.txt", "deep");
    makeHostFile("Other/a.txt", "namesake");
    makeHostFile("Other/SUB/stray.txt", "stray");
    // The process now stands in Other, so a name resolved by the host instead of the dialog would
    // find the namesakes, and the checks below would see stray.txt or the text "namesake".
    ASSERT_EQ(::chdir(host("Other").c_str()), 0);
    CZolpakDialog dialog;
    dialog.show();
    dialog.ListFolder("C:\\Src");
    QLineEdit* fileName = edit(dialog, CZolpakDialog::IDC_FILE_NAME);

    fileName->setText(QStringLiteral("SUB"));
    QTest::keyClick(fileName, Qt::Key_Return);
    EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\SUB\\");
    EXPECT_EQ(rows(dialog, CZolpakDialog::IDC_FILES), std::vector<std::string>{"deep.txt"});

    // Entering SUB made it the listed folder, so C:\Src has to be listed again before a.txt is
    // typed.
    dialog.ListFolder("C:\\Src");
    fileName->setText(QStringLiteral("a.txt"));
    QTest::keyClick(fileName, Qt::Key_Return);
    EXPECT_EQ(dialog.Queue().Entries(), (std::vector<halden::QueueEntry>{{"C:\\Src\\a.txt", ""}}));

    QLineEdit* output = edit(dialog, CZolpakDialog::IDC_OUTPUT);
    // A bare output name takes the listed folder as well as the extension: "packed" becomes
    // C:\Src\PACKED.ZPK, not a file in the current folder.
    output->setText(QStringLiteral("packed"));
    dialog.NormalizeOutputName();
    EXPECT_EQ(output->text(), QStringLiteral("C:\\Src\\PACKED.ZPK"));
    boxes.answerWith({IDYES});
    dialog.OnZolpak();
    // The two a.txt files differ in content, so the decoded text proves which one was read.
    EXPECT_EQ(decodedFiles(contents(host("Src/PACKED.ZPK")), 100), std::vector<std::string>{"listed"});
    EXPECT_FALSE(exists("Other/PACKED.ZPK"));
}

// A typed name after a folder is listed: Add>> is there for it, Enter (or Add>>) queues a file
// and empties the field with the folder still listed, a folder's name lists that folder, and
// neither a file's name nor an emptied field ever becomes the listed folder.
TEST_F(Tools, ZolpakTypedNamesKeepTheListedFolder)
{
    source("alpha.txt", "a");
    source("beta.txt", "b");
    source("SUB/deep.txt", "deep");
    CZolpakDialog dialog;
    dialog.show();
    dialog.ListFolder("C:\\Src");
    QLineEdit* fileName = edit(dialog, CZolpakDialog::IDC_FILE_NAME);
    auto* add = dialog.findChild<QPushButton*>(QString::number(CZolpakDialog::IDC_ADD));
    // Selecting everything first makes the new keys replace the old text. Key events count as user
    // editing, unlike setText(), so the dialog reacts as it would to a person typing.
    const auto type = [fileName](const char* text) {
        fileName->selectAll();
        QTest::keyClicks(fileName, QString::fromLatin1(text));
    };
    // Sends the focus-out event straight to the field, so the outcome does not depend on whether
    // the test window is active. sendEvent() delivers before it returns, which is why the event
    // may live on the stack.
    const auto leaveField = [fileName] {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(fileName, &out);
    };
    const std::vector<std::string> srcFiles = {"alpha.txt", "beta.txt"};
    EXPECT_FALSE(add->isEnabled());

    type("alpha.txt");
    EXPECT_TRUE(add->isEnabled());
    QTest::keyClick(fileName, Qt::Key_Return);
    EXPECT_EQ(dialog.Queue().Entries(), (std::vector<halden::QueueEntry>{{"C:\\Src\\alpha.txt", ""}}));
    EXPECT_EQ(fileName->text(), QString());
    EXPECT_FALSE(add->isEnabled());
    // The field has just been emptied by queueing. Leaving it now must not list anything new,
    // although an empty name at start-up stands for the root of the drive.
    leaveField();
    EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\");
    EXPECT_EQ(rows(dialog, CZolpakDialog::IDC_FILES), srcFiles);

    // A pattern looks in the listed folder, not inside the file just queued.
    type("*.txt");
    QTest::keyClick(fileName, Qt::Key_Return);
    EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\");
    EXPECT_EQ(rows(dialog, CZolpakDialog::IDC_FILES), srcFiles);

    // A file's name, or one that names nothing, stays typed when the field loses the focus.
    for (const char* name : {"beta.txt", "missing.txt"}) {
        type(name);
        leaveField();
        EXPECT_EQ(fileName->text(), QString::fromLatin1(name));
        EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\");
        EXPECT_EQ(rows(dialog, CZolpakDialog::IDC_FILES), srcFiles);
    }
    // The last pass left missing.txt in the field. Enter on a name that matches nothing must
    // neither queue it nor change the folder, so the queue still holds alpha.txt alone.
    QTest::keyClick(fileName, Qt::Key_Return);
    EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\");
    EXPECT_EQ(dialog.Queue().Entries().size(), 1u);

    type("SUB");
    // A folder's name is acted on when the focus leaves, without Enter, in contrast to the file
    // names above.
    leaveField();
    EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\SUB\\");
    EXPECT_EQ(rows(dialog, CZolpakDialog::IDC_FILES), std::vector<std::string>{"deep.txt"});
    EXPECT_FALSE(add->isEnabled());

    type("deep.txt");
    ASSERT_TRUE(add->isEnabled());
    EXPECT_EQ(add->text(), QStringLiteral("&Add>>"));
    // The button takes the same route as Enter: the name is resolved against the listed folder,
    // now C:\Src\SUB\, and the entry goes after the earlier one.
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(dialog.Queue().Entries(),
              (std::vector<halden::QueueEntry>{{"C:\\Src\\alpha.txt", ""}, {"C:\\Src\\SUB\\deep.txt", ""}}));
    EXPECT_EQ(fileName->text(), QString());
    EXPECT_EQ(dialog.CurrentFolder(), "C:\\Src\\SUB\\");
}

TEST_F(Tools, ZolpakEmptyFileNameListsTheRootOfTheCurrentDrive)
{
    source("a.txt", "a");
    ASSERT_EQ(::chdir(host("Src").c_str()), 0);
    {
        CZolpakDialog dialog;
        // The constructor has already done the listing; nothing was typed or shown.
        EXPECT_EQ(dialog.CurrentFolder(), "C:\\");
        EXPECT_EQ(edit(dialog, CZolpakDialog::IDC_FILE_NAME)->text(), QStringLiteral("C:\\"));
        const std::vector<std::string> folders = rows(dialog, CZolpakDialog::IDC_FOLDERS);
        EXPECT_NE(std::find(folders.begin(), folders.end(), "[Src]"), folders.end());
        // A root has no parent to go up to, so the parent row must be absent.
        EXPECT_EQ(std::find(folders.begin(), folders.end(), "[..]"), folders.end());
    }
    // A current folder on no drive: nothing to list from, and a full name still lists.
    setEnv("HALDEN_DRIVES", "C=" + root + ";Z=");
    // The changed drive map has to be reloaded before the second dialog is built, since its
    // constructor looks up the current folder.
    halden::platform::reloadHostSettings();
    ASSERT_EQ(::chdir(HALDEN_TEST_TMP), 0);
    CZolpakDialog dialog;
    // With no drive letter covering the current folder, the dialog starts with an empty folder and
    // empty lists and does not fall back to C:.
    EXPECT_EQ(dialog.CurrentFolder(), "");
    EXPECT_EQ(list(dialog, CZolpakDialog::IDC_FILES)->count(), 0);
    EXPECT_EQ(list(dialog, CZolpakDialog::IDC_FOLDERS)->count(), 0);
    dialog.ListFolder("C:\\Src");
    EXPECT_EQ(rows(dialog, CZolpakDialog::IDC_FILES), std::vector<std::string>{"a.txt"});
}

TEST_F(Tools, ZolpakCompressesEachOfTwoFilesWhoseNamesDifferInCase)
{
    // The two names need a host file system that tells case apart; otherwise the second source
    // would replace the first.
    source("note.txt", "the lower-case one");
    source("NOTE.TXT", "THE UPPER-CASE ONE, LONGER");
    CZolpakDialog dialog;
    dialog.ListFolder("C:\\Src");
    select(list(dialog, CZolpakDialog::IDC_FILES), QStringLiteral("note.txt"));
    select(list(dialog, CZolpakDialog::IDC_FILES), QStringLiteral("NOTE.TXT"));
    dialog.AddSelected();
    // The queue shows names in upper case, so both rows read the same although they stand for
    // different files.
    EXPECT_EQ(rows(dialog, CZolpakDialog::IDC_QUEUE), (std::vector<std::string>{"NOTE.TXT", "NOTE.TXT"}));
    edit(dialog, CZolpakDialog::IDC_OUTPUT)->setText(QStringLiteral("C:\\Out\\TWO.ZPK"));
    boxes.answerWith({IDYES});
    dialog.OnZolpak();
    const std::string container = contents(host("Out/TWO.ZPK"));
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1], std::to_string(container.size()) + " bytes written to file C:\\Out\\TWO.ZPK");
    int count = 0;
    for (const auto& record : halden::test::records(container, count))
        EXPECT_EQ(record.entry.storedPathText(), "NOTE.TXT");
    std::vector<std::string> decoded = decodedFiles(container, 100);
    // Both records carry the same stored name, so their order is not part of the check. Sorting
    // puts upper case first, since 'T' (84) comes before 't' (116).
    std::sort(decoded.begin(), decoded.end());
    EXPECT_EQ(decoded, (std::vector<std::string>{"THE UPPER-CASE ONE, LONGER", "the lower-case one"}));
}

TEST_F(Tools, ZolpakArrowsMoveWhileOneFileIsCompressed)
{
    const std::string big = halden::test::randomBytes(300000, 5);
    source("big.bin", big);
    struct Case {
        const char* name;
        bool cancel; // Cancel once the arrows have moved
        const char* message;
    };
    const Case cases[] = {
        {"to the end", false, nullptr},
        {"Cancel inside the file", true, "Zolpak Aborted."},
    };
    for (const Case& c : cases) {
        // Each case starts without the container: a cancelled run leaves an old one as it was.
        std::filesystem::remove(host("Out/BIG.ZPK"));
        // Stays null until the dialog exists, so pump calls made before that, for instance from
        // Begin(), are ignored.
        CZolpakProgressDialog* shown = nullptr;
        bool waited = false, moved = false;
        // The pump is where the writer lets messages through: the arrows must move there.
        halden::ZolpakRun run(files, {{"C:\\Src\\big.bin", ""}}, [&] {
            if (!shown || waited)
                return;
            // Set before the wait, because qWaitFor() runs the event loop and the pump may be
            // entered again from there. The nested call then returns at once, and the arrows are
            // watched a single time per case.
            waited = true;
            const QLabel* arrows = shown->findChild<QLabel*>(QString::number(CZolpakProgressDialog::IDC_LEFT_ARROWS));
            const QString before = arrows->text();
            // Handles events for up to five seconds while the writer is still inside its call,
            // giving the dialog's timer the chance to change the label.
            moved = QTest::qWaitFor([&] { return arrows->text() != before; }, 5000);
            // Cancelling from within the pump makes the request arrive in the middle of the file
            // and not between two files.
            if (c.cancel)
                shown->reject();
        });
        ASSERT_TRUE(run.Begin("C:\\Out\\BIG.ZPK"));
        CZolpakProgressDialog progress(nullptr, run);
        shown = &progress;
        // A cancelled run also ends with Accepted. What happened is told by the text from
        // Conclude(), so callers must not judge by the dialog's result.
        EXPECT_EQ(progress.exec(), QDialog::Accepted) << c.name;
        EXPECT_TRUE(moved) << c.name;
        const std::string message = run.Conclude();
        if (c.message) {
            EXPECT_EQ(message, c.message) << c.name;
            EXPECT_FALSE(exists("Out/BIG.ZPK")) << c.name;
        } else {
            EXPECT_EQ(message, std::to_string(contents(host("Out/BIG.ZPK")).size()) + " bytes written to file C:\\Out\\BIG.ZPK");
            EXPECT_EQ(decodedFiles(contents(host("Out/BIG.ZPK")), big.size() + 1), std::vector<std::string>{big});
        }
    }
}

TEST_F(Tools, ZolpakWaitsForTheBuildAndForAQueuedFileThatIsGone)
{
    source("a.txt", "a");
    CZolpakDialog dialog;
    dialog.ListFolder("C:\\Src");
    select(list(dialog, CZolpakDialog::IDC_FILES), QStringLiteral("a.txt"));
    dialog.AddSelected();
    edit(dialog, CZolpakDialog::IDC_OUTPUT)->setText(QStringLiteral("C:\\Out\\A.ZPK"));
    {
        // While this object lives, a build counts as running. The block ends its life, so the
        // second OnZolpak() gets past that check and reaches the one for missing files.
        const auto running = halden::BuildPipeline::Create(window, files);
        ASSERT_TRUE(running);
        dialog.OnZolpak();
    }
    // The entry stays queued after its file is deleted; the loss is noticed when compressing is
    // asked for. No answer is prepared, because neither call gets as far as the confirmation
    // question.
    std::filesystem::remove(host("Src/a.txt"));
    dialog.OnZolpak();
    EXPECT_EQ(texts(), (std::vector<std::string>{"Zolpak cannot compress while a build is running.",
                                                 "The file C:\\SRC\\A.TXT no longer exists."}));
    EXPECT_FALSE(exists("Out/A.ZPK"));
}

TEST_F(Tools, PeekListsTheSplitSetOfADiskBuild)
{
    const std::string big = halden::test::randomBytes(25000, 3);
    const halden::BuildResult result = diskBuild(big);
    ASSERT_GT(result.diskCount, 1);
    // The build binds the parts straight from the container: Temp holds the container alone.
    // The split set Peek finds there is the one the splitter cuts of it for the same disks.
    ASSERT_FALSE(exists("Out/Temp/BIG.002"));
    halden::ZpkSplitter splitter(files);
    ASSERT_GT(splitter.SplitContainer("C:\\Out\\Temp\\BIG.ZPK", 10 * 1024, 10 * 1024, nullptr), 1);
    ASSERT_TRUE(exists("Out/Temp/BIG.002"));
    CPeekDialog dialog;
    dialog.show();
    // Typed without an extension: Peek has to find the set from the base name. It must show one
    // row, although the file is spread over several parts.
    dialog.FileNameField()->setText(QStringLiteral("C:\\Out\\Temp\\BIG"));
    QTest::keyClick(dialog.FileNameField(), Qt::Key_Return);
    ASSERT_EQ(dialog.Contents()->count(), 1);
    EXPECT_EQ(dialog.Contents()->item(0)->text(), QStringLiteral("BIG.BIN"));
    // Listing from the first part is enough to get the record with its sizes and time.
    const halden::ZpkListing listing = halden::ListContainer(files, "C:\\Out\\Temp\\BIG.001");
    ASSERT_EQ(listing.records.size(), 1u);
    EXPECT_EQ(listing.records[0].storedSize, big.size());
    EXPECT_EQ(listing.records[0].originalSize, big.size());
    // The expected time goes through the same DOS conversion as the stored one. DOS times count in
    // steps of two seconds, so comparing with the plain time could fail by a second.
    const auto time = halden::platform::dosDateTimeOf(halden::test::kMay2001);
    ASSERT_TRUE(time);
    EXPECT_EQ(listing.records[0].dosDate, time->date);
    EXPECT_EQ(listing.records[0].dosTime, time->time);
    EXPECT_EQ(texts().size(), 1u) << "the build's completion, and no message from Peek";
}

TEST_F(Tools, PeekListsOnEnterWhereverTheFocusIs)
{
    source("a.txt", "alpha");
    halden::ZolpakRun run(files, {{"C:\\Src\\a.txt", ""}}, [] {});
    ASSERT_TRUE(run.Begin("C:\\Out\\ONE.ZPK"));
    // Drives the run by hand, as no progress dialog is there to do it. Conclude() must follow
    // before Peek opens the container; it returns its message and raises no box, which the last
    // check of this test relies on.
    while (run.GetState() == halden::ZolpakRun::State::Running)
        run.Tick();
    run.Conclude();
    CPeekDialog dialog;
    dialog.show();
    dialog.FileNameField()->setText(QStringLiteral("C:\\Out\\ONE.ZPK"));
    const std::pair<const char*, QWidget*> focused[] = {
        {"the field", dialog.FileNameField()},
        {"the contents list", dialog.Contents()},
        {"OK", dialog.findChild<QPushButton*>(QStringLiteral("1"))},
        {"Browse", dialog.findChild<QPushButton*>(QString::number(CPeekDialog::IDC_BROWSE))},
    };
    for (const auto& [name, widget] : focused) {
        ASSERT_NE(widget, nullptr) << name;
        // Without clearing, the row left by the previous control would satisfy the count even if
        // this Enter did nothing.
        dialog.Contents()->clear();
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        ASSERT_EQ(dialog.Contents()->count(), 1) << name;
        EXPECT_EQ(dialog.Contents()->item(0)->text(), QStringLiteral("A.TXT")) << name;
    }
    EXPECT_TRUE(dialog.isVisible()) << "Enter lists and never closes the dialog";
    EXPECT_EQ(texts(), std::vector<std::string>{});
}

TEST_F(Tools, MakeDiskettesRefusesADriveLetterWithoutAFolder)
{
    // Covers both ways a letter can lack a folder: B is not in the map at all, while A points to a
    // folder that was never created.
    setEnv("HALDEN_DRIVES", "C=" + root + ";A=" + host("no-floppy"));
    halden::platform::reloadHostSettings();
    const std::pair<const char*, const char*> cases[] = {
        {"B", "Drive B: stands for no folder. Name its folder in the Drives setting (section Host), for example "
              "Drives=B=/media/floppy."},
        {"A:\\", "Drive A: stands for no folder. Name its folder in the Drives setting (section Host), for example "
                 "Drives=A=/media/floppy."},
    };
    for (const auto& [typed, message] : cases) {
        // A fresh sink per case lets texts() be compared with exactly one message.
        boxes = RecordingMessageSink();
        CMakeDisketteDialog first(nullptr, {halden::BuildMode::Disks, "C:\\Out\\", 1, "setup"});
        edit(first, CMakeDisketteDialog::IDC_PATH)->setText(QString::fromLatin1(typed));
        // Were the path taken, the copying dialog would wait for Copy: end it unanswered.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                static_cast<QDialog*>(modal)->reject();
        });
        first.accept();
        // A dialog's result starts out as Rejected, so a refused accept() leaves it at that value.
        EXPECT_EQ(first.result(), QDialog::Rejected) << typed;
        EXPECT_EQ(texts(), std::vector<std::string>{message}) << typed;
        // When the path is refused no modal loop runs and the timer is still pending. It is let
        // out here so that it cannot reach into the next case.
        QCoreApplication::processEvents();
    }
}

TEST_F(Tools, MakeDiskettesCopiesTheDiskBuildDiskByDisk)
{
    diskBuild(halden::test::randomBytes(25000, 4));
    const halden::BuildResult result = window.result;
    // The build names the distribution folder as it made it on the host.
    EXPECT_EQ(texts(), std::vector<std::string>{"Build completed. Your distribution files are located in C:\\Out\\Disks\\"});
    // The folder has to exist before the path is used, or the letter would be refused as in the
    // previous test.
    makeHostFolder("floppy");
    setEnv("HALDEN_DRIVES", "C=" + root + ";A=" + host("floppy"));
    halden::platform::reloadHostSettings();
    // Drops the build's completion message, leaving just the messages of the two dialogs for the
    // final check.
    boxes = RecordingMessageSink();

    CMakeDisketteDialog first(nullptr, {result.mode, result.buildDir, result.diskCount, "setup"});
    first.accept();
    EXPECT_EQ(first.result(), QDialog::Rejected) << "an empty path is refused";

    CDisketteCopyDialog copying(nullptr, files, {result.mode, result.buildDir, result.diskCount, "setup"}, "A:\\");
    copying.show();
    for (int n = 1; n <= result.diskCount; ++n) {
        EXPECT_EQ(copying.PromptText()->text().toStdString(), "Enter floppy disk #" + std::to_string(n) + " in drive A:");
        // Stands for pressing Copy: it copies the disk just prompted for and moves the prompt on
        // to the next number. After the last disk it closes the dialog, which is why the result is
        // checked after the loop.
        copying.accept();
        // Each diskette holds its disk's files, byte for byte; the next one starts empty.
        const std::string bound = "Disk" + std::to_string(n) + ".bnd";
        EXPECT_EQ(contents(host("floppy/" + bound)), contents(host("Out/Disks/" + bound))) << bound;
        if (n == 1) {
            EXPECT_EQ(contents(host("floppy/setup.exe")), contents(host("Out/Disks/setup.exe")));
        }
        // Plays the part of changing the diskette. A leftover file could otherwise hide a disk
        // that was not copied. The folder itself is removed too, so it is made again for drive A:
        // to remain valid.
        std::filesystem::remove_all(host("floppy"));
        makeHostFolder("floppy");
    }
    EXPECT_EQ(copying.result(), QDialog::Accepted);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Please enter the drive or folder to copy the distribution files to.",
                                                 "All distribution files copied."}));
}

} // namespace
