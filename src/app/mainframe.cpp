// The main window: bars, menus and keys from the resource tables, the splitters, the active
// view and the frame's own commands.
#include "app/mainframe.h"

#include "framework/bitmapfiledialog.h"
#include "app/haldenapp.h"
#include "app/scriptdocument.h"
#include "app/splitter1.h"
#include "app/splitter2.h"
#include "builder/dialogs/builddialog.h"
#include "builder/dialogs/buildinstalldialog.h"
#include "builder/dialogs/makedisketedialog.h"
#include "builder/dialogs/peekdialog.h"
#include "builder/dialogs/zolpakdialog.h"
#include "editors/inputview.h"
#include "framework/afxmessagebox.h"
#include "generators/dialogs/delphicollectsheet.h"
#include "framework/commandrouter.h"
#include "framework/singledoctemplate.h"
#include "framework/qtext.h"
#include "forms/commandids.h"
#include "forms/mainmenu.h"
#include "strings/stringtable.h"
#include "rowviews/cfgview.h"
#include "rowviews/cmdview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

// Builds the frame window and takes its place in the command routing: menu items, tool buttons and
// keys draw their actions from one router by command id. OnCreate makes the bars and
// OnCreateClient the panes; InitialUpdateFrame needs those panes, because it updates them before
// the window is first shown. The active view follows the focus, pane cycling and editor
// replacement, and is read again whenever the routing chain is asked for. Dialogs and builds
// started by the document's commands are run here with the frame as parent.
constexpr MessageMapEntry<CMainFrame> kMessageMap[] = {
    {ID_OPTIONS_CONJUROR, &CMainFrame::OnOptionsConjuror, nullptr},
    {ID_NEXT_PANE, &CMainFrame::OnNextPane, nullptr},
    {ID_PREV_PANE, &CMainFrame::OnPrevPane, nullptr},
    {ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolbar, &CMainFrame::OnUpdateViewToolbar},
    {ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateViewStatusBar},
    {ID_APP_EXIT, &CMainFrame::OnAppExit, nullptr},
    {ID_FILE_PRINT, &CMainFrame::OnFilePrint, nullptr},
    {ID_FILE_PRINT_PREVIEW, &CMainFrame::OnFilePrintPreview, nullptr},
    {ID_FILE_PRINT_SETUP, &CMainFrame::OnFilePrintSetup, nullptr},
};

// A command's status-bar prompt: its string up to the tool tip after '\n'.
QString promptOf(int id)
{
    // Without a '\n', find returns npos and substr keeps the whole string; "Saves the
    // script\nSave" gives "Saves the script".
    const std::string_view text = halden::LoadString(id);
    return halden::toQString(text.substr(0, text.find('\n')));
}

} // namespace

CMainFrame::CMainFrame(CScriptDocument& document, CSingleDocTemplate& docTemplate, CCommandRouter& router,
                       CCmdTarget* app, StartupOptions& startupOptions, QWidget* parent)
    : QMainWindow(parent), m_document(document), m_template(docTemplate), m_router(router), m_app(app),
      m_startupOptions(startupOptions)
{
    // A new window takes most of the screen, as the desktop's default window size does.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 9 / 10);
    // The chain is a function, not a fixed list, so a later change of the active view is seen. Its
    // first entry is null while no view is active or when that view is not a CCmdTarget.
    m_router.SetChain([this] {
        return std::vector<CCmdTarget*>{dynamic_cast<CCmdTarget*>(m_activeView.data()), &m_document, this, m_app};
    });
    // The active view follows the focus into any of the three panes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The panes are null until OnCreateClient has run, and the editor is looked up at each
        // focus change because it can be replaced. Focus that goes to a menu, a dialog or nowhere
        // matches no pane, so the last active view stays the command target.
        for (QWidget* pane : {static_cast<QWidget*>(m_palette), static_cast<QWidget*>(m_scriptView),
                              m_wndSplitter2 ? static_cast<QWidget*>(m_wndSplitter2->Editor()) : nullptr})
            if (pane && now && (pane == now || pane->isAncestorOf(now)))
                m_activeView = pane;
    });
}

int CMainFrame::PaletteWidth(std::string_view languageCode)
{
    // The match is exact and case-sensitive; a code other than "GER" gets 145.
    return languageCode == "GER" ? 153 : 145;
}

