// A script the Conjuror wrote, saved and built by the real program unattended into a disk set:
// the wizard's lines pass the script check, and the disk holds each chosen file's container,
// which unpacks to that file.
#include "builder/buildfixture.h"
#include "endtoend/runhalden.h"
#include "generators/conjurorgenerator.h"
#include "generators/programitems.h"
#include "platform/asciicase.h"
#include "script/haldendoc.h"

#include <gtest/gtest.h>

namespace {

using namespace halden::test;

class ConjurorEndToEnd : public HostFolder {};

TEST_F(ConjurorEndToEnd, TheWizardsScriptBuildsIntoADiskSet)
{
    const std::string program = randomBytes(40000, 21) + textOf(200);
    const std::string readme = textOf(30);
    makeHostFile("Src/Setup.exe", program);
    makeHostFile("Src/Read Me First.txt", readme);
    makeHostFolder("Out");

    halden::Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    halden::ConjurorAnswers answers;
    answers.title = "Acme Tools";
    answers.subTitle = "Version 2";
    answers.message = "Thank you\r\nfor installing";
    answers.directory = "acme";
    answers.files = {R"(C:\Src\Read Me First.txt)", R"(C:\Src\Setup.exe)"};
    answers.group = "Acme";
    answers.items = {halden::MakeItemText("Setup.exe", "Acme Setup")};
    halden::GenerateConjuror(doc, answers);
    ASSERT_TRUE(doc.OnSaveDocument(R"(C:\wizard.cfg)"));

    ASSERT_EQ(runHalden({"cfg=C:\\wizard.cfg", "builddir=C:\\Out", "type=0", "ver=1"}), 1);
    bool ok = false;
    const auto exe = boundRecords(contents(host("Out/Disks/wizard.exe")), ok);
    ASSERT_TRUE(ok);
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front().name, "wizard.cfg");
    const auto disk = boundRecords(contents(host("Out/Disks/Disk1.bnd")), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(disk.size(), 2u);
    EXPECT_TRUE(halden::platform::equalsNoCase(disk[0].name, "README~1.000")) << disk[0].name;
    EXPECT_TRUE(unpacked(disk[0].bytes, false) == readme);
    EXPECT_TRUE(halden::platform::equalsNoCase(disk[1].name, "Setup.000")) << disk[1].name;
    EXPECT_TRUE(unpacked(disk[1].bytes, false) == program);
}

} // namespace
