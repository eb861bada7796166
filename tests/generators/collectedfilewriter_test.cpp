// The collected rows go into the script as one range: the same rows, types, depths, current
// record and archive names as the lines put in one InsertLine at a time, each archive name
// counted afresh over the whole script, and one notification for the lot.
#include "generators/collectedfilewriter.h"

#include "generators/collectvbfiles.h"
#include "generators/runtimecollector.h"
#include "platform/asciicase.h"
#include "platform/registry.h"
#include "script/haldendoc.h"
#include "script/recordingviews.h"
#include "script/scriptstring.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// What the writer did before its rows went in as one range: every line on its own, every
// archive name counted over the script as it stood.
void writeRowByRow(CHaldenDoc& doc, const CRuntimeCollector& collector)
{
    for (std::size_t n = 1; n <= collector.m_groups[0].size(); ++n) {
        doc.InsertLine("", CommandType::None);
        doc.InsertLine(collector.m_groups[0][n - 1], CommandType::None);
        for (const std::string& path : collector.m_groups[n])
            doc.InsertLine("FILE: \"$winsysdir$\\" + CScriptString(path).NextArchiveName(doc.Lines()) + "\", From=\""
                               + path + "\"",
                           CommandType::None);
    }
    if (collector.m_appType != halden::APP_VB4_WIN16)
        return;
    for (const char* row : {"", "IF WINVER() < 3.5", R"(ADDTEXT: "device=vshare.386", "$windir$\system.ini", "[386Enh]")",
                            "ENDIF", "", R"(RUNATEXIT: "$windir$\regedit.exe", para="/s $winsysdir$\ole2.reg")"})
        doc.InsertLine(row, CommandType::None);
}

TEST(CollectedFileWriter, OneRangeGivesWhatRowByRowGave)
{
    const struct {
        const char* name;
        Lines script;
        int select; // the current record before the collection; -1: none
        int after;  // the row the collected rows follow: the current record's last
        int appType;
    } cases[] = {
        {"empty script", {}, -1, -1, halden::APP_VB5},
        {"inside an IF block", {"IF CPU() > 3", "FILE: a", "ENDIF", "FILE: b"}, 1, 1, halden::APP_VB4_WIN16},
        {"after a group, above an ELSE",
         {"IF CPU() > 3", "BEGINGROUP g", "FILE: g", "ENDGROUP", "ELSE", "FILE: e", "ENDIF"}, 1, 3, halden::APP_VB4_WIN16},
        {"after an unterminated group", {"TITLE: t", "BEGINGROUP g", "FILE: g"}, 1, 2, halden::APP_VB5},
        // Names taken in other case, an odd extension, a gap, a line with source= (which takes
        // no count) and a remark (which is no FILE line).
        {"clashing names in other case",
         {R"(FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM\COMCTL32.OCX", register)",
          R"(file: "comctl32.020")", R"(  FILE: "Vb5Db.0z0")", R"(FILE: "msvbvm50.x-y")",
          R"(FILE: "OLEAUT32.090", source="C:\x")", "REM FILE: oleaut32.500", R"(FILE: "sub\oleaut32.010")"},
         0, 0, halden::APP_VB5},
    };
    halden::platform::Registry registry;
    CRuntimeCollector collector(registry);
    collector.m_groups[0] = {"REM: base files", "REM: more files"};
    collector.m_groups[1] = {R"(C:\WINDOWS\SYSTEM\comctl32.ocx)", R"(C:\WINDOWS\SYSTEM\MSVBVM50.DLL)",
                             R"(C:\WINDOWS\SYSTEM\OleAut32.dll)", R"(C:\VB\COMCTL32.DLL)"};
    collector.m_groups[2] = {R"(C:\App\vb5db.dll)", R"(C:\App\Comctl32.tlb)", R"(C:\App\msvbvm50.hlp)",
                             R"(C:\App\oleaut32.dll)", R"(C:\App\vb5db.cnt)"};
    collector.m_systemBoundary = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        collector.m_appType = c.appType;
        halden::Vocabulary vocabulary;
        CHaldenDoc byRow(vocabulary);
        CHaldenDoc batched(vocabulary);
        for (CHaldenDoc* doc : {&byRow, &batched}) {
            doc->SetAllLines(c.script);
            doc->SelectLine(c.select);
            doc->SetModifiedFlag(false);
        }
        writeRowByRow(byRow, collector);
        halden::testing::RecordingViews views(batched);
        halden::WriteVbGroups(batched, collector);

        EXPECT_EQ(batched.Lines(), byRow.Lines());
        EXPECT_EQ(batched.LineTypes(), byRow.LineTypes());
        EXPECT_EQ(batched.IfDepths(), byRow.IfDepths());
        EXPECT_EQ(batched.GetCurrentRow(), byRow.GetCurrentRow());
        EXPECT_TRUE(batched.IsModified());
        const int written = 13 + (c.appType == halden::APP_VB4_WIN16 ? 6 : 0);
        EXPECT_EQ(views.script, (Lines {"paste " + std::to_string(c.after) + "+" + std::to_string(written)}));
        EXPECT_TRUE(views.editor.empty());

        // No two counting FILE lines share an archive name, without regard to case.
        std::set<std::string> names;
        for (const std::string& row : batched.Lines()) {
            std::string target;
            const std::string upper = halden::platform::upperAscii(row);
            if (upper.find("SOURCE=") == std::string::npos && upper.starts_with("FILE")
                && CScriptString(upper).GetArg(0, target)) {
                EXPECT_TRUE(names.insert(GetFileNameExt(target)).second) << row;
            }
        }
    }
}

} // namespace
