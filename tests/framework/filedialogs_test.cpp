// The file-dialog interface under scripted answers: host paths come back in Windows form, an
// answer left out is Cancel, and nested scopes answer in turn.
#include "framework/filedialogs.h"

#include <gtest/gtest.h>

namespace {

using halden::FileDialogKind;
using halden::ScopedFileDialogAnswers;

TEST(FileDialogs, ScriptedAnswersInWindowsFormThenCancel)
{
    // Each inner list answers one dialog, in the order the calls below open them. The last holds
    // two paths because a dialog for several files can return more than one.
    ScopedFileDialogAnswers answers({{"/etc/hostname"}, {"/tmp/out.cfg"}, {"/tmp"}, {"/", "/etc"}});
    halden::FileDialogRequest request;
    request.filter = "Cfg File (*.cfg)";
    // The start folder goes in as a Windows path and is recorded as the host path "/tmp", so the
    // mapping is checked in both directions.
    request.startFolder = "Z:\\tmp";
    EXPECT_EQ(halden::ChooseOpenFile(nullptr, request), "Z:\\etc\\hostname");
    EXPECT_EQ(halden::ChooseSaveFile(nullptr, request), "Z:\\tmp\\out.cfg");
    EXPECT_EQ(halden::ChooseFolder(nullptr, ""), "Z:\\tmp");
    EXPECT_EQ(halden::ChooseOpenFiles(nullptr, request), (std::vector<std::string>{"Z:\\", "Z:\\etc"}));
    // No answer left: every dialog is cancelled.
    EXPECT_EQ(halden::ChooseOpenFile(nullptr, request), std::nullopt);
    // Cancel comes back as an empty list here, where the dialog for a single file gives nullopt.
    EXPECT_TRUE(halden::ChooseOpenFiles(nullptr, request).empty());

    // Cancelled dialogs are recorded too: four answered and two cancelled make six. The indexing
    // below depends on that size.
    ASSERT_EQ(answers.asked().size(), 6u);
    const FileDialogKind kinds[] = {FileDialogKind::OpenFile, FileDialogKind::SaveFile,  FileDialogKind::Folder,
                                    FileDialogKind::OpenFiles, FileDialogKind::OpenFile, FileDialogKind::OpenFiles};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(answers.asked()[i].kind, kinds[i]) << i;
    EXPECT_EQ(answers.asked()[0].request.filter, "Cfg File (*.cfg)");
    EXPECT_EQ(answers.asked()[0].hostStart, "/tmp");
    EXPECT_EQ(answers.asked()[2].hostStart, "");
}

TEST(FileDialogs, AnInnerScopeAnswersUntilItEnds)
{
    ScopedFileDialogAnswers outer({{"/etc"}});
    {
        // The inner scope takes over without using up the outer answer, which is still there for
        // the call after the block.
        ScopedFileDialogAnswers inner({{"/tmp"}});
        EXPECT_EQ(halden::ChooseFolder(nullptr, ""), "Z:\\tmp");
    }
    EXPECT_EQ(halden::ChooseFolder(nullptr, ""), "Z:\\etc");
    // The dialog answered by the inner scope is not counted in the outer one.
    EXPECT_EQ(outer.asked().size(), 1u);
}

} // namespace
