// The Zolpak dialog: listing folders, queuing, and the run.
#include "builder/dialogs/zolpakdialog.h"

#include "builder/buildpipeline.h"
#include "builder/dialogs/destdirdialog.h"
#include "builder/dialogs/zolpakprogressdialog.h"
#include "containers/platformfiles.h"
#include "containers/zolpakrun.h"
#include "framework/afxmessagebox.h"
#include "framework/dialogunits.h"
#include "framework/qtext.h"
#include "platform/asciicase.h"
#include "platform/filefinder.h"
#include "platform/filesystem.h"
#include "platform/hostsettings.h"
#include "platform/paths.h"
#include "platform/restrictwarning.h"
#include "strings/stringtable.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using halden::PlaceControl;
using halden::toBytes;
using halden::toQString;
namespace platform = halden::platform;

namespace {

bool HasWildcard(std::string_view text)
{
    return text.find_first_of("*?") != std::string_view::npos;
}

// Walks the rows from the top, so the result is in ascending order. For m_contents a row number is
// also the index of the entry in m_queue, because FillQueueList adds one line per entry in queue
// order.
std::vector<std::size_t> SelectedRows(const QListWidget& list)
{
    std::vector<std::size_t> rows;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected())
            rows.push_back(static_cast<std::size_t>(i));
    return rows;
}

} // namespace

// Builds the controls, connects them and ends with a first listing, so that m_folder is set before
// the user can act. The lists and fields feed m_queue, FillQueueList shows it again after each
// change, and OnZolpak hands it to the run.
CZolpakDialog::CZolpakDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Zolpak Files"));
    setFixedSize(halden::DialogUnitsToPixels(*this, 0, 0, 380, 160).size());
    m_fileName = PlaceControl(new QLineEdit(this), IDC_FILE_NAME, 7, 16, 100, 12);
    halden::PlaceLabel(this, 0, "File &name:", 7, 6, 60, 8, m_fileName);
    m_files = PlaceControl(new QListWidget(this), IDC_FILES, 7, 32, 100, 90);
    m_folders = PlaceControl(new QListWidget(this), IDC_FOLDERS, 112, 16, 70, 106);
    halden::PlaceLabel(this, 0, "&Directories:", 112, 6, 60, 8, m_folders);
    m_drives = PlaceControl(new QComboBox(this), IDC_DRIVES, 112, 136, 70, 14);
    halden::PlaceLabel(this, 0, "Dri&ves:", 112, 126, 60, 8, m_drives);
    m_output = PlaceControl(new QLineEdit(this), IDC_OUTPUT, 7, 136, 100, 12);
    halden::PlaceLabel(this, 0, "Compressed &output file:", 7, 126, 100, 8, m_output);
    m_add = PlaceControl(new QPushButton(QStringLiteral("&Add >>"), this), IDC_ADD, 188, 16, 50, 14);
    m_zolpak = PlaceControl(new QPushButton(QStringLiteral("&Zolpak"), this), IDC_ZOLPAK, 188, 34, 50, 14);
    auto* close = PlaceControl(new QPushButton(QStringLiteral("&Close"), this), 1, 188, 52, 50, 14);
    m_contents = PlaceControl(new QListWidget(this), IDC_QUEUE, 244, 16, 130, 136);
    halden::PlaceLabel(this, 0, "C&ontents:", 244, 6, 60, 8, m_contents);
    for (QListWidget* list : {m_files, m_folders, m_contents})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the two picking lists are sorted. The queue list must keep the order it is filled in,
    // or its rows would no longer match the entries of m_queue.
    m_files->setSortingEnabled(true);
    m_folders->setSortingEnabled(true);
    // Enter belongs to eventFilter, which acts by the focused control; an auto-default button
    // could take the key as a click.
    for (QPushButton* button : {m_add, m_zolpak, close})
        button->setAutoDefault(false);
    m_add->setEnabled(false);
    m_zolpak->setEnabled(false);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (platform::hostSettings().drives().root(letter))
            m_drives->addItem(QStringLiteral("[-%1-]").arg(QChar::fromLatin1(static_cast<char>(letter + 'a' - 'A'))));

    connect(m_files, &QListWidget::itemSelectionChanged, this, [this] { ClearOtherSelections(m_files); });
    connect(m_folders, &QListWidget::itemSelectionChanged, this, [this] { ClearOtherSelections(m_folders); });
    connect(m_contents, &QListWidget::itemSelectionChanged, this, [this] { ClearOtherSelections(m_contents); });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    connect(m_contents, &QListWidget::itemDoubleClicked, this, [this] { EditDestination(); });
    // The brackets are cut off: [SAVES] has 7 characters, and the 5 from index 1 are SAVES. The
    // name is copied out before ListFolder clears the list, which deletes the item.
    connect(m_folders, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const QString name = item->text().mid(1, item->text().size() - 2);
        ListFolder(m_folder + toBytes(name));
    });
    // Index 2 of [-c-] is the letter, so the text listed is C:\. The signal comes from the user's
    // choice only, so the setCurrentIndex in ListFolder does not start another listing.
    connect(m_drives, &QComboBox::activated, this, [this](int index) {
        const QString text = m_drives->itemText(index);
        ListFolder(toBytes(text.mid(2, 1).toUpper()) + ":\\");
    });
    connect(m_output, &QLineEdit::textChanged, this, &CZolpakDialog::UpdateButtons);
    // textEdited reports the user's typing but not setText or clear, so code that changes the
    // field must reset m_nameTyped itself.
    connect(m_fileName, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_nameTyped = !text.isEmpty();
        UpdateButtons();
    });
    // The order of the cases matches the label set in UpdateButtons: picked files or folders are
    // added first, then selected queue entries are removed, and a typed name counts only when
    // nothing is selected.
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (!SelectedRows(*m_files).empty() || !SelectedRows(*m_folders).empty())
            AddSelected();
        else if (!SelectedRows(*m_contents).empty())
            RemoveSelected();
        else if (m_nameTyped)
            EnterTypedName();
    });
    connect(m_zolpak, &QPushButton::clicked, this, &CZolpakDialog::OnZolpak);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    m_fileName->installEventFilter(this);
    m_output->installEventFilter(this);
    m_files->installEventFilter(this);
    m_folders->installEventFilter(this);
    m_contents->installEventFilter(this);
    // The field is still empty here, so this lists the root of the current drive.
    ListFolder(toBytes(m_fileName->text()));
}

