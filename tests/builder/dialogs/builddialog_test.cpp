// The build window on the real widgets: it goes when its build has ended, handing the result
// (the number of disks with it) to whoever started it, and it is the only build window while it
// lives; its status lines show whole.
#include "builder/dialogs/builddialog.h"
#include "framework/qtext.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "strings/stringtable.h"
#include "script/scriptstring.h"
#include "support/layoutcheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>

namespace {

class BuildDialogTest : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        // A program folder without the runtime bitmap: the build gives up packing the extra files.
        makeHostFolder("prog");
        setEnv("HALDEN_PROGRAMDIR", host("prog"));
        halden::platform::reloadHostSettings();
        makeHostFile("demo.cfg", "TITLE: \"Demo\"");
    }

    halden::platform::RecordingMessageSink recorder;
};

TEST_F(BuildDialogTest, TheWindowGoesWhenTheBuildHasEnded)
{
    halden::platform::ScopedMessageSink sink(recorder);
    QPointer<CBuildDialog> dialog = CBuildDialog::Create(nullptr);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(CBuildDialog::Create(nullptr), nullptr);
    halden::BuildRequest request;
    request.lines = {"TITLE: \"Demo\""};
    request.buildDir = "C:\\out";
    request.firstCapacity = request.otherCapacity = 1424560;
    request.scriptPath = "C:\\demo.cfg";
    request.runtimeFolder = halden::platform::programFolder();
    std::optional<halden::BuildResult> ended;
    dialog->Configure(request);
    dialog->Start([&ended](const halden::BuildResult& result) { ended = result; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000));
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].caption, "Error !");
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->diskCount, 0);
    EXPECT_EQ(ended->outcome, halden::BuildOutcome::Stopped);
    // The next build may start.
    QPointer<CBuildDialog> next = CBuildDialog::Create(nullptr);
    EXPECT_FALSE(next.isNull());
    delete next;
}

// The status lines at their longest, a file compressed from one abbreviated path to another,
// show whole beside the animation and above Cancel.
TEST_F(BuildDialogTest, StatusLinesPassTheLayoutCheck)
{
    std::unique_ptr<CBuildDialog> dialog(CBuildDialog::Create(nullptr));
    ASSERT_NE(dialog, nullptr);
    const auto line = [&dialog](int id, int textId, const char* path) {
        const std::string text = std::string(halden::LoadString(textId)) + std::string(CScriptString(path).AbbreviatePath(35));
        dialog->findChild<QLabel*>(QString::number(id))->setText(halden::toQString(text));
    };
    line(CBuildDialog::kStatusLine1, IDS_ZOLPAK_FROM, "C:\\Program Files\\Acme Widgets\\Shared\\WIDGETS32.DLL");
    line(CBuildDialog::kStatusLine2, IDS_ZOLPAK_TO, "C:\\Build\\Acme Widgets\\Temp\\WIDGETS32.ZPK");
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(halden::testing::LayoutProblems(*dialog), std::vector<std::string>{});
}

// A build of many small files takes several of them in each tick of its window; Cancel, pressed
// while they are compressed, still stops it long before the last one, and the window goes.
TEST_F(BuildDialogTest, CancelStopsABuildOfManySmallFilesWhileItCompresses)
{
    halden::platform::ScopedMessageSink sink(recorder);
    constexpr int kFiles = 3000;
    halden::BuildRequest request;
    request.lines = {"TITLE: \"Demo\""};
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        makeHostFile("src/" + name, std::string(300, static_cast<char>('a' + i % 26)));
        request.lines.push_back("FILE: \"F" + std::to_string(i) + ".000\", From=\"C:\\src\\" + name + "\"");
    }
    request.buildDir = "C:\\out";
    request.firstCapacity = request.otherCapacity = 1424560;
    request.scriptPath = "C:\\demo.cfg";
    request.runtimeFolder = halden::platform::programFolder();
    QPointer<CBuildDialog> dialog = CBuildDialog::Create(nullptr);
    ASSERT_FALSE(dialog.isNull());
    std::optional<halden::BuildResult> ended;
    dialog->Configure(request);
    dialog->Start([&ended](const halden::BuildResult& result) { ended = result; });
    const QString compressing = halden::toQString(halden::LoadString(IDS_ZOLPAK_FROM));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog.isNull() || dialog->StatusText(CBuildDialog::kStatusLine1).startsWith(compressing); }, 5000));
    ASSERT_FALSE(dialog.isNull()) << "the build ended before Cancel";
    dialog->reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000));
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->outcome, halden::BuildOutcome::Stopped);
    EXPECT_TRUE(recorder.boxes().empty());
    const auto containers = std::distance(std::filesystem::directory_iterator(host("out/Temp")),
                                          std::filesystem::directory_iterator());
    EXPECT_GT(containers, 0);
    EXPECT_LT(containers, kFiles / 2);
}

} // namespace
