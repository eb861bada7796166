// The New and Open sequence of the single-document template.
#include "framework/singledoctemplate.h"

#include "framework/afxmessagebox.h"

#include <vector>

// Splits the template string into its parts and runs New, Open and Save on a single document.
// OpenDocumentFile goes through SaveModified first, which may go on to DoSave, so a cancelled
// question or a failed save stops the sequence before the document is replaced. The path, title
// and modified flag change only after the document reports success. The panes are refreshed last,
// through a callback, when that state is already settled.
CSingleDocTemplate::Strings CSingleDocTemplate::ParseStrings(const std::string& templateText)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = templateText.find('\n', start);
        parts.push_back(templateText.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Pads with empty strings or drops extra parts, so the five indexes below are valid: "A\nB"
    // gives A, B and three empty strings.
    parts.resize(5);
    return {parts[0], parts[1], parts[2], parts[3], parts[4]};
}

// The document is held by reference and must outlive this object.
CSingleDocTemplate::CSingleDocTemplate(CDocument& document, Strings strings, std::function<void()> initialUpdateFrame,
                                       std::function<std::optional<std::string>()> askSavePath)
    : m_document(document), m_strings(std::move(strings)), m_initialUpdateFrame(std::move(initialUpdateFrame)),
      m_askSavePath(std::move(askSavePath))
{
}

bool CSingleDocTemplate::OpenDocumentFile(const std::optional<std::string>& path)
{
    if (!SaveModified())
        return false;
    if (path) {
        if (!m_document.OnOpenDocument(*path))
            return false;
        m_document.SetPathName(*path);
    } else {
        if (!m_document.OnNewDocument())
            return false;
        // The empty path makes the next DoSave ask where to write.
        m_document.SetPathName({});
        m_document.SetTitle(m_strings.docName);
    }
    // Cleared before the panes update, so they see an unmodified document.
    m_document.SetModifiedFlag(false);
    if (m_initialUpdateFrame)
        m_initialUpdateFrame();
    return true;
}

bool CSingleDocTemplate::SaveModified()
{
    using namespace halden::platform;
    if (!m_document.IsModified())
        return true;
    switch (AfxMessageBox("Save changes to " + m_document.GetTitle() + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
        return DoSave(false);
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CSingleDocTemplate::DoSave(bool askPath)
{
    std::string path = m_document.GetPathName();
    if (askPath || path.empty()) {
        // Without a callback to ask for a path, the save counts as cancelled.
        const std::optional<std::string> chosen = m_askSavePath ? m_askSavePath() : std::nullopt;
        if (!chosen)
            return false;
        path = *chosen;
    }
    if (!m_document.OnSaveDocument(path))
        return false;
    // Recorded only after a successful write, so a failed Save As keeps the old path and the
    // modified flag.
    m_document.SetPathName(path);
    m_document.SetModifiedFlag(false);
    if (m_saved)
        m_saved(path);
    return true;
}
