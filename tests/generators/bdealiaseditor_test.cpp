// The BDE Alias dialog's tables without its window: sequences of Enter, Choose, Delete and
// Finish with the fields as the user left them, the tables and fields they leave, and the
// drivers the fixture registry offers.
#include "generators/bdealiaseditor.h"

#include "platform/hostfolder.h"
#include "platform/machineregistry.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using halden::AliasFields;
using halden::BdeAliasEditor;

namespace {

using Lines = std::vector<std::string>;

const char* const kMissing = "Missing path and database for all alias names.";

// Three aliases whose fields were each filled in and stored by choosing the next.
BdeAliasEditor threeStored(AliasFields& fields)
{
    BdeAliasEditor editor;
    for (const char* name : {"A", "B", "C"})
        EXPECT_FALSE(editor.Enter(name, fields));
    fields = {R"(C:\A)", "PARADOX", "LANGDRIVER=a"};
    editor.Choose(1, fields);
    fields = {R"(C:\B)", "dBASE", ""};
    editor.Choose(2, fields);
    fields = {R"(C:\C)", "INTRBASE", "SERVER NAME=c"};
    editor.Choose(0, fields);
    return editor;
}

TEST(BdeAliasEditor, OneAliasFinished)
{
    BdeAliasEditor editor;
    AliasFields fields;
    ASSERT_FALSE(editor.Enter("MYDATA", fields));
    fields = {R"(C:\DATA)", "PARADOX", "LANGDRIVER=x  \r\nOPEN MODE=y\t\r\n\r\n"};
    EXPECT_FALSE(editor.Finish(false, fields));
    const AliasTables& t = editor.Tables();
    EXPECT_EQ(t.names, Lines{"MYDATA"});
    EXPECT_EQ(t.paths, Lines{R"(C:\DATA)"});
    EXPECT_EQ(t.drivers, Lines{"PARADOX"});
    EXPECT_EQ(t.parameters, Lines{"LANGDRIVER=x; OPEN MODE=y"});
    EXPECT_EQ(t.flags, Lines{"FALSE"});

    BdeAliasEditor both;
    ASSERT_FALSE(both.Enter("X", fields));
    EXPECT_FALSE(both.Finish(true, fields));
    EXPECT_EQ(both.Tables().flags, Lines{"TRUE"});

    // No alias at all: Finish hands over empty tables.
    BdeAliasEditor none;
    EXPECT_FALSE(none.Finish(false, fields));
    EXPECT_TRUE(none.Tables().names.empty());
    EXPECT_TRUE(none.Tables().flags.empty());
}

TEST(BdeAliasEditor, ParametersBecomeOneLine)
{
    const struct {
        const char* typed;
        const char* joined;
    } cases[] = {
        {"", ""},
        {" \r\n\t", ""},
        {"A=1", "A=1"},
        {"A=1\r\nB=2", "A=1; B=2"},
        {"A=1\nB=2 \n", "A=1; B=2"},
        {"  A=1\r\n\r\nB=2", "  A=1; ; B=2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(halden::JoinAliasParameters(c.typed), c.joined) << c.typed;
}

// Finish stores the fields shown into the alias shown, wherever it stands, before it checks
// that every alias has a path; the tables stay aligned however often Finish is tried.
TEST(BdeAliasEditor, FinishStoresTheAliasShownAndWantsEveryPath)
{
    // Fill A, choose C, fill C, choose B, fill B, Finish: B's path is kept.
    BdeAliasEditor editor;
    AliasFields fields;
    for (const char* name : {"A", "B", "C"})
        ASSERT_FALSE(editor.Enter(name, fields));
    fields = {R"(C:\A)", "PARADOX", ""};
    editor.Choose(2, fields);
    EXPECT_EQ(fields.path, R"(C:\A)"); // C has nothing stored: the fields keep their text
    fields.path = R"(C:\C)";
    editor.Choose(1, fields);
    fields.path = R"(C:\B)";
    EXPECT_FALSE(editor.Finish(false, fields));
    EXPECT_EQ(editor.Tables().paths, (Lines{R"(C:\A)", R"(C:\B)", R"(C:\C)"}));
    EXPECT_EQ(editor.Tables().drivers, (Lines{"PARADOX", "PARADOX", "PARADOX"}));
    EXPECT_EQ(editor.Tables().flags, (Lines{"FALSE", "FALSE", "FALSE"}));

    // Two names, the fields filled in once: the second has no path.
    BdeAliasEditor two;
    AliasFields shown;
    ASSERT_FALSE(two.Enter("ONE", shown));
    ASSERT_FALSE(two.Enter("TWO", shown));
    shown = {R"(C:\DATA)", "PARADOX", ""};
    EXPECT_EQ(two.Finish(false, shown), kMissing);
    EXPECT_EQ(two.Finish(false, shown), kMissing);
    EXPECT_EQ(two.Tables().paths, Lines{R"(C:\DATA)"});
    EXPECT_TRUE(two.Tables().flags.empty());
    // The empty path typed for the second does not count either; a real one does.
    two.Choose(1, shown);
    shown.path.clear();
    EXPECT_EQ(two.Finish(false, shown), kMissing);
    shown.path = R"(C:\TWO)";
    EXPECT_FALSE(two.Finish(false, shown));
    EXPECT_EQ(two.Tables().paths, (Lines{R"(C:\DATA)", R"(C:\TWO)"}));
    EXPECT_EQ(two.Tables().drivers.size(), 2u);
    EXPECT_EQ(two.Tables().parameters.size(), 2u);
    EXPECT_EQ(two.Tables().flags, (Lines{"FALSE", "FALSE"}));
}

// An alias set up without a database type would be written with para3="".
TEST(BdeAliasEditor, FinishWantsADriverForEveryAlias)
{
    BdeAliasEditor editor;
    AliasFields fields {R"(C:\DATA)", "", ""};
    ASSERT_FALSE(editor.Enter("MYDATA", fields));
    EXPECT_EQ(editor.Finish(false, fields), kMissing);
    EXPECT_TRUE(editor.Tables().flags.empty());
    fields.driver = "PARADOX";
    EXPECT_FALSE(editor.Finish(false, fields));
    EXPECT_EQ(editor.Tables().drivers, Lines{"PARADOX"});
}

TEST(BdeAliasEditor, DeleteKeepsTheTablesAlignedAndShowsTheFirstAlias)
{
    const struct {
        const char* name;
        std::vector<std::size_t> selected;
        Lines names, paths;
        AliasFields shown;
    } cases[] = {
        {"the middle one", {1}, {"A", "C"}, {R"(C:\A)", R"(C:\C)"}, {R"(C:\A)", "PARADOX", "LANGDRIVER=a"}},
        {"the first and the last, in any order", {2, 0}, {"B"}, {R"(C:\B)"}, {R"(C:\B)", "dBASE", ""}},
        {"two neighbours", {0, 1}, {"C"}, {R"(C:\C)"}, {R"(C:\C)", "INTRBASE", "SERVER NAME=c"}},
        {"all of them", {0, 1, 2}, {}, {}, {R"(C:\A)", "PARADOX", "LANGDRIVER=a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AliasFields fields;
        BdeAliasEditor editor = threeStored(fields);
        editor.Delete(c.selected, fields);
        EXPECT_EQ(editor.Tables().names, c.names);
        EXPECT_EQ(editor.Tables().paths, c.paths);
        EXPECT_EQ(editor.Tables().drivers.size(), c.names.size());
        EXPECT_EQ(editor.Tables().parameters.size(), c.names.size());
        EXPECT_EQ(editor.Shown(), 0u);
        EXPECT_EQ(fields, c.shown);
    }
}

// After Delete or Enter the fields belong to the alias shown: what was typed for the alias
// shown before is kept for it, and the next choice stores nothing into the wrong alias.
TEST(BdeAliasEditor, FieldsBelongToTheAliasShown)
{
    AliasFields fields;
    BdeAliasEditor editor = threeStored(fields);
    editor.Choose(2, fields);
    fields.path = R"(C:\C2)"; // edited for C, not yet stored
    editor.Delete({0}, fields);
    EXPECT_EQ(editor.Tables().paths, (Lines{R"(C:\B)", R"(C:\C2)"}));
    EXPECT_EQ(fields.path, R"(C:\B)");
    editor.Choose(1, fields);
    EXPECT_EQ(editor.Tables().paths, (Lines{R"(C:\B)", R"(C:\C2)"}));
    EXPECT_EQ(fields.path, R"(C:\C2)");

    fields.path = R"(C:\C3)";
    ASSERT_FALSE(editor.Enter("D", fields));
    EXPECT_EQ(editor.Tables().names, (Lines{"B", "C", "D"}));
    EXPECT_EQ(editor.Tables().paths, (Lines{R"(C:\B)", R"(C:\C3)"}));
    EXPECT_EQ(editor.Shown(), 0u);
    EXPECT_EQ(fields.path, R"(C:\B)");
}

TEST(BdeAliasEditor, ValuesALineCannotHoldAreRefused)
{
    BdeAliasEditor editor;
    AliasFields fields;
    const auto refusal = editor.Enter(R"(MY"DATA)", fields);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("double quote"), std::string::npos);
    EXPECT_TRUE(editor.Tables().names.empty());

    ASSERT_FALSE(editor.Enter("MYDATA", fields));
    fields = {R"(C:\"x")", "PARADOX", ""};
    EXPECT_TRUE(editor.Finish(false, fields));
    fields = {R"(C:\x)", "PARADOX", "A=\"1\""};
    EXPECT_TRUE(editor.Finish(false, fields));
    EXPECT_TRUE(editor.Tables().flags.empty());
    fields = {R"(C:\x)", "PARADOX", "A=1\r\nB=2"};
    EXPECT_FALSE(editor.Finish(false, fields));
}

class BdeDrivers : public HostFolder {
protected:
    void TearDown() override
    {
        HostFolder::TearDown();
        halden::platform::reloadMachineRegistry();
    }

    std::vector<std::string> drivers(const std::string& registry)
    {
        setEnv("HALDEN_REGISTRY", registry);
        halden::platform::reloadHostSettings();
        halden::platform::reloadMachineRegistry();
        halden::platform::ScopedMessageSink scope(sink);
        return halden::BdeDriverNames(halden::platform::machineRegistry());
    }

    halden::platform::RecordingMessageSink sink;
};

TEST_F(BdeDrivers, SubKeysValuesAndAsciiSortedWithoutCase)
{
    EXPECT_EQ(drivers(std::string(HALDEN_FIXTURES) + "/delphicollect/registry.reg"),
              (Lines{"ASCII", "dBASE", "INTRBASE", "MSACCESS", "PARADOX"}));
    // Without the engine's key the box offers nothing, not even ASCII.
    EXPECT_TRUE(drivers("").empty());
    // A name longer than the buffer, or one a script line cannot hold, is left out.
    makeHostFile("drivers.reg", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Borland\\Database Engine\\Settings"
                                "\\Drivers]\r\n\"" + std::string(260, 'L') + "\"=\"x\"\r\n\"QU\\\"OTE\"=\"x\"\r\n"
                                "\"FOXPRO\"=\"x\"\r\n");
    EXPECT_EQ(drivers(host("drivers.reg")), (Lines{"ASCII", "FOXPRO"}));
    EXPECT_TRUE(sink.boxes().empty());
}

// A registry whose second value under the drivers key cannot be read.
class FailingValueRegistry : public halden::platform::Registry {
public:
    long enumValue(halden::platform::RegKey key, std::uint32_t index, std::string& name, std::size_t nameChars,
                   std::uint32_t* type) override
    {
        if (index == 1)
            return halden::platform::ERROR_ACCESS_DENIED;
        return Registry::enumValue(key, index, name, nameChars, type);
    }
};

TEST(BdeDriverNames, AValueThatCannotBeReadIsReportedAndTheValuesAfterItListed)
{
    FailingValueRegistry registry;
    ASSERT_EQ(registry.load("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Borland\\Database Engine\\Settings"
                            "\\Drivers]\r\n\"DB2\"=\"x\"\r\n\"LOCKED\"=\"x\"\r\n\"FOXPRO\"=\"x\"\r\n"),
              halden::platform::RegFileStatus::Loaded);
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scope(sink);
    EXPECT_EQ(halden::BdeDriverNames(registry), (Lines{"ASCII", "DB2", "FOXPRO"}));
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Line:963 0 based index = 1, retValue = 5, ValueLen = 0");
}

} // namespace
