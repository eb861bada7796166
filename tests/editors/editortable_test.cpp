// Tests over the whole editor table and every form: each editor stores its example records back
// unchanged, exchanges only controls its form has (of a kind that fits), answers its help
// context; no two visible controls of a form overlap or leave it, and every caption fits its
// control in the form's font. A new editor or form is covered by adding its row with its example
// records (script/commandrows.inc) and its form; nothing here changes.
#include "editors/editortable.h"
#include "support/layoutcheck.h"
#include "support/recordrows.h"
#include "editors/inputview.h"
#include "framework/dialogunits.h"
#include "platform/messagebox.h"
#include "forms/animationforms.h"
#include "forms/dirforms.h"
#include "forms/fileforms.h"
#include "forms/formtemplate.h"
#include "forms/ifforms.h"
#include "forms/onekeywordforms.h"
#include "forms/titleforms.h"
#include "script/haldendoc.h"
#include "script/syntaxcheck.h"
#include "script/vocabulary.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using halden::ControlKind;
using halden::ControlTemplate;
using halden::EditorRow;
using halden::FormTemplate;

std::string nameOf(CommandType type) { return std::string(CommandTypeNames[RowIndexOf(type)]); }

// An editor of `row` as the editor pane makes it: created, given its type and document, updated.
std::unique_ptr<CInputView> makeEditor(const EditorRow& row, CHaldenDoc& doc)
{
    std::unique_ptr<CInputView> editor(row.create(nullptr));
    editor->SetDocument(&doc);
    editor->SetType(row.type);
    editor->OnInitialUpdate();
    return editor;
}

TEST(EditorTable, RowsInPaletteOrderForCommandTypesOnly)
{
    int previous = -1;
    for (const EditorRow& row : halden::EditorTable()) {
        SCOPED_TRACE(nameOf(row.type));
        EXPECT_GT(RowIndexOf(row.type), previous) << "rows in palette order, each type once";
        EXPECT_NE(halden::HelpContextOf(row.type), 0) << "a category heading has no editor";
        EXPECT_EQ(halden::FindEditorRow(row.type), &row);
        previous = RowIndexOf(row.type);
    }
    EXPECT_EQ(halden::FindEditorRow(CommandType::Unrecognised), nullptr);
    EXPECT_EQ(halden::FindEditorRow(CommandTypeOf("MESSAGES & INPUTS")), nullptr);
}

