// CUnattendedWindow: what the document's commands have of a window in an unattended build that
// nobody watches (show 0 with a build folder). There is no window: the build runs to its end
// inside StartBatchBuild, its messages go to standard error, and the exit code it asks for is
// kept for the program to end with.
#pragma once

#include "app/doccommands.h"

class CUnattendedWindow : public CDocCommands::Window {
public:
    // The code the program ends with: the one the commands asked for, 0 while none.
    int ExitCode() const { return m_exitCode; }

    // CDocCommands::Window
    bool ScriptViewHasFocus() const override { return false; }
    void SelectScriptRow(int) override {}
    bool StartBatchBuild(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended) override;
    void ExitProgram(int code) override { m_exitCode = code; }
    // The interactive commands never come in an unattended build.
    void RunBitmapFileDialog() override {}
    void RunBuildInstallDialog(const halden::BuildRequest&, CDocCommands::BuildEndedHandler) override {}
    void RunCollectDelphiFiles() override {}
    void RunZolpakDialog() override {}
    void RunPeekDialog() override {}
    void RunMakeDisketteDialog(const halden::DisketteSource&) override {}

private:
    int m_exitCode = 0;
};
