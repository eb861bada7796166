// Message boxes and beeps on Qt.
#include "framework/qtmessagesink.h"

#include "framework/qtext.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

using namespace halden::platform;

// The buttons of a box, left to right, with the answer of each.
std::vector<std::pair<QMessageBox::StandardButton, int>> buttonsOf(unsigned flags)
{
    // The low four bits of the flags choose the button set; without the mask, the icon and
    // default-button bits in the same word would keep any case from matching. MB_YESNO |
    // MB_ICONQUESTION, for example, is 0x24, and 0x24 & 0xF leaves 4, which is MB_YESNO. A set not
    // listed falls back to OK, so the list is never empty.
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon iconOf(unsigned flags)
{
    switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The cast gives null both when no application object exists and when it is not a QApplication.
// Either counts as headless, because widgets such as QMessageBox need a QApplication.
bool headlessPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return !qobject_cast<QApplication*>(QCoreApplication::instance()) || platform == QLatin1String("offscreen")
           || platform == QLatin1String("minimal");
}

} // namespace

int QtMessageSink::show(std::string_view text, std::string_view caption, unsigned flags)
{
    if (headlessPlatform())
        return m_headless.show(text, caption, flags);
    QMessageBox box(iconOf(flags), halden::toQString(caption), halden::toQString(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // This one list adds the buttons, finds the default and turns the click back into an answer,
    // so the three steps cannot disagree.
    const auto buttons = buttonsOf(flags);
    for (const auto& [button, answer] : buttons)
        box.addButton(button);
    const int defaultAnswerValue = defaultAnswer(flags);
    for (const auto& [button, answer] : buttons)
        if (answer == defaultAnswerValue)
            box.setDefaultButton(button);
    // Blocks in a nested event loop until the box closes; the result is a Qt button value, which
    // the loop below maps to the ID the caller expects.
    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& [button, answer] : buttons)
        if (button == chosen)
            return answer;
    // Closed without a button: Cancel when the box has one, else its default.
    for (const auto& [button, answer] : buttons)
        if (answer == IDCANCEL)
            return IDCANCEL;
    return defaultAnswerValue;
}

int QtMessageSink::showWithReason(std::string_view text, std::string_view caption, unsigned flags,
                                  const std::error_code& reason)
{
    // A box on the screen keeps its own text, as the program's boxes do.
    if (headlessPlatform())
        return m_headless.showWithReason(text, caption, flags, reason);
    // The reason is dropped here; only the headless sink is given it.
    return show(text, caption, flags);
}

void QtMessageSink::beep(unsigned)
{
    // The kind is ignored, so each beep sounds the same.
    QApplication::beep();
}
