// The project-file reader of Collect VB Files: one keyword test per line, the first that
// matches decides; then the executable and help file below the output folder.
#include "generators/vbprojectreader.h"

#include "generators/collectpaths.h"
#include "platform/asciicase.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "script/scriptstring.h"

#include <algorithm>

using namespace halden;

namespace {

constexpr std::string_view kInvalidProject = "This vb project file is invalid!";
constexpr std::string_view kDoesNotExist = " does not exist!";
constexpr std::string_view kWarning = "Warning";
// The longest line the text readers take; a longer one is not part of a project file.
constexpr std::size_t kLongestLine = 5119;

void warn(std::string_view text) { platform::MessageBox(text, kWarning, platform::MB_ICONWARNING); }

// A file name the project gives must name something and be able to stand in a quoted From=
// value: an empty one, or one with a double quote (an unbalanced quote in the project) or a
// CR, is told as an invalid project.
bool acceptName(std::string_view name)
{
    if (!name.empty() && FitsQuotedValue(name))
        return true;
    warn(kInvalidProject);
    return false;
}

// The value of an executable, Path32 or HelpFile line: the text after its first '=', without
// one pair of enclosing double quotes; "" when the line has no '=' or its value is refused.
std::string valueOf(const std::string& line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return {};
    std::string value = CScriptString(line.substr(equals + 1)).Unquote('"');
    return value.empty() || acceptName(value) ? value : std::string();
}

// A project written by Visual Basic is text: no zero byte, no line past the readers' limit.
bool isProjectText(const std::vector<std::string>& rows)
{
    return std::all_of(rows.begin(), rows.end(), [](const std::string& row) {
        return row.size() <= kLongestLine && row.find('\0') == std::string::npos;
    });
}

// The file name of a reference line: the path field before its description, the two last
// '#'-separated fields; "" when the line has no '#'.
std::string referenceFileName(std::string line)
{
    const std::size_t description = line.rfind('#');
    if (description == std::string::npos)
        return {};
    line.resize(description);
    const std::size_t field = line.rfind('#');
    return GetFileNameExt(field == std::string::npos ? line : line.substr(field + 1));
}

} // namespace

CVbProjectReader::CVbProjectReader(CRuntimeCollector& collector, std::string vbDefaultDir)
    : m_collector(collector), m_vbDefaultDir(std::move(vbDefaultDir))
{
}

bool CVbProjectReader::Read(std::string_view projectPath)
{
    const CScriptString project(platform::fullWindowsPath(projectPath).value_or(std::string(projectPath)));
    std::vector<std::string> rows;
    project.ReadLines(rows);
    if (rows.empty() || !isProjectText(rows)) {
        warn(kInvalidProject);
        return false;
    }
    m_projectDir = project.GetFileDir();

    const int type = m_collector.m_appType;
    const bool is32 = type != 2;
    std::string exeName, outputFolder, helpFile;
    for (const std::string& row : rows) {
        const auto startsWith = [&row](std::string_view keyword) { return platform::startsWithNoCase(row, keyword); };
        if (startsWith("object")) {
            if (is32)
                m_collector.ClassifyControl(row);
            std::string library;
            CScriptString(row).GetTypeLibPath(library, is32);
            // A registered path that could not stand in a FILE: line names no file here.
            if (!library.empty())
                (FitsQuotedValue(library) ? m_collector.m_components : m_collector.m_notFound).push_back(library);
        } else if (startsWith("reference")) {
            ReadReference(row);
        } else if (is32 && startsWith("ExeName32=")) {
            exeName = valueOf(row);
        } else if (!is32 && startsWith("ExeName=")) {
            if (exeName.empty())
                exeName = valueOf(row);
        } else if (startsWith("Path32")) {
            outputFolder = valueOf(row);
        } else if (startsWith("HelpFile")) {
            helpFile = valueOf(row);
        } else if (type == 0 && startsWith("Module")) {
            const std::size_t semicolon = row.find(';');
            ReadProjectFile(semicolon == std::string::npos ? std::string_view() : std::string_view(row).substr(semicolon + 1),
                            true);
        } else if (type == 0 && startsWith("Form")) {
            ReadProjectFile(startsWith("Form=") ? std::string_view(row).substr(5) : std::string_view(), false);
        }
    }

    const std::string folder =
        outputFolder.empty() ? m_projectDir : WithTrailingBackslash(ResolveInFolder(m_projectDir, outputFolder));
    for (const std::string* name : {&exeName, &helpFile}) {
        if (name->empty())
            continue;
        std::string path = ResolveInFolder(folder, *name);
        (FindCollectedFile(path) ? m_collector.m_appFiles : m_collector.m_notFound).push_back(path);
    }
    return true;
}

