// Entry point of the Halden program: the application object does the rest.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halden"));
    return 0;
}
