// The Build Install dialog on the real widgets: the profile's settings in its fields, the
// controls each mode enables, what OK writes to the profile and hands to the build, and every
// refusal with its message.
#include "framework/filedialogs.h"
#include "builder/dialogs/buildinstalldialog.h"
#include "platform/hostfolder.h"
#include "platform/messagebox.h"
#include "platform/profile.h"
#include "support/layoutcheck.h"
#include "script/scriptstring.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace {

using halden::platform::ProfileFile;
using Dialog = CBuildInstallDialog; // its control ids

// The message texts are compared whole, so the trailing space of the config message counts.
const std::string kInvalidPath = "Invalid path or file name specified.";
const std::string kConfigNotValid = "The config file you specified is not valid. ";
const std::string kInvalidDiskSize = "Invalid disk size. The minimum size is 720KB.";

// The controls of the disk sizes and of the pack size, which the modes enable.
const std::vector<int> kDiskControls = {Dialog::IDC_FIRST_DISK_LABEL, Dialog::IDC_OTHER_DISK_LABEL,
                                        Dialog::IDC_FIRST_DISK_KB,    Dialog::IDC_OTHER_DISK_KB,
                                        Dialog::IDC_FIRST_DISK,       Dialog::IDC_OTHER_DISK};
// Both lists are also expected values: enabledModeControls returns ids in this order, and vectors
// compare equal only with the same elements in the same order.
const std::vector<int> kPackControls = {Dialog::IDC_PACK_SIZE_LABEL, Dialog::IDC_PACK_SIZE_KB, Dialog::IDC_PACK_SIZE};

// What the dialog handed to its build callback, copied so that a test can look at it after accept
// has returned. An empty optional of this type means that no build was asked for.
struct StartedBuild {
    std::vector<std::string> lines;
    halden::BuildRequest settings;
};

// Gives each test a host folder holding a script, a recorder in place of real message boxes, and
// dialogs whose build callback only notes what it was given. No build runs here.
class BuildInstallDialogTest : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        // The script has to exist on disk although its lines are handed to the dialog separately:
        // accept refuses a request whose script file is gone, as the refusals test shows.
        makeHostFile("demo.cfg", "TITLE: \"Demo\"");
        m_sink.emplace(recorder);
    }

    void TearDown() override
    {
        // The sink is taken down before the host folder goes, the reverse of the order in SetUp.
        m_sink.reset();
        HostFolder::TearDown();
    }

    static ProfileFile profile() { return ProfileFile::program(); }
    // The fallback text tells a key that was never written from one written with some other value;
    // outside Internet mode the OK cases expect it for PackSize.
    static std::string key(const char* name) { return profile().getString("Setup", name, "<absent>"); }

    // A dialog whose build window opens when `windowOpens`.
    std::unique_ptr<CBuildInstallDialog> makeDialog(bool windowOpens = true)
    {
        // The callback captures the fixture, so a dialog must not outlive its test. It records the
        // request before it answers, so started is set even when windowOpens is false.
        auto dialog = std::make_unique<CBuildInstallDialog>(nullptr, [this, windowOpens](CHaldenDoc*, const halden::BuildRequest& settings) {
            started = StartedBuild{settings.lines, settings};
            return windowOpens;
        });
        halden::BuildRequest request;
        // Set to true, unlike a value left at false, so that the OK test can see the flag travel
        // through the dialog to the build.
        request.rebuild = true;
        request.scriptPath = "C:\\demo.cfg";
        dialog->SetRequest(request, {"TITLE: \"Demo\""});
        return dialog;
    }

    // Controls are found by object name, which is their id in decimal, and by type. Asking for
    // QWidget accepts a control of whatever class, which suits labels and buttons that are only
    // clicked or tested for being enabled.
    template <class Widget>
    static Widget* control(QDialog& dialog, int id)
    {
        auto* widget = dialog.findChild<Widget*>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    // Gives the mode as an offset from the first button: 0 for disks, 1 for one file, 2 for
    // Internet, or -1 with none checked. This needs the three ids to be consecutive and in this
    // order.
    static int checkedMode(QDialog& dialog)
    {
        for (int id : {Dialog::IDC_MODE_DISKS, Dialog::IDC_MODE_ONEFILE, Dialog::IDC_MODE_INTERNET})
            if (control<QRadioButton>(dialog, id)->isChecked())
                return id - Dialog::IDC_MODE_DISKS;
        return -1;
    }
    // Counts from 1, unlike checkedMode: 1 for 16-bit, 2 for 32-bit, 3 for both, the same numbers
    // the request's targets are compared with.
    static int checkedType(QDialog& dialog)
    {
        for (int id : {Dialog::IDC_TYPE_16, Dialog::IDC_TYPE_32, Dialog::IDC_TYPE_BOTH})
            if (control<QRadioButton>(dialog, id)->isChecked())
                return id - Dialog::IDC_TYPE_16 + 1;
        return -1;
    }
    // The ids among the mode-dependent controls that are enabled.
    static std::vector<int> enabledModeControls(QDialog& dialog)
    {
        std::vector<int> ids;
        for (const std::vector<int>* controls : {&kDiskControls, &kPackControls})
            for (int id : *controls)
                if (control<QWidget>(dialog, id)->isEnabled())
                    ids.push_back(id);
        return ids;
    }

    // The texts of all boxes since the test began, oldest first. They add up over several dialogs,
    // so a later check includes the earlier refusals.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : recorder.boxes())
            texts.push_back(box.text);
        return texts;
    }

    halden::platform::RecordingMessageSink recorder;
    std::optional<StartedBuild> started;