void CVbProjectReader::ReadReference(const std::string& line)
{
    const std::string name = referenceFileName(line);
    // Visual Basic 5 takes only control references; any other, such as the reference to
    // another project of a group (*\A...), which has no '#', is not a file to collect.
    if (m_collector.m_appType == 0 && platform::findNoCase(name, ".ocx") == std::string::npos)
        return;
    if (!acceptName(name))
        return;
    for (const std::string* folder : {&m_collector.m_systemDir, &m_collector.m_windowsDir}) {
        std::string path = *folder + name;
        if (FindCollectedFile(path)) {
            m_collector.m_components.push_back(path);
            return;
        }
    }
    m_collector.m_notFound.push_back(name);
}

void CVbProjectReader::ReadProjectFile(std::string_view name, bool module)
{
    const std::string trimmed(TrimLeftWhiteSpace(name));
    if (!acceptName(trimmed))
        return;
    std::string path = ResolveInFolder(m_projectDir, trimmed);
    if (!FindCollectedFile(path)) {
        m_collector.m_notFound.push_back(path);
        warn(path + std::string(kDoesNotExist));
        return;
    }
    if (module)
        ScanModuleDeclares(path, m_collector.m_appFiles);
    m_collector.m_appFiles.push_back(path);
}

void CVbProjectReader::ScanModuleDeclares(std::string_view modulePath, std::vector<std::string>& list)
{
    const CScriptString module(modulePath);
    std::vector<std::string> texts;
    if (!module.ReadTextLines(texts))
        return;
    const std::string moduleDir = module.GetFileDir();
    std::vector<std::string> lookedUp;
    for (const std::string& text : texts) {
        if (platform::findNoCase(text, "Declare") == std::string::npos ||
            platform::findNoCase(text, "Function") == std::string::npos)
            continue;
        // The library stands between the first two double quotes. A declaration without them
        // (continued with " _", or cut short) names no library: an empty name below the
        // module's folder would be the folder itself.
        const std::size_t open = text.find('"');
        const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos || close == open + 1)
            continue;
        std::string library = text.substr(open + 1, close - open - 1);
        if (FindDeclaredLibrary(library, moduleDir, lookedUp))
            list.push_back(library);
        else if (!library.empty())
            warn(kInvalidProject);
    }
}

bool CVbProjectReader::FindDeclaredLibrary(std::string& text, std::string_view moduleDir,
                                           std::vector<std::string>& lookedUp)
{
    text = platform::upperAscii(text);
    if (std::find(lookedUp.begin(), lookedUp.end(), text) != lookedUp.end()) {
        text.clear();
        return false;
    }
    lookedUp.push_back(text);
    std::string path = ResolveInFolder(moduleDir, text);
    if (FindCollectedFile(path)) {
        text = path;
        return true;
    }
    text = GetFileNameExt(text);
    if (CScriptString(text).GetFileExt().empty())
        text += ".dll";
    for (const std::string* folder : {&m_vbDefaultDir, &m_collector.m_systemDir}) {
        path = JoinFolder(*folder, text);
        if (FindCollectedFile(path)) {
            text = path;
            return true;
        }
    }
    return false;
}
