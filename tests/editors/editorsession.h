// An editor's session on the real main window: a script opened from a file of the test's own,
// palette picks, clicks on script rows (and drags over several), typing into the editor's
// controls, button clicks and Enter, and Save, whose bytes the test compares with the rows it
// expects.
#pragma once

#include "app/appfixture.h"

#include "app/splitter2.h"
#include "editors/inputview.h"
#include "framework/qtext.h"
#include "platform/paths.h"
#include "rowviews/cfgview.h"
#include "rowviews/cmdview.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace halden::testing {

struct EditorSession : AppFixture {
    std::filesystem::path script;

    // Starts the program on a script of `rows` (CR LF between them).
    void Open(const std::vector<std::string>& rows)
    {
        script = folder / "my.cfg";
        writeFile(script, Bytes(rows));
        ASSERT_TRUE(Start({"my.cfg"}));
        Frame().resize(1024, 900);
        QApplication::setActiveWindow(&Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        ASSERT_EQ(Doc().Lines(), rows);
    }

    CHaldenDoc& Doc() { return app->Doc(); }
    CInputView* Editor() { return Frame().Splitter2()->Editor(); }
    template <class View>
    View* EditorAs()
    {
        return qobject_cast<View*>(Editor());
    }
    QWidget* Control(int id) { return Editor()->GetDlgItem(id); }
    std::string Text(int id) { return Editor()->GetDlgItemText(id); }

    // Picks `type` in the palette, opening its category first.
    void Pick(int type)
    {
        Vocabulary& vocabulary = Doc().GetVocabulary();
        vocabulary.setCategoryExpanded(Vocabulary::categoryOfType(type), true);
        Frame().Palette()->SelectRow(vocabulary.typeToPaletteRow(type));
        QApplication::processEvents();
    }

    QPoint RowPoint(int row)
    {
        CCfgView& view = *Frame().ScriptView();
        return {40, view.RowTop(row) - view.ScrollOffset() + view.m_rowHeight / 2};
    }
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

    // Replaces the text of an edit (one-line or multi-line, lines separated by "\n") as typing
    // would.
    void Type(int id, const std::string& text)
    {
        QWidget* control = Control(id);
        ASSERT_NE(control, nullptr) << id;
        control->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, toQString(text));
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
            multi->selectAll();
            QTest::keyClick(multi, Qt::Key_Delete);
            // Each line typed, Return between them.
            const QStringList lines = toQString(text).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(multi, Qt::Key_Return);
                QTest::keyClicks(multi, lines[i]);
            }
        } else {
            FAIL() << "control " << id << " takes no typing";
        }
    }
    void Click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(id));
        ASSERT_NE(button, nullptr) << id;
        // A check box or radio button takes clicks on its indicator and text only.
        const bool indicator = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                          indicator ? QPoint(8, button->height() / 2) : button->rect().center());
        QApplication::processEvents();
    }
    // Enter in control `id`: the form applies it as button 1, enabled or not.
    void Enter(int id)
    {
        QWidget* control = Control(id);
        ASSERT_NE(control, nullptr) << id;
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The script check that precedes a build passes every row.
    bool SyntaxChecked() { return FindSyntaxError(Doc().Lines(), Doc().LineTypes()) < 0; }
    // The rows `first` .. `last` carry command type `type`.
    void ExpectTypes(int first, int last, int type)
    {
        for (int row = first; row <= last; ++row)
            EXPECT_EQ(Doc().LineTypes()[static_cast<std::size_t>(row)], type) << "row " << row;
    }

    // File > Save by its key; the saved file's bytes.
    std::string Save()
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Frame(), Qt::Key_S,
                        Qt::ControlModifier);
        QApplication::processEvents();
        std::ifstream file(script, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // A file of the test's own folder (made, empty, when `make`) as the program names it.
    std::string WindowsPath(const std::string& name, bool make = true)
    {
        const std::filesystem::path path = folder / name;
        if (make) {
            std::filesystem::create_directories(path.parent_path());
            writeFile(path, "");
        }
        return platform::windowsPathOf(path.string()).value_or("");
    }
    std::string HostPath(const std::string& name) { return (folder / name).string(); }

    // A script file of `rows`: CR LF between them; a row's own line breaks written as
    // backslash-n continuations.
    static std::string Bytes(const std::vector<std::string>& rows)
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
};

} // namespace halden::testing
