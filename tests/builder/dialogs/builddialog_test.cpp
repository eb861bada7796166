// The build window on the real widgets: it goes when its build has ended, handing the number of
// disks to the document, and it is the only build window while it lives; its status lines show
// whole.
#include "builder/dialogs/builddialog.h"
#include "framework/qtext.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "res/stringtable.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"
#include "support/layoutcheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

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
    halden::Vocabulary vocabulary;
    CHaldenDoc document(vocabulary);
    document.SetDiskCount(7);
    QPointer<CBuildDialog> dialog = CBuildDialog::Create(document, nullptr);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(CBuildDialog::Create(document, nullptr), nullptr);
    halden::BuildRequest request;
    request.lines = {"TITLE: \"Demo\""};
    request.buildDir = "C:\\out";
    request.firstCapacity = request.otherCapacity = 1424560;
    request.scriptPath = "C:\\demo.cfg";
    std::optional<halden::BuildResult> ended;
    dialog->Configure(request);
    dialog->Start([&ended](const halden::BuildResult& result) { ended = result; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000));
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].caption, "Error !");
    EXPECT_EQ(document.GetDiskCount(), 0);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->outcome, halden::BuildOutcome::Stopped);
    // The next build may start.
    QPointer<CBuildDialog> next = CBuildDialog::Create(document, nullptr);
    EXPECT_FALSE(next.isNull());
    delete next;
}

// The status lines at their longest, a file compressed from one abbreviated path to another,
// show whole beside the animation and above Cancel.
TEST_F(BuildDialogTest, StatusLinesPassTheLayoutCheck)
{
    halden::Vocabulary vocabulary;
    CHaldenDoc document(vocabulary);
    std::unique_ptr<CBuildDialog> dialog(CBuildDialog::Create(document, nullptr));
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

} // namespace
