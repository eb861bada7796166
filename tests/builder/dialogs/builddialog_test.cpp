// The build window on the real widgets: it goes when its build has ended, handing the number of
// disks to the document, and it is the only build window while it lives.
#include "app/commandlineoptions.h"
#include "builder/dialogs/builddialog.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <QPointer>
#include <QTest>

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
        g_buildScriptPath = "C:\\demo.cfg";
    }

    void TearDown() override
    {
        g_buildScriptPath.clear();
        HostFolder::TearDown();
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
    dialog->Configure({"TITLE: \"Demo\""}, "C:\\out", 0, 2, 0, 1424560, 1424560);
    dialog->Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000));
    ASSERT_EQ(recorder.boxes().size(), 1u);
    EXPECT_EQ(recorder.boxes()[0].caption, "Error !");
    EXPECT_EQ(document.GetDiskCount(), 0);
    // The next build may start.
    QPointer<CBuildDialog> next = CBuildDialog::Create(document, nullptr);
    EXPECT_FALSE(next.isNull());
    delete next;
}

} // namespace
