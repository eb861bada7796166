// The combo box's display rule: the first item that begins with the value, without regard to
// case; an empty value selects the first item. Reading refuses what a script cannot hold.
#include "framework/dataexchange.h"

#include "framework/formview.h"
#include "platform/messagebox.h"
#include "support/formcontrol.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DataExchange, SelectStringIndexTakesTheFirstPrefixMatch)
{
    const std::vector<std::string> fonts = {"Arial", "Bookman", "Courier", "Courier New", "MS Sans Serif", "MS Serif"};
    struct Case {
        const char* value;
        int index;
    };
    const Case cases[] = {
        {"", 0},
        {"Arial", 0},
        {"ms", 4},
        {"MS Se", 5},
        {"courier", 2},
        {"Courier New", 3},
        {"COURIER NEW", 3},
        {"Courier New Bold", -1},
        {"Times", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SelectStringIndex(fonts, c.value), c.index);
    }
    EXPECT_EQ(SelectStringIndex({}, ""), -1);
    // The case map is ASCII only: a code page letter matches itself alone.
    const std::vector<std::string> accented = {"\xC9t\xE9", "\xE9t\xE9"};
    EXPECT_EQ(SelectStringIndex(accented, "\xE9"), 1);
}

using halden::ControlKind;
using halden::testing::FormControl;

// A form of three texts: an edit, a combo box's edit and a multi-line edit.
constexpr int kEdit = 1000;
constexpr int kCombo = 1001;
constexpr int kMulti = 1002;
constexpr halden::ControlTemplate kTextControls[] = {
    {kEdit, ControlKind::Edit, "", 10, 10, 200, 20},
    {kCombo, ControlKind::DropDown, "", 10, 40, 200, 20},
    {kMulti, ControlKind::MultiEdit, "", 10, 70, 200, 60},
};
constexpr halden::FormTemplate kTextForm {900, 300, 150, kTextControls};

class TextForm : public CFormView {
public:
    TextForm() : CFormView(kTextForm) {}
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kEdit, edit);
        DDX_CBString(pDX, kCombo, combo);
        DDX_Text(pDX, kMulti, multi);
    }
    std::string edit = "old", combo = "old", multi = "old";
};

TEST(DataExchange, ATextTheCodePageCannotHoldFailsTheExchange)
{
    struct Case {
        const char* name;
        QString edit, combo, multi;
        bool passes;
        const char* message; // the one refusal shown, or null
        std::string edit2, combo2, multi2; // the members afterwards
    };
    const Case cases[] = {
        {"code page text, the euro sign and CR LF lines", QString::fromUtf8("caf\xC3\xA9"),
         QString::fromUtf8("\xE2\x82\xAC 5"), QStringLiteral("one\ntwo"), true, nullptr,
         "caf\xE9", "\x80 5", "one\r\ntwo"},
        {"an edit", QString::fromUtf8("\xE4\xB8\xAD"), QStringLiteral("b"), QStringLiteral("c"), false,
         "The character U+4E2D cannot be stored in a script, which holds only the characters of the Windows "
         "Western code page. Please remove or replace it.",
         "old", "old", "old"},
        {"a combo box's edit, after a good edit", QStringLiteral("a"), QString::fromUtf8("\xF0\x9F\x98\x80"),
         QStringLiteral("c"), false,
         "The character U+1F600 cannot be stored in a script, which holds only the characters of the Windows "
         "Western code page. Please remove or replace it.",
         "a", "old", "old"},
        {"a multi-line edit", QStringLiteral("a"), QStringLiteral("b"), QString::fromUtf8("x\n\xCE\xA9"), false,
         "The character U+03A9 cannot be stored in a script, which holds only the characters of the Windows "
         "Western code page. Please remove or replace it.",
         "a", "b", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        halden::platform::RecordingMessageSink sink;
        halden::platform::ScopedMessageSink scoped(sink);
        TextForm form;
        FormControl<QLineEdit>(form, kEdit)->setText(c.edit);
        FormControl<QComboBox>(form, kCombo)->setEditText(c.combo);
        FormControl<QPlainTextEdit>(form, kMulti)->setPlainText(c.multi);
        EXPECT_EQ(form.UpdateData(true), c.passes);
        EXPECT_EQ(form.edit, c.edit2);
        EXPECT_EQ(form.combo, c.combo2);
        EXPECT_EQ(form.multi, c.multi2);
        ASSERT_EQ(sink.boxes().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(sink.boxes()[0].text, c.message);
        }
    }
}

TEST(DataExchange, TheObserverHearsEveryControlTheExchangeReaches)
{
    TextForm form;
    std::vector<std::pair<int, ExchangeKind>> heard;
    form.SetExchangeObserver([&heard](int id, ExchangeKind kind) { heard.emplace_back(id, kind); });
    form.UpdateData(false);
    EXPECT_EQ(heard, (std::vector<std::pair<int, ExchangeKind>>{
                         {kEdit, ExchangeKind::Text}, {kCombo, ExchangeKind::CBString}, {kMulti, ExchangeKind::Text}}));
    // Shown, the members come back as they were.
    EXPECT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.edit, "old");
    EXPECT_EQ(form.multi, "old");
}

// The same value in a list by DDX_CBString and by DDX_CBStringOrNone.
constexpr int kPlainList = 1000;
constexpr int kListOrNone = 1001;
constexpr halden::ControlTemplate kListControls[] = {
    {kPlainList, ControlKind::DropList, "", 10, 10, 200, 20},
    {kListOrNone, ControlKind::DropList, "", 10, 40, 200, 20},
};
constexpr halden::FormTemplate kListForm {901, 300, 80, kListControls};

class ListForm : public CFormView {
public:
    ListForm() : CFormView(kListForm)
    {
        for (int id : {kPlainList, kListOrNone})
            FormControl<QComboBox>(*this, id)->addItems({"black", "blue", "cyan"});
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_CBString(pDX, kPlainList, plain);
        DDX_CBStringOrNone(pDX, kListOrNone, orNone);
    }
    std::string plain, orNone;
};

// Shown and read back unchanged, a list gives the item it shows; an empty value is the first
// item, or no item where empty means something of its own. A value that begins no item selects
// none, is shown in the list's place and read back as it is, for the command's checks to refuse.
TEST(DataExchange, AListShowsAndReadsItsItem)
{
    struct Case {
        const char* value;
        int shown, shownOrNone;
        const char* plain; // read back by DDX_CBString
    } cases[] = {
        {"cyan", 2, 2, "cyan"},
        {"CYAN", 2, 2, "cyan"},
        {"bl", 0, 0, "black"},
        {"", 0, -1, "black"},
        {"navy, x", -1, -1, "navy, x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ListForm form;
        form.plain = form.orNone = c.value;
        form.UpdateData(false);
        EXPECT_EQ(FormControl<QComboBox>(form, kPlainList)->currentIndex(), c.shown);
        EXPECT_EQ(FormControl<QComboBox>(form, kListOrNone)->currentIndex(), c.shownOrNone);
        ASSERT_TRUE(form.UpdateData(true));
        EXPECT_EQ(form.plain, c.plain);
        EXPECT_EQ(form.orNone, std::string_view(c.value).empty() ? "" : c.plain);
        // Shown again with a listed value, the list no longer shows the other one.
        form.plain = "blue";
        form.UpdateData(false);
        EXPECT_EQ(form.GetDlgItemText(kPlainList), "blue");
    }
}

} // namespace
