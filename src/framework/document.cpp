// The document's path and title.
#include "framework/document.h"

void CDocument::SetPathName(const std::string& path)
{
    m_pathName = path;
    const std::size_t slash = path.find_last_of("\\/:");
    m_title = slash == std::string::npos ? path : path.substr(slash + 1);
}
