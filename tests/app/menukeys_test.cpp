// The menu bar's keys beside every editor's form: from the palette and the script view each
// menu opens by its letter, whatever form is shown; inside the form a letter that the form has
// acts in the form, and the other letters open their menus.
#include "appfixture.h"

#include "app/splitter2.h"
#include "editors/editortable.h"
#include "editors/inputview.h"
#include "rowviews/cfgview.h"
#include "rowviews/cmdview.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

using halden::testing::AppFixture;

struct MenuKeys : AppFixture {
    // A Browse or picker button that a letter clicks opens its dialog: it is closed at once.
    QTimer closer;

    MenuKeys()
    {
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(5);
    }

    // Whether the shown form has a shown, enabled caption with the mnemonic `key`.
    static bool FormHasKey(const QWidget& form, const QKeySequence& key)
    {
        for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                caption = button->text();
            else if (auto* label = qobject_cast<QLabel*>(control))
                caption = label->text();
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                caption = group->title();
            if (control->isEnabled() && control->isVisibleTo(&form) && QKeySequence::mnemonic(caption) == key)
                return true;
        }
        return false;
    }

    static void ClosePopups()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QApplication::processEvents();
    }

    // Gives `pane` the focus in the active window (a menu or a dialog a key opened had taken it).
    void FocusIn(QWidget* pane)
    {
        QApplication::setActiveWindow(&Frame());
        pane->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    static void PressAlt(const QKeySequence& key)
    {
        QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
        QApplication::processEvents();
    }
};

TEST_F(MenuKeys, EveryMenuLetterBesideEveryFormWithTheFocusInThePaletteTheScriptAndTheForm)
{
    ASSERT_TRUE(Start({}));
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    const QList<QAction*> menus = Frame().menuBar()->actions();
    ASSERT_EQ(menus.size(), 6);
    enum Place { InPalette, InScript, InForm };
    const char* const placeNames[] = {"palette", "script", "form"};
    int formLetters = 0;

    for (const halden::EditorRow& row : halden::EditorTable()) {
        Frame().Splitter2()->ShowCommandView(1, 0, row.type, QSize(0, 0));
        QApplication::processEvents();
        CInputView* editor = Frame().Splitter2()->Editor();
        QWidget* form = editor->widget();
        const std::string type(CommandTypeNames[RowIndexOf(row.type)]);
        for (Place place : {InPalette, InScript, InForm}) {
            for (QAction* menu : menus) {
                const QKeySequence key = QKeySequence::mnemonic(menu->text());
                ASSERT_FALSE(key.isEmpty()) << menu->text().toStdString();
                const std::string where = type + ", focus in the " + placeNames[place] + ", " + menu->text().toStdString();
                QWidget* focus = place == InPalette ? static_cast<QWidget*>(Frame().Palette())
                                 : place == InScript ? static_cast<QWidget*>(Frame().ScriptView())
                                                     : static_cast<QWidget*>(editor);
                FocusIn(focus);
                ASSERT_TRUE(QApplication::focusWidget()) << where;
                ASSERT_TRUE(focus == QApplication::focusWidget() || focus->isAncestorOf(QApplication::focusWidget()))
                    << where;
                const bool formActs = place == InForm && FormHasKey(*form, key);
                formLetters += formActs;
                PressAlt(key);
                QWidget* popup = QApplication::activePopupWidget();
                if (formActs) {
                    bool menuOpen = false;
                    for (QAction* other : menus)
                        menuOpen = menuOpen || (popup && popup == other->menu());
                    EXPECT_FALSE(menuOpen) << where;
                } else {
                    EXPECT_EQ(popup, menu->menu()) << where;
                }
                ClosePopups();
                ASSERT_EQ(Frame().Splitter2()->Editor(), editor) << where << ": the key replaced the editor";
            }
        }
    }
    // Forms share menu letters ("&Bold", "&Browse", "System &Variable").
    EXPECT_GT(formLetters, 0);
}

TEST_F(MenuKeys, TheTitleFormsBoldActsInsideTheFormAndTheBuildMenuOpensOutside)
{
    ASSERT_TRUE(Start({}));
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    CInputView* editor = Frame().Splitter2()->Editor();
    QAbstractButton* bold = nullptr;
    for (QAbstractButton* button : editor->widget()->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("&Bold"))
            bold = button;
    ASSERT_NE(bold, nullptr);
    const bool wasChecked = bold->isChecked();

    const QKeySequence altB(QKeyCombination(Qt::AltModifier, Qt::Key_B));
    QMenu* build = Frame().menuBar()->actions()[3]->menu();
    FocusIn(Frame().Palette());
    PressAlt(altB);
    EXPECT_EQ(QApplication::activePopupWidget(), build);
    EXPECT_EQ(bold->isChecked(), wasChecked);
    ClosePopups();

    // Inside the form the letter is the check box's: it takes the focus and changes, and no
    // menu opens.
    FocusIn(editor);
    PressAlt(altB);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), bold);
    EXPECT_NE(bold->isChecked(), wasChecked);
}

} // namespace
