// The lines Collect VB Files writes; archive names count among the script's lines as they
// stand when each line is made, so files of one base name get successive extensions.
#include "generators/collectedfilewriter.h"

#include "generators/collectpaths.h"
#include "generators/runtimecollector.h"
#include "script/commandtables.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"
#include "script/vocabulary.h"

#include <string>
#include <string_view>

namespace halden {

namespace {

constexpr std::string_view kSystemTarget = "$winsysdir$\\";
constexpr std::string_view kDaoTarget = "C:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\";

// The type of a command name in the document's vocabulary.
int typeOf(const CHaldenDoc& doc, std::string_view name) { return doc.GetVocabulary().findCommandIndex(name); }

// Writes group `n` of the collector under its heading, each file into the `target` folder;
// `registerOf` tells which files get the register option.
template <typename Register>
void writeGroup(CHaldenDoc& doc, const CRuntimeCollector& collector, int n, std::string_view target,
                Register registerOf)
{
    doc.InsertLine("", TYPE_UNRECOGNISED);
    doc.InsertLine(collector.m_groups[0][n - 1], typeOf(doc, "Rem"));
    for (const std::string& path : collector.m_groups[n]) {
        const std::string archive = CScriptString(path).NextArchiveName(doc.Lines());
        std::string line = "FILE: \"" + std::string(target) + archive + "\", From=\"" + path + "\"";
        if (registerOf(path))
            line += ", register";
        doc.InsertLine(line, typeOf(doc, "File"));
    }
}

int headingCount(const CRuntimeCollector& collector) { return static_cast<int>(collector.m_groups[0].size()); }

} // namespace

void WriteVbGroups(CHaldenDoc& doc, const CRuntimeCollector& collector)
{
    for (int n = 1; n <= headingCount(collector); ++n) {
        const bool registered = n == collector.m_componentsGroup || n == collector.m_registeredGroup;
        const std::string_view target = n == collector.m_registeredGroup ? kDaoTarget
                                        : n <= collector.m_systemBoundary ? kSystemTarget
                                                                          : std::string_view();
        writeGroup(doc, collector, n, target, [registered](const std::string& path) {
            return registered || CRuntimeCollector::IsSelfRegistering(path);
        });
    }
}

void WriteBdeGroups(CHaldenDoc& doc, const CRuntimeCollector& collector)
{
    const std::string target = WithTrailingBackslash(collector.m_bdeDir);
    for (int n = 1; n <= headingCount(collector); ++n)
        writeGroup(doc, collector, n, target, [](const std::string&) { return false; });
}

void WriteWin16Block(CHaldenDoc& doc)
{
    doc.InsertLine("", TYPE_UNRECOGNISED);
    doc.InsertLine("IF WINVER() < 3.5", typeOf(doc, "IF WINVER()"));
    doc.InsertLine(R"(ADDTEXT: "device=vshare.386", "$windir$\system.ini", "[386Enh]")", typeOf(doc, "ADDTEXT"));
    doc.InsertLine("ENDIF", typeOf(doc, "ENDIF"));
    doc.InsertLine("", TYPE_UNRECOGNISED);
    doc.InsertLine(R"(RUNATEXIT: "$windir$\regedit.exe", para="/s $winsysdir$\ole2.reg")", typeOf(doc, "RUNATEXIT"));
}

} // namespace halden
