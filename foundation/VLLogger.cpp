/*
 * Wraps log4cplus loggers and sets the library up once per process. Names of class loggers collect
 * in a registry until ensureInitialized() turns them into loggers; names registered afterwards
 * become loggers at once. Constructing a VLLogger or making an appender triggers that set-up. The
 * level methods all pass through log(), which drops disabled lines.
 */
#include "VLLogger.h"

#include "VLRollingFileAppender.h"

#include <log4cplus/appender.h>
#include <log4cplus/helpers/property.h>
#include <log4cplus/initializer.h>
#include <log4cplus/layout.h>
#include <log4cplus/loggingmacros.h>
#include <log4cplus/nullappender.h>

#include <QFile>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The class loggers' names, registered before main() and made at set-up.
struct ClassLoggerRegistry
{
    // Guards both fields below, so a name either enters the list before set-up empties it or finds
    // made already true; none falls between.
    std::mutex mutex;
    std::vector<std::string> names;
    bool made = false;
};

ClassLoggerRegistry& registry()
{
    // Built on first use, because registrations run during static initialisation, when a global of
    // this file might not be constructed yet.
    static ClassLoggerRegistry theRegistry;
    return theRegistry;
}

} // namespace

void VLLogger::ensureInitialized()
{
    static std::once_flag once;
    // Threads that arrive during set-up wait here until it has finished.
    std::call_once(once, [] {
        log4cplus::initialize();
        // Until the shell installs its rolling file appender, lines go nowhere
        // rather than to a "no appenders" complaint on stderr.
        log4cplus::Logger root = log4cplus::Logger::getRoot();
        // An appender that is already attached stays the only one.
        if (root.getAllAppenders().empty()) {
            log4cplus::SharedAppenderPtr sink(new log4cplus::NullAppender());
            sink->setName(LOG4CPLUS_TEXT("null"));
            root.addAppender(sink);
        }
        // Loggers without a level of their own inherit this one, so debug lines are dropped unless
        // a level is lowered.
        root.setLogLevel(log4cplus::INFO_LOG_LEVEL);
        // Made now, before any worker thread logs: a logger made later
        // re-links its children inside the library while other threads log
        // through them. Sorted, so that a parent ("FixedLayoutBook") comes
        // before its children ("FixedLayoutBook.Page").
        ClassLoggerRegistry& classLoggers = registry();
        std::lock_guard<std::mutex> lock(classLoggers.mutex);
        std::sort(classLoggers.names.begin(), classLoggers.names.end());
        for (const std::string& name : classLoggers.names)
            log4cplus::Logger::getInstance(name);
        classLoggers.names.clear();
        classLoggers.made = true;
    });
}

void VLLogger::registerClassLogger(const char* name)
{
    ClassLoggerRegistry& classLoggers = registry();
    std::lock_guard<std::mutex> lock(classLoggers.mutex);
    // Set-up goes through the list only once, so a name added after it would never become a
    // logger.
    if (classLoggers.made)
        log4cplus::Logger::getInstance(name);
    else
        classLoggers.names.emplace_back(name);
}

VLLogger::VLLogger(const QString& name)
{
    ensureInitialized();
    m_logger = log4cplus::Logger::getInstance(name.toStdString());
}

void VLLogger::log(int level, const QString& message) const
{
    // Testing first spares the string conversion for disabled lines; forcedLog() does not test the
    // level again.
    if (m_logger.isEnabledFor(level))
        m_logger.forcedLog(level, message.toStdString());
}

void VLLogger::debug(const QString& message) const
{
    log(log4cplus::DEBUG_LOG_LEVEL, message);
}
void VLLogger::info(const QString& message) const
{
    log(log4cplus::INFO_LOG_LEVEL, message);
}
void VLLogger::warn(const QString& message) const
{
    log(log4cplus::WARN_LOG_LEVEL, message);
}
void VLLogger::error(const QString& message) const
{
    log(log4cplus::ERROR_LOG_LEVEL, message);
}

bool VLLogger::isDebugEnabled() const
{
    return m_logger.isEnabledFor(log4cplus::DEBUG_LOG_LEVEL);
}

VLLogger::HeldLines::HeldLines()
{
    VLRollingFileAppender::hold();
}

VLLogger::HeldLines::~HeldLines()
{
    // Pairs with the hold() in the constructor, also when the scope is left early or by an
    // exception.
    VLRollingFileAppender::release();
}

log4cplus::SharedAppenderPtr VLLogger::makeRollingFileAppender(const QString& path, long maxFileSize,
                                                               int maxBackupIndex, const QString& name)
{
    ensureInitialized();
    log4cplus::helpers::Properties properties;
    // %q adds the milliseconds as three digits, as in "13:07:09,042".
    properties.setProperty(LOG4CPLUS_TEXT("DateFormat"), LOG4CPLUS_TEXT("%Y-%m-%d %H:%M:%S,%q"));
    // The path is converted to the encoding Qt uses for file names, while the appender's name
    // below becomes UTF-8.
    log4cplus::SharedAppenderPtr appender(
        new VLRollingFileAppender(QFile::encodeName(path).toStdString(), maxFileSize, maxBackupIndex));
    appender->setName(name.toStdString());
    appender->setLayout(std::unique_ptr<log4cplus::Layout>(new log4cplus::TTCCLayout(properties)));
    return appender;
}