int CMainFrame::ScriptViewHeight(int screenWidth)
{
    // Only the exact widths 640 and 800 have their own heights. A width of 1024, or the 0 passed
    // when there is no screen, gives 500.
    return screenWidth == 640 ? 210 : screenWidth == 800 ? 300 : 500;
}

int CMainFrame::OnCreate()
{
    // The menus come first so that their captions are already on the actions; the tool bar loop
    // below then fills in text only where it is still empty.
    BuildMenus();
    m_wndToolBar = addToolBar(QStringLiteral("Standard"));
    m_wndToolBar->setMovable(false);
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const halden::ToolBarButton& button : halden::ToolBarButtons()) {
        // An id of 0 marks a gap between groups, not a command.
        if (button.id == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction* action = m_router.Action(button.id, this);
        if (action->text().isEmpty())
            action->setText(halden::toQString(button.tip));
        // A text-only button shows the icon text, so the short tip appears there while the menu
        // keeps its full caption.
        action->setIconText(halden::toQString(button.tip));
        action->setToolTip(halden::toQString(button.tip));
        m_wndToolBar->addAction(action);
    }
    m_router.WatchIdle(m_wndToolBar);
    // The idle text stays in the status bar; a command's prompt covers it while shown.
    m_idleText = new QLabel(halden::toQString(halden::LoadString(AFX_IDS_IDLEMESSAGE)));
    statusBar()->addWidget(m_idleText, 1);
    return 0;
}

