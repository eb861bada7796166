// CVbProjectReader: reads a Visual Basic project file (.vbp) for Collect VB Files and fills
// the collector's project lists: the controls and references it names, its forms and modules
// with the libraries the modules declare, its executable and help file. Problems are told
// through the message-box sink, caption "Warning"; reading goes on after each.
#pragma once

#include "generators/runtimecollector.h"

#include <string>
#include <string_view>
#include <vector>

class CVbProjectReader {
public:
    // Fills `collector` (not owned), whose m_appType (0-2) and folders are set. `vbDefaultDir`
    // is the Visual Basic 5 folder, a further place where declared libraries are looked for.
    CVbProjectReader(CRuntimeCollector& collector, std::string vbDefaultDir);

    // Reads the project. False, after "This vb project file is invalid!", when the file holds
    // no line or is no text (a zero byte, a line longer than 5119 characters): nothing is to
    // be written then. A form or module that does not exist, a line that names no file or a
    // name with a double quote, and a declared library found nowhere are told and skipped; a
    // reference found nowhere goes to m_notFound, one of a Visual Basic 5 project that names
    // no control is passed over. Relative names count from the project's folder.
    bool Read(std::string_view projectPath);

    // Appends to `list` the libraries the module's Declare Function lines name that are found
    // (each once per module); tells "This vb project file is invalid!" for each one found
    // nowhere.
    void ScanModuleDeclares(std::string_view modulePath, std::vector<std::string>& list);

    // Resolves a library text (in and out) of a module in `moduleDir`: in upper case, below the
    // module's folder, then, reduced to its name with ".dll" added when it has no extension, in
    // the Visual Basic folder and the system folder. True with `text` the full path when found.
    // False when the text was looked up before (`lookedUp`, upper case; `text` then empty) or
    // is found nowhere (`text` keeps its reduced form).
    bool FindDeclaredLibrary(std::string& text, std::string_view moduleDir, std::vector<std::string>& lookedUp);

private:
    void ReadReference(const std::string& line);
    // A form or module line of a Visual Basic 5 project; `name` is the file it names.
    void ReadProjectFile(std::string_view name, bool module);

    CRuntimeCollector& m_collector;
    std::string m_vbDefaultDir;
    std::string m_projectDir; // drive and folder of the project file, ending with a backslash
};
