// Message boxes through a sink: the core asks MessageBox(text, caption, flags) and gets the
// answer of the button chosen, with the flag and answer values of Windows. The GUI installs a
// sink that shows a real box; tests install a recorder with scripted answers; with no sink
// installed, the headless sink prints "caption: text" to standard error and takes the box's
// default button, so an unattended build never waits for a click. Texts are bytes in the code
// page.
#pragma once

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace halden::platform {

// Buttons (the low four bits).
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
// Icons (also the sounds of MessageBeep).
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
// The default button: the first unless one of these names another.
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The answer of a box's default button: the button MB_DEFBUTTONn names among the box's
// buttons, the first when there are fewer; unknown button sets count as MB_OK.
int defaultAnswer(unsigned flags);

// Where message boxes and beeps go.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows a box and returns the answer (one of the box's buttons).
    virtual int show(std::string_view text, std::string_view caption, unsigned flags) = 0;
    // The same for a box about a failed file call, with the system's reason for it. The box
    // keeps its own text; a sink with room for more (the headless one) adds the reason.
    virtual int showWithReason(std::string_view text, std::string_view caption, unsigned flags,
                               const std::error_code& /*reason*/)
    {
        return show(text, caption, flags);
    }
    // Sounds a beep of a kind (an MB_ICON... value, or MB_OK).
    virtual void beep(unsigned kind) = 0;
};

// Shows a box through the installed sink (the headless one when none is installed).
int MessageBox(std::string_view text, std::string_view caption, unsigned flags = MB_OK);
// A box about a failed file call, with the system's reason (none when `reason` is empty).
int MessageBox(std::string_view text, std::string_view caption, unsigned flags, const std::error_code& reason);

// Beeps through the installed sink.
void MessageBeep(unsigned kind);

// Installs a sink, not owned (nullptr for the headless one); returns the one it replaces.
MessageSink* installMessageSink(MessageSink* sink);

// Installs a sink for a scope and puts the previous one back.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink) : m_previous(installMessageSink(&sink)) {}
    ~ScopedMessageSink() { installMessageSink(m_previous); }
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* m_previous;
};

// Prints "caption: text" and a line break (converted to UTF-8) to a stream, standard error by
// default, and answers with the default button; a box with a choice of buttons (a question) is
// printed with that answer after its text: "caption: text Yes (unattended)". Beeps are silent.
class HeadlessMessageSink : public MessageSink {
public:
    explicit HeadlessMessageSink(std::FILE* out = stderr) : m_out(out) {}
    int show(std::string_view text, std::string_view caption, unsigned flags) override;
    // Prints the text and, in parentheses after it, the system's reason.
    int showWithReason(std::string_view text, std::string_view caption, unsigned flags,
                       const std::error_code& reason) override;
    void beep(unsigned) override {}

private:
    int print(std::string line, unsigned flags);

    std::FILE* m_out;
};

// Records every box and beep; answers from a queue of scripted answers, then with the default
// button.
class RecordingMessageSink : public MessageSink {
public:
    struct Box {
        std::string text;
        std::string caption;
        unsigned flags;
        int answer;
    };

    // Queues the answers of the next boxes, in order.
    void answerWith(std::initializer_list<int> answers) { m_answers.insert(m_answers.end(), answers); }

    int show(std::string_view text, std::string_view caption, unsigned flags) override;
    void beep(unsigned kind) override { m_beeps.push_back(kind); }

    const std::vector<Box>& boxes() const { return m_boxes; }
    const std::vector<unsigned>& beeps() const { return m_beeps; }

private:
    std::deque<int> m_answers;
    std::vector<Box> m_boxes;
    std::vector<unsigned> m_beeps;
};

} // namespace halden::platform