bool CZolpakDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // A file's name stays in the field for Enter or Add>>; an emptied field lists nothing.
        if (watched == m_fileName && NamesListing(toBytes(m_fileName->text())))
            ListFolder(toBytes(m_fileName->text()));
        else if (watched == m_output)
            NormalizeOutputName();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter acts by the control that has the focus.
            if (watched == m_fileName) {
                EnterTypedName();
            } else if (watched == m_files) {
                AddSelected();
            } else if (watched == m_contents) {
                EditDestination();
            } else if (watched == m_folders) {
                // An empty folder list has no current item, and Enter then does nothing. Otherwise
                // the double-click signal is sent, so both ways of opening a folder share one
                // handler.
                if (QListWidgetItem* item = m_folders->currentItem())
                    emit m_folders->itemDoubleClicked(item);
            } else if (watched == m_output) {
                NormalizeOutputName();
            }
            // Enter is consumed for every watched control, so neither the control nor QDialog acts
            // on it a second time.
            return true;
        }
    }
    // Focus changes and other keys go on to the control, which still has to handle them itself.
    return QDialog::eventFilter(watched, event);
}

std::string CZolpakDialog::NamesFolder() const
{
    return m_folder.empty() ? platform::currentFolder() : m_folder;
}

std::optional<std::string> CZolpakDialog::FullName(std::string_view typed) const
{
    return platform::fullWindowsPath(typed, NamesFolder());
}

HALDEN_STRING_RESTRICT_BEGIN
CZolpakDialog::Listing CZolpakDialog::ListingOf(std::string_view typed) const
{
    std::string text(typed);
    // An empty text lists the root of the current drive.
    if (!HasWildcard(text))
        text += !text.empty() && text.back() == '\\' ? "*.*" : "\\*.*";
    const std::size_t slash = text.find_last_of('\\');
    // Only a text with its own wildcard, such as *.DAT, can lack a backslash here, since the step
    // above puts one into the others. Its pattern applies to the folder names count from.
    if (slash == std::string::npos)
        return {FullName("."), text};
    return {FullName(text.substr(0, slash + 1)), text.substr(slash + 1)};
}
HALDEN_STRING_RESTRICT_END

bool CZolpakDialog::NamesListing(std::string_view typed) const
{
    if (typed.empty())
        return false;
    // The name of a file gets through ListingOf too: C:\GAMES\A.DAT is read as the folder
    // C:\GAMES\A.DAT\. The status of that path is what tells a real folder from a file or from
    // nothing.
    const std::optional<std::string> folder = ListingOf(typed).folder;
    const std::optional<platform::FileStatus> status = folder ? platform::fileStatus(*folder) : std::nullopt;
    return status && status->isFolder;
}

