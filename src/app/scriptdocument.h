// CScriptDocument: the script document as the framework sees it: the CHaldenDoc rows plus the
// path, title and modified flag of the template, the script file read and written, and the
// document's place in the command routing (after the active view, before the frame).
#pragma once

#include "framework/document.h"
#include "script/haldendoc.h"

#include <string>
#include <vector>

class CScriptDocument : public CDocument {
public:
    explicit CScriptDocument(CHaldenDoc& doc) : m_doc(doc) {}

    CHaldenDoc& Doc() const { return m_doc; }
    // The script view, told after an open (full redraw, then Add mode); may be null.
    void SetScriptView(halden::IScriptView* view) { m_scriptView = view; }

    bool IsModified() const override { return m_doc.IsModified(); }
    void SetModifiedFlag(bool modified = true) override { m_doc.SetModifiedFlag(modified); }
    // New and Open forget the program of the last build: Run and Make Diskettes wait for the
    // next one.
    bool OnNewDocument() override;
    // A file that cannot be read is reported ("Can not open file ...") and leaves the script as
    // it was.
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;

    // Command 1126, posted at start-up: the program folder's sample.cfg read into this document,
    // which keeps its untitled name and its modified flag.
    void OnOpenSample();

    // The commands of the whole script (build, Run, Rem, Paste, options), tried after this
    // document's own; not owned.
    void SetCommands(CCmdTarget* commands) { m_commands = commands; }

    // CCmdTarget
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // The rows of a script file: CR LF or LF ends a line, a lone CR stays in the text, a line
    // break at the end adds no row; a line that ends with backslash and n continues on the next
    // one, joined with CR LF.
    static std::vector<std::string> SplitScriptRows(const std::string& bytes);
    // The bytes of a script file: rows separated by CR LF, none after the last; a CR LF inside a
    // row is written as backslash, n and a line break.
    static std::string JoinScriptRows(const std::vector<std::string>& rows);

private:
    CHaldenDoc& m_doc;
    halden::IScriptView* m_scriptView = nullptr;
    CCmdTarget* m_commands = nullptr;
};
