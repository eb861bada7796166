// The container tools and Make Diskettes on the real widgets: every dialog's layout; files
// queued and compressed by the Zolpak dialog and decoded back; Zolpak refused while a build
// runs; Peek over the split set of a real disk build; and that disk build copied disk by disk
// onto a drive letter mapped to a folder, with the prompts answered by Copy.
#include "builder/buildfixture.h"
#include "builder/dialogs/destdirdialog.h"
#include "builder/dialogs/diskettecopydialog.h"
#include "builder/dialogs/makedisketedialog.h"
#include "builder/dialogs/peekdialog.h"
#include "builder/dialogs/zolpakdialog.h"
#include "builder/dialogs/zolpakprogressdialog.h"
#include "containers/zolpakrun.h"
#include "containers/zpklister.h"
#include "platform/dostime.h"
#include "support/layoutcheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using halden::test::Build;
using namespace halden::test;
using namespace halden::platform;

namespace {

class Tools : public Build {
protected:
    QListWidget* list(QWidget& dialog, int id) { return dialog.findChild<QListWidget*>(QString::number(id)); }
    QLineEdit* edit(QWidget& dialog, int id) { return dialog.findChild<QLineEdit*>(QString::number(id)); }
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
        start({"FILE: \"$DEFAULTDIR$\\BIG.ZPK\", From=\"C:\\Src\\big.bin\", nozolpak", "TITLE: \"After\""}, 0,
              10 * 1024, 10 * 1024);
        run();
        build.reset();
        return window.result;
    }
};

TEST_F(Tools, EveryDialogPassesTheLayoutCheck)
{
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
        dialog->show();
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
    dialog.AddSelected();
    ASSERT_EQ(list(dialog, CZolpakDialog::IDC_QUEUE)->count(), 3);
    EXPECT_EQ(list(dialog, CZolpakDialog::IDC_QUEUE)->item(1)->text(), QStringLiteral("C.DAT    [app]"));
    edit(dialog, CZolpakDialog::IDC_OUTPUT)->setText(QStringLiteral("C:\\Out\\tools.txt"));
    dialog.NormalizeOutputName();
    EXPECT_EQ(edit(dialog, CZolpakDialog::IDC_OUTPUT)->text(), QStringLiteral("C:\\Out\\TOOLS.ZPK"));

    boxes.answerWith({IDYES});
    dialog.OnZolpak();
    const std::string container = contents(host("Out/TOOLS.ZPK"));
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0], "Zolpak will compress your files into the following file:\n\r\n\rC:\\Out\\TOOLS.ZPK\n\r\n\rIs this OK?");
    EXPECT_EQ(texts()[1], std::to_string(container.size()) + " bytes written to file C:\\Out\\TOOLS.ZPK");
    int count = 0;
    const auto records = halden::test::records(container, count);
    ASSERT_EQ(count, 3);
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

TEST_F(Tools, ZolpakWaitsForTheBuildAndForAQueuedFileThatIsGone)
{
    source("a.txt", "a");
    CZolpakDialog dialog;
    dialog.ListFolder("C:\\Src");
    select(list(dialog, CZolpakDialog::IDC_FILES), QStringLiteral("a.txt"));
    dialog.AddSelected();
    edit(dialog, CZolpakDialog::IDC_OUTPUT)->setText(QStringLiteral("C:\\Out\\A.ZPK"));
    {
        const auto running = halden::BuildPipeline::Create(window, files);
        ASSERT_TRUE(running);
        dialog.OnZolpak();
    }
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
    ASSERT_TRUE(exists("Out/Temp/BIG.002"));
    CPeekDialog dialog;
    dialog.show();
    dialog.FileNameField()->setText(QStringLiteral("C:\\Out\\Temp\\BIG"));
    QTest::keyClick(dialog.FileNameField(), Qt::Key_Return);
    ASSERT_EQ(dialog.Contents()->count(), 1);
    EXPECT_EQ(dialog.Contents()->item(0)->text(), QStringLiteral("BIG.BIN"));
    const halden::ZpkListing listing = halden::ListContainer(files, "C:\\Out\\Temp\\BIG.001");
    ASSERT_EQ(listing.records.size(), 1u);
    EXPECT_EQ(listing.records[0].storedSize, big.size());
    EXPECT_EQ(listing.records[0].originalSize, big.size());
    const auto time = halden::platform::dosDateTimeOf(halden::test::kMay2001);
    ASSERT_TRUE(time);
    EXPECT_EQ(listing.records[0].dosDate, time->date);
    EXPECT_EQ(listing.records[0].dosTime, time->time);
    EXPECT_EQ(texts().size(), 1u) << "the build's completion, and no message from Peek";
}

TEST_F(Tools, MakeDiskettesCopiesTheDiskBuildDiskByDisk)
{
    diskBuild(halden::test::randomBytes(25000, 4));
    const halden::BuildResult result = window.result;
    makeHostFolder("floppy");
    setEnv("HALDEN_DRIVES", "C=" + root + ";A=" + host("floppy"));
    halden::platform::reloadHostSettings();
    boxes = RecordingMessageSink();

    CMakeDisketteDialog first(nullptr, {result.mode, result.buildDir, result.diskCount, "setup"});
    first.accept();
    EXPECT_EQ(first.result(), QDialog::Rejected) << "an empty path is refused";

    CDisketteCopyDialog copying(nullptr, files, {result.mode, result.buildDir, result.diskCount, "setup"}, "A:\\");
    copying.show();
    for (int n = 1; n <= result.diskCount; ++n) {
        EXPECT_EQ(copying.PromptText()->text().toStdString(), "Enter floppy disk #" + std::to_string(n) + " in drive A:");
        copying.accept();
        // Each diskette holds its disk's files, byte for byte; the next one starts empty.
        const std::string bound = "Disk" + std::to_string(n) + ".bnd";
        EXPECT_EQ(contents(host("floppy/" + bound)), contents(host("Out/Disks/" + bound))) << bound;
        if (n == 1) {
            EXPECT_EQ(contents(host("floppy/setup.exe")), contents(host("Out/Disks/setup.exe")));
        }
        std::filesystem::remove_all(host("floppy"));
        makeHostFolder("floppy");
    }
    EXPECT_EQ(copying.result(), QDialog::Accepted);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Please enter the drive or folder to copy the distribution files to.",
                                                 "All distribution files copied."}));
}

} // namespace