private:
    // Held in an optional so that SetUp and TearDown decide when it is in force. It is declared
    // after the recorder it refers to, and so would also be destroyed before it.
    std::optional<halden::platform::ScopedMessageSink> m_sink;
};


TEST_F(BuildInstallDialogTest, ShowsTheProfilesSettings)
{
    // The expected folder when the profile names none: the temporary path less its last character,
    // since the dialog shows a folder without its closing backslash.
    CScriptString temporary;
    temporary.SetToTempPath();
    temporary.pop_back();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
        int mode;
        int type;
        std::string packSize;
        std::string buildDir;
        std::vector<int> enabled;
    };
    const Case cases[] = {
        {"no keys", {}, 0, 2, "50", temporary, kDiskControls},
        {"one file, 16-bit",
         {{"ExeType", "NetBuild"}, {"BuildType", "16-bit"}, {"BuildDir", "C:\\out\\"}, {"PackSize", "75"}},
         1, 1, "75", "C:\\out", {}},
        {"Internet, both", {{"ExeType", "Internet"}, {"BuildType", "16&32-bit"}, {"PackSize", ""}}, 2, 3, "50", temporary,
         kPackControls},
        {"names in another case are not the settings",
         {{"ExeType", "netbuild"}, {"BuildType", "16&32-BIT"}, {"BuildDir", "C:\\a\\\\"}}, 0, 2, "50", "C:\\a\\",
         kDiskControls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the keys of the previous case, which would otherwise show through in a case that
        // leaves them out. A missing file is no error here.
        std::filesystem::remove(host("halden.ini"));
        for (const auto& [name, value] : c.keys)
            ASSERT_TRUE(profile().writeString("Setup", name, value));
        auto dialog = makeDialog();
        EXPECT_EQ(checkedMode(*dialog), c.mode);
        EXPECT_EQ(checkedType(*dialog), c.type);
        EXPECT_EQ(control<QComboBox>(*dialog, Dialog::IDC_FIRST_DISK)->currentText(), "1440");
        EXPECT_EQ(control<QComboBox>(*dialog, Dialog::IDC_OTHER_DISK)->currentText(), "1440");
        EXPECT_EQ(control<QLineEdit>(*dialog, Dialog::IDC_PACK_SIZE)->text().toStdString(), c.packSize);
        EXPECT_EQ(control<QLineEdit>(*dialog, Dialog::IDC_BUILD_DIR)->text().toStdString(), c.buildDir);
        EXPECT_EQ(enabledModeControls(*dialog), c.enabled);
    }
}

TEST_F(BuildInstallDialogTest, PassesTheLayoutCheck)
{
    auto dialog = makeDialog();
    for (const std::string& problem : halden::testing::LayoutProblems(*dialog))
        ADD_FAILURE() << problem;
}

