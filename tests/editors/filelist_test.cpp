// The file-list helpers: chosen files added once each, whole paths compared, selected entries
// removed from the last to the first.
#include "editors/filelist.h"

#include "framework/filedialogs.h"
#include "framework/qtext.h"
#include "platform/messagebox.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Reads the rows from top to bottom, so one comparison with the result checks both the texts and
// their order.
std::vector<std::string> entries(const QListWidget& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(halden::toBytes(list.item(i)->text()));
    return out;
}

TEST(FileListTest, AChosenPathIsAddedUnlessTheListHoldsThatWholePath)
{
    // Each case fills a fresh list with the listed paths, then offers one more. The pairs that
    // share a beginning run in both directions, so a match on a prefix would fail whichever path
    // is the longer.
    struct Case {
        const char* name;
        std::vector<std::string> listed;
        std::string chosen;
        bool added;
    } cases[] = {
        {"the same file twice", {"C:\\a\\file.exe"}, "C:\\a\\file.exe", false},
        {"the same file in other case", {"C:\\a\\file.exe"}, "C:\\A\\FILE.EXE", false},
        {"a listed path that only begins with it", {"C:\\a\\file.exe.old"}, "C:\\a\\file.exe", true},
        {"a folder whose files are listed", {"C:\\a\\file.exe"}, "C:\\a", true},
        {"a longer path than a listed one", {"C:\\a\\file"}, "C:\\a\\file.exe", true},
    };
    for (const Case& c : cases) {
        QListWidget list;
        AddFileEntries(&list, c.listed);
        AddFileEntries(&list, {c.chosen});
        // The listed paths count in full, plus one if the chosen path goes in: "C:\a" beside one
        // listed file gives 2, the path in other case stays at 1.
        EXPECT_EQ(list.count(), static_cast<int>(c.listed.size()) + (c.added ? 1 : 0)) << c.name;
    }
}

TEST(FileListTest, APathThatWouldChangeItsLineIsRefused)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    QListWidget list;
    // One call carries two bad paths around no good one but the last: a refusal costs its own path
    // and one box, and the paths after it are still added.
    AddFileEntries(&list, {"Z:\\x\", register, y=\"z.dll", "Z:\\a\r\nFILE: b", "Z:\\ok.dll"});
    EXPECT_EQ(entries(list), (std::vector<std::string> {"Z:\\ok.dll"}));
    // The count is asserted because the next lines index both boxes.
    ASSERT_EQ(sink.boxes().size(), 2u);
    EXPECT_EQ(sink.boxes()[0].text, "The text \"Z:\\x\", register, y=\"z.dll\" holds a double quote, which a script "
                                    "line cannot hold inside a value. Please remove it.");
    EXPECT_EQ(sink.boxes()[1].text, "A line break cannot be stored in this field. Please enter the text on one line.");
}

TEST(FileListTest, TheDialogsHostPathsArriveInWindowsForm)
{
    // The answers are used up in order, one per dialog. The first names one file twice, so three
    // choices must give two entries.
    halden::ScopedFileDialogAnswers answers({{"/", "/etc/hostname", "/etc/hostname"}, {} /* Cancel */});
    QListWidget list;
    AddFilesFromDialog(&list);
    EXPECT_EQ(entries(list), (std::vector<std::string> {"Z:\\", "Z:\\etc\\hostname"}));
    AddFilesFromDialog(&list);
    EXPECT_EQ(list.count(), 2);
    ASSERT_EQ(answers.asked().size(), 2u);
    EXPECT_EQ(answers.asked()[0].kind, halden::FileDialogKind::OpenFiles);
    EXPECT_EQ(answers.asked()[0].request.filter, "Install files (*)");
}

TEST(FileListTest, RemovingTheSelectedEntries)
{
    halden::platform::RecordingMessageSink sink;
    halden::platform::ScopedMessageSink scoped(sink);
    QListWidget list;
    // With single selection each setSelected below would drop the one before it, and only one row
    // would be removed.
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    AddFileEntries(&list, {"C:\\0", "C:\\1", "C:\\2", "C:\\3", "C:\\4"});
    RemoveSelectedFiles(&list);
    ASSERT_EQ(sink.boxes().size(), 1u);
    EXPECT_EQ(sink.boxes()[0].text, "Please select some files to delete!");
    EXPECT_EQ(list.count(), 5);
    // Rows 3 and 4 are neighbours behind row 1, which makes the order of removal matter: taking
    // row 1 first would move "C:\3" to row 2 and "C:\4" to row 3, so the old row numbers would hit
    // the wrong entries.
    for (int row : {1, 3, 4})
        list.item(row)->setSelected(true);
    RemoveSelectedFiles(&list);
    EXPECT_EQ(entries(list), (std::vector<std::string> {"C:\\0", "C:\\2"}));
}

} // namespace
