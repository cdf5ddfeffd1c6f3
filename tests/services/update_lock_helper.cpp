// Stands for another running instance of the program in the download lock tests.
//   update_lock_helper once  -> prints "taken" or "refused" and exits
//   update_lock_helper hold  -> prints "taken" or "refused"; when taken, waits
//                               for a line on standard input, releases the
//                               lock and prints "released"
#include "UpdateSynchronizer.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvex"));
    QCoreApplication::setApplicationName(QStringLiteral("TZRA"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication app(argc, argv);
    const QString mode = app.arguments().value(1);

    auto* lock = Pellix::Update::UpdateSynchronizer::instance();
    const bool taken = lock->tryStart();
    std::printf("%s\n", taken ? "taken" : "refused");
    std::fflush(stdout);
    if (taken && mode == QLatin1String("hold")) {
        std::string line;
        std::getline(std::cin, line);
        lock->finish();
        std::printf("released\n");
        std::fflush(stdout);
    }
    return 0;
}
