// The IF editors in the main window: conditions added from the palette stand with their ELSE
// and ENDIF where the script view shows them, a selected row loads into its editor in Modify
// mode, and after a sound-card row took button 1 away a pick of the same type brings it back.
#include "app/appfixture.h"

#include "app/splitter2.h"
#include "commands/ifcondition.h"
#include "editors/inputview.h"
#include "forms/ifforms.h"
#include "rowviews/cfgview.h"
#include "rowviews/cmdview.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using halden::testing::AppFixture;
using Rows = std::vector<std::string>;

struct IfSession : AppFixture {
    CInputView& Editor() { return *Frame().Splitter2()->Editor(); }
    QPushButton& ButtonOne() { return *static_cast<QPushButton*>(Editor().GetDlgItem(halden::IDOK)); }

    // A click on the palette row of the type named `name`, its category opened first.
    void Pick(std::string_view name)
    {
        const CommandType type = app->Doc().GetVocabulary().findCommandIndex(name);
        app->Doc().GetVocabulary().setCategoryExpanded(halden::Vocabulary::categoryOfType(type), true);
        Frame().Palette()->SelectRow(Frame().Palette()->TypeToRow(type));
        QApplication::processEvents();
    }
    void Select(int row)
    {
        Frame().ScriptView()->SelectRow(row);
        QApplication::processEvents();
    }
};

TEST_F(IfSession, ConditionsFromThePaletteAndTheirRows)
{
    halden::testing::writeFile(folder / "if.cfg", "REM a\r\nIF SOUNDCARD()\r\nELSE\r\nENDIF");
    ASSERT_TRUE(Start({"if.cfg"}));

    Select(0);
    Pick("If Group");
    ASSERT_EQ(Editor().GetDlgItemText(halden::IDOK), "&Add");
    EXPECT_FALSE(ButtonOne().isEnabled());
    static_cast<QLineEdit*>(Editor().GetDlgItem(halden::IDC_GROUP_LIST))->setText("2");
    QTest::mouseClick(&ButtonOne(), Qt::LeftButton);
    const Rows added = {"REM a", "IF GROUP = 02", "ELSE", "ENDIF", "IF SOUNDCARD()", "ELSE", "ENDIF"};
    EXPECT_EQ(app->Doc().Lines(), added);
    EXPECT_EQ(app->Doc().GetCurrentRow(), 3);

    // The group row loads into its editor in Modify mode; Modify replaces it alone.
    Select(1);
    ASSERT_EQ(Editor().GetDlgItemText(halden::IDOK), "&Modify");
    EXPECT_EQ(Editor().GetDlgItemText(halden::IDC_GROUP_LIST), "02");
    static_cast<QLineEdit*>(Editor().GetDlgItem(halden::IDC_GROUP_LIST))->setText("2, 3");
    QTest::mouseClick(&ButtonOne(), Qt::LeftButton);
    Rows modified = added;
    modified[1] = "IF GROUP = 02, 03";
    EXPECT_EQ(app->Doc().Lines(), modified);

    // The sound-card row has nothing to modify; a pick of its type brings button 1 back.
    Select(4);
    EXPECT_TRUE(ButtonOne().isHidden());
    Pick("If SoundCard()");
    EXPECT_FALSE(ButtonOne().isHidden());
    EXPECT_TRUE(ButtonOne().isEnabled());
    QTest::mouseClick(&ButtonOne(), Qt::LeftButton);
    Rows more = modified;
    more.insert(more.begin() + 5, {"IF SOUNDCARD()", "ELSE", "ENDIF"});
    EXPECT_EQ(app->Doc().Lines(), more);
    EXPECT_EQ(app->Doc().IfDepths(), (std::vector<std::uint16_t>{0, 0, 0, 0, 0, 1, 1, 1, 0, 0}));

    // The same for ELSE.
    Select(2);
    EXPECT_TRUE(ButtonOne().isHidden());
    Pick("Else");
    EXPECT_FALSE(ButtonOne().isHidden());
    EXPECT_TRUE(ButtonOne().isEnabled());
}

} // namespace
