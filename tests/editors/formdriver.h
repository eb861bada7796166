// Drives one editor on the offscreen platform as a user would: typed texts, clicks on its
// buttons, button 1 or Enter, with the message boxes and beeps recorded and the editor working on
// a document of its own. The family tests of the editors share it. A control the editor's form
// does not have fails the test, naming the id and the form.
#pragma once

#include "editors/editortable.h"
#include "editors/inputview.h"
#include "platform/messagebox.h"
#include "forms/formtemplate.h"
#include "script/haldendoc.h"
#include "script/vocabulary.h"
#include "support/formcontrol.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace editortests {

// Replaces the text of edit `id` of `form` by typing it (a text beyond Latin-1, which no key
// gives here, is pasted); in a multi-line edit "\n" is the Return key.
inline void TypeInto(CFormView& form, int id, const QString& text)
{
    QWidget* control = halden::testing::FormControl(form, id);
    auto* edit = qobject_cast<QLineEdit*>(control);
    auto* multi = qobject_cast<QPlainTextEdit*>(control);
    ASSERT_TRUE(edit || multi) << "control " << id << " of form " << form.GetTemplateId() << " takes no typing";
    if (multi) {
        multi->clear();
    } else {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    bool latin1 = true;
    for (QChar c : text)
        latin1 = latin1 && c.unicode() < 256;
    if (!latin1) {
        if (multi)
            multi->insertPlainText(text);
        else
            edit->insert(text);
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(control, Qt::Key_Return);
        QTest::keyClicks(control, lines[i]);
    }
}

// A click on button `id`, or on the indicator of a check box or radio button (their text may end
// well before the middle of the control).
inline void ClickOn(CFormView& form, int id)
{
    auto* button = halden::testing::FormControl<QAbstractButton>(form, id);
    const bool indicator = button->isCheckable();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      indicator ? QPoint(6, button->height() / 2) : button->rect().center());
}

// Selects `item` of combo box `id`.
inline void ChooseIn(CFormView& form, int id, const QString& item)
{
    auto* combo = halden::testing::FormControl<QComboBox>(form, id);
    const int index = combo->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    combo->setCurrentIndex(index);
}

struct FormDriver {
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped {sink};
    halden::Vocabulary vocabulary;
    CHaldenDoc doc {vocabulary};
    std::unique_ptr<CInputView> editor;

    // The editor as a palette pick shows it, in Add mode below the document's one row.
    void Pick(CommandType type) { Open(halden::FindEditorRow(type)->create(nullptr), type); }
    void Open(CInputView* view, CommandType type)
    {
        doc.SetAllLines({"REM start"});
        editor.reset(view);
        editor->SetDocument(&doc);
        editor->SetType(type);
        editor->OnInitialUpdate();
        editor->ResetForm();
        editor->SetModeCaption(true);
    }
    // The record `text` loaded in Modify mode, as a click on its row shows it.
    void Edit(const std::string& text)
    {
        doc.SetAllLines({text});
        editor->Load(CScriptString(text));
        editor->SetModeCaption(false);
    }
    // Back to Add mode as after a store: the form reset and shown.
    void ReturnToAddMode()
    {
        editor->ResetForm();
        editor->SetModeCaption(true);
    }

    // Control `id` as a `Widget`, never null (see FormControl).
    template <class Widget = QWidget>
    Widget* Control(int id)
    {
        return halden::testing::FormControl<Widget>(*editor, id);
    }
    void Type(int id, const QString& text) { TypeInto(*editor, id, text); }
    void Click(int id) { ClickOn(*editor, id); }
    void Choose(int id, const QString& item) { ChooseIn(*editor, id, item); }
    // Button 1 when it is enabled, Enter anyway (which applies even when it is disabled).
    void Apply() { editor->OnApply(); }

    bool Enabled(int id) { return Control(id)->isEnabled(); }
    bool Visible(int id) { return Control(id)->isVisibleTo(editor->FormPage()); }
    bool Checked(int id) { return Control<QAbstractButton>(id)->isChecked(); }
    std::string Text(int id)
    {
        Control(id);
        return editor->GetDlgItemText(id);
    }
    std::vector<std::string> Items(int id)
    {
        std::vector<std::string> items;
        auto* combo = Control<QComboBox>(id);
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i).toStdString());
        return items;
    }
    // The rows after the document's first.
    std::vector<std::string> Added() { return {doc.Lines().begin() + 1, doc.Lines().end()}; }
};

} // namespace editortests
