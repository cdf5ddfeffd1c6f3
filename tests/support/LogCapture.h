#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <log4cplus/appender.h>

#include <memory>

// Tells that a line was recorded; emitted on the thread that logged it.
class LogNotifier : public QObject
{
    Q_OBJECT
signals:
    void logged();
};

// Records the log lines written while it exists, as "LEVEL logger - message".
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
    // Lines of one level ("DEBUG", "INFO", "WARN", "ERROR") whose message contains the text.
    int count(const QString& level, const QString& text) const;
    bool contains(const QString& level, const QString& text) const { return count(level, text) > 0; }
    void clear();
    // Waits, with events processed, until count lines of the level contain
    // the text; false when timeoutMs passed first.
    bool waitFor(const QString& level, const QString& text, int count = 1, int timeoutMs = 30000) const;
    // Emits logged() for every line recorded.
    const LogNotifier* notifier() const { return m_notifier.get(); }

private:
    std::unique_ptr<LogNotifier> m_notifier;
    log4cplus::SharedAppenderPtr m_appender;
};
