// The program's file dialogs, one interface for every Browse button and the File menu: open a
// file (or several) with a filter, save a file, pick a folder. Paths go in and come back in
// Windows form; the host paths of the Qt dialogs are converted by the platform calls. Tests
// answer the dialogs with ScopedFileDialogAnswers instead of showing them.
#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace halden {

struct FileDialogRequest {
    std::string title;            // the dialog's caption; empty for the system's own
    std::string filter;           // "Bitmap Files (*.bmp)": the types shown; empty for all files
    std::string defaultExtension; // "bmp": added to a typed name without one
    std::string initialName;      // the name field's first text ("*.bmp")
    std::string startFolder;      // Windows form; empty (or a path that maps to nothing): the current folder
};

// A file that exists, or nothing when cancelled (or when its host path has no Windows form).
std::optional<std::string> ChooseOpenFile(QWidget* owner, const FileDialogRequest& request);
// Files that exist, several at once; none when cancelled.
std::vector<std::string> ChooseOpenFiles(QWidget* owner, const FileDialogRequest& request);
// A file to write, which may exist (the dialog asks before it is overwritten); a name without
// an extension gets the request's default extension.
std::optional<std::string> ChooseSaveFile(QWidget* owner, const FileDialogRequest& request);
// A folder, starting in `startFolder` (Windows form; empty: the current folder).
std::optional<std::string> ChooseFolder(QWidget* owner, const std::string& startFolder);

enum class FileDialogKind { OpenFile, OpenFiles, SaveFile, Folder };

// For tests: while it lives, the file dialogs are not shown; each one asked takes the next
// scripted answer, a list of host paths (an empty list, or no answer left, is Cancel), and is
// recorded with its request and its start folder as a host path. Scopes nest; the previous one
// answers again when this one ends.
class ScopedFileDialogAnswers {
public:
    struct Asked {
        FileDialogKind kind;
        FileDialogRequest request;
        std::string hostStart; // empty when the start folder was empty or maps to nothing
    };

    explicit ScopedFileDialogAnswers(std::vector<std::vector<std::string>> answers);
    ~ScopedFileDialogAnswers();
    ScopedFileDialogAnswers(const ScopedFileDialogAnswers&) = delete;
    ScopedFileDialogAnswers& operator=(const ScopedFileDialogAnswers&) = delete;

    const std::vector<Asked>& asked() const { return m_asked; }

    // The next answer for a dialog of `kind` (used by the dialogs, not by tests).
    std::vector<std::string> answer(FileDialogKind kind, const FileDialogRequest& request, const std::string& hostStart);

private:
    std::vector<std::vector<std::string>> m_answers;
    std::size_t m_next = 0;
    std::vector<Asked> m_asked;
    ScopedFileDialogAnswers* m_previous;
};

} // namespace halden
