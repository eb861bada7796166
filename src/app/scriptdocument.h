// CScriptDocument: the script document as the framework sees it: the CHaldenDoc rows plus the
// path, title and modified flag of the template, and the document's place in the command
// routing (after the active view, before the frame). Reading and writing are CHaldenDoc's.
#pragma once

#include "framework/document.h"
#include "script/haldendoc.h"

#include <string>

struct BuildSession;

class CScriptDocument : public CDocument {
public:
    explicit CScriptDocument(CHaldenDoc& doc) : m_doc(doc) {}

    CHaldenDoc& Doc() const { return m_doc; }
    bool IsModified() const override { return m_doc.IsModified(); }
    void SetModifiedFlag(bool modified = true) override { m_doc.SetModifiedFlag(modified); }
    // New and Open forget the program of the last build: Run and Make Diskettes wait for the
    // next one.
    bool OnNewDocument() override;
    // A file that cannot be read is reported once ("Can not open file ...") and leaves the
    // script as it was.
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;

    // Command 1126, posted at start-up: the program folder's sample.cfg read into this document,
    // which keeps its untitled name and its modified flag.
    void OnOpenSample();

    // The commands of the whole script (build, Run, Rem, Paste, options), tried after this
    // document's own; not owned.
    void SetCommands(CCmdTarget* commands) { m_commands = commands; }
    // The application object's builds, whose Run target New and Open forget; not owned.
    void SetBuildSession(BuildSession* builds) { m_builds = builds; }

    // CCmdTarget
    bool OnCmdMsg(int id) override;
    bool HasCommandHandler(int id) const override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

private:
    CHaldenDoc& m_doc;
    CCmdTarget* m_commands = nullptr;
    BuildSession* m_builds = nullptr;
};
