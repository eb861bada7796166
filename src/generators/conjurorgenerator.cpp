// The Conjuror's lines, in the order the installation runs them.
#include "generators/conjurorgenerator.h"

#include "generators/collectedrows.h"
#include "generators/programitems.h"
#include "platform/asciicase.h"
#include "platform/restrictwarning.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

HALDEN_STRING_RESTRICT_BEGIN
std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}
HALDEN_STRING_RESTRICT_END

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
    // The lines go in as few ranges as the first screen's record allows; the document types them.
    CollectedRows rows(doc);
    if (!answers.title.empty())
        rows.Add("TITLE: " + quoted(answers.title));
    if (!answers.subTitle.empty())
        rows.Add("SUBTITLE: " + quoted(answers.subTitle));
    rows.Add("UNINSTALL: YES");
    if (!answers.message.empty()) {
        rows.InsertInto(doc);
        doc.InsertRecord("BEGINFIRSTSCREEN ", answers.message, "ENDFIRSTSCREEN",
                         doc.GetVocabulary().findCommandIndex("FirstScreen"));
        // The message's rows count among the archive names too.
        rows = CollectedRows(doc);
    }
    if (!answers.directory.empty())
        rows.Add("DEFAULTDIR: " + quoted(ConjurorDefaultDir(answers.directory)));
    for (const std::string& path : answers.files) {
        CScriptString shortPath = CScriptString(path).GetShortPath();
        if (shortPath.empty())
            shortPath = CScriptString(path);
        rows.Add("FILE: " + quoted(rows.ArchiveName(shortPath)) + ", From=" + quoted(path));
    }
    rows.Add("WINGROUP: " + quoted(answers.group.empty() ? "My Windows Group" : answers.group));
    for (const std::string& item : answers.items)
        rows.Add("WINITEM: \"$WINGROUP$\", " + quoted("$defaultdir$\\" + ItemFileName(item)) + ", " +
                 quoted(ItemIconName(item)));
    rows.Add(R"(WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe")");
    rows.InsertInto(doc);
}

} // namespace halden
