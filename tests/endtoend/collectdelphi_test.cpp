// A script written by Collect Delphi Files built by the real program unattended: the collector
// writes every kind of group into a script that already holds a COMCTL32.000 line, the program
// passes its script check and builds the disk set, and each FILE: line has a container of its
// own holding its source.
#include "builder/buildfixture.h"
#include "endtoend/runhalden.h"
#include "generators/aliastables.h"
#include "generators/delphicollector.h"
#include "platform/asciicase.h"
#include "platform/machineregistry.h"
#include "platform/paths.h"
#include "platform/pefixtures.h"
#include "script/haldendoc.h"
#include "script/scriptstring.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace halden::test;

class CollectDelphiBuild : public HostFolder {
protected:
    void SetUp() override
    {
        HostFolder::SetUp();
        setEnv("HALDEN_SYSTEMDIR", R"(C:\WINDOWS\SYSTEM32)");
        setEnv("HALDEN_REGISTRY", std::string(HALDEN_FIXTURES) + "/delphicollect/registry.reg");
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
        unsigned seed = 40;
        for (const char* name : {"WINDOWS/SYSTEM32/vcl30.dpl", "WINDOWS/SYSTEM32/vclx30.dpl",
                                 "WINDOWS/SYSTEM32/vcf132.ocx", "WINDOWS/SYSTEM32/stdvcl32.dll",
                                 "WINDOWS/SYSTEM32/idapinst.dll", "WINDOWS/SYSTEM32/COMCTL32.OCX",
                                 "App/Shop.exe", "App/Shop.hlp", "Other/extra.ocx"})
            makeHostFile(name, randomBytes(5000, ++seed) + textOf(40));
        makeHostFile("WINDOWS/SYSTEM32/comctl32.dll", contents(peFixturePath("comctl472.dll")));
        makeHostFolder("Out");
    }

    void TearDown() override
    {
        HostFolder::TearDown();
        halden::platform::reloadMachineRegistry();
    }
};

TEST_F(CollectDelphiBuild, TheWrittenScriptBuildsUnattended)
{
    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({R"(TITLE: "Shop")", R"(DEFAULTDIR: "C:\Shop")",
                     R"(FILE: "$winsysdir$\COMCTL32.000", From="C:\WINDOWS\SYSTEM32\COMCTL32.OCX", register)"});
    doc.SelectLine(2);

    const std::vector<std::string> help = {R"(C:\App\Shop.hlp)"};
    const std::vector<std::string> further = {R"(C:\Other\extra.ocx)"};
    const std::vector<std::string> vcl = {"stdvcl32.dll"};
    AliasTables aliases;
    aliases.names = {"SHOPDATA"};
    aliases.paths = {R"(C:\Shop\Data)"};
    aliases.drivers = {"PARADOX"};
    aliases.parameters = {""};
    aliases.flags = {"TRUE"};
    halden::DelphiPackFlags packs{};
    packs[4] = true;
    // Twice, as a user may: the second run's lines must not take the first run's names.
    for (int run = 0; run < 2; ++run) {
        halden::CDelphiCollector collector(doc, R"(C:\App\Shop.exe)", halden::platform::machineRegistry());
        collector.SetHelpFiles(help);
        collector.SetActiveXFiles(further, packs);
        collector.SetVclFiles(vcl);
        collector.BuildAliasLines(&aliases);
        collector.Run();
    }
    ASSERT_TRUE(doc.OnSaveDocument(R"(C:\shop.cfg)"));

    // The FILE: lines in script order: archive name and source.
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& row : doc.Lines()) {
        const CScriptString line(row);
        std::string target, from;
        if (row.starts_with("FILE:") && line.GetArg(0, target) && line.GetOption("From", from))
            files.emplace_back(GetFileNameExt(target), from);
    }
    ASSERT_EQ(files.size(), 19u);

    ASSERT_EQ(runHalden({R"(cfg=C:\shop.cfg)", R"(builddir=C:\Out)", "type=0", "show=0"}), 1);
    bool ok = false;
    const auto records = boundRecords(contents(host("Out/Disks/Disk1.bnd")), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(records.size(), files.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].first);
        EXPECT_TRUE(names.insert(halden::platform::upperAscii(records[i].name)).second);
        EXPECT_TRUE(halden::platform::equalsNoCase(records[i].name, files[i].first));
        const std::optional<std::string> source = halden::platform::hostPathOf(files[i].second);
        ASSERT_TRUE(source);
        EXPECT_TRUE(unpacked(records[i].bytes, false) == contents(*source));
    }
}

} // namespace
