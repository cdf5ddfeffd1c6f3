/*
 * Collects what page scripts say, in the order it comes, so that a test can read it afterwards. No
 * dialog waits for a user, and the records grow until they are cleared.
 */
#include "RecordingWebPage.h"

RecordingWebPage::RecordingWebPage(QObject* parent)
    : VLQWebPage(parent)
{}

QStringList RecordingWebPage::consoleMessages() const
{
    QStringList messages;
    for (const ConsoleLine& line : m_consoleLines)
        messages << line.message;
    return messages;
}

void RecordingWebPage::clearRecords()
{
    // Only the records go; the answer set for confirmations stays.
    m_alerts.clear();
    m_confirmations.clear();
    m_consoleLines.clear();
}

void RecordingWebPage::javaScriptAlert(QWebFrame* frame, const QString& message)
{
    Q_UNUSED(frame)
    m_alerts << message;
}

bool RecordingWebPage::javaScriptConfirm(QWebFrame* frame, const QString& message)
{
    Q_UNUSED(frame)
    m_confirmations << message;
    return m_confirmAnswer;
}

void RecordingWebPage::javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId)
{
    m_consoleLines.append({message, lineNumber, sourceId});
    VLQWebPage::javaScriptConsoleMessage(message, lineNumber, sourceId);
}
