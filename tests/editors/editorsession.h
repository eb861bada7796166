// The program on the offscreen platform as a user drives one editor: a script opened from a file
// of the test's own, a command picked on the palette, script rows clicked (or dragged over, or
// selected), fields filled, buttons clicked and Enter, and Save; the saved bytes and the script
// check of the rows. A control the editor's form does not have fails the test, naming the id and
// the form.
#pragma once

#include "app/appfixture.h"
#include "app/splitter2.h"
#include "editors/inputview.h"
#include "framework/commandrouter.h"
#include "framework/qtext.h"
#include "platform/paths.h"
#include "forms/commandids.h"
#include "rowviews/cfgview.h"
#include "rowviews/cmdview.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"
#include "script/vocabulary.h"
#include "support/formcontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace halden::testing {

// A script file's bytes: CR LF between rows, none after the last; a row's own line breaks
// written as backslash-n continuations.
inline std::string scriptBytes(const std::vector<std::string>& rows)
{
    std::string bytes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string row = rows[i];
        for (std::size_t at = 0; (at = row.find("\r\n", at)) != std::string::npos; at += 4)
            row.insert(at, "\\n");
        bytes += (i ? "\r\n" : "") + row;
    }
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
        Frame().resize(1024, 900);
        QApplication::setActiveWindow(&Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        ASSERT_EQ(Doc().Lines(), rows);
    }

    CHaldenDoc& Doc() { return app->Doc(); }
    const std::vector<std::string>& Rows() { return Doc().Lines(); }
    CInputView& Editor() { return *Frame().Splitter2()->Editor(); }
    // The editor as a `View`; null when it is another.
    template <class View>
    View* EditorAs()
    {
        return qobject_cast<View*>(&Editor());
    }
    // Control `id` of the editor's form as a `Widget`, never null (see FormControl).
    template <class Widget = QWidget>
    Widget* Control(int id)
    {
        return FormControl<Widget>(Editor(), id);
    }
    std::string Text(int id)
    {
        Control(id);
        return Editor().GetDlgItemText(id);
    }
    bool Enabled(int id) { return Control(id)->isEnabled(); }
    bool Checked(int id) { return Control<QAbstractButton>(id)->isChecked(); }
    std::string ButtonOne() { return Text(IDOK); }

    // A click on the palette row of `type`, its category opened first.
    void Pick(CommandType type)
    {
        Vocabulary& vocabulary = Doc().GetVocabulary();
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
    QPoint RowPoint(int row)
    {
        CCfgView& view = *Frame().ScriptView();
        return {40, view.RowTop(row) - view.ScrollOffset() + view.m_rowHeight / 2};
    }
    // The same by a mouse click on the row.
    void ClickRow(int row)
    {
        QTest::mouseClick(Frame().ScriptView()->viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(row));
        QApplication::processEvents();
    }
    // Presses the mouse on row `from`, drags to row `to` and lets go.
    void DragRows(int from, int to)
    {
        QWidget* viewport = Frame().ScriptView()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, RowPoint(from));
        QTest::mouseMove(viewport, RowPoint(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, RowPoint(to));
        QApplication::processEvents();
    }

    // Typing into an edit, its old text replaced; "\n" is the Return key (a new line in a
    // multi-line edit).
    void Type(int id, const QString& text)
    {
        QWidget* control = Control(id);
        control->setFocus();
        auto* combo = qobject_cast<QComboBox*>(control);
        QWidget* target = combo && combo->lineEdit() ? combo->lineEdit() : control;
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->clear();
        else if (auto* multi = qobject_cast<QPlainTextEdit*>(target))
            multi->clear();
        else
            FAIL() << "control " << id << " of form " << Editor().GetTemplateId() << " takes no typing";
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void Choose(int comboId, const QString& item)
    {
        auto* combo = Control<QComboBox>(comboId);
        const int index = combo->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        combo->setCurrentIndex(index);
    }
    void Click(int id)
    {
        auto* button = Control<QAbstractButton>(id);
        ASSERT_TRUE(button->isEnabled()) << id;
        // A check box or radio button takes clicks on its indicator and text only.
        const int width = std::min(button->width(), button->sizeHint().width());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(width / 2, button->height() / 2));
        QApplication::processEvents();
    }
    // Enter in control `id`: the form applies it as button 1, enabled or not.
    void Enter(int id)
    {
        QWidget* control = Control(id);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The script check that precedes a build passes every row.
    bool SyntaxChecked() { return FindSyntaxError(Doc().Lines(), Doc().LineTypes()) < 0; }
    // The rows `first` .. `last` carry command type `type`.
    void ExpectTypes(int first, int last, CommandType type)
    {
        for (int row = first; row <= last; ++row)
            EXPECT_EQ(Doc().LineTypes()[static_cast<std::size_t>(row)], type) << "row " << row;
    }

    // File > Save; the bytes of the saved file.
    std::string Save()
    {
        app->Router().FindAction(ID_FILE_SAVE)->trigger();
        QApplication::processEvents();
        std::ifstream file(script, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // A file of the test's own folder (made, empty, when `make`) as the program names it.
    std::string WindowsPath(const std::string& name, bool make = true)
    {
        const fs::path path = folder / name;
        if (make) {
            fs::create_directories(path.parent_path());
            writeFile(path, "");
        }
        return platform::windowsPathOf(path.string()).value_or("");
    }
    std::string HostPath(const std::string& name) { return (folder / name).string(); }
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
