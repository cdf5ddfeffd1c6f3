#include "MainWindow.h"

#include "SharedConstants.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[])
{
    // Before anything reads settings.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvex"));
    QCoreApplication::setApplicationName(QStringLiteral("TZRA"));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(SharedConstants::appDisplayName);

    MainWindow window;
    window.showMaximized();
    return app.exec();
}
