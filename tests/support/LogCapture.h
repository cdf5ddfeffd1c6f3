#pragma once

#include <QString>
#include <QStringList>

#include <log4cplus/appender.h>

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

private:
    log4cplus::SharedAppenderPtr m_appender;
};
