#include "VLLogger.h"

#include <log4cplus/appender.h>
#include <log4cplus/fileappender.h>
#include <log4cplus/helpers/property.h>
#include <log4cplus/initializer.h>
#include <log4cplus/layout.h>
#include <log4cplus/loggingmacros.h>
#include <log4cplus/nullappender.h>

#include <QFile>

#include <memory>
#include <mutex>

namespace {

// The loggers the program's classes log through, sorted, so that a parent
// ("FixedLayoutBook") comes before its children ("FixedLayoutBook.Page").
const char* const classLoggers[] = {
    "BookController", "BookManagerDock", "BookMetadataDialog", "BookOrientationPage", "BookforgeBuilder",
    "CSSEditingDialog", "CSSUtils", "Console", "CounterMetric", "DesignView", "DesignView.DefineTarget",
    "DesignView.PanelManager", "DesignViewTab", "EPub", "EPubImporter", "FileBrowserDelegate",
    "FixedLayoutBook", "FixedLayoutBook.BookFactory", "FixedLayoutBook.BookMetadata",
    "FixedLayoutBook.ComicBook", "FixedLayoutBook.ComicBook.ComicDesignView",
    "FixedLayoutBook.ComicBook.ComicPage", "FixedLayoutBook.ComicBook.MangaPage",
    "FixedLayoutBook.ComicPageLayout", "FixedLayoutBook.HtmlTocDocument", "FixedLayoutBook.KidsBook",
    "FixedLayoutBook.KidsBook.KidsBookDesignView", "FixedLayoutBook.KidsBookPageLayout",
    "FixedLayoutBook.KidsPageProcessor", "FixedLayoutBook.Layout",
    "FixedLayoutBook.MangaBook.MangaDesignView", "FixedLayoutBook.NcxDocument", "FixedLayoutBook.OPFDocument",
    "FixedLayoutBook.Page", "FontManagerDockWidget", "HTMLViewTab", "HelpDialog", "HelpViewer",
    "HtmlDependenciesTracker", "ImageManagerDock", "ImportedImages", "KidsBookPage", "LocalizationUtils",
    "MainWindow", "MetricManager", "MetricsUploadThread", "OpenBookThread", "PDFImporter", "PageHtmlUtils", "PageToolbar",
    "PanelToolBar", "Pebo", "PeboImporter", "Pellix::PellixPreviewer::PellixPreviewerHelper", "QDomUtils",
    "QFileUtils", "RegionDetector", "ScriptRequires", "SystemUtils", "TIFFConversionHelper", "TIFFImporter", "TabManager",
    "UpdateCheckThread", "UpdateDownloadThread", "UpdateInfo", "UpdateManager", "UpdateSynchronizer",
    "UpdateUtils", "VLNetworkAccessManager", "VLQWebPage", "VLSettings",
};

} // namespace

void VLLogger::ensureInitialized()
{
    static std::once_flag once;
    std::call_once(once, [] {
        log4cplus::initialize();
        // Until the shell installs its rolling file appender, lines go nowhere
        // rather than to a "no appenders" complaint on stderr.
        log4cplus::Logger root = log4cplus::Logger::getRoot();
        if (root.getAllAppenders().empty()) {
            log4cplus::SharedAppenderPtr sink(new log4cplus::NullAppender());
            sink->setName(LOG4CPLUS_TEXT("null"));
            root.addAppender(sink);
        }
        root.setLogLevel(log4cplus::INFO_LOG_LEVEL);
        // Made now, before any worker thread logs: a logger made later
        // re-links its children inside the library while other threads log
        // through them.
        for (const char* name : classLoggers)
            log4cplus::Logger::getInstance(name);
    });
}

VLLogger::VLLogger(const QString& name)
{
    ensureInitialized();
    m_logger = log4cplus::Logger::getInstance(name.toStdString());
}

void VLLogger::log(int level, const QString& message) const
{
    if (m_logger.isEnabledFor(level))
        m_logger.forcedLog(level, message.toStdString());
}

void VLLogger::debug(const QString& message) const { log(log4cplus::DEBUG_LOG_LEVEL, message); }
void VLLogger::info(const QString& message) const { log(log4cplus::INFO_LOG_LEVEL, message); }
void VLLogger::warn(const QString& message) const { log(log4cplus::WARN_LOG_LEVEL, message); }
void VLLogger::error(const QString& message) const { log(log4cplus::ERROR_LOG_LEVEL, message); }

bool VLLogger::isDebugEnabled() const
{
    return m_logger.isEnabledFor(log4cplus::DEBUG_LOG_LEVEL);
}

log4cplus::SharedAppenderPtr VLLogger::makeRollingFileAppender(const QString& path, long maxFileSize,
                                                               int maxBackupIndex, const QString& name)
{
    ensureInitialized();
    log4cplus::helpers::Properties properties;
    properties.setProperty(LOG4CPLUS_TEXT("DateFormat"), LOG4CPLUS_TEXT("%Y-%m-%d %H:%M:%S,%q"));
    log4cplus::SharedAppenderPtr appender(new log4cplus::RollingFileAppender(
        QFile::encodeName(path).toStdString(), maxFileSize, maxBackupIndex, true, true));
    appender->setName(name.toStdString());
    appender->setLayout(std::unique_ptr<log4cplus::Layout>(new log4cplus::TTCCLayout(properties)));
    return appender;
}