TEST(EditorTable, HelpContextsCountTheCommandTypesWithoutTheHeadings)
{
    struct Case {
        CommandType type;
        int help;
    };
    constexpr Case cases[] = {
        {CommandTypeOf("Title"), 3000},        {CommandTypeOf("FirstScreen"), 3001},
        {CommandTypeOf("UnInstall"), 3006},    {CommandTypeOf("Animation"), 3007},
        {CommandTypeOf("WinGroup"), 3030},     {CommandTypeOf("If $ASKn$"), 3031},
        {CommandTypeOf("If WinVer()"), 3045},  {CommandTypeOf("Else"), 3046},
        {CommandTypeOf("EndIf"), 3047},        {CommandTypeOf("ExitMessage"), 3048},
        {CommandTypeOf("BlankLine"), 3049},    {CommandTypeOf("RunAtExit"), 3056},
        {CommandTypeOf("BASE INSTALLATION"), 0}, {CommandTypeOf("DEFAULTS & CALLS"), 0},
        {CommandType::Unrecognised, 0},                {CommandType::BlockBody, 0},
        {CommandType::None, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(halden::HelpContextOf(c.type), c.help) << RowIndexOf(c.type);
    // Every command type has its own context, the headings none; 3000-3056 without a gap.
    std::set<int> contexts;
    int commands = 0;
    for (const CommandRow& row : CommandRows) {
        EXPECT_EQ(halden::HelpContextOf(row.type) == 0, row.heading) << row.name;
        if (!row.heading) {
            contexts.insert(halden::HelpContextOf(row.type));
            ++commands;
        }
    }
    EXPECT_EQ(contexts.size(), static_cast<std::size_t>(commands));
    for (int help = 3000; help <= 3056; ++help)
        EXPECT_EQ(contexts.count(help), 1u) << help;
}

TEST(EditorTable, EveryEditorAnswersTheHelpContextOfItsType)
{
    for (const EditorRow& row : halden::EditorTable()) {
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        EXPECT_EQ(makeEditor(row, doc)->GetHelpId(), halden::HelpContextOf(row.type)) << nameOf(row.type);
    }
}

// Load, then Store in Modify mode: the record comes back byte for byte, without a message or a
// beep.
TEST(EditorTable, ExampleRecordsStoreBackUnchanged)
{
    for (const EditorRow& row : halden::EditorTable()) {
        const bool hasExample = std::any_of(std::begin(CommandExamples), std::end(CommandExamples),
                                            [&row](const CommandExample& e) { return e.type == row.type; });
        EXPECT_TRUE(hasExample) << nameOf(row.type) << " has an editor but no example record in its row";
    }
    for (const CommandExample& example : CommandExamples) {
        SCOPED_TRACE(nameOf(example.type) + ": " + std::string(example.name));
        const EditorRow* row = halden::FindEditorRow(example.type);
        ASSERT_NE(row, nullptr) << "an example of a type without an editor";
        halden::platform::RecordingMessageSink sink;
        halden::platform::ScopedMessageSink scoped(sink);
        const std::vector<std::string> rows = halden::testing::RowsOf(example.record);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines(rows);
        auto editor = makeEditor(*row, doc);
        std::string text;
        doc.GetRecordText(text);
        editor->Load(CScriptString(text));
        editor->SetModeCaption(false);
        editor->OnApply();
        EXPECT_EQ(doc.Lines(), rows);
        EXPECT_TRUE(sink.boxes().empty());
        EXPECT_TRUE(sink.beeps().empty());
    }
}

// A record that Modify could store only as another command: a value written unquoted holding what
// ends it when read, a list's value that is none of its items (shown in the list, which reads it
// back), a DIR: line without a number, animation frames with blanks inside their quotes or none,
// prompt rows with a stray quote. Loaded and stored unchanged, each is either stored as a row
// that reads back to the same fields (loaded and stored again, it stays), or refused with the
// row left as it was and the control of the refused field focused (none for a field the form
// does not show).
TEST(EditorTable, ARecordIsStoredAsItReadsBackOrRefusedNamingItsField)
{
    constexpr int kNoControl = -1;
    struct Case {
        const char* name;
        CommandType type;
        const char* row;
        const char* stored; // nullptr: refused
        int focused = kNoControl; // when refused: the control of the refused field
        bool message = false;     // when refused: with a message box rather than a beep
    } cases[] = {
        {"a total size holding a comma", CommandTypeOf("ProgressBar"), "PROGRESSBAR: \"1,200K\"", nullptr, halden::IDC_PROGRESSBAR_SIZE, true},
        {"a total size ending in a unit letter", CommandTypeOf("ProgressBar"), "PROGRESSBAR: \"12k \"", nullptr, halden::IDC_PROGRESSBAR_SIZE, true},
        {"a total size and its unit", CommandTypeOf("ProgressBar"), "PROGRESSBAR: 1200K", "PROGRESSBAR: 1200K"},
        {"an overwrite answer holding a comma", CommandTypeOf("File"), "FILE: \"README.TXT\", overwrite=\"4,Rv\"", nullptr, halden::IDC_FILE_OVERWRITE},
        {"a listed overwrite answer", CommandTypeOf("File"), "FILE: \"README.TXT\", overwrite=ask", "FILE: \"README.TXT\", overwrite=ask"},
        {"a default answer the list lacks", CommandTypeOf("OverWriteFile"), "OVERWRITEFILE: \"never, ever\"", nullptr, halden::IDC_OVERWRITE_ANSWER},
        {"a title colour of a quote", CommandTypeOf("Title"), "TITLE:l,color=\")\"", nullptr, halden::IDC_TITLECOLOR_NAME},
        {"a title colour the list lacks", CommandTypeOf("Title"), "TITLE: \"l\", color=navy", nullptr, halden::IDC_TITLECOLOR_NAME},
        {"a listed title colour", CommandTypeOf("Title"), "TITLE: \"l\", color=red", "TITLE: \"l\", color=red"},
        {"a screen colour the list lacks", CommandTypeOf("ScreenColor"), "SCREENCOLOR: navy, black", nullptr, halden::IDC_TOP_COLOR},
        {"an uninstall answer holding a comma", CommandTypeOf("UnInstall"), "UNINSTALL: \"yes, no\", makeicon", nullptr, kNoControl, true},
        {"a minimum disk space holding a comma", CommandTypeOf("Directory"), "DEFAULTDIR: \"C:\\App\", mindisk=\"5,0K\", text=\"T\"",
         nullptr, halden::IDC_DIR_MIN_DISK, true},
        {"an IF operator the list lacks", CommandTypeOf("If CPU()"), "IF CPU() == 80386", nullptr, halden::IDC_CPU_OPERATOR},
        {"a place to look holding a parenthesis", CommandTypeOf("If Locate()"), "IF LOCATE(\"a.dll\", \"C:\\a)\")", nullptr, halden::IDC_LOCATE_WHERE, true},
        {"DIR: without a number", CommandTypeOf("Directory"), "DIR: \"C:\\Data\", text=\"T\"", "DIR: \"C:\\Data\", text=\"T\""},
        {"a directory number the list lacks", CommandTypeOf("Directory"), "DIRx: \"C:\\Data\", text=\"T\"", nullptr, halden::IDC_DIR_NUMBER},
        {"frames with blanks and a tab inside their quotes", CommandTypeOf("Animation"), "ANIMATION: \"a.bmp  \", \" b.bmp\t\"",
         "ANIMATION: \"a.bmp  \", \" b.bmp\t\""},
        {"frames all empty", CommandTypeOf("Animation"), "ANIMATION:\",", nullptr, halden::IDC_ANIMATION_FILES},
        {"frames of empty quotes", CommandTypeOf("Animation"), "ANIMATION: \"\", \"\"", nullptr, halden::IDC_ANIMATION_FILES},
        {"a prompt keyword with a stray quote", CommandTypeOf("Prompts"), "yesprompt\":\",\"\"", nullptr, kNoControl, true},
        {"a prompt keyword with a quote before its colon", CommandTypeOf("Prompts"), "CancelPrompt\":p,\"", nullptr, kNoControl, true},
        {"a prompt", CommandTypeOf("Prompts"), "CancelPrompt: \"Abort, now\"", "CancelPrompt: \"Abort, now\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditorRow* row = halden::FindEditorRow(c.type);
        ASSERT_NE(row, nullptr);
        halden::platform::RecordingMessageSink sink;
        halden::platform::ScopedMessageSink scoped(sink);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines({c.row});
        auto editor = makeEditor(*row, doc);
        const auto modify = [&] {
            doc.SelectLine(0);
            std::string text;
            doc.GetRecordText(text);
            editor->Load(CScriptString(text));
            editor->SetModeCaption(false);
            editor->OnApply();
        };
        modify();
        if (!c.stored) {
            EXPECT_EQ(doc.Lines(), std::vector<std::string> {c.row}) << "refused, the row stays";
            EXPECT_EQ(sink.boxes().size(), c.message ? 1u : 0u);
            EXPECT_EQ(sink.beeps().size(), 1u);
            QWidget* focused = editor->focusWidget();
            QWidget* expected = c.focused == kNoControl ? nullptr : editor->GetDlgItem(c.focused);
            EXPECT_EQ(focused, expected) << "focus on the refused field";
            continue;
        }
        EXPECT_EQ(doc.Lines(), std::vector<std::string> {c.stored});
        modify();
        EXPECT_EQ(doc.Lines(), std::vector<std::string> {c.stored}) << "read back, it is stored the same";
        EXPECT_EQ(doc.GetLineType(0), row->type);
        EXPECT_TRUE(sink.boxes().empty());
        EXPECT_TRUE(sink.beeps().empty());
    }
}

// A one-line example loaded, then added in Add mode below another row: the new row is the
// example, has the editor's type, and the script passes the check a build runs first. Nothing
// is refused.
TEST(EditorTable, OneLineExamplesAddedHaveTheirTypeAndPassTheSyntaxCheck)
{
    for (const CommandExample& example : CommandExamples) {
        if (example.record.find("\r\n") != std::string_view::npos)
            continue;
        // The Prompts editor adds from the check boxes of its Add layout, not from a loaded line.
        if (example.type == CommandTypeOf("Prompts"))
            continue;
        SCOPED_TRACE(nameOf(example.type) + ": " + std::string(example.name));
        const EditorRow* row = halden::FindEditorRow(example.type);
        ASSERT_NE(row, nullptr);
        halden::platform::RecordingMessageSink sink;
        halden::platform::ScopedMessageSink scoped(sink);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines({"REM before"});
        auto editor = makeEditor(*row, doc);
        editor->Load(CScriptString(std::string(example.record)));
        editor->SetModeCaption(true);
        editor->OnApply();
        // An editor may add rows of its own after it (an IF adds its ELSE and ENDIF).
        ASSERT_GE(doc.Lines().size(), 2u);
        EXPECT_EQ(doc.Lines()[1], example.record);
        // The blank line has no keyword to be recognised by.
        if (!TrimWhiteSpace(example.record).empty()) {
            EXPECT_EQ(doc.LineTypes()[1], example.type);
        }
        EXPECT_EQ(halden::FindSyntaxError(doc.Lines(), doc.LineTypes()), -1);
        EXPECT_TRUE(sink.boxes().empty());
        EXPECT_TRUE(sink.beeps().empty());
    }
}

bool fits(ExchangeKind exchange, const ControlTemplate& control, const FormTemplate& form)
{
    switch (exchange) {
    case ExchangeKind::Text:
        return control.kind == ControlKind::Edit || control.kind == ControlKind::VarEdit
               || control.kind == ControlKind::MultiEdit || control.kind == ControlKind::DropDown
               || control.kind == ControlKind::Label;
    case ExchangeKind::Check:
        return control.kind == ControlKind::Check;
    case ExchangeKind::Radio: {
        // The first button of its group.
        if (control.kind != ControlKind::Radio)
            return false;
        const ControlTemplate* before = nullptr;
        for (const ControlTemplate& c : form.controls) {
            if (&c == &control)
                break;
            before = &c;
        }
        return (control.flags & halden::CF_GROUP) || !before || before->kind != ControlKind::Radio;
    }
    case ExchangeKind::CBIndex:
    case ExchangeKind::CBString:
        return control.kind == ControlKind::DropList || control.kind == ControlKind::DropDown;
    }
    return false;
}

const char* kindName(ExchangeKind kind)
{
    constexpr const char* names[] = {"DDX_Text", "DDX_Check", "DDX_Radio", "DDX_CBIndex", "DDX_CBString"};
    return names[static_cast<int>(kind)];
}

// Shown and read back, with the defaults and after each example: every control exchanged is in
// the editor's form, of a kind its DDX_ function works on.
TEST(EditorTable, EveryExchangedControlIsInTheFormWithAFittingKind)
{
    for (const EditorRow& row : halden::EditorTable()) {
        SCOPED_TRACE(nameOf(row.type));
        halden::platform::RecordingMessageSink sink;
        halden::platform::ScopedMessageSink scoped(sink);
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        std::unique_ptr<CInputView> editor(row.create(nullptr));
        std::set<std::pair<int, ExchangeKind>> exchanged;
        editor->SetExchangeObserver([&exchanged](int id, ExchangeKind kind) { exchanged.emplace(id, kind); });
        editor->SetDocument(&doc);
        editor->SetType(row.type);
        editor->OnInitialUpdate();
        editor->ResetForm();
        for (const CommandExample& example : CommandExamples)
            if (example.type == row.type) {
                editor->Load(CScriptString(std::string(example.record)));
                editor->UpdateData(true);
            }
        const FormTemplate* form = halden::FindFormTemplate(editor->GetTemplateId());
        ASSERT_NE(form, nullptr);
        for (const auto& [id, kind] : exchanged) {
            const ControlTemplate* control = nullptr;
            for (const ControlTemplate& c : form->controls)
                if (c.id == id)
                    control = &c;
            if (!control)
                ADD_FAILURE() << kindName(kind) << " on control " << id << ", which form " << form->id << " lacks";
            else if (!fits(kind, *control, *form))
                ADD_FAILURE() << kindName(kind) << " on control " << id << " of form " << form->id
                              << ", whose kind does not fit";
        }
    }
}

TEST(Forms, EachFormIdOnce)
{
    std::set<int> ids;
    for (const FormTemplate* form : halden::AllFormTemplates())
        EXPECT_TRUE(ids.insert(form->id).second) << "form " << form->id << " twice";
    for (const EditorRow& row : halden::EditorTable()) {
        halden::Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        EXPECT_NE(halden::FindFormTemplate(makeEditor(row, doc)->GetTemplateId()), nullptr) << nameOf(row.type);
    }
}

// Every form in the program's font and in one half as large again, which the form grows with.
TEST(Forms, PassTheLayoutCheck)
{
    const QFont program = QApplication::font();
    QFont larger = program;
    larger.setPixelSize(QFontInfo(program).pixelSize() * 3 / 2);
    for (const QFont& font : {program, larger}) {
        QApplication::setFont(font);
        for (const FormTemplate* form : halden::AllFormTemplates()) {
            SCOPED_TRACE("form " + std::to_string(form->id) + " in " + std::to_string(QFontInfo(font).pixelSize())
                         + " px");
            // The editor base gives the form its fonts (the description's in its first update).
            CInputView view(form->id);
            view.OnInitialUpdate();
            const QList<QWidget*> widgets = view.FormPage()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            ASSERT_EQ(widgets.size(), static_cast<qsizetype>(form->controls.size()));
            EXPECT_EQ(view.FormPage()->size(),
                      halden::FormUnitsToPixels(*view.FormPage(), QRect(0, 0, form->width, form->height)).size());
            for (const std::string& problem : halden::testing::LayoutProblems(*view.FormPage()))
                ADD_FAILURE() << problem;
        }
    }
    QApplication::setFont(program);
}

} // namespace
