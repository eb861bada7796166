// The build window on the real widgets: it goes when its build has ended, handing the number of
// disks to the document, and it is the only build window while it lives.
#include "builder/dialogs/builddialog.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <QPointer>
#include <QTest>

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

} // namespace
