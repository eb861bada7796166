// The IF, ELSE and ENDIF editors on their forms: Add stores IF, ELSE and ENDIF with the depths
// the classifier computes and the file they save to; each kind's control group shows alone and
// stays in the form; button 1 follows the required fields and comes back for Add after a row
// that took it away; the radio forms, the registry Browse, refusals and an unknown line.
#include "editors/editortable.h"
#include "editors/fixedlineview.h"
#include "editors/ifview.h"
#include "editors/keypicker.h"
#include "forms/formtemplate.h"
#include "forms/ifforms.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "script/haldendoc.h"
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace halden;
using halden::platform::RecordingMessageSink;
using halden::platform::ScopedMessageSink;

using Rows = std::vector<std::string>;

// Runs the IF, ELSE and ENDIF editors without the main window or the form driver. makeView builds
// an editor over a document, a test fills fields or feeds a line to Load, OnApply stores, and the
// result is read back from the document. Load fills the form and leaves the document alone, so a
// Modify test also puts the line there with SetAllLines and then calls SetModeCaption(false). The
// document's current row decides where a store lands. Tests that expect a message install a
// recording sink first.
CommandType typeOf(ConditionKind kind) { return KindInfo(kind).type; }

// An editor of `type` as the editor pane makes it: created, given its type and document, updated.
template <class View>
std::unique_ptr<View> makeView(CHaldenDoc& doc, CommandType type)
{
    // The tests read the kind's controls straight after this returns, so the document and type are
    // set before OnInitialUpdate. No caption is set here: a fresh editor is already in Add mode.
    auto view = std::make_unique<View>();
    view->SetDocument(&doc);
    view->SetType(type);
    view->OnInitialUpdate();
    return view;
}

// GetDlgItem gives null for an id the form does not have, and the helpers below use the result
// unchecked, so pass ids of the view's own form.
QWidget* control(CInputView& view, int id) { return view.GetDlgItem(id); }
// Asks isHidden and not isVisible, because most views here are never shown and isVisible is false
// for every child of a window that is not on screen.
bool shown(CInputView& view, int id) { return !control(view, id)->isHidden(); }
bool enabled(CInputView& view, int id) { return control(view, id)->isEnabled(); }
// setText replaces the whole text and emits textChanged, though no key is pressed. The cast is
// unchecked, so the control must be a line edit and not a combo box.
void type(CInputView& view, int id, const char* text) { static_cast<QLineEdit*>(control(view, id))->setText(text); }

// Binary mode keeps the "\r\n" pairs as they are in the file on any platform. A file that cannot
// be opened reads as an empty string, which then fails the comparison.
std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(IfView, AddStoresIfElseAndEndifWithTheirDepthsAndSavesThem)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.OnNewDocument();
    doc.SetAllLines({"REM start"});
    auto view = makeView<CIfView>(doc, typeOf(ConditionKind::Group));
    EXPECT_FALSE(enabled(*view, IDOK)) << "no group list yet";
    // The uneven spacing and single digits are deliberate: the store writes two digits per group
    // and ", " between them, so "1,5, 12" becomes "01, 05, 12".
    type(*view, IDC_GROUP_LIST, "1,5, 12");
    EXPECT_TRUE(enabled(*view, IDOK));
    view->OnApply();
    EXPECT_EQ(doc.Lines(), (Rows{"REM start", "IF GROUP = 01, 05, 12", "ELSE", "ENDIF"}));
    EXPECT_EQ(doc.GetCurrentRow(), 3) << "the ENDIF is current: the next command goes after the block";

    // A condition added inside the block: the classifier puts it one level deeper.
    doc.SelectLine(1);
    auto memory = makeView<CIfView>(doc, typeOf(ConditionKind::Memory));
    // Only the amount is typed; the "<" and the K of the stored line come from the editor.
    type(*memory, IDC_MEMORY_AMOUNT, "640");
    memory->OnApply();
    const Rows rows = {"REM start", "IF GROUP = 01, 05, 12", "IF MEMORY() < 640K", "ELSE", "ENDIF", "ELSE", "ENDIF"};
    ASSERT_EQ(doc.Lines(), rows);
    // An IF, its ELSE and its ENDIF share the depth of what surrounds them: the outer three stay
    // at 0 beside the REM, and the inner three are at 1.
    EXPECT_EQ(doc.IfDepths(), (std::vector<std::uint16_t>{0, 0, 1, 1, 1, 0, 0}));
    const CommandType ifType = typeOf(ConditionKind::Memory);
    EXPECT_EQ(doc.LineTypes()[2], ifType);
    EXPECT_EQ(doc.LineTypes()[3], CommandTypeOf("Else"));
    EXPECT_EQ(doc.LineTypes()[4], CommandTypeOf("EndIf"));

    const std::filesystem::path file = std::filesystem::path(HALDEN_TEST_TMP) / "if-add.cfg";
    // OnSaveDocument is given a Windows path, so the host path is translated first. The result may
    // be empty, and the ASSERT stops the test before it is dereferenced.
    const std::optional<std::string> path = platform::windowsPathOf(file.string());
    ASSERT_TRUE(path);
    ASSERT_TRUE(doc.OnSaveDocument(*path));
    // Rows are joined by "\r\n", with no line end after the last ENDIF.
    EXPECT_EQ(readBytes(file), "REM start\r\nIF GROUP = 01, 05, 12\r\nIF MEMORY() < 640K\r\nELSE\r\nENDIF\r\n"
                               "ELSE\r\nENDIF");
}