void CZolpakDialog::EnterTypedName()
{
    // The file is tried first. Once it is queued the focus stays where it is, so several names can
    // be typed one after another.
    if (AddTypedFile())
        return;
    if (NamesListing(toBytes(m_fileName->text())))
        ListFolder(toBytes(m_fileName->text()));
    // If the field had the focus, this sends it FocusOut, and eventFilter lists a folder text once
    // more.
    m_files->setFocus();
}

HALDEN_STRING_RESTRICT_BEGIN
void CZolpakDialog::ListFolder(const std::string& typed)
{
    const auto [full, pattern] = ListingOf(typed);
    m_files->clear();
    m_folders->clear();
    if (!full) {
        // Nothing to count the text from (the current folder lies on no drive) or a text that
        // names no folder: nothing is listed.
        m_drives->setCurrentIndex(-1);
        // m_folder is not touched on this path, so typed names go on counting from the folder
        // listed before.
        UpdateButtons();
        return;
    }
    std::string folder = *full;
    if (folder.back() != '\\')
        folder += '\\';
    m_folder = folder;
    CFileFinder finder;
    // One search fills both lists, so a pattern such as *.DAT narrows the sub-folders as well as
    // the files.
    if (finder.FindFirst(folder + pattern)) {
        while (finder.FindNext()) {
            if (finder.IsFile())
                m_files->addItem(toQString(finder.GetFoundName()));
            else if (finder.IsFolder())
                m_folders->addItem(toQString("[" + finder.GetFoundName() + "]"));
        }
    }
    const bool showPattern = pattern != "*.*" && HasWildcard(pattern);
    m_fileName->setText(toQString(showPattern ? folder + pattern : folder.substr(0, folder.size() > 3 ? folder.size() - 1 : folder.size())));
    m_nameTyped = false;
    // The entries hold small letters, so C is looked up as [-c-]. A drive that is not in the box
    // gives -1, which leaves no drive chosen.
    const int drive = m_drives->findText(QStringLiteral("[-%1-]").arg(QChar::fromLatin1(folder[0]).toLower()));
    m_drives->setCurrentIndex(drive);
    if (folder.size() > 3)
        m_folders->addItem(QStringLiteral("[..]"));
    UpdateButtons();
}
HALDEN_STRING_RESTRICT_END

void CZolpakDialog::ClearOtherSelections(QListWidget* keep)
{
    // Only a list that gained a selection clears the others. One that has just lost its own must
    // leave them alone, or clearing it would undo the user's choice elsewhere.
    if (!keep->selectedItems().isEmpty())
        for (QListWidget* list : {m_files, m_folders, m_contents})
            if (list != keep) {
                // Blocks itemSelectionChanged, which would otherwise call back into this method
                // for each list while the others are still being cleared.
                const QSignalBlocker blocker(list);
                list->clearSelection();
            }
    UpdateButtons();
}

void CZolpakDialog::UpdateButtons()
{
    m_zolpak->setEnabled(halden::IsValidOutputName(toBytes(m_output->text())) && !m_queue.empty());
    const bool picking = !m_files->selectedItems().isEmpty() || !m_folders->selectedItems().isEmpty();
    m_add->setEnabled(picking || !m_contents->selectedItems().isEmpty() || m_nameTyped);
    // Remove is shown only when queue entries are selected and nothing is picked on the left. With
    // nothing selected at all the button reads as Add, which also serves a typed name.
    m_add->setText(toQString(halden::LoadString(picking || m_contents->selectedItems().isEmpty() ? IDS_ADD_ARROWS : IDS_REMOVE)));
}

void CZolpakDialog::AddSelected()
{
    // Override cursors stack, so a return added between here and the restore would leave the wait
    // cursor on for the whole program.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (std::size_t row : SelectedRows(*m_files))
        m_queue.AddToQueue(m_folder + toBytes(m_files->item(static_cast<int>(row))->text()), "");
    for (std::size_t row : SelectedRows(*m_folders)) {
        const QString text = m_folders->item(static_cast<int>(row))->text();
        // The parent entry is for moving up only. Queuing it would ask for the tree of the parent
        // folder, which holds the listed one too.
        if (text != QStringLiteral("[..]"))
            m_queue.AddFolderTree(m_folder, toBytes(text.mid(1, text.size() - 2)));
    }
    m_files->clearSelection();
    m_folders->clearSelection();
    FillQueueList();
    QApplication::restoreOverrideCursor();
}

