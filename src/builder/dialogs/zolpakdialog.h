// CZolpakDialog: Tools > Zolpak, "Zolpak Files": a folder's files and sub-folders to pick from,
// the queue of files to compress with their destination folders, and the container's name;
// Zolpak compresses the queue into the container through the build's container writer, under
// the progress dialog. The queue's rules are ZolpakQueue's, the run's ZolpakRun's.
#pragma once

#include "containers/zolpakqueue.h"

#include <QDialog>

#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CZolpakDialog : public QDialog {
public:
    static constexpr int IDC_FILE_NAME = 103;
    static constexpr int IDC_FILES = 105;
    static constexpr int IDC_DRIVES = 107;
    static constexpr int IDC_QUEUE = 111;
    static constexpr int IDC_ADD = 113;
    static constexpr int IDC_ZOLPAK = 119;
    static constexpr int IDC_FOLDERS = 121;
    static constexpr int IDC_OUTPUT = 1000;

    explicit CZolpakDialog(QWidget* parent = nullptr);

    // Lists the folder (or folder\pattern) `text`, Windows form, which becomes the folder that
    // every typed name counts from; empty: the root of the current drive.
    void ListFolder(const std::string& text);
    void UpdateButtons();
    // Queues the selected files and the trees of the selected folders.
    void AddSelected();
    void RemoveSelected();
    // The destination of the selected entries, edited in CDestDirDialog.
    void EditDestination();
    // Queues the file named in the File name field, when it is one that can be read, and
    // empties the field; the listed folder stays. False, queuing nothing, otherwise.
    bool AddTypedFile();
    void NormalizeOutputName();
    void FillQueueList();
    // Zolpak: checks, asks, compresses under the progress dialog and tells the outcome.
    void OnZolpak();

    const halden::ZolpakQueue& Queue() const { return m_queue; }
    const std::string& CurrentFolder() const { return m_folder; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The folder typed names count from: the listed one (before the first listing, the
    // program's current folder).
    std::string NamesFolder() const;
    std::optional<std::string> FullName(std::string_view typed) const;
    // The full folder a text lists (nullopt when it counts from nothing or is malformed) and
    // the pattern listed in it.
    struct Listing {
        std::optional<std::string> folder;
        std::string pattern;
    };
    Listing ListingOf(std::string_view typed) const;
    // Whether a typed text names a folder to list, itself or before its pattern: not when it
    // is empty or names a file or nothing, which would leave no folder listed.
    bool NamesListing(std::string_view typed) const;
    // Enter in the File name field (and Add>> with a typed name): the file is queued, or else
    // the folder or pattern it names is listed; then the focus goes to the files.
    void EnterTypedName();
    void ClearOtherSelections(QListWidget* keep);
    void RefocusOutput();

    halden::ZolpakQueue m_queue;
    std::string m_folder; // the listed folder, ending in a backslash
    bool m_nameTyped = false; // the File name field holds what the user typed, not the listing
    QLineEdit* m_fileName = nullptr;
    QListWidget* m_files = nullptr;
    QListWidget* m_folders = nullptr;
    QComboBox* m_drives = nullptr;
    QLineEdit* m_output = nullptr;
    QListWidget* m_contents = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_zolpak = nullptr;
};