TEST(IfView, ModifyReplacesTheOneLine)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"IF VIDEO() > 640, 480", "ELSE", "ENDIF"});
    auto view = makeView<CIfView>(doc, typeOf(ConditionKind::Video));
    view->Load("IF VIDEO() > 640, 480");
    // In Modify mode OnApply replaces the current row, here row 0. Left in Add mode, it would
    // insert another IF, ELSE and ENDIF.
    view->SetModeCaption(false);
    EXPECT_EQ(view->GetDlgItemText(IDC_VIDEO_H), "640");
    EXPECT_EQ(view->GetDlgItemText(IDC_VIDEO_COLORS), "");
    // A line with two numbers loads with the colors empty. Once filled in, the colors are stored
    // as the first of three arguments, giving 256, 640, 480.
    type(*view, IDC_VIDEO_COLORS, "256");
    view->OnApply();
    EXPECT_EQ(doc.Lines(), (Rows{"IF VIDEO() > 256, 640, 480", "ELSE", "ENDIF"}));
}

// Every kind shows its own group alone, enabled, and passes the layout check: inside the form,
// no two visible controls on top of each other, every caption whole; the System Variable button
// as the kind wants it.
TEST(IfView, EachKindShowsItsGroupAloneAndPassesTheLayoutCheck)
{
    const FormTemplate* form = FindFormTemplate(IDD_IF);
    ASSERT_NE(form, nullptr);
    for (const ConditionKindInfo& info : ConditionKinds()) {
        SCOPED_TRACE(std::string(CommandTypeNames[static_cast<std::size_t>(info.type)]));
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        auto view = makeView<CIfView>(doc, typeOf(info.kind));
        EXPECT_EQ(view->GetDlgItemText(IDC_DESCRIPTION), LoadString(info.descriptionId));
        EXPECT_EQ(view->GetHelpId(), HelpContextOf(typeOf(info.kind)));
        const IfKindGroup& group = IfKindGroups[static_cast<std::size_t>(info.kind)];
        // The reference control is the first of its group for every kind but Search, whose group
        // starts with another control.
        EXPECT_EQ(group.controls.front() == group.referenceId, info.kind != ConditionKind::Search);
        for (int id : group.controls)
            EXPECT_TRUE(shown(*view, id)) << id;
        // Walks the whole form template and not just the kind's group, so a control left showing
        // from another kind fails here too.
        for (const ControlTemplate& c : form->controls) {
            const bool mine = std::find(group.controls.begin(), group.controls.end(), c.id) != group.controls.end();
            // These three belong to no single kind. The variable button is left out of this loop
            // because its state depends on the kind, and it is checked after it.
            const bool common = c.id == IDOK || c.id == IDC_DESCRIPTION || c.id == IDC_VARIABLE;
            if (!common) {
                EXPECT_EQ(shown(*view, c.id), mine) << c.id;
            }
        }
        EXPECT_EQ(shown(*view, IDC_VARIABLE), info.variableButton == VariableButtonUse::InPlace);
        for (const std::string& problem : halden::testing::LayoutProblems(*view->FormPage()))
            ADD_FAILURE() << problem;
    }
}

