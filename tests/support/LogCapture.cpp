/*
 * Collects log events by attaching an appender to the log4cplus root logger for the lifetime of a
 * LogCapture. Each event becomes one line of text in a list guarded by a mutex, since any thread
 * may log; then the notifier signals it. Counting and waiting both work on copies of that list, so
 * clear() also resets what they see.
 */
#include "LogCapture.h"

#include "SignalWait.h"
#include "VLLogger.h"

#include <QMutex>
#include <QMutexLocker>

#include <log4cplus/logger.h>
#include <log4cplus/loglevel.h>
#include <log4cplus/spi/loggingevent.h>

namespace {

class RecordingAppender : public log4cplus::Appender
{
public:
    explicit RecordingAppender(LogNotifier* notifier)
        : m_notifier(notifier)
    {
        setName(LOG4CPLUS_TEXT("test-capture"));
    }
    // log4cplus needs this call in the derived destructor, because it closes the appender through
    // the virtual close().
    ~RecordingAppender() override { destructorImpl(); }
    void close() override {}

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

protected:
    void append(const log4cplus::spi::InternalLoggingEvent& event) override
    {
        const QString level = QString::fromStdString(log4cplus::getLogLevelManager().toString(event.getLogLevel()));
        const QString line = level + QLatin1Char(' ') + QString::fromStdString(event.getLoggerName())
                             + QStringLiteral(" - ") + QString::fromStdString(event.getMessage());
        {
            // The lock ends before the signal is emitted, so a directly connected slot can read
            // the lines without deadlock.
            QMutexLocker lock(&m_mutex);
            m_lines << line;
        }
        emit m_notifier->logged();
    }

private:
    LogNotifier* m_notifier;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace

LogCapture::LogCapture()
    : m_notifier(std::make_unique<LogNotifier>())
    , m_appender(new RecordingAppender(m_notifier.get()))
{
    VLLogger::ensureInitialized();
    log4cplus::Logger::getRoot().addAppender(m_appender);
}

LogCapture::~LogCapture()
{
    // Detached while the notifier still exists, because the appender holds only a plain pointer to
    // it.
    log4cplus::Logger::getRoot().removeAppender(m_appender);
}

QStringList LogCapture::lines() const
{
    return static_cast<RecordingAppender*>(m_appender.get())->lines();
}

int LogCapture::count(const QString& level, const QString& text) const
{
    int n = 0;
    const QString prefix = level + QLatin1Char(' ');
    for (const QString& line : lines()) {
        // The text is sought only after the separator. In "WARN net.http - timed out" the
        // separator is at 13, so "timed" matches but "net" does not.
        const int separator = line.indexOf(QStringLiteral(" - "));
        if (line.startsWith(prefix) && separator >= 0 && line.mid(separator + 3).contains(text))
            ++n;
    }
    return n;
}

void LogCapture::clear()
{
    static_cast<RecordingAppender*>(m_appender.get())->clear();
}

bool LogCapture::waitFor(const QString& level, const QString& text, int count, int timeoutMs) const
{
    SignalWait wait;
    wait.on(m_notifier.get(), &LogNotifier::logged);
    return wait.until([&] { return this->count(level, text) >= count; }, timeoutMs);
}
