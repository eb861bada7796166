// Tools > Collect VB Files driven through its dialog on the machine of fixtures: the refusals'
// messages, the type's defaults, both Browse buttons, and the lines the command writes for each
// application type with the folder typed with and without its trailing backslash.
#include "generators/dialogs/collectvbdialog.h"

#include "app/scriptdocument.h"
#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "generators/collectvbfiles.h"
#include "generators/vbmachine.h"
#include "platform/messagebox.h"
#include "forms/formtemplate.h"
#include "forms/generatorforms.h"
#include "script/haldendoc.h"
#include "support/modalanswers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace halden;
using halden::platform::RecordingMessageSink;

namespace {

using Lines = std::vector<std::string>;

QWidget* control(QDialog& dialog, int id)
{
    auto* collect = qobject_cast<CCollectVbDialog*>(&dialog);
    EXPECT_NE(collect, nullptr) << dialog.windowTitle().toStdString();
    return collect ? collect->GetDlgItem(id) : nullptr;
}
QLineEdit* edit(QDialog& dialog, int id) { return qobject_cast<QLineEdit*>(control(dialog, id)); }
QPushButton* button(QDialog& dialog, int id) { return qobject_cast<QPushButton*>(control(dialog, id)); }
QComboBox* typeList(QDialog& dialog) { return qobject_cast<QComboBox*>(control(dialog, IDC_APP_TYPE)); }

// Picks a type as the user does: the list's selection moves and says so.
void pickType(QDialog& dialog, int type)
{
    QComboBox* combo = typeList(dialog);
    combo->setCurrentIndex(type);
    emit combo->activated(type);
}

// The answers typed into the dialog, then OK.
ModalAnswers::Action fill(int type, const std::string& folder, const std::string& project)
{
    return [=](QDialog& dialog) {
        pickType(dialog, type);
        edit(dialog, IDC_APP_DIR)->setText(toQString(folder));
        if (edit(dialog, IDC_PROJECT_FILE)->isEnabled())
            edit(dialog, IDC_PROJECT_FILE)->setText(toQString(project));
        QTest::mouseClick(button(dialog, IDOK), Qt::LeftButton);
    };
}

class CollectVbDialogTest : public VbMachine {
protected:
    void SetUp() override
    {
        VbMachine::SetUp();
        doc.SetAllLines({R"(TITLE: "Demo")"});
    }

    // The command as the menu runs it.
    void run() { document.OnCollectVbFiles(); }

    Lines texts() const
    {
        Lines all;
        for (const auto& box : sink.boxes())
            all.push_back(box.caption + ": " + box.text);
        return all;
    }

    RecordingMessageSink sink;
    platform::ScopedMessageSink scope{sink};
    Vocabulary vocabulary;
    CHaldenDoc doc{vocabulary};
    CScriptDocument document{doc};
};

TEST_F(CollectVbDialogTest, RefusalsKeepTheDialogOpenAndCancelWritesNothing)
{
    const auto refusedWith = [this](const char* project) {
        return [this, project](QDialog& dialog) {
            const std::size_t before = sink.boxes().size();
            edit(dialog, IDC_PROJECT_FILE)->setText(QString::fromLatin1(project));
            QTest::mouseClick(button(dialog, IDOK), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << project;
            ASSERT_EQ(sink.boxes().size(), before + 1);
            EXPECT_EQ(sink.boxes().back().flags, platform::MB_ICONWARNING);
        };
    };
    ModalAnswers answers({
        [](QDialog& dialog) {
            // At first: Visual Basic 5, both fields empty, the project controls enabled.
            EXPECT_EQ(dialog.windowTitle(), "Collect VB files");
            EXPECT_EQ(typeList(dialog)->currentIndex(), 0);
            EXPECT_EQ(typeList(dialog)->count(), 5);
            EXPECT_EQ(typeList(dialog)->itemText(3), "BDE for Win32");
            EXPECT_EQ(edit(dialog, IDC_APP_DIR)->text(), "");
            EXPECT_TRUE(edit(dialog, IDC_PROJECT_FILE)->isEnabled());
        },
        refusedWith(""),
        refusedWith(R"(C:\Proj\Missing.vbp)"),
        [](QDialog& dialog) {
            pickType(dialog, APP_VB4_WIN16);
            QTest::mouseClick(button(dialog, IDC_CANCEL), Qt::LeftButton);
        },
    });
    run();
    EXPECT_EQ(texts(), (Lines{"Warning: Project file doesn't exist!", "Warning: Project file doesn't exist!"}));
    EXPECT_EQ(doc.Lines(), Lines{R"(TITLE: "Demo")"});
    EXPECT_FALSE(doc.IsModified());
    // Refreshed though cancelled: the Visual Basic 5 folder, out of its quoted program path.
    EXPECT_EQ(document.m_vbDefaultDir, R"(C:\VB\)");
}

TEST_F(CollectVbDialogTest, EachTypeFillsItsFolder)
{
    struct Case {
        int type;
        const char* folder;
        bool project;
    };
    const Case withRegistry[] = {
        {APP_BDE_WIN32, R"(c:\BDE32\)", false},
        {APP_VB5, R"(C:\VB\)", true},
        {APP_VB4_WIN32, R"(C:\VB4\)", true},
        {APP_VB4_WIN16, R"(C:\VB4\)", true},
        {APP_BDE_WIN16, R"(c:\BDE16\)", false},
    };
    CCollectVbDialog dialog;
    for (const Case& c : withRegistry) {
        SCOPED_TRACE(c.type);
        pickType(dialog, c.type);
        EXPECT_EQ(edit(dialog, IDC_APP_DIR)->text(), c.folder);
        EXPECT_EQ(edit(dialog, IDC_PROJECT_FILE)->isEnabled(), c.project);
        EXPECT_EQ(button(dialog, IDC_BROWSE_PROJECT)->isEnabled(), c.project);
        EXPECT_TRUE(button(dialog, IDC_BROWSE_DIR)->isEnabled());
    }
    // A BDE type needs no project: OK is taken with the project field empty.
    pickType(dialog, APP_BDE_WIN32);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_appType, APP_BDE_WIN32);
    EXPECT_EQ(dialog.m_appDir, R"(c:\BDE32\)");

    // Without the Visual Basic keys the folder is the root of drive C.
    useRegistry(false);
    pickType(dialog, APP_VB5);
    EXPECT_EQ(edit(dialog, IDC_APP_DIR)->text(), R"(c:\)");
    makeHostFile("windows/vb.ini", "[Visual Basic]\r\nvbpath=C:\\VB16\r\n");
    pickType(dialog, APP_VB4_WIN16);
    EXPECT_EQ(edit(dialog, IDC_APP_DIR)->text(), R"(C:\VB16\)");
}

TEST_F(CollectVbDialogTest, BrowseFillsTheFolderAndTheProject)
{
    ScopedFileDialogAnswers dialogs({{host("BDE32")}, {host("Proj/Project1.vbp")}});
    CCollectVbDialog dialog;
    QTest::mouseClick(button(dialog, IDC_BROWSE_DIR), Qt::LeftButton);
    EXPECT_EQ(edit(dialog, IDC_APP_DIR)->text(), R"(C:\BDE32)");
    edit(dialog, IDC_APP_DIR)->setText(R"(C:\Proj\)");
    QTest::mouseClick(button(dialog, IDC_BROWSE_PROJECT), Qt::LeftButton);
    EXPECT_EQ(edit(dialog, IDC_PROJECT_FILE)->text(), R"(C:\Proj\Project1.vbp)");
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].kind, FileDialogKind::Folder);
    EXPECT_EQ(dialogs.asked()[0].hostStart, "");
    const ScopedFileDialogAnswers::Asked& project = dialogs.asked()[1];
    EXPECT_EQ(project.kind, FileDialogKind::OpenFile);
    EXPECT_EQ(project.request.filter, "VB Project (*.vbp);;All Files (*)");
    EXPECT_EQ(project.request.defaultExtension, "vbp");
    EXPECT_EQ(project.request.initialName, "*.vbp");
    EXPECT_EQ(project.request.startFolder, R"(C:\Proj\)");
    EXPECT_EQ(project.hostStart, host("Proj"));
}