TEST(IfView, TheFormsOfTheRadioPairs)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    auto win = makeView<CIfView>(doc, typeOf(ConditionKind::WinVer));
    EXPECT_TRUE(static_cast<QAbstractButton*>(control(*win, IDC_WIN_IS))->isChecked());
    EXPECT_TRUE(enabled(*win, IDC_WIN_VERSION));
    EXPECT_FALSE(enabled(*win, IDC_WIN_LOWEST));
    QTest::mouseClick(static_cast<QAbstractButton*>(control(*win, IDC_WIN_RANGE)), Qt::LeftButton);
    EXPECT_FALSE(enabled(*win, IDC_WIN_VERSION));
    EXPECT_TRUE(enabled(*win, IDC_WIN_HIGHEST));
    win->OnApply();
    // Neither bound was chosen, so 3.1 and 3.11 are the values the form starts with.
    EXPECT_EQ(doc.Lines(), (Rows{"IF WINVER() = range(3.1, 3.11)", "ELSE", "ENDIF"}));

    // A registry line, then a file line, into the same editor: the file form is shown and stored.
    Vocabulary searchVocabulary;
    CHaldenDoc searchDoc(searchVocabulary);
    // Only the file line is in the document. The registry line below is loaded into the form
    // alone, to leave it in the other state, and the final Modify replaces row 0.
    searchDoc.SetAllLines({R"(IF SEARCH("s", "f.ini"))"});
    auto search = makeView<CIfView>(searchDoc, typeOf(ConditionKind::Search));
    search->Load(R"(IF SEARCH(Registry, "HKEY_USERS\", "v", "$ASK1$"))");
    EXPECT_TRUE(static_cast<QAbstractButton*>(control(*search, IDC_SEARCH_IN_REGISTRY))->isChecked());
    EXPECT_TRUE(enabled(*search, IDC_SEARCH_KEY));
    EXPECT_FALSE(enabled(*search, IDC_SEARCH_STRING));
    // This Load has to undo the one before: move the radio button back to the file form and
    // disable the key field again.
    search->Load(R"(IF SEARCH("s", "f.ini"))");
    search->SetModeCaption(false);
    EXPECT_TRUE(static_cast<QAbstractButton*>(control(*search, IDC_SEARCH_IN_FILE))->isChecked());
    // The placeholder stands for an absent argument and is not stored: the line written below
    // still has two arguments.
    EXPECT_EQ(search->GetDlgItemText(IDC_SEARCH_SKIP), "(none)");
    EXPECT_FALSE(enabled(*search, IDC_SEARCH_KEY));
    type(*search, IDC_SEARCH_STRING, "t");
    search->OnApply();
    EXPECT_EQ(searchDoc.Lines(), (Rows{R"(IF SEARCH("t", "f.ini"))"}));

    // Button 1 of the registry form waits for all three fields.
    QTest::mouseClick(static_cast<QAbstractButton*>(control(*search, IDC_SEARCH_IN_REGISTRY)), Qt::LeftButton);
    type(*search, IDC_SEARCH_KEY, "HKEY_USERS");
    type(*search, IDC_SEARCH_VALUE_NAME, "v");
    // Still disabled after two fields, which also shows that loading the file line emptied the
    // record field: a "$ASK1$" left from the registry line would complete the three.
    EXPECT_FALSE(enabled(*search, IDOK));
    type(*search, IDC_SEARCH_RECORD, "$ASK1$");
    EXPECT_TRUE(enabled(*search, IDOK));
}

