// The Conjuror's lines, in the order the installation runs them.
#include "generators/conjurorgenerator.h"

#include "generators/programitems.h"
#include "platform/asciicase.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

bool hasDrive(std::string_view path)
{
    const char c = platform::toUpperAscii(path.empty() ? '\0' : path[0]);
    return path.size() >= 2 && c >= 'A' && c <= 'Z' && path[1] == ':';
}

} // namespace

std::string ConjurorDefaultDir(std::string_view directory)
{
    if (hasDrive(directory) || directory.starts_with("\\\\"))
        return std::string(directory);
    if (directory.starts_with('\\'))
        return "C:" + std::string(directory);
    return "C:\\" + std::string(directory);
}

void GenerateConjuror(CHaldenDoc& doc, const ConjurorAnswers& answers)
{
    // The document types single lines itself; the types named here only say what each line is.
    const auto typeOf = [&doc](std::string_view name) { return doc.GetVocabulary().findCommandIndex(name); };
    if (!answers.title.empty())
        doc.InsertLine("TITLE: " + quoted(answers.title), typeOf("Title"));
    if (!answers.subTitle.empty())
        doc.InsertLine("SUBTITLE: " + quoted(answers.subTitle), typeOf("SubTitle"));
    doc.InsertLine("UNINSTALL: YES", typeOf("UNINSTALL"));
    if (!answers.message.empty())
        doc.InsertRecord("BEGINFIRSTSCREEN ", answers.message, "ENDFIRSTSCREEN", typeOf("FirstScreen"));
    if (!answers.directory.empty())
        doc.InsertLine("DEFAULTDIR: " + quoted(ConjurorDefaultDir(answers.directory)), typeOf("Defaultdir"));
    for (const std::string& path : answers.files) {
        CScriptString shortPath = CScriptString(path).GetShortPath();
        if (shortPath.empty())
            shortPath = CScriptString(path);
        const std::string archive = shortPath.NextArchiveName(doc.Lines());
        doc.InsertLine("FILE: " + quoted(archive) + ", From=" + quoted(path), typeOf("File"));
    }
    doc.InsertLine("WINGROUP: " + quoted(answers.group.empty() ? "My Windows Group" : answers.group),
                   typeOf("WinGroup"));
    for (const std::string& item : answers.items)
        doc.InsertLine("WINITEM: \"$WINGROUP$\", " + quoted("$defaultdir$\\" + ItemFileName(item)) + ", " +
                           quoted(ItemIconName(item)),
                       typeOf("WindowsItem"));
    doc.InsertLine(R"(WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe")", typeOf("WindowsItem"));
}

} // namespace halden
