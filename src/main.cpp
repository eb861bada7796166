// Entry point of the Halden program: the application object does the rest.
#include "app/haldenapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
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