TEST(IfView, AWindowsVersionTheFormDoesNotListIsShownAndKept)
{
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.SetAllLines({"IF WINVER() >= 4.10"});
    auto view = makeView<CIfView>(doc, typeOf(ConditionKind::WinVer));
    view->Load("IF WINVER() >= 4.10");
    view->SetModeCaption(false);
    auto* versions = static_cast<QComboBox*>(control(*view, IDC_WIN_VERSION));
    EXPECT_EQ(versions->currentText(), "4.10");
    // Six listed versions plus the loaded 4.10, which was added so that the combo box can show it.
    EXPECT_EQ(versions->count(), 7);
    // Changing just the operator proves that the unlisted version is stored back as 4.10 and not
    // replaced by a listed one.
    static_cast<QComboBox*>(control(*view, IDC_WIN_OPERATOR))->setCurrentText("<");
    view->OnApply();
    EXPECT_EQ(doc.Lines(), (Rows{"IF WINVER() < 4.10"}));

    view->Load("IF WINVER() >= 3.95");
    // A listed version appears under its display name, so 3.95 in the line selects "Win 95" and
    // needs no extra entry.
    EXPECT_EQ(versions->currentText(), "Win 95");
    EXPECT_EQ(versions->count(), 6) << "the entry of the earlier line is gone";
}

TEST(IfView, RefusalsShowTheirMessageAndSelectTheField)
{
    RecordingMessageSink sink;
    ScopedMessageSink scoped(sink);
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    auto view = makeView<CIfView>(doc, typeOf(ConditionKind::Group));
    view->show();
    type(*view, IDC_GROUP_LIST, "1,100");
    view->OnApply();
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please enter an integer between 0 and 99.");
    auto* groups = static_cast<QLineEdit*>(control(*view, IDC_GROUP_LIST));
    // The whole field is selected, not just the 100 that broke the limit.
    EXPECT_EQ(groups->selectedText(), "1,100");
    EXPECT_EQ(doc.GetLineCount(), 0);

    // Text made of separators alone holds no number to check against 0 to 99, so no second box
    // appears.
    type(*view, IDC_GROUP_LIST, ",,");
    view->OnApply();
    EXPECT_EQ(sink.boxes().size(), 1u) << "no group at all: only the beep";
    EXPECT_EQ(doc.GetLineCount(), 0);
}

TEST(IfView, AnUnknownLineSaysSoAndLeavesTheForm)
{
    RecordingMessageSink sink;
    ScopedMessageSink scoped(sink);
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    auto view = makeView<CIfView>(doc, typeOf(ConditionKind::Group));
    type(*view, IDC_GROUP_LIST, "3");
    view->Load("IF FOO() = 1");
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "CFG file error!");
    // The typed 3 survives because an unknown condition is refused before any field is changed;
    // the editor's type stays as well.
    EXPECT_EQ(view->GetDlgItemText(IDC_GROUP_LIST), "3");
    EXPECT_EQ(view->GetType(), typeOf(ConditionKind::Group));
}

TEST(IfView, BrowsePutsThePickedKeyIntoTheKeyPath)
{
    // Static, so that the lambda below can write to it without a capture.
    static std::string started;
    CKeyPicker::SetRunFunction([](QWidget*, const std::string& start, bool) -> std::optional<std::string> {
        started = start;
        return "HKEY_LOCAL_MACHINE\\SOFTWARE\\";
    });
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    auto view = makeView<CIfView>(doc, typeOf(ConditionKind::Search));
    QTest::mouseClick(static_cast<QAbstractButton*>(control(*view, IDC_SEARCH_IN_REGISTRY)), Qt::LeftButton);
    type(*view, IDC_SEARCH_KEY, "HKEY_USERS");
    QTest::mouseClick(static_cast<QAbstractButton*>(control(*view, IDC_SEARCH_BROWSE)), Qt::LeftButton);
    // The run function belongs to the class and not to this view, so it is taken off before the
    // checks and later tests do not get this lambda.
    CKeyPicker::SetRunFunction(nullptr);
    EXPECT_EQ(started, "HKEY_USERS");
    // The picked key replaces the typed path; it is not appended to it.
    EXPECT_EQ(view->GetDlgItemText(IDC_SEARCH_KEY), "HKEY_LOCAL_MACHINE\\SOFTWARE\\");
}

