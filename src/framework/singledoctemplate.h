// CSingleDocTemplate: the one document of the program and the sequence that New and Open run on
// it: the save-changes question, the new or opened document, its path and title, then the
// first update of every pane (which the panes must take more than once). Plain C++; the frame
// and the file dialog come in as callbacks.
#pragma once

#include "framework/document.h"

#include <functional>
#include <optional>
#include <string>

class CSingleDocTemplate {
public:
    // The parts of the template string: "Tarnwell\ninstall\nTarnwell Document\nCfg File (*.cfg)\n.cfg".
    struct Strings {
        std::string windowTitle;
        std::string docName;
        std::string fileTypeName;
        std::string filterName;
        std::string filterExt;
    };
    static Strings ParseStrings(const std::string& templateText);

    // `initialUpdateFrame` runs the first update of every pane and shows the frame; `askSavePath`
    // asks for the path of Save As (nullopt: cancelled).
    CSingleDocTemplate(CDocument& document, Strings strings, std::function<void()> initialUpdateFrame,
                       std::function<std::optional<std::string>()> askSavePath);

    CDocument& GetDocument() const { return m_document; }
    const Strings& GetStrings() const { return m_strings; }

    // File > New when `path` is nullopt, else open that script. False when the user cancelled
    // the save-changes question or the document could not be made or read; a failed open
    // leaves the document, its path and title as they were.
    bool OpenDocumentFile(const std::optional<std::string>& path);

    // The save-changes question for a modified document: Yes saves (false when that fails or
    // is cancelled), No goes on, Cancel returns false.
    bool SaveModified();
    // Save, or Save As when untitled or `askPath`: false when cancelled or not written.
    bool DoSave(bool askPath);
    // Told after every save that was written, whoever asked for it (File > Save, the
    // save-changes question of New, Open, Close or Build), with the path saved to.
    void SetSaved(std::function<void(const std::string& path)> saved) { m_saved = std::move(saved); }

private:
    CDocument& m_document;
    Strings m_strings;
    std::function<void()> m_initialUpdateFrame;
    std::function<std::optional<std::string>()> m_askSavePath;
    std::function<void(const std::string&)> m_saved;
};
