#include "BookController.h"
#include "BookImporters.h"
#include "CrashDumpHandler.h"
#include "HelpDialog.h"
#include "HelpViewer.h"
#include "KidsBookProcessor.h"
#include "MainWindow.h"
#include "ModelUsageMetrics.h"
#include "QFileUtils.h"
#include "RegionPanelDetector.h"
#include "SharedConstants.h"
#include "VLApplication.h"

#include <QHash>
#include <QSettings>
#include <QTimer>

#include <memory>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace {

// Before anything reads settings.
void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corvex"));
    QCoreApplication::setApplicationName(QStringLiteral("TZRA"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

} // namespace

int main(int argc, char* argv[])
{
    // The system's font configuration takes milliseconds to load and the
    // window's first layout waits for it: it loads beside the set-up below.
    std::thread fontConfiguration([] { FcInit(); });
    // The same book saves to the same bytes in every run.
    qSetGlobalQHashSeed(0);
    setApplicationIdentity();
    // Opening an EPUB or a compiled book goes through book creation's importers.
    BookImporters::install();
    // Comic pages find their panels through book creation's detector.
    RegionPanelDetector::install();
    // Opening and creating books are timed by the usage metrics.
    Pellix::Metrics::ModelUsageMetrics::install();
    // The wizards' help buttons open the help window.
    HelpViewer::setHandler(&HelpDialog::showHelp);
    // The kids' book model reads and moves page text through the off-screen kids' editor.
    Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });

    QGuiApplication::setApplicationDisplayName(SharedConstants::appDisplayName);
    // Every widget and web view here paints in software: without this the
    // first window loads and sets up the system's GL driver, which no view uses.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    auto app = std::make_unique<VLApplication>(argc, argv);
    app->setStyleSheet(QString::fromUtf8(QFileUtils::readFile(QStringLiteral(":/css/css/vl.css"))));

    auto crashDumps = std::make_unique<CrashDumpHandler>(MainWindow::dumpFolder().absolutePath());

    MainWindow* window = MainWindow::instance();
    window->showMaximized();
    fontConfiguration.join();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 2) {
        // Opened once the event loop runs: opening waits in local event
        // loops, and a window closed meanwhile must still end the program.
        const QString book = arguments.at(1);
        QTimer::singleShot(0, window->bookController(),
                           [window, book] { window->bookController()->openBookAction(book); });
    }

    const int exitCode = app->exec();
    // Live web views can crash an exit that deletes the application first.
    delete window;
    crashDumps.reset();
    app.reset();
    return exitCode;
}
