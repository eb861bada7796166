// Entry point of the Halden program: the application object does the rest.
#include "app/haldenapp.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv)
{
    // Under a file-size limit the write past it would end the program without a word, its
    // temporaries left behind; ignored, that write fails with "File too large" and the build
    // gives up naming the file, as after any other write error.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Nobody watches an unattended build: it makes no window and no Qt application, so it
    // needs no display, and every box answers on standard error.
    if (CHaldenApp::IsUnattendedBuild(args))
        return CHaldenApp().RunUnattendedBuild(args);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halden"));
    CHaldenApp app;
    if (!app.InitInstance(args))
        return app.ExitCode();
    return app.ExitInstance(QApplication::exec());
}
