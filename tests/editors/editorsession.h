// The program on the offscreen platform as a user drives one editor: a script opened, a command
// picked on the palette or a row selected in the script view, fields filled, button 1 clicked,
// the script saved; the saved bytes and the script check of the saved rows.
#pragma once

#include "app/appfixture.h"
#include "app/splitter2.h"
#include "framework/commandrouter.h"
#include "res/commandids.h"
#include "rowviews/cfgview.h"
#include "rowviews/cmdview.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"
#include "script/vocabulary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace halden::testing {

// A script file's bytes: CR LF between rows, none after the last.
inline std::string scriptBytes(const std::vector<std::string>& rows)
{
    std::string bytes;
    for (std::size_t i = 0; i < rows.size(); ++i)
        bytes += (i ? "\r\n" : "") + rows[i];
    return bytes;
}

struct EditorSession : AppFixture {
    fs::path script;

    // Starts the program on my.cfg holding `rows`, with no row selected yet.
    void Open(const std::vector<std::string>& rows)
    {
        script = folder / "my.cfg";
        writeFile(script, scriptBytes(rows));
        ASSERT_TRUE(Start({"my.cfg"}));
    }

    CInputView& Editor() { return *Frame().Splitter2()->Editor(); }
    template <class View>
    View& EditorAs()
    {
        auto* view = qobject_cast<View*>(&Editor());
        EXPECT_NE(view, nullptr);
        return *view;
    }
    QWidget* Control(int id) { return Editor().GetDlgItem(id); }

    // A click on the palette row of `type`, its category opened first.
    void Pick(int type)
    {
        Vocabulary& vocabulary = app->Doc().GetVocabulary();
        vocabulary.setCategoryExpanded(Vocabulary::categoryOfType(type), true);
        Frame().Palette()->SelectRow(vocabulary.typeToPaletteRow(type));
        QApplication::processEvents();
    }
    // A row selected in the script view: its record is loaded into the editor in Modify mode.
    void SelectRow(int row)
    {
        Frame().ScriptView()->SelectRow(row);
        QApplication::processEvents();
    }

    // Typing into an edit, its old text replaced; "\n" is the Return key (a new line in a
    // multi-line edit).
    void Type(int id, const QString& text)
    {
        QWidget* control = Control(id);
        ASSERT_NE(control, nullptr) << id;
        auto* combo = qobject_cast<QComboBox*>(control);
        QWidget* target = combo && combo->lineEdit() ? combo->lineEdit() : control;
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->clear();
        else if (auto* multi = qobject_cast<QPlainTextEdit*>(target))
            multi->clear();
        else
            FAIL() << "control " << id << " takes no typing";
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void Choose(int comboId, const QString& item)
    {
        auto* combo = qobject_cast<QComboBox*>(Control(comboId));
        ASSERT_NE(combo, nullptr) << comboId;
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
    }
    void Click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        // A check box or radio button takes clicks on its indicator and text only.
        const int width = std::min(button->width(), button->sizeHint().width());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(width / 2, button->height() / 2));
        QApplication::processEvents();
    }
    bool Enabled(int id) { return Control(id) && Control(id)->isEnabled(); }
    std::string ButtonOne() { return Editor().GetDlgItemText(1); }

    // File > Save; the bytes of the saved file.
    std::string Save()
    {
        app->Router().FindAction(ID_FILE_SAVE)->trigger();
        QApplication::processEvents();
        std::ifstream file(script, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    const std::vector<std::string>& Rows() { return app->Doc().Lines(); }
};

// The script check that runs before every build, over the rows of the script at `path` as
// opening it gives them: -1 when every row may be built, else the first bad row.
inline int CheckSavedScript(const std::string& windowsPath)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    if (!doc.OnOpenDocument(windowsPath))
        return -2;
    return FindSyntaxError(doc.Lines(), doc.LineTypes());
}

} // namespace halden::testing
