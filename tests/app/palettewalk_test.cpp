// The whole palette walked by the keys on the real main window: every command type is picked in
// turn, its editor must show its own form, and the commands whose fill is known get valid
// values and are added. The script is then saved and its bytes compared with the added lines.
#include "appfixture.h"

#include "editors/formdriver.h"

#include "app/splitter2.h"
#include "editors/blankview.h"
#include "editors/editortable.h"
#include "framework/commandrouter.h"
#include "res/commandids.h"
#include "rowviews/cmdview.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using halden::testing::AppFixture;
namespace fs = std::filesystem;

// One step of filling a form: type a text into an edit, click a button or box, choose an item.
struct Fill {
    enum Kind { Type, Click, Choose } kind;
    int id;
    const char* text = "";
};

struct WalkCase {
    int type;
    std::vector<Fill> fills;
    const char* stored;
};

// The commands the walk adds, in palette order, with the line each one stores.
const std::vector<WalkCase>& walkCases()
{
    static const std::vector<WalkCase> cases = {
        {CommandTypeOf("UnInstall"), {{Fill::Click, 1593}}, "UNINSTALL: yes, makeicon, removegroup"},
        {CommandTypeOf("IntroScreen"),
         {{Fill::Type, 1002, "logo.bmp"}, {Fill::Type, 1004, "5"}, {Fill::Click, 1079}},
         "INTROSCREEN: \"logo.bmp\", waittime=5, full"},
        {CommandTypeOf("IntroSound"), {{Fill::Type, 1002, "start.wav"}}, "INTROSOUND: \"start.wav\""},
        {CommandTypeOf("ScreenGraphic"), {{Fill::Type, 1002, "back.bmp"}, {Fill::Choose, 1093, "tile"}},
         "SCREENGRAPHIC: \"back.bmp\", tile"},
        {CommandTypeOf("ShowReadme"), {{Fill::Type, 1002, "readme.txt"}}, "SHOWREADME: \"readme.txt\""},
        {CommandTypeOf("AddText"),
         {{Fill::Type, 1002, "C:\\config.sys"}, {Fill::Type, 1030, "device=x.sys"}, {Fill::Type, 1033, "3"},
          {Fill::Click, 1035}},
         "ADDTEXT: \"device=x.sys\", \"C:\\config.sys\", \"3\", replace"},
        {CommandTypeOf("Autoexec"), {{Fill::Click, 1228}, {Fill::Type, 1043, "C:\\Tools"}, {Fill::Click, 1050}},
         "AUTOEXEC: addpath=\"C:\\Tools\", ask"},
        {CommandTypeOf("Config"), {{Fill::Type, 1064, "40"}}, "CONFIG: filemin=40"},
        {CommandTypeOf("Copy"), {{Fill::Type, 1921, "a.txt"}, {Fill::Type, 1922, "b.txt"}},
         "COPY: \"a.txt\", \"b.txt\""},
        {CommandTypeOf("Delete"), {{Fill::Type, 1072, "old.dat"}}, "DELETE: \"old.dat\""},
        {CommandTypeOf("IniFile"),
         {{Fill::Type, 1074, "Options"}, {Fill::Type, 1075, "Path"}, {Fill::Type, 1076, "$INSTALLDIR$"},
          {Fill::Type, 1002, "app.ini"}},
         "INIFILE: \"Options\", \"Path\", \"$INSTALLDIR$\", \"app.ini\""},
        {CommandTypeOf("Regserver"), {{Fill::Type, 1288, "grid.ocx"}}, "REGSERVER: \"grid.ocx\""},
        {CommandTypeOf("Rename"), {{Fill::Type, 1086, "a.ini"}, {Fill::Type, 1087, "b.ini"}},
         "RENAME: \"a.ini\", \"b.ini\""},
        {CommandTypeOf("WinGroup"), {{Fill::Type, 1073, "Tools"}}, "WINGROUP: \"Tools\""},
    };
    return cases;
}

std::string readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool isHeading(int type)
{
    for (int category = 0, heading = 0; category < CategoryCount; heading += CategoryRowCounts[category++])
        if (type == heading)
            return true;
    return false;
}

struct PaletteWalk : AppFixture {};

TEST_F(PaletteWalk, EveryCommandShowsItsFormAndTheAddedLinesAreSaved)
{
    const fs::path script = folder / "walk.cfg";
    halden::testing::writeFile(script, "REM walk");
    ASSERT_TRUE(Start({"walk.cfg"}));
    Frame().resize(1024, 768);
    CCmdView& palette = *Frame().Palette();
    CSplitter2& pane = *Frame().Splitter2();

    std::map<int, const WalkCase*> fills;
    for (const WalkCase& c : walkCases())
        fills[c.type] = &c;

    std::vector<std::string> expected = {"REM walk"};
    std::vector<int> visited;
    std::vector<std::string> stillEmpty;
    QTest::keyClick(&palette, Qt::Key_Home);
    for (int step = 0; step < 2 * CommandTypeCount; ++step) {
        QTest::keyClick(&palette, Qt::Key_Down);
        QApplication::processEvents();
        const int type = app->Doc().GetPaletteType();
        if (!visited.empty() && type == visited.back())
            break; // the last command: Down stays
        visited.push_back(type);
        ASSERT_FALSE(isHeading(type)) << "Down picks commands only";
        const std::string name(CommandTypeNames[static_cast<std::size_t>(type)]);
        SCOPED_TRACE(name);
        CInputView* editor = pane.Editor();
        ASSERT_NE(editor, nullptr);
        const bool blank = qobject_cast<CBlankView*>(editor) != nullptr;
        if (halden::FindEditorRow(type))
            EXPECT_FALSE(blank) << "an editor row, yet the empty form";
        else if (blank)
            stillEmpty.push_back(name);
        if (blank)
            continue;
        EXPECT_EQ(editor->GetDlgItemText(halden::IDOK), "&Add");
        const auto fill = fills.find(type);
        if (fill == fills.end())
            continue;
        for (const Fill& f : fill->second->fills) {
            const QString text = QString::fromLatin1(f.text);
            if (f.kind == Fill::Type)
                editortests::TypeInto(*editor, f.id, text);
            else if (f.kind == Fill::Click)
                editortests::ClickOn(*editor, f.id);
            else
                editortests::ChooseIn(*editor, f.id, text);
        }
        ASSERT_TRUE(editor->GetDlgItem(halden::IDOK)->isEnabled());
        editortests::ClickOn(*editor, halden::IDOK);
        QApplication::processEvents();
        expected.push_back(fill->second->stored);
        EXPECT_EQ(app->Doc().Lines(), expected);
        EXPECT_EQ(app->Doc().LineTypes().back(), type);
    }
    EXPECT_EQ(visited.size(), static_cast<std::size_t>(CommandTypeCount - CategoryCount));
    EXPECT_TRUE(sink.boxes().empty());

    // Every command of the palette has its editor: no pick shows the empty form.
    EXPECT_TRUE(stillEmpty.empty()) << stillEmpty.front() << " and " << stillEmpty.size() - 1 << " more";

    app->Router().FindAction(ID_FILE_SAVE)->trigger();
    QApplication::processEvents();
    std::string bytes;
    for (std::size_t i = 0; i < expected.size(); ++i)
        bytes += (i ? "\r\n" : "") + expected[i];
    EXPECT_EQ(readBytes(script), bytes);
}

} // namespace
