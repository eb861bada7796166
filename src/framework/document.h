// CDocument: what the document template needs of its document: the modified flag, the path and
// title, and the new, open and save operations; it is also a command target. Plain C++.
#pragma once

#include "framework/cmdtarget.h"

#include <string>

class CDocument : public CCmdTarget {
public:
    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified = true) = 0;
    // A new, empty document; false when it cannot be made.
    virtual bool OnNewDocument() = 0;
    // Reads the file at `path` (a Windows path); false, with the document as it was, on failure.
    virtual bool OnOpenDocument(const std::string& path) = 0;
    // Writes the document to `path`; false when it cannot be written.
    virtual bool OnSaveDocument(const std::string& path) = 0;

    // Empty while the document is untitled.
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(const std::string& path);
    // The file name with its extension, or the template's name for new documents ("install").
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }

private:
    std::string m_pathName;
    std::string m_title;
};
