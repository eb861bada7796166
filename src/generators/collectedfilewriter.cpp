// The lines Collect VB Files writes; archive names count among the script's lines and the
// lines made before, so files of one base name get successive extensions.
#include "generators/collectedfilewriter.h"

#include "generators/collectedrows.h"
#include "generators/collectpaths.h"
#include "generators/collectvbfiles.h"
#include "generators/runtimecollector.h"

#include <string>
#include <string_view>

namespace halden {

namespace {

constexpr std::string_view kSystemTarget = "$winsysdir$\\";
constexpr std::string_view kDaoTarget = "C:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\";

// Writes group `n` of the collector under its heading, each file into the `target` folder;
// `registerOf` tells which files get the register option.
template <typename Register>
void writeGroup(CollectedRows& rows, const CRuntimeCollector& collector, int n, std::string_view target,
                Register registerOf)
{
    rows.Add("");
    rows.Add(collector.m_groups[0][n - 1]);
    for (const std::string& path : collector.m_groups[n]) {
        const std::string archive = rows.ArchiveName(CScriptString(path));
        std::string line = "FILE: \"" + std::string(target) + archive + "\", From=\"" + path + "\"";
        if (registerOf(path))
            line += ", register";
        rows.Add(std::move(line));
    }
}

void writeWin16Block(CollectedRows& rows)
{
    rows.Add("");
    rows.Add("IF WINVER() < 3.5");
    rows.Add(R"(ADDTEXT: "device=vshare.386", "$windir$\system.ini", "[386Enh]")");
    rows.Add("ENDIF");
    rows.Add("");
    rows.Add(R"(RUNATEXIT: "$windir$\regedit.exe", para="/s $winsysdir$\ole2.reg")");
}

int headingCount(const CRuntimeCollector& collector) { return static_cast<int>(collector.m_groups[0].size()); }

} // namespace

void WriteVbGroups(CHaldenDoc& doc, const CRuntimeCollector& collector)
{
    CollectedRows rows(doc);
    for (int n = 1; n <= headingCount(collector); ++n) {
        const bool registered = n == collector.m_componentsGroup || n == collector.m_registeredGroup;
        const std::string_view target = n == collector.m_registeredGroup ? kDaoTarget
                                        : n <= collector.m_systemBoundary ? kSystemTarget
                                                                          : std::string_view();
        writeGroup(rows, collector, n, target, [registered](const std::string& path) {
            return registered || CRuntimeCollector::IsSelfRegistering(path);
        });
    }
    if (collector.m_appType == APP_VB4_WIN16)
        writeWin16Block(rows);
    rows.InsertInto(doc);
}

void WriteBdeGroups(CHaldenDoc& doc, const CRuntimeCollector& collector)
{
    CollectedRows rows(doc);
    const std::string target = WithTrailingBackslash(collector.m_bdeDir);
    for (int n = 1; n <= headingCount(collector); ++n)
        writeGroup(rows, collector, n, target, [](const std::string&) { return false; });
    rows.InsertInto(doc);
}

} // namespace halden
