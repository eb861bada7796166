// The runtime bitmap dialog and the folder chooser: what reaches the profile and the caller.
#include "framework/bitmapfiledialog.h"
#include "framework/dirpickerdialog.h"
#include "framework/filedialogs.h"
#include "platform/hostfolder.h"
#include "platform/profile.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(BitmapFileDialogTest, WhatOkStores)
{
    // The profile value depends on whether Browse was used, the path it gave, the text in the
    // field and the program folder. A browsed path wins over the text; otherwise a bare name such
    // as mypic.bmp is put behind the folder, which is passed with its trailing backslash.
    struct Case {
        const char* name;
        bool browsed;
        std::string browsedPath;
        std::string typed;
        std::string stored;
    } cases[] = {
        {"a bare name is the program folder's file", false, "", "mypic.bmp", "C:\\prog\\mypic.bmp"},
        {"the default bitmap stays bare", false, "", "backdrop.bmp", "backdrop.bmp"},
        {"a full path is kept", false, "", "D:\\art\\x.bmp", "D:\\art\\x.bmp"},
        {"an empty field stores nothing", false, "", "", ""},
        {"after Browse the browsed path, whatever the field says", true, "D:\\art\\y.bmp", "edited.bmp", "D:\\art\\y.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBitmapFileDialog::ProfileValue(c.browsed, c.browsedPath, c.typed, "C:\\prog\\"), c.stored) << c.name;
}

class PickerDialogsTest : public HostFolder {};

TEST_F(PickerDialogsTest, TheBitmapDialogWritesTheDefaultAtOnceAndTheChoiceOnOk)
{
    const auto profile = halden::platform::ProfileFile::program();
    {
        // Cancelling does not undo the default: the dialog is opened and rejected, and the profile
        // holds backdrop.bmp afterwards.
        CBitmapFileDialog dialog;
        dialog.reject();
    }
    EXPECT_EQ(profile.getString("Setup", "Bitmap"), "backdrop.bmp");

    makeHostFile("art/pic.bmp");
    halden::ScopedFileDialogAnswers answers({{host("art/pic.bmp")}});
    CBitmapFileDialog dialog;
    // Browse comes before the edit, so that the field and the browsed path differ when OK is
    // pressed.
    dialog.OnBrowse();
    // The edit is found by its object name, the control id written as text.
    dialog.findChild<QLineEdit*>(QStringLiteral("1914"))->setText(QStringLiteral("edited.bmp"));
    dialog.accept();
    EXPECT_EQ(profile.getString("Setup", "Bitmap"), "C:\\art\\pic.bmp");
    // The two results part here: the profile gets the browsed path, while GetFile gives the text
    // left in the field.
    EXPECT_EQ(dialog.GetFile(), "edited.bmp");
    ASSERT_EQ(answers.asked().size(), 1u);
    const halden::ScopedFileDialogAnswers::Asked& asked = answers.asked()[0];
    EXPECT_EQ(asked.kind, halden::FileDialogKind::OpenFile);
    EXPECT_EQ(asked.request.filter, "Bitmap Files (*.bmp)");
    EXPECT_EQ(asked.request.defaultExtension, "bmp");
    EXPECT_EQ(asked.request.initialName, "*.bmp");
}

TEST_F(PickerDialogsTest, TheFolderChooserGivesAWindowsFolderWithoutItsTrailingBackslash)
{
    // Creating out/sub also creates out, the folder in which the chooser starts.
    makeHostFolder("out/sub");
    struct Case {
        const char* name;
        std::string answer;
        bool ok;
        std::string folder;
    } cases[] = {
        {"a folder", host("out/sub"), true, "C:\\out\\sub"},
        {"a drive's root", root, true, "C:"},
        {"cancelled", "", false, ""},
    };
    for (const Case& c : cases) {
        // An empty answer in the table becomes a list without paths, which the scripted dialog
        // treats as Cancel.
        halden::ScopedFileDialogAnswers answers({c.answer.empty() ? std::vector<std::string>() : std::vector{c.answer}});
        // The string is both input and output: its value sets where the dialog starts, and the
        // result replaces it. After Cancel it is empty, so the start folder does not survive.
        CScriptString folder("C:\\out");
        EXPECT_EQ(CDirPickerDialog::BrowseForFolder(folder, nullptr), c.ok) << c.name;
        EXPECT_EQ(folder, c.folder) << c.name;
        ASSERT_EQ(answers.asked().size(), 1u) << c.name;
        EXPECT_EQ(answers.asked()[0].kind, halden::FileDialogKind::Folder) << c.name;
        EXPECT_EQ(answers.asked()[0].hostStart, host("out")) << c.name;
    }
}

} // namespace
