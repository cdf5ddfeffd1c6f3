#pragma once

#include <QString>
#include <log4cplus/appender.h>
#include <log4cplus/logger.h>

// A named logger of the program's log hierarchy ("VLSettings",
// "FixedLayoutBook.Page", ...). Classes name theirs through VL_CLASS_LOGGER
// (ClassLogger.h): the library's loggers of every class are made when logging
// is set up, before any worker thread logs.
class VLLogger
{
public:
    explicit VLLogger(const QString& name);

    void debug(const QString& message) const;
    void info(const QString& message) const;
    void warn(const QString& message) const;
    void error(const QString& message) const;
    bool isDebugEnabled() const;

    log4cplus::Logger& native() { return m_logger; }

    // Initialises the logging library and makes every class logger, once per
    // process; safe from any thread.
    static void ensureInitialized();

    // While one lives, on any thread, the program's log files get their lines
    // in batches (VLRollingFileAppender); its end writes them out. For loops
    // that log for every page of a book.
    class HeldLines
    {
    public:
        HeldLines();
        ~HeldLines();
        HeldLines(const HeldLines&) = delete;
        HeldLines& operator=(const HeldLines&) = delete;
    };

    // A rolling log file in the program's line format (TTCC with ISO 8601
    // dates), continued when it exists. The caller attaches it.
    static log4cplus::SharedAppenderPtr makeRollingFileAppender(const QString& path, long maxFileSize,
                                                                int maxBackupIndex, const QString& name);

private:
    friend class ClassLogger;
    // Made by ensureInitialized(), or at once when that has run.
    static void registerClassLogger(const char* name);

    void log(int level, const QString& message) const;

    log4cplus::Logger m_logger;
};
