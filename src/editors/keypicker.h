// CKeyPicker: the Browse button of a registry key edit (the IF editor's registry search, the
// registry block editor). It runs the tree picker, or the flat list on Windows NT before 4.0,
// starting from the edit's present path, and gives back the path the user chose.
//
//     std::string path = <the key edit's text>;
//     if (CKeyPicker::BrowseForKey(path, this))
//         <set the key edit's text to path>;
#pragma once

#include <optional>
#include <string>

class QWidget;

class CKeyPicker {
public:
    // `keyPath` (Windows-1252) is shown in the picker's edit at start. True, with `keyPath`
    // replaced, when the user ended with OK and a path that is not empty; false, with `keyPath`
    // as it was, after Cancel or an empty path.
    static bool BrowseForKey(std::string& keyPath, QWidget* owner);

    // The picker, replaceable by tests: given the starting path and whether the flat list is
    // asked for, the path OK took, or nothing for Cancel. nullptr puts the real dialogs back.
    using RunFunction = std::optional<std::string> (*)(QWidget* owner, const std::string& start, bool list);
    static void SetRunFunction(RunFunction run);
};
