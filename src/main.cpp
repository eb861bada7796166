// Entry point of the Halden program: the application object does the rest.
#include "app/haldenapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // With or without a display, an unattended build runs the same: on the platform without a
    // screen, where every box answers on standard error.
    if (CHaldenApp::IsUnattendedBuild(args))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halden"));
    CHaldenApp app;
    if (!app.InitInstance(args))
        return app.ExitCode();
    return app.ExitInstance(QApplication::exec());
}
