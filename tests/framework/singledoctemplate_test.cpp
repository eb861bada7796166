// New and Open through the template: the save-changes question and its three answers, the
// path and title, a failed open that changes nothing, and the first update after each.
#include "framework/singledoctemplate.h"

#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace halden::platform;

// Stands in for a real document without touching the disk. The new, open and save handlers record
// their calls but leave the modified flag alone, so a flag found cleared afterwards was cleared by
// the code that called them.
class FakeDocument : public CDocument {
public:
    bool modified = false;
    // Paths whose open succeeds; opening a path not listed here fails.
    std::set<std::string> readable;
    std::vector<std::string> calls;

    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool value) override { modified = value; }
    bool OnNewDocument() override
    {
        calls.push_back("new");
        return true;
    }
    bool OnOpenDocument(const std::string& path) override
    {
        // Recorded before the result is known, so a failed open leaves an entry as well.
        calls.push_back("open " + path);
        return readable.count(path) != 0;
    }
    bool OnSaveDocument(const std::string& path) override
    {
        calls.push_back("save " + path);
        return true;
    }
};

// Member order matters: the document is built before the template that refers to it, and the sink
// before the scope that installs it. Destruction runs the other way round.
struct TemplateFixture : ::testing::Test {
    FakeDocument document;
    int initialUpdates = 0;
    // What the Save As callback returns; nullopt stands for a cancelled dialog. The callback reads
    // it when called, so a test can change it between commands.
    std::optional<std::string> savePath;
    RecordingMessageSink sink;
    ScopedMessageSink scoped{sink};
    CSingleDocTemplate docTemplate{document,
                                   CSingleDocTemplate::ParseStrings("Tarnwell\ninstall\nTarnwell Document\nCfg File (*.cfg)\n.cfg"),
                                   [this] { ++initialUpdates; }, [this] { return savePath; }};
};

TEST_F(TemplateFixture, NewAndOpenSetPathTitleAndRunTheFirstUpdate)
{
    document.readable = {"C:\\work\\setup.cfg"};
    // No path means New, a path means Open.
    ASSERT_TRUE(docTemplate.OpenDocumentFile(std::nullopt));
    EXPECT_EQ(document.GetTitle(), "install");
    EXPECT_EQ(document.GetPathName(), "");
    ASSERT_TRUE(docTemplate.OpenDocumentFile("C:\\work\\setup.cfg"));
    EXPECT_EQ(document.GetTitle(), "setup.cfg");
    EXPECT_EQ(document.GetPathName(), "C:\\work\\setup.cfg");
    EXPECT_EQ(initialUpdates, 2);

    // A failed open keeps the document's name and runs no update.
    EXPECT_FALSE(docTemplate.OpenDocumentFile("C:\\work\\gone.cfg"));
    EXPECT_EQ(document.GetPathName(), "C:\\work\\setup.cfg");
    EXPECT_EQ(initialUpdates, 2);
    // The document was never modified, so no question was asked, and the failed open showed no box
    // of its own.
    EXPECT_TRUE(sink.boxes().empty());
}

TEST_F(TemplateFixture, SaveChangesQuestionDecidesWhetherNewGoesOn)
{
    struct Case {
        int answer;
        std::optional<std::string> savePath;
        bool newRuns;
        const char* firstCall;
    };
    const Case cases[] = {
        {IDCANCEL, std::nullopt, false, nullptr},
        {IDNO, std::nullopt, true, "new"},
        {IDYES, std::string("C:\\x.cfg"), true, "save C:\\x.cfg"},
        // Yes on an untitled script whose Save As is cancelled: New does not go on.
        {IDYES, std::nullopt, false, nullptr},
    };
    // This New runs on an unmodified document and asks nothing, so the four boxes counted at the
    // end belong to the four cases. It also gives the document the title install, which the
    // question quotes.
    ASSERT_TRUE(docTemplate.OpenDocumentFile(std::nullopt));
    for (const Case& c : cases) {
        document.calls.clear();
        // Set again for each case, because a New that went on has cleared it. The New after the
        // saved case also leaves the document untitled, so the last case asks for a path again.
        document.modified = true;
        savePath = c.savePath;
        sink.answerWith({c.answer});
        EXPECT_EQ(docTemplate.OpenDocumentFile(std::nullopt), c.newRuns);
        if (c.firstCall)
            EXPECT_EQ(document.calls.front(), c.firstCall);
        else
            EXPECT_TRUE(document.calls.empty() || document.calls.front().rfind("new", 0) != 0);
        // The changes stay marked exactly when New was stopped.
        EXPECT_EQ(document.modified, !c.newRuns);
    }
    ASSERT_EQ(sink.boxes().size(), 4u);
    EXPECT_EQ(sink.boxes()[0].text, "Save changes to install?");
    EXPECT_EQ(sink.boxes()[0].caption, "Tarnwell");
    // The low four bits of the flags hold the button set; the mask removes icon and default button
    // bits.
    EXPECT_EQ(sink.boxes()[0].flags & 0xF, MB_YESNOCANCEL);
}

} // namespace
