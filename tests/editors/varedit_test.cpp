// Variable insertion: the menu's items, a chosen variable replacing the selection, Alt+V
// against a "System &Variable" mnemonic, and the button that remembers only variable edits.
#include "editors/varbutton.h"
#include "editors/varedit.h"
#include "forms/variablemenu.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The action that inserts `text`, looked up through the menu's sub-menus.
QAction* findVariable(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        // An action that opens a sub-menu is never itself the match, even if its caption equals
        // `text`; the search goes into it first and moves on to the next action when nothing is
        // found there.
        if (action->menu()) {
            if (QAction* inner = findVariable(action->menu(), text))
                return inner;
        } else if (action->text() == text) {
            return action;
        }
    }
    // Null tells the level above to keep looking. The tests call trigger() on the final result
    // without a check, so they must ask for captions the menu has.
    return nullptr;
}

struct VariableForm : ::testing::Test {
    // Declared before the pointers because they are initialised in this order and take `&form` as
    // parent; the form deletes them when it is destroyed.
    QWidget form;
    CVarEdit* edit = new CVarEdit(&form);
    CVarButton* button = new CVarButton(QStringLiteral("System &Variable"), &form);
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &form);
    QLineEdit* plain = new QLineEdit(&form);

    VariableForm()
    {
        auto* layout = new QVBoxLayout(&form);
        // The casts give the braced list one element type; four different pointer types would not
        // compile here.
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(button), static_cast<QWidget*>(other),
                           static_cast<QWidget*>(plain)})
            layout->addWidget(w);
        form.show();
        // Keyboard focus only takes effect in an active window, and the focus tests below depend
        // on it.
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

TEST(VariableMenu, ItemsInTheirOrderWithSubMenus)
{
    std::vector<std::string> top;
    for (const halden::MenuItem& item : halden::VariableMenu())
        top.emplace_back(item.caption);
    ASSERT_EQ(top.size(), 23u);
    EXPECT_EQ(top.front(), "$ASKn$");
    EXPECT_EQ(top[3], "$DIRn$");
    EXPECT_EQ(std::vector<std::string>(top.end() - 6, top.end()),
              (std::vector<std::string>{"$WINDRIVE$", "$WINHELPDIR$", "$WINTEMPDIR$", "$WINDIR$", "$WINGROUP$", "$WINSYSDIR$"}));
    const auto asks = halden::VariableMenu()[0].items;
    ASSERT_EQ(asks.size(), 9u);
    EXPECT_EQ(asks[2].caption, "$ASK3$");
    EXPECT_EQ(asks[2].id, 32902);
    const auto dirs = halden::VariableMenu()[3].items;
    // The numbering starts at 2 here, whereas the third ASK item is $ASK3$.
    ASSERT_EQ(dirs.size(), 8u);
    EXPECT_EQ(dirs.front().caption, "$DIR2$");
    EXPECT_EQ(dirs.front().id, 33000);
}

TEST_F(VariableForm, ChosenVariableReplacesTheSelectionAsTyping)
{
    edit->setText(QStringLiteral("C:\\OLD\\APP"));
    // Six characters cover `C:\OLD`, so the backslash before APP stays in the result.
    edit->setSelection(0, 6);
    QSignalSpy changes(edit, &QLineEdit::textChanged);
    QTest::mouseClick(edit, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(edit->Menu()->isVisible());
    findVariable(edit->Menu(), QStringLiteral("$ASK3$"))->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("$ASK3$\\APP"));
    // One signal means the selection was replaced in a single step; a separate delete and insert
    // would count two.
    EXPECT_EQ(changes.count(), 1);

    // Without a selection the name goes in at the caret.
    edit->setCursorPosition(0);
    findVariable(edit->Menu(), QStringLiteral("$WINDIR$"))->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("$WINDIR$$ASK3$\\APP"));
}

TEST_F(VariableForm, AltVOpensTheEditsMenuNotTheButtonsMnemonic)
{
    QSignalSpy clicks(button, &QPushButton::clicked);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::AltModifier);
    // Polls, since the menu may open only once the event loop has run.
    QTRY_VERIFY(edit->Menu()->isVisible());
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(edit->Menu()->pos(), edit->mapToGlobal(QPoint(0, 0)));
    // Hidden so that the last check can only see a menu opened by the plain V.
    edit->Menu()->hide();

    // V alone types a V.
    QTest::keyClick(edit, Qt::Key_V);
    EXPECT_EQ(edit->text(), QStringLiteral("v"));
    // Gives a menu opened late the time to show, or the check after it would prove nothing.
    QTest::qWait(10);
    EXPECT_FALSE(edit->Menu()->isVisible());
}

TEST_F(VariableForm, ButtonOpensTheMenuOfTheVariableEditThatHadTheFocus)
{
    edit->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->LastEdit(), edit);
    QTRY_VERIFY(edit->Menu()->isVisible());
    EXPECT_TRUE(edit->hasFocus());
    findVariable(edit->Menu(), QStringLiteral("$DEFAULTDIR$"))->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("$DEFAULTDIR$"));
    edit->Menu()->hide();

    // After another button or a plain edit the button opens nothing.
    for (QWidget* before : {static_cast<QWidget*>(other), static_cast<QWidget*>(plain)}) {
        before->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        // The button forgets `edit`, remembered from the click above, as soon as another widget
        // had the focus before it.
        EXPECT_EQ(button->LastEdit(), nullptr);
        QTest::qWait(10);
        EXPECT_FALSE(edit->Menu()->isVisible());
    }
}

} // namespace
