// The message-box sink: default buttons, the recorder with scripted answers, the headless
// sink's line on standard error.
#include "platform/messagebox.h"

#include <gtest/gtest.h>

using namespace halden::platform;

TEST(MessageBox, TheDefaultButtonIsTheOneTheFlagsName)
{
    struct Case {
        unsigned flags;
        int answer;
    };
    // The MB_DEFBUTTON flag counts the box's buttons from the left, and the icon flags do not
    // matter. A number beyond the last button falls back to the first: button 3 of a Yes/No box
    // gives IDYES. A button set that is not known, as 0xF, is answered like a plain OK box.
    for (Case c : {Case{MB_OK, IDOK}, {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}, {MB_YESNO | MB_ICONWARNING, IDYES},
                   {MB_YESNO | MB_DEFBUTTON2, IDNO}, {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                   {MB_YESNO | MB_DEFBUTTON3, IDYES}, {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
                   {MB_RETRYCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2, IDCANCEL}, {0xF, IDOK}})
        EXPECT_EQ(defaultAnswer(c.flags), c.answer) << std::hex << c.flags;
}

TEST(MessageBox, TheRecorderAnswersFromItsScriptThenWithTheDefault)
{
    // The outer sink is there to show what the inner one leaves behind: it must receive the box
    // shown after the block, and none of those inside it.
    RecordingMessageSink outer;
    ScopedMessageSink useOuter(outer);
    {
        RecordingMessageSink recorder;
        ScopedMessageSink use(recorder);
        // One scripted answer serves the first box. The IDNO of the third box is not from the
        // script but the default that MB_DEFBUTTON2 names.
        recorder.answerWith({IDNO});
        EXPECT_EQ(MessageBox("File x is read only.", "Warning", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
        EXPECT_EQ(MessageBox("Build complete", "Halden"), IDOK);
        EXPECT_EQ(MessageBox("Quit?", "Halden", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
        MessageBeep(MB_ICONASTERISK);
        // Beeps are recorded apart from the boxes, so MessageBeep does not raise this count.
        ASSERT_EQ(recorder.boxes().size(), 3u);
        EXPECT_EQ(recorder.boxes()[0].text, "File x is read only.");
        EXPECT_EQ(recorder.boxes()[0].caption, "Warning");
        EXPECT_EQ(recorder.boxes()[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
        EXPECT_EQ(recorder.beeps(), std::vector<unsigned>{MB_ICONASTERISK});
    }
    MessageBox("after", "Halden");
    ASSERT_EQ(outer.boxes().size(), 1u); // the inner scope put the outer sink back
    EXPECT_EQ(outer.boxes()[0].text, "after");
}

// Nobody answers a headless box: each question is printed with the answer taken, so that none
// reads as left open.
TEST(MessageBox, HeadlessPrintsCaptionAndTextAndTakesTheDefault)
{
    // The sink writes to a temporary file that disappears when it is closed. It has to be rewound
    // before reading, since a stream may not go from writing straight to reading.
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    HeadlessMessageSink headless(out);
    ScopedMessageSink use(headless);
    EXPECT_EQ(MessageBox("Caf\xe9 is missing", "Error !", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBox("Done", "Halden", MB_OK), IDOK);
    EXPECT_EQ(MessageBox("Output file exists.  Overwrite?", "Tarnwell", MB_OKCANCEL | MB_ICONQUESTION), IDOK);
    EXPECT_EQ(MessageBox("Continue?", "Warning", MB_YESNO | MB_ICONEXCLAMATION), IDYES);
    EXPECT_EQ(MessageBox("Retry?", "Warning", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(MessageBox("Stop?", "Warning", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3), IDIGNORE);
    EXPECT_EQ(MessageBox("Save?", "Halden", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    EXPECT_EQ(MessageBox("Odd buttons", "Halden", 0xF), IDOK);
    std::rewind(out);
    char buffer[512] = {};
    std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, out);
    std::fclose(out);
    // Texts come in with one byte per character and go out as UTF-8, so E9 becomes C3 A9. A box
    // with a choice gets the label of the answer taken, even when that is OK; a box with a single
    // OK button, or with an unknown set that counts as one, ends after its text.
    EXPECT_EQ(std::string(buffer, got), "Error !: Caf\xc3\xa9 is missing No (unattended)\n"
                                        "Halden: Done\n"
                                        "Tarnwell: Output file exists.  Overwrite? OK (unattended)\n"
                                        "Warning: Continue? Yes (unattended)\n"
                                        "Warning: Retry? Cancel (unattended)\n"
                                        "Warning: Stop? Ignore (unattended)\n"
                                        "Halden: Save? Cancel (unattended)\n"
                                        "Halden: Odd buttons\n");
}

// A box about a failed file call: the headless sink adds the system's reason after the text;
// another sink gets the text as it stands.
TEST(MessageBox, TheSystemsReasonGoesAfterTheTextWhereThereIsRoom)
{
    const std::error_code missing(ENOENT, std::generic_category());
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        // The inner block takes the headless sink out of use before its file is closed below.
        HeadlessMessageSink headless(out);
        ScopedMessageSink use(headless);
        EXPECT_EQ(MessageBox("File read/write error!", "Tarnwell", MB_OK, missing), IDOK);
        // An empty error code means that nothing failed, so no brackets are added to the line.
        MessageBox("Done", "Tarnwell", MB_OK, std::error_code());
    }
    std::rewind(out);
    char buffer[256] = {};
    std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, out);
    std::fclose(out);
    // The reason is taken from the error code itself because its wording depends on the system's
    // library.
    EXPECT_EQ(std::string(buffer, got),
              "Tarnwell: File read/write error! (" + missing.message() + ")\nTarnwell: Done\n");

    RecordingMessageSink recorder;
    ScopedMessageSink use(recorder);
    MessageBox("File read/write error!", "Tarnwell", MB_OK, missing);
    ASSERT_EQ(recorder.boxes().size(), 1u);
    // The reason is not mixed into the recorded text, so tests can compare texts without knowing
    // the system's wording.
    EXPECT_EQ(recorder.boxes()[0].text, "File read/write error!");
}