void CMainFrame::BuildMenus()
{
    // The lambda calls itself for submenus, so it needs a named std::function to capture.
    // Capturing it by reference holds because it is used only during this call.
    const std::function<void(QMenu*, std::span<const halden::MenuItem>)> fill =
        [this, &fill](QMenu* menu, std::span<const halden::MenuItem> items) {
            for (const halden::MenuItem& item : items) {
                if (item.kind == halden::MenuItemKind::Separator) {
                    menu->addSeparator();
                } else if (item.kind == halden::MenuItemKind::Popup) {
                    QMenu* sub = menu->addMenu(halden::toQString(item.caption));
                    m_router.WatchMenu(sub);
                    fill(sub, item.items);
                } else {
                    QAction* action = m_router.Action(item.id, this);
                    action->setText(halden::toQString(item.caption));
                    // The prompt is looked up by command id, so it does not depend on the caption
                    // in the menu table.
                    action->setStatusTip(promptOf(item.id));
                    menu->addAction(action);
                }
            }
        };
    for (const halden::MenuItem& popup : halden::MainMenu()) {
        QMenu* menu = menuBar()->addMenu(halden::toQString(popup.caption));
        m_router.WatchMenu(menu);
        fill(menu, popup.items);
    }
    // Keys work wherever the focus is in the window, also for commands without a menu item.
    for (const halden::Accelerator& key : halden::KeyboardTable()) {
        QAction* action = m_router.Action(key.id, this);
        action->setShortcut(QKeySequence(halden::toQString(key.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only while its action belongs to a widget, so the window itself holds
        // the action, even if no menu does.
        addAction(action);
    }
}

// Creates the panes in the order their references require: the right splitter first, since both
// views take it, then the views, which are linked to each other before the document learns of
// them. InitialUpdateFrame may run only after this.
bool CMainFrame::OnCreateClient()
{
    CHaldenDoc& doc = m_document.Doc();
    m_wndSplitter1 = new CSplitter1(this);
    m_wndSplitter2 = new CSplitter2(doc);
    m_palette = new CCmdView(doc, *m_wndSplitter2);
    m_scriptView = new CCfgView(doc, *m_wndSplitter2);
    m_palette->SetOtherView(m_scriptView);
    m_scriptView->SetOtherView(m_palette);
    // The script view's paste keys reach the document's Paste command, its rule included.
    m_scriptView->SetPasteCommand([this] { m_router.OnCommand(ID_EDIT_PASTE); });
    m_scriptView->SetPrintDocument(&m_document);
    const int paletteWidth = PaletteWidth(halden::LoadString(IDS_LANGUAGE));
    m_wndSplitter1->CreateStatic(m_palette, m_wndSplitter2, paletteWidth);
    const QScreen* screen = QGuiApplication::primaryScreen();
    m_wndSplitter2->CreateStatic(m_scriptView, ScriptViewHeight(screen ? screen->geometry().width() : 0),
                                 CommandType::IntroScreen);
    // The script view gives the editor's form room, but keeps what it has on the smallest display.
    m_wndSplitter2->SetLeastScriptHeight(ScriptViewHeight(640));
    // The new window is wide enough for the palette beside a whole form and the scroll bar of a
    // form taller than the pane, as far as the screen allows.
    if (screen) {
        const CInputView* editor = m_wndSplitter2->Editor();
        // The needed width adds palette, splitter handle, form, both frame edges and scroll bar.
        // With a handle of 5, a form of 500, a frame of 1 and a bar of 16, a palette of 145 gives
        // 145 + 5 + 500 + 2 + 16 = 668.
        const int needed = paletteWidth + m_wndSplitter1->handleWidth() + editor->widget()->width()
                           + 2 * editor->frameWidth() + editor->verticalScrollBar()->sizeHint().width();
        // The window is widened but not narrowed, unless the screen is the limit: with 668 needed,
        // a width of 1200 stays and a width of 600 becomes 668, or 640 on a screen 640 wide.
        resize(std::min(std::max(width(), needed), screen->availableGeometry().width()), height());
    }
    // A new editor inherits the active place only from the editor it replaces, or when no view is
    // active, which includes a QPointer cleared by the old editor's destruction. An active palette
    // or script view keeps its place.
    m_wndSplitter2->SetEditorReplaced([this](CInputView* old, CInputView* now) {
        if (!m_activeView || m_activeView == old)
            m_activeView = now;
    });
    setCentralWidget(m_wndSplitter1);
    doc.SetScriptView(m_scriptView);
    doc.SetPaletteView(m_palette);
    doc.SetEditorPane(m_wndSplitter2);
    return true;
}

void CMainFrame::InitialUpdateFrame(int showState)
{
    m_palette->OnInitialUpdate();
    m_scriptView->OnInitialUpdate();
    m_wndSplitter2->Editor()->OnInitialUpdate();
    OnUpdateFrameTitle();
    // Later calls, after New or Open, refresh the panes and title but leave the window's size and
    // state as the user set them.
    if (m_shown)
        return;
    m_shown = true;
    // A value other than 0 or 2 shows the window normally.
    if (showState == 0)
        showMinimized();
    else if (showState == 2)
        showMaximized();
    else
        showNormal();
}

void CMainFrame::OnUpdateFrameTitle()
{
    const std::string title = m_document.GetTitle() + " - " + AfxGetAppTitle();
    setWindowTitle(halden::toQString(title));
}

// The router's check mark, not the option, decides the direction. With the mark clear, the first
// use turns the option on even if it was on already.
void CMainFrame::OnOptionsConjuror()
{
    // The check mark starts clear at every start, whatever the profile says.
    if (m_router.GetCheck(ID_OPTIONS_CONJUROR)) {
        m_startupOptions.wizardAtStartup = false;
        m_router.SetCheck(ID_OPTIONS_CONJUROR, false);
    } else {
        m_startupOptions.wizardAtStartup = true;
        m_router.SetCheck(ID_OPTIONS_CONJUROR, true);
    }
}

void CMainFrame::CyclePane(int step)
{
    QWidget* panes[] = {m_palette, m_scriptView, m_wndSplitter2->Editor()};
    // With no active pane the cycle counts from the palette, so the next pane is then the script
    // view.
    int at = 0;
    for (int i = 0; i < 3; ++i)
        if (panes[i] == m_activeView)
            at = i;
    // Adding 3 keeps the remainder from going negative: back from the palette is (0 - 1 + 3) % 3 =
    // 2, the editor.
    QWidget* next = panes[(at + step + 3) % 3];
    m_activeView = next;
    next->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::OnNextPane() { CyclePane(1); }
void CMainFrame::OnPrevPane() { CyclePane(-1); }

void CMainFrame::OnViewToolbar() { m_wndToolBar->setVisible(!m_wndToolBar->isVisible()); }
void CMainFrame::OnUpdateViewToolbar(CCmdUI& ui) { ui.SetCheck(m_wndToolBar->isVisible() ? 1 : 0); }
void CMainFrame::OnViewStatusBar() { statusBar()->setVisible(!statusBar()->isVisible()); }
void CMainFrame::OnUpdateViewStatusBar(CCmdUI& ui) { ui.SetCheck(statusBar()->isVisible() ? 1 : 0); }
// Closing goes through closeEvent, so Exit asks about a modified script just as the close box
// does.
void CMainFrame::OnAppExit() { close(); }

bool CMainFrame::OnCmdMsg(int id) { return DispatchCommand<CMainFrame>(*this, kMessageMap, id); }
bool CMainFrame::HasCommandHandler(int id) const { return MapHasCommand<CMainFrame>(kMessageMap, id); }
bool CMainFrame::OnUpdateCmdUI(CCmdUI& ui) { return DispatchUpdate<CMainFrame>(*this, kMessageMap, ui); }

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Exit and the window's close box end the program: a modified script is offered for saving
    // first, and Cancel (or a save that did not happen) keeps the window open.
    if (m_template.SaveModified())
        event->accept();
    else
        event->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Links of every kind are accepted here; dropEvent picks out the local files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // Each local file sends its own signal, in the order of the drop; a drop of web links alone
    // sends none.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            emit FileDropped(url.toLocalFile());
    event->acceptProposedAction();
}

// ---------------------------------------------------------------- the document's commands

bool CMainFrame::ScriptViewHasFocus() const
{
    return m_scriptView && m_scriptView->m_hasFocus;
}

void CMainFrame::SelectScriptRow(int row)
{
    m_scriptView->SelectRow(row);
    m_scriptView->setFocus();
}

void CMainFrame::RunBitmapFileDialog()
{
    CBitmapFileDialog dialog(this);
    dialog.exec();
}

void CMainFrame::RunCollectDelphiFiles()
{
    halden::CollectDelphiFiles(this, m_document.Doc());
}

void CMainFrame::RunBuildInstallDialog(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended)
{
    // One build at a time: the build running owns the build folder and its containers.
    if (halden::BuildPipeline::IsRunning()) {
        halden::platform::MessageBeep(halden::platform::MB_ICONEXCLAMATION);
        return;
    }
    // The handler is captured by copy and copied again into each StartBuild call, so it is still
    // there if the dialog starts a build more than once. The dialog's document argument is
    // ignored.
    CBuildInstallDialog dialog(this, [this, ended](CHaldenDoc*, const halden::BuildRequest& settings) {
        return StartBuild(settings, ended);
    });
    dialog.SetRequest(request, m_document.Doc().Lines());
    dialog.SetDocument(&m_document.Doc());
    dialog.exec();
}

bool CMainFrame::StartBatchBuild(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended)
{
    return StartBuild(request, std::move(ended));
}

bool CMainFrame::StartBuild(const halden::BuildRequest& request, CDocCommands::BuildEndedHandler ended)
{
    CBuildDialog* dialog = CBuildDialog::Create(this);
    // On this path the handler is dropped without being called; the false result is the caller's
    // only notice.
    if (!dialog)
        return false;
    // The request must be in place before Start sets the build going.
    dialog->Configure(StartingRequest(request));
    dialog->Start(std::move(ended));
    return true;
}

void CMainFrame::ExitProgram(int code)
{
    // This leaves the event loop directly instead of closing the window, so closeEvent does not
    // ask about a modified script on this path.
    QCoreApplication::exit(code);
}

QPrinter& CMainFrame::Printer()
{
    // Printing, preview and page setup share this one object, which is how a paper choice made in
    // setup reaches the next print.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

void CMainFrame::OnFilePrint()
{
    m_scriptView->OnFilePrint(Printer());
}

void CMainFrame::OnFilePrintPreview()
{
    m_scriptView->OnFilePrintPreview(Printer());
}

void CMainFrame::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void CMainFrame::RunZolpakDialog()
{
    CZolpakDialog dialog(this);
    dialog.exec();
}

void CMainFrame::RunPeekDialog()
{
    CPeekDialog dialog(this);
    dialog.exec();
}

void CMainFrame::RunMakeDisketteDialog(const halden::DisketteSource& source)
{
    CMakeDisketteDialog dialog(this, source);
    dialog.exec();
}
