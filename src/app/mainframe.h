// CMainFrame: the main window: menu bar, tool bar, status bar and keys, all routed through one
// command router, and a client area split twice: the palette on the left, the script view above
// the editor pane on the right. It keeps the active view, the first target of every command.
#pragma once

#include "app/doccommands.h"
#include "framework/cmdtarget.h"

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCfgView;
class CCmdView;
class CCommandRouter;
class CHaldenDoc;
class CInputView;
class CScriptDocument;
class CSingleDocTemplate;
class CSplitter1;
class CSplitter2;
class QLabel;
class QToolBar;

class CMainFrame : public QMainWindow, public CCmdTarget, public CDocCommands::Window {
    Q_OBJECT
public:
    // `app` is the last target of the routing chain; `docTemplate` asks about a modified
    // script before the window closes; Options > Conjuror flips the wizard's start-up option.
    CMainFrame(CScriptDocument& document, CSingleDocTemplate& docTemplate, CCommandRouter& router, CCmdTarget* app,
               StartupOptions& startupOptions, QWidget* parent = nullptr);

    // Pane sizes: the palette's width for a language code, the script view's height for the
    // width of the display.
    static int PaletteWidth(std::string_view languageCode);
    static int ScriptViewHeight(int screenWidth);

    // Tool bar, status bar, menus and keys; 0.
    int OnCreate();
    // The two splitters and the three panes; the editor pane starts with the IntroScreen
    // editor.
    bool OnCreateClient();
    // The first update of every pane (after each New and Open), then the window is shown in
    // `showState` the first time (0 minimised, 1 normal, 2 maximised).
    void InitialUpdateFrame(int showState);
    // The window title from the document's title.
    void OnUpdateFrameTitle();

    void OnOptionsConjuror();
    void OnNextPane();
    void OnPrevPane();
    void OnViewToolbar();
    void OnUpdateViewToolbar(CCmdUI& ui);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI& ui);
    void OnAppExit();
    // File > Print and Print Preview run the script view's printing; Print Setup chooses the
    // printer and paper they use.
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    QPrinter& Printer();

    // CDocCommands::Window
    bool ScriptViewHasFocus() const override;
    void SelectScriptRow(int row) override;
    void RunBitmapFileDialog() override;
    void RunBuildInstallDialog(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended) override;
    void RunCollectDelphiFiles() override;
    bool StartBatchBuild(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended) override;
    void ExitProgram(int code) override;
    void RunZolpakDialog() override;
    void RunPeekDialog() override;
    void RunMakeDisketteDialog(const halden::DisketteSource& source) override;

    CSplitter1* Splitter1() const { return m_wndSplitter1; }
    CSplitter2* Splitter2() const { return m_wndSplitter2; }
    CCmdView* Palette() const { return m_palette; }
    CCfgView* ScriptView() const { return m_scriptView; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    // The pane that last had the focus; null before the first.
    QWidget* GetActiveView() const { return m_activeView; }
    void SetActiveView(QWidget* view) { m_activeView = view; }

    // CCmdTarget
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    // A file dropped on the window, as a host path.
    void FileDropped(const QString& hostPath);

private:
    // Makes the build window and starts it on `request`, with the program's runtime folder and
    // runtime bitmap; false when it cannot be made (another build runs).
    bool StartBuild(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended);

    void BuildMenus();
    void CyclePane(int step);

    CScriptDocument& m_document;
    CSingleDocTemplate& m_template;
    CCommandRouter& m_router;
    CCmdTarget* m_app;
    StartupOptions& m_startupOptions;
    CSplitter1* m_wndSplitter1 = nullptr;
    CSplitter2* m_wndSplitter2 = nullptr;
    CCmdView* m_palette = nullptr;
    CCfgView* m_scriptView = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    QLabel* m_idleText = nullptr;
    QPointer<QWidget> m_activeView;
    bool m_shown = false;
    // The printer and paper of this session's printing, set up when first used: finding the
    // printers takes time every start would pay, also a start that never prints.
    std::unique_ptr<QPrinter> m_printer;
};
