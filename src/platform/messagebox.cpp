// The message-box sink switch, the default-button rule and the two sinks without a screen.
#include "platform/messagebox.h"

#include "platform/codepage.h"

#include <array>

namespace halden::platform {

namespace {

// Routes message boxes and beeps to one process-wide sink: the installed one, or a headless
// fallback built on first need. The pointer is not owned, so an installed sink must outlive its
// installation. Both sinks here start from defaultAnswer, which the recorder's queued answers
// override.
MessageSink*& installed()
{
    static MessageSink* sink = nullptr;
    return sink;
}

MessageSink& sink()
{
    static HeadlessMessageSink headless;
    return installed() ? *installed() : headless;
}

} // namespace

int defaultAnswer(unsigned flags)
{
    // Rows are indexed by the button set's value; 0 marks a missing button, which works because
    // the answers start at 1.
    static constexpr std::array<std::array<int, 3>, 6> kButtons = {{
        {IDOK, 0, 0},                   // MB_OK
        {IDOK, IDCANCEL, 0},            // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
        {IDYES, IDNO, 0},               // MB_YESNO
        {IDRETRY, IDCANCEL, 0},         // MB_RETRYCANCEL
    }};
    unsigned set = flags & 0xF;
    const auto& buttons = kButtons[set < kButtons.size() ? set : 0];
    // MB_YESNO with MB_DEFBUTTON2 is 0x104: row 4, index 1, so IDNO. With MB_DEFBUTTON3 the slot
    // holds 0 and the first button, IDYES, is taken.
    unsigned index = (flags >> 8) & 0xF;
    return index < buttons.size() && buttons[index] ? buttons[index] : buttons[0];
}

int MessageBox(std::string_view text, std::string_view caption, unsigned flags)
{
    return sink().show(text, caption, flags);
}

int MessageBox(std::string_view text, std::string_view caption, unsigned flags, const std::error_code& reason)
{
    // A zero code would otherwise print a success text in parentheses.
    if (!reason)
        return sink().show(text, caption, flags);
    return sink().showWithReason(text, caption, flags, reason);
}

void MessageBeep(unsigned kind)
{
    sink().beep(kind);
}

MessageSink* installMessageSink(MessageSink* sink)
{
    MessageSink* previous = installed();
    installed() = sink;
    return previous;
}

int HeadlessMessageSink::show(std::string_view text, std::string_view caption, unsigned flags)
{
    return print(cp1252ToUtf8(caption) + ": " + cp1252ToUtf8(text) + "\n", flags);
}

int HeadlessMessageSink::showWithReason(std::string_view text, std::string_view caption, unsigned flags,
                                        const std::error_code& reason)
{
    // The reason is the host's own text (UTF-8 already).
    return print(cp1252ToUtf8(caption) + ": " + cp1252ToUtf8(text) + " (" + reason.message() + ")\n", flags);
}

int HeadlessMessageSink::print(std::string line, unsigned flags)
{
    const int answer = defaultAnswer(flags);
    // A question is printed with the answer taken (before the line break), so that it never
    // reads as one left open.
    const unsigned buttons = flags & 0xF;
    // Unknown sets such as 0x6 are answered like MB_OK, so they get no label either.
    if (buttons != MB_OK && buttons <= MB_RETRYCANCEL) {
        static constexpr std::array<std::string_view, IDNO + 1> kLabels = {"",      "OK",     "Cancel", "Abort",
                                                                          "Retry", "Ignore", "Yes",    "No"};
        // Inserting before the last character relies on both callers ending the line with a break.
        line.insert(line.size() - 1, " " + std::string(kLabels[static_cast<std::size_t>(answer)]) + " (unattended)");
    }
    std::fwrite(line.data(), 1, line.size(), m_out);
    // Flushed at once, so the line is out even if the stream is buffered.
    std::fflush(m_out);
    return answer;
}

int RecordingMessageSink::show(std::string_view text, std::string_view caption, unsigned flags)
{
    int answer = defaultAnswer(flags);
    // Each box uses up one queued answer, whatever buttons it has.
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // The texts are copied, since the caller's views may end before the record is read.
    m_boxes.push_back({std::string(text), std::string(caption), flags, answer});
    return answer;
}

} // namespace halden::platform
