#include "BookImporters.h"
#include "KidsBookProcessor.h"
#include "MainWindow.h"
#include "ModelUsageMetrics.h"
#include "RegionPanelDetector.h"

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
    // Opening an EPUB or a compiled book goes through book creation's importers.
    BookImporters::install();
    // Comic pages find their panels through book creation's detector.
    RegionPanelDetector::install();
    // Opening and creating books are timed by the usage metrics.
    Pellix::Metrics::ModelUsageMetrics::install();
    // The kids' book model reads and moves page text through the off-screen kids' editor.
    Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });

    MainWindow window;
    window.showMaximized();
    return app.exec();
}