TEST_F(BuildInstallDialogTest, ModeButtonsEnableTheirSizes)
{
    auto dialog = makeDialog();
    // A new dialog without profile keys starts in disk mode, so Internet comes first to make each
    // click a real change; the last click shows that the disk controls come back.
    const std::pair<int, std::vector<int>> clicks[] = {
        {Dialog::IDC_MODE_INTERNET, kPackControls}, {Dialog::IDC_MODE_ONEFILE, {}}, {Dialog::IDC_MODE_DISKS, kDiskControls}};
    for (const auto& [id, enabled] : clicks) {
        QTest::mouseClick(control<QRadioButton>(*dialog, id), Qt::LeftButton);
        EXPECT_EQ(enabledModeControls(*dialog), enabled) << id;
    }
}

// Values typed into the dialog, what OK hands to the build and what it leaves in the profile.
TEST_F(BuildInstallDialogTest, OkWritesTheSettingsAndStartsTheBuild)
{
    struct Case {
        const char* name;
        int modeId;
        int typeId;
        const char* first;
        const char* other;
        const char* pack;
        std::string message; // empty: the build starts
        std::int64_t firstCapacity;
        std::int64_t otherCapacity;
        const char* exeType;
        const char* packSetting; // PackSize afterwards
    };
    // A disk capacity is the size in bytes less 50000: 720 * 1024 - 50000 = 687280 and 1440 * 1024
    // - 50000 = 1424560. A pack size loses nothing: 100 * 1024 = 102400. Leading blanks and
    // trailing letters are accepted, so " 1440KB" counts as 1440.
    const Case cases[] = {
        {"disks of 720 and 1440 KB", Dialog::IDC_MODE_DISKS, Dialog::IDC_TYPE_16, "720", " 1440KB", "50", "", 687280,
         1424560, "DiskBuild", "<absent>"},
        {"a disk under 720 KB", Dialog::IDC_MODE_DISKS, Dialog::IDC_TYPE_32, "360", "1440", "50", kInvalidDiskSize, 0, 0,
         "DiskBuild", "<absent>"},
        {"a disk size without digits", Dialog::IDC_MODE_DISKS, Dialog::IDC_TYPE_32, "1440", "big", "50", kInvalidDiskSize,
         0, 0, "DiskBuild", "<absent>"},
        {"a disk size beyond any capacity", Dialog::IDC_MODE_DISKS, Dialog::IDC_TYPE_32, "99999999999", "1440", "50",
         kInvalidDiskSize, 0, 0, "DiskBuild", "<absent>"},
        {"one file ignores the sizes", Dialog::IDC_MODE_ONEFILE, Dialog::IDC_TYPE_BOTH, "360", "x", "0", "", 0, 0,
         "NetBuild", "<absent>"},
        {"packs of 100 KB", Dialog::IDC_MODE_INTERNET, Dialog::IDC_TYPE_32, "360", "1440", "100", "", 102400, 102400,
         "Internet", "100"},
        {"packs of 1 KB still hold a record", Dialog::IDC_MODE_INTERNET, Dialog::IDC_TYPE_32, "1440", "1440", " 1", "",
         1024, 1024, "Internet", "1"},
        {"a pack size of 0", Dialog::IDC_MODE_INTERNET, Dialog::IDC_TYPE_32, "1440", "1440", "0", kInvalidDiskSize, 0, 0,
         "Internet", "0"},
        {"a pack size without digits, kept to 10 characters", Dialog::IDC_MODE_INTERNET, Dialog::IDC_TYPE_32, "1440",
         "1440", "abcdefghijklmn", kInvalidDiskSize, 0, 0, "Internet", "abcdefghij"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(host("halden.ini"));
        started.reset();
        // The recorder keeps the boxes of earlier cases, so each case checks how many were added.
        const std::size_t boxesBefore = recorder.boxes().size();
        auto dialog = makeDialog();
        QTest::mouseClick(control<QRadioButton>(*dialog, c.modeId), Qt::LeftButton);
        QTest::mouseClick(control<QRadioButton>(*dialog, c.typeId), Qt::LeftButton);
        // Setting text from code works on disabled controls too, so every case fills in all sizes
        // whatever its mode. That is how the one-file case proves that "360", "x" and "0" are
        // ignored there.
        control<QComboBox>(*dialog, Dialog::IDC_FIRST_DISK)->setEditText(c.first);
        control<QComboBox>(*dialog, Dialog::IDC_OTHER_DISK)->setEditText(c.other);
        control<QLineEdit>(*dialog, Dialog::IDC_PACK_SIZE)->setText(c.pack);
        control<QLineEdit>(*dialog, Dialog::IDC_BUILD_DIR)->setText("C:\\out");
        dialog->accept();

        // The settings are written before the sizes are looked at.
        EXPECT_TRUE(std::filesystem::is_directory(host("out")));
        EXPECT_EQ(key("BuildDir"), "C:\\out");
        const char* const typeNames[] = {"16-bit", "32-bit", "16&32-bit"};
        EXPECT_EQ(key("BuildType"), typeNames[c.typeId - Dialog::IDC_TYPE_16]);
        EXPECT_EQ(key("ExeType"), c.exeType);
        EXPECT_EQ(key("PackSize"), c.packSetting);
        // The fresh profile has no Bitmap key, so OK writes the default name; the refusals test
        // shows that an existing value is kept.
        EXPECT_EQ(key("Bitmap"), "backdrop.bmp");
        if (!c.message.empty()) {
            ASSERT_EQ(recorder.boxes().size(), boxesBefore + 1);
            EXPECT_EQ(recorder.boxes().back().text, c.message);
            EXPECT_EQ(recorder.boxes().back().caption, "Tarnwell");
            EXPECT_FALSE(started.has_value());
            // A dialog that has not been closed has the result 0, which equals Rejected.
            EXPECT_EQ(dialog->result(), QDialog::Rejected); // still open
            continue;
        }
        EXPECT_EQ(recorder.boxes().size(), boxesBefore);
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(started->lines, std::vector<std::string>{"TITLE: \"Demo\""});
        EXPECT_EQ(started->settings.buildDir, "C:\\out");
        // The enumerators of the mode must keep the order of the radio buttons for this cast to
        // match.
        EXPECT_EQ(static_cast<int>(started->settings.mode), c.modeId - Dialog::IDC_MODE_DISKS);
        EXPECT_EQ(static_cast<int>(started->settings.targets), c.typeId - Dialog::IDC_TYPE_16 + 1);
        EXPECT_TRUE(started->settings.rebuild);
        EXPECT_EQ(started->settings.firstCapacity, c.firstCapacity);
        EXPECT_EQ(started->settings.otherCapacity, c.otherCapacity);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

TEST_F(BuildInstallDialogTest, RefusalsOfTheFolderAndTheScript)
{
    // Both values differ from what OK would write by itself, so a change to either would show.
    ASSERT_TRUE(profile().writeString("Setup", "Bitmap", "C:\\art\\mine.bmp"));
    ASSERT_TRUE(profile().writeString("Setup", "BuildDir", "C:\\old"));

    // A folder whose parent is missing: nothing is written, the dialog stays.
    auto dialog = makeDialog();
    // C:\no does not exist, and OK makes only the last folder of a path, as it does for C:\out.
    control<QLineEdit>(*dialog, Dialog::IDC_BUILD_DIR)->setText("C:\\no\\such");
    dialog->accept();
    EXPECT_EQ(messages(), std::vector<std::string>{kInvalidPath});
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(key("BuildDir"), "C:\\old");

    // The build window cannot be made: no message, the dialog stays.
    dialog = makeDialog(false);
    control<QLineEdit>(*dialog, Dialog::IDC_BUILD_DIR)->setText("C:\\out");
    dialog->accept();
    // The callback was reached, so it was its false answer that kept the dialog open. The one
    // message counted next is still that of the first refusal.
    EXPECT_TRUE(started.has_value());
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(key("Bitmap"), "C:\\art\\mine.bmp");

    // The script is gone: the dialog closes without a build.
    started.reset();
    std::filesystem::remove(host("demo.cfg"));
    dialog = makeDialog();
    // No folder is typed this time, so the one from the profile is used and the script is what
    // fails.
    dialog->accept();
    EXPECT_EQ(messages(), (std::vector<std::string>{kInvalidPath, kConfigNotValid}));
    EXPECT_FALSE(started.has_value());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(BuildInstallDialogTest, BrowseReplacesTheFolder)
{
    makeHostFolder("picked");
    halden::ScopedFileDialogAnswers answers({{host("picked")}});
    auto dialog = makeDialog();
    QTest::mouseClick(control<QWidget>(*dialog, Dialog::IDC_BROWSE), Qt::LeftButton);
    ASSERT_EQ(answers.asked().size(), 1u);
    EXPECT_EQ(answers.asked()[0].hostStart, "");
    EXPECT_EQ(control<QLineEdit>(*dialog, Dialog::IDC_BUILD_DIR)->text(), "C:\\picked");
}

} // namespace