// SoundCard and FindModem rows have nothing to modify; Add of the same type brings button 1
// back, and one press adds the three lines.
TEST(IfView, ConditionsWithoutFieldsGiveButtonOneBackForAdd)
{
    for (ConditionKind kind : {ConditionKind::SoundCard, ConditionKind::FindModem}) {
        const std::string line = kind == ConditionKind::SoundCard ? "IF SOUNDCARD()" : "IF FINDMODEM()";
        SCOPED_TRACE(line);
        Vocabulary vocabulary;
        CHaldenDoc doc(vocabulary);
        doc.SetAllLines({line});
        auto view = makeView<CIfView>(doc, typeOf(kind));
        EXPECT_FALSE(shown(*view, IDC_VARIABLE));
        view->Load(CScriptString(line));
        view->SetModeCaption(false);
        EXPECT_FALSE(shown(*view, IDOK));
        EXPECT_FALSE(enabled(*view, IDOK));

        view->SetModeCaption(true); // the palette picks the same type
        EXPECT_TRUE(shown(*view, IDOK));
        EXPECT_TRUE(enabled(*view, IDOK));
        view->OnApply();
        // Row 0 is current, so the new block goes right after the loaded line, which has no ELSE
        // or ENDIF of its own in this document.
        EXPECT_EQ(doc.Lines(), (Rows{line, line, "ELSE", "ENDIF"}));
    }
}

// Runs one sequence for an editor without fields: add, load a row, then add again. `line` is both
// the text a store must write and the start of the loaded row.
template <class View>
void checkFixedLineEditor(const char* line, CommandType type)
{
    SCOPED_TRACE(line);
    // Add from the palette: one line, at the top without a current record, and it is current.
    Vocabulary vocabulary;
    CHaldenDoc doc(vocabulary);
    doc.OnNewDocument();
    auto view = makeView<View>(doc, type);
    view->SetModeCaption(true);
    view->OnApply();
    EXPECT_EQ(doc.Lines(), Rows{line});
    EXPECT_EQ(doc.GetCurrentRow(), 0);
    EXPECT_EQ(view->GetHelpId(), HelpContextOf(type));

    // A loaded row, also with trailing text, takes button 1 away, also on a fresh editor.
    Vocabulary loadedVocabulary;
    CHaldenDoc loaded(loadedVocabulary);
    loaded.SetAllLines({"IF CPU() <= 80286", std::string(line) + " junk"});
    // Makes the row with trailing text current, so that the Add at the end lands below it and not
    // below the IF.
    loaded.SelectLine(1);
    auto fresh = makeView<View>(loaded, type);
    fresh->Load(CScriptString(std::string(line) + " junk"));
    fresh->SetModeCaption(false);
    EXPECT_FALSE(shown(*fresh, IDOK));
    EXPECT_FALSE(enabled(*fresh, IDOK));
    // The palette picks the same type: button 1 is back and adds the line after the record.
    fresh->SetModeCaption(true);
    EXPECT_TRUE(shown(*fresh, IDOK));
    EXPECT_TRUE(enabled(*fresh, IDOK));
    fresh->OnApply();
    // The trailing text stays in its own row; the added line is the plain keyword, with nothing
    // carried over from what was loaded.
    EXPECT_EQ(loaded.Lines(), (Rows{"IF CPU() <= 80286", std::string(line) + " junk", line}));
}

TEST(ElseEndifView, AddOneLineAndTakeButtonOneAwayFromALoadedRow)
{
    checkFixedLineEditor<CElseView>("ELSE", CommandTypeOf("Else"));
    checkFixedLineEditor<CEndifView>("ENDIF", CommandTypeOf("EndIf"));
}

} // namespace
