// The palette, the script view and the editor pane of the main window on one test widget, over
// a document of its own vocabulary, with the palette as it is at start.
#pragma once

#include "app/doccommands.h"
#include "app/scriptdocument.h"
#include "app/splitter2.h"
#include "framework/singledoctemplate.h"
#include "rowviews/cfgview.h"
#include "rowviews/cmdview.h"
#include "script/haldendoc.h"

#include <QHBoxLayout>
#include <QWidget>

#include <algorithm>

#include <string>
#include <vector>

namespace halden::testing {

// The main window as the document's commands see it: exits and dialogs are written down.
struct RecordingCommandWindow : CDocCommands::Window {
    CCfgView* script = nullptr;
    std::vector<int> exits;
    std::vector<std::string> calls;

    bool ScriptViewHasFocus() const override { return script->m_hasFocus; }
    void SelectScriptRow(int row) override
    {
        script->SelectRow(row);
        script->setFocus();
    }
    void RunBitmapFileDialog() override { calls.push_back("bitmap"); }
    void RunBuildInstallDialog(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler) override
    {
        calls.push_back("build " + std::to_string(request.rebuild));
    }
    void RunCollectDelphiFiles() override { calls.push_back("delphi"); }
    bool StartBatchBuild(const halden::BuildRequest&, CDocCommands::BuildEndedHandler) override
    {
        calls.push_back("batch");
        return true;
    }
    void ExitProgram(int code) override { exits.push_back(code); }
    void RunZolpakDialog() override { calls.push_back("zolpak"); }
    void RunPeekDialog() override { calls.push_back("peek"); }
    void RunMakeDisketteDialog(const halden::DisketteSource& source) override
    {
        calls.push_back("diskettes " + source.buildDir + " " + std::to_string(source.diskCount));
    }
};

// The script view, writing down the rows it asks to be drawn again.
struct RecordingCfgView : CCfgView {
    using CCfgView::CCfgView;
    std::vector<std::pair<int, int>> invalidated;
    void InvalidateRows(int first, int last) override
    {
        invalidated.emplace_back(first, last);
        CCfgView::InvalidateRows(first, last);
    }
    // Whether every row of first..last was asked to be drawn again since the record was cleared.
    bool Redrew(int first, int last) const
    {
        for (int row = first; row <= last; ++row)
            if (std::none_of(invalidated.begin(), invalidated.end(),
                             [row](const auto& band) { return band.first <= row && row <= band.second; }))
                return false;
        return true;
    }
};

struct ViewHarness {
    QWidget window;
    Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    CScriptDocument scriptDoc {doc};
    CSingleDocTemplate docTemplate {scriptDoc, CSingleDocTemplate::ParseStrings("Tarnwell\ninstall\n\n\n.cfg"),
                                    [] {}, [] { return std::optional<std::string>(); }};
    RecordingCommandWindow commandWindow;
    StartupOptions startupOptions;
    BuildSession builds;
    CDocCommands commands {scriptDoc, docTemplate, commandWindow, startupOptions, builds};
    CSplitter2* splitter = nullptr;
    RecordingCfgView* script = nullptr;
    CCmdView* palette = nullptr;

    ViewHarness()
    {
        doc.SelectPaletteRow(1);
        auto* layout = new QHBoxLayout(&window);
        splitter = new CSplitter2(doc, &window);
        script = new RecordingCfgView(doc, *splitter, splitter);
        palette = new CCmdView(doc, *splitter, &window);
        script->SetOtherView(palette);
        palette->SetOtherView(script);
        script->SetPasteCommand([this] { commands.OnEditPaste(); });
        commandWindow.script = script;
        doc.SetEditorPane(splitter);
        layout->addWidget(palette);
        layout->addWidget(splitter, 1);
        palette->setFixedWidth(145);
        splitter->CreateStatic(script, 300, CommandType::IntroScreen);
        window.resize(800, 600);
        window.show();
        palette->OnInitialUpdate();
        script->OnInitialUpdate();
    }

    void Load(std::vector<std::string> rows)
    {
        doc.SetAllLines(std::move(rows));
        script->OnUpdate(std::monostate());
        script->OnInitialUpdate();
    }

    // Window y of the middle of a script row, as the view shows it now.
    int ScriptRowY(int row) const { return script->RowTop(row) - script->ScrollOffset() + script->m_rowHeight / 2; }
    int PaletteRowY(int row) const
    {
        return palette->RowTop(row) - palette->ScrollOffset() + palette->m_rowHeight / 2;
    }
};

} // namespace halden::testing