TEST_F(CollectVbDialogTest, TheLinesOfEachTypeWithAndWithoutTheFoldersBackslash)
{
    struct Case {
        const char* label;
        int type;
        const char* folder; // without its backslash
        const char* project;
    };
    const Case cases[] = {
        {"Visual Basic 5", APP_VB5, R"(C:\VB)", R"(C:\Proj\Project1.vbp)"},
        {"Visual Basic 4 for Win32", APP_VB4_WIN32, R"(C:\VB)", R"(C:\Proj4\Proj4.vbp)"},
        {"Visual Basic 4 for Win16", APP_VB4_WIN16, R"(C:\VB)", R"(C:\Proj16\Proj16.vbp)"},
        {"BDE for Win32", APP_BDE_WIN32, R"(C:\BDE32)", ""},
        {"BDE for Win16", APP_BDE_WIN16, R"(C:\BDE16)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // What the collection writes for the folder with its backslash, as the core's tests
        // pin it line by line.
        Vocabulary vocabulary;
        CHaldenDoc reference{vocabulary};
        reference.SetAllLines({R"(TITLE: "Demo")"});
        ASSERT_TRUE(CollectVbFiles(reference, {c.type, std::string(c.folder) + "\\", c.project, R"(C:\VB\)"}));
        ASSERT_GT(reference.GetLineCount(), 3);
        for (const std::string& folder : {std::string(c.folder), std::string(c.folder) + "\\"}) {
            SCOPED_TRACE(folder);
            doc.SetAllLines({R"(TITLE: "Demo")"});
            {
                ModalAnswers answers({fill(c.type, folder, c.project)});
                run();
            }
            EXPECT_EQ(doc.Lines(), reference.Lines());
            // Every line is one the script check takes: a command, a Rem or an empty line.
            for (int row = 0; row < doc.GetLineCount(); ++row)
                EXPECT_TRUE(doc.LineTypes()[static_cast<std::size_t>(row)] != TYPE_UNRECOGNISED ||
                            doc.Lines()[static_cast<std::size_t>(row)].empty())
                    << doc.Lines()[static_cast<std::size_t>(row)];
        }
    }
    // The BDE lines in full: the files below the folder, the folder their target.
    doc.SetAllLines({R"(TITLE: "Demo")"});
    {
        ModalAnswers answers({fill(APP_BDE_WIN16, R"(C:\BDE16)", "")});
        run();
    }
    EXPECT_EQ(doc.Lines(), (Lines{
                               R"(TITLE: "Demo")",
                               "",
                               "REM: The following files are base BDE system files - most applications use these.",
                               R"(FILE: "C:\BDE16\IDAPI.000", From="C:\BDE16\BDEFILES\IDAPI.CNF")",
                               R"(FILE: "C:\BDE16\CTL3DV2.000", From="C:\BDE16\BDEFILES\CTL3DV2.DLL")",
                           }));
    // The files found nowhere are told once the lines are in.
    EXPECT_TRUE(sink.boxes().back().text.starts_with("These files were not found and are not in the script:\n"
                                                     R"(C:\BDE16\BDEFILES\IDAPINST.DLL)"));
}

} // namespace
