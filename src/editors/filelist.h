// The file-list helpers of the FILE editor's list and the wizard's files page: add files chosen
// in a file-open dialog to a list of paths, and remove the selected entries.
#pragma once

#include <string>
#include <vector>

class QListWidget;
class QWidget;

// Lets the user choose files (a multiple-selection file-open dialog) and adds their full paths (Windows form) to the list.
void AddFilesFromDialog(QListWidget* list);
// Adds each path unless the list already holds it: the whole path, compared without regard to
// case as Windows compares names. A path that a script line cannot hold (a double quote, CR or
// LF) is refused with a message and not added.
void AddFileEntries(QListWidget* list, const std::vector<std::string>& paths);
// Removes every selected entry; without a selection says so and changes nothing.
void RemoveSelectedFiles(QListWidget* list);
