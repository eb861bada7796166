// The runtime bitmap dialog and the folder chooser: what reaches the profile and the caller.
#include "app/bitmapfiledialog.h"
#include "app/dirpickerdialog.h"
#include "platform/hostfolder.h"
#include "platform/profile.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// ProfileValue is checked as a plain mapping of its four arguments, with no dialog or profile
// involved. The fixture tests below run the dialogs themselves over a scratch host folder, with a
// function standing in for each system picker.
TEST(BitmapFileDialogTest, WhatOkStores)
{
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
        // Closed by reject, with neither Browse nor OK, so the default read back below cannot come
        // from accept.
        CBitmapFileDialog dialog;
        dialog.reject();
    }
    EXPECT_EQ(profile.getString("Setup", "Bitmap"), "backdrop.bmp");

    makeHostFile("art/pic.bmp");
    // Static because the browse function is a lambda without captures, which can use only
    // variables of static storage.
    static std::string picked;
    picked = host("art/pic.bmp");
    CBitmapFileDialog::SetBrowseFunction([](QWidget*) { return QString::fromStdString(picked); });
    CBitmapFileDialog dialog;
    dialog.OnBrowse();
    // Typed after Browse so that the two differ: the profile gets the browsed path in its Windows
    // form, while GetFile returns the field's text.
    dialog.findChild<QLineEdit*>(QStringLiteral("1914"))->setText(QStringLiteral("edited.bmp"));
    dialog.accept();
    EXPECT_EQ(profile.getString("Setup", "Bitmap"), "C:\\art\\pic.bmp");
    EXPECT_EQ(dialog.GetFile(), "edited.bmp");
    CBitmapFileDialog::SetBrowseFunction(nullptr);
}

TEST_F(PickerDialogsTest, TheFolderChooserGivesAWindowsFolderWithoutItsTrailingBackslash)
{
    makeHostFolder("out/sub");
    static QString start;
    static QString answer;
    CDirPickerDialog::SetRunFunction([](QWidget*, const QString& from) {
        start = from;
        return answer;
    });
    // The root case maps to "C:\" and, less its backslash, leaves "C:". An empty answer means
    // cancelled and empties the caller's folder.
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
        answer = QString::fromStdString(c.answer);
        // Made anew for each case, since the call reads its start folder from it and then
        // overwrites it with the result.
        CScriptString folder("C:\\out");
        EXPECT_EQ(CDirPickerDialog::BrowseForFolder(folder, nullptr), c.ok) << c.name;
        EXPECT_EQ(folder, c.folder) << c.name;
        EXPECT_EQ(start.toStdString(), host("out")) << c.name;
    }
    CDirPickerDialog::SetRunFunction(nullptr);
}

} // namespace