void CZolpakDialog::RemoveSelected()
{
    // The rows must be read before FillQueueList, which rebuilds the list and drops the selection
    // with it.
    m_queue.RemoveEntries(SelectedRows(*m_contents));
    FillQueueList();
}

void CZolpakDialog::EditDestination()
{
    const std::vector<std::size_t> rows = SelectedRows(*m_contents);
    if (rows.empty())
        return;
    // The dialog opens with the values of the first selected entry, but the destination it returns
    // is set for every selected row. On Cancel the queue is unchanged.
    const halden::QueueEntry& first = m_queue.Entries()[rows.front()];
    CDestDirDialog dialog(this, first.source, first.destination);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_queue.SetDestination(rows, dialog.Destination());
    FillQueueList();
}

bool CZolpakDialog::AddTypedFile()
{
    const std::optional<std::string> full = FullName(toBytes(m_fileName->text()));
    // Only a regular file that can be read: no folder, pipe or device, no link that loops.
    if (!full || HasWildcard(*full) || !platform::canOpenForReading(*full))
        return false;
    // The full path is queued, so listing another folder later does not change which file is
    // meant.
    m_queue.AddToQueue(*full, "");
    // The listed folder stays listed, and the field is free for the next name.
    m_fileName->clear();
    m_nameTyped = false;
    FillQueueList();
    return true;
}

void CZolpakDialog::NormalizeOutputName()
{
    const QString normal = toQString(halden::NormalizeOutputName(toBytes(m_output->text()), NamesFolder()));
    // setText moves the cursor to the end and drops the selection and the undo history, so a text
    // already in normal form is left alone.
    if (normal != m_output->text())
        m_output->setText(normal);
}

void CZolpakDialog::FillQueueList()
{
    // The list is rebuilt as a whole after every change to the queue, which keeps row and entry
    // numbers equal.
    m_contents->clear();
    for (const halden::QueueEntry& entry : m_queue.Entries()) {
        std::string line = halden::ZolpakQueue::ListLine(entry);
        // The list shows the tab as the gap before the destination.
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos)
            line.replace(tab, 1, "    ");
        m_contents->addItem(toQString(line));
    }
    UpdateButtons();
}

void CZolpakDialog::RefocusOutput()
{
    m_output->setFocus();
    m_output->selectAll();
}

void CZolpakDialog::OnZolpak()
{
    using namespace halden::platform;
    const std::string caption(halden::LoadString(IDS_ZOLPAK));
    if (halden::BuildPipeline::IsRunning()) {
        // The build and this tool would share the program's one container writer state.
        MessageBox("Zolpak cannot compress while a build is running.", caption, MB_ICONEXCLAMATION);
        return;
    }
    // Checked before any question is asked. Only the first missing file is named, and the queue
    // stays as it is for the user to correct.
    if (const std::optional<std::string> missing = m_queue.FirstMissingSource()) {
        MessageBox(halden::FormatString(IDS_QUEUED_FILE_MISSING, upperAscii(*missing)), caption, MB_ICONEXCLAMATION);
        return;
    }
    const std::string typed = toBytes(m_output->text());
    // The same path is shown in the question, looked up on disk and passed to Begin. A text that
    // cannot be made a full path goes on as typed, which leaves the verdict to Begin.
    const std::string output = FullName(typed).value_or(typed);
    const std::string confirm = std::string(halden::LoadString(IDS_ZOLPAK_CONFIRM)) + output +
                                std::string(halden::LoadString(IDS_IS_THIS_OK));
    if (MessageBox(confirm, caption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        RefocusOutput();
        return;
    }
    // This second question comes only when something already stands at that path. A refusal puts
    // the focus on the name, all selected, so that typing replaces it.
    if (fileStatus(output) &&
        MessageBox(halden::LoadString(IDS_FILE_EXISTS_OVERWRITE), caption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        RefocusOutput();
        return;
    }
    halden::PlatformFiles files;
    // The callback lets waiting events through while a file is in work, so the arrows can move and
    // Cancel can be pressed.
    halden::ZolpakRun run(files, m_queue.Entries(), [] { QCoreApplication::processEvents(); });
    if (!run.Begin(output)) {
        MessageBox(halden::LoadString(IDS_OUTPUT_NAME_INVALID), halden::LoadString(IDS_ZOLPAK_ERROR), MB_ICONEXCLAMATION);
        return;
    }
    // Declared after the run, so it is destroyed before the run it refers to. Its result is not
    // needed, as Conclude supplies the closing text for a finished and a cancelled run alike.
    CZolpakProgressDialog progress(this, run);
    progress.exec();
    AfxMessageBox(run.Conclude(), MB_OK | MB_ICONINFORMATION);
}
