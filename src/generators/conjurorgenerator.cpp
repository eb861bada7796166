// The Conjuror's lines, in the order the installation runs them.
#include "generators/conjurorgenerator.h"

#include "generators/collectedrows.h"
#include "generators/programitems.h"
#include "platform/asciicase.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

namespace halden {

namespace {

bool hasDrive(std::string_view path)
{
    // An empty path gives NUL here, which fails the letter test. The two characters "c:" are
    // enough to count as a drive.
    const char c = platform::toUpperAscii(path.empty() ? '\0' : path[0]);
    return path.size() >= 2 && c >= 'A' && c <= 'Z' && path[1] == ':';
}

} // namespace

std::string ConjurorDefaultDir(std::string_view directory)
{
    // Network paths must be caught before the single backslash test, which they would pass too:
    // \\srv\share would come out as C:\\srv\share.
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
        rows.Add("TITLE: " + DoubleQuoted(answers.title));
    if (!answers.subTitle.empty())
        rows.Add("SUBTITLE: " + DoubleQuoted(answers.subTitle));
    rows.Add("UNINSTALL: YES");
    if (!answers.message.empty()) {
        // The rows held so far go in ahead of the first screen's record, which keeps the title
        // lines above it. They also leave the buffer empty, so replacing it below loses no row.
        rows.InsertInto(doc);
        doc.InsertRecord("BEGINFIRSTSCREEN ", answers.message, "ENDFIRSTSCREEN",
                         doc.GetVocabulary().findCommandIndex("FirstScreen"));
        // The message's rows count among the archive names too.
        rows = CollectedRows(doc);
    }
    if (!answers.directory.empty())
        rows.Add("DEFAULTDIR: " + DoubleQuoted(ConjurorDefaultDir(answers.directory)));
    for (const std::string& path : answers.files) {
        CScriptString shortPath = CScriptString(path).GetShortPath();
        // The short name serves the archive name alone; From= keeps the path as chosen.
        if (shortPath.empty())
            shortPath = CScriptString(path);
        // Each row is added before the next file asks for a name, as a name counts as taken only
        // once its row is in. Two files called Setup.exe from different folders rely on this to
        // get different archive names.
        rows.Add("FILE: " + DoubleQuoted(rows.ArchiveName(shortPath)) + ", From=" + DoubleQuoted(path));
    }
    rows.Add("WINGROUP: " + DoubleQuoted(answers.group.empty() ? "My Windows Group" : answers.group));
    for (const std::string& item : answers.items)
        rows.Add("WINITEM: \"$WINGROUP$\", " + DoubleQuoted("$defaultdir$\\" + ItemFileName(item)) + ", " +
                 DoubleQuoted(ItemIconName(item)));
    // Written even when no program item was checked, and after those that were.
    rows.Add(R"(WINITEM: "$WINGROUP$", "$defaultdir$\remover.exe")");
    rows.InsertInto(doc);
}

} // namespace halden
