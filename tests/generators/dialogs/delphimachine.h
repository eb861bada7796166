// The machine the Collect Delphi Files dialogs are driven on: drive C is a scratch folder with
// a system folder C:\WINDOWS\SYSTEM32 (a few empty Delphi files and a 4.72 common controls
// library), the Delphi root C:\Delphi3 and an application in C:\App; the registry is
// tests/fixtures/delphicollect/registry.reg or empty. Message boxes are recorded, and a modal
// dialog can be handed to a test step once it is open.
#pragma once

#include "platform/hostfolder.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"
#include "platform/pefixtures.h"
#include "script/haldendoc.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class DelphiMachine : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        setEnv("HALDEN_SYSTEMDIR", R"(C:\WINDOWS\SYSTEM32)");
        useRegistry(true);
        for (const char* name : {"vcl30.dpl", "vcf132.ocx", "stdvcl32.dll", "idapinst.dll", "mine.ocx"})
            makeHostFile(std::string("WINDOWS/SYSTEM32/") + name);
        makeHostFile("WINDOWS/SYSTEM32/comctl32.dll", contents(peFixturePath("comctl472.dll")));
        for (const char* path : {"App/APP.EXE", "App/APP.HLP", "App/a.hlp", "App/Z.cnt", "App/q\"uote.hlp"})
            makeHostFile(path);
        doc.SetAllLines({kFirstRow});
        doc.SetModifiedFlag(false);
        scope = std::make_unique<halden::platform::ScopedMessageSink>(sink);
    }

    void TearDown() override
    {
        scope.reset();
        HostFolder::TearDown();
        halden::platform::reloadMachineRegistry();
    }

    void useRegistry(bool fixture)
    {
        setEnv("HALDEN_REGISTRY", fixture ? std::string(HALDEN_FIXTURES) + "/delphicollect/registry.reg" : "");
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
    }

    // Runs `step` on the modal dialog once it is open (and only if one opens).
    static void whenModal(std::function<void(QWidget*)> step)
    {
        QTimer::singleShot(0, [step] {
            if (QWidget* modal = QApplication::activeModalWidget())
                step(modal);
        });
    }

    // The texts of the message boxes shown so far, each captioned with the program's title.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& box : sink.boxes()) {
            EXPECT_EQ(box.caption, "Tarnwell") << box.text;
            texts.push_back(box.text);
        }
        return texts;
    }

    static constexpr const char* kFirstRow = R"(TITLE: "Demo")";
    halden::Vocabulary vocabulary;
    CHaldenDoc doc{vocabulary};
    halden::platform::RecordingMessageSink sink;
    std::unique_ptr<halden::platform::ScopedMessageSink> scope;
};
