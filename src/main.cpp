// Entry point of the Halden program: the application object does the rest.
#include "app/haldenapp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halden"));
    CHaldenApp app;
    if (!app.InitInstance(std::vector<std::string>(argv + 1, argv + argc)))
        return app.ExitCode();
    return app.ExitInstance(QApplication::exec());
}
