#pragma once

#include "VLQWebPage.h"

#include <QString>
#include <QStringList>

// A VLQWebPage for tests: script alerts and confirmations are recorded
// instead of shown in modal boxes; console lines are recorded and still
// logged as the program logs them.
class RecordingWebPage : public VLQWebPage
{
    Q_OBJECT

public:
    explicit RecordingWebPage(QObject* parent = nullptr);

    struct ConsoleLine
    {
        QString message;
        int lineNumber = 0;
        QString sourceId;
    };

    QStringList alerts() const { return m_alerts; }
    QStringList confirmations() const { return m_confirmations; }
    QList<ConsoleLine> consoleLines() const { return m_consoleLines; }
    QStringList consoleMessages() const;
    // What a script's confirm() answers; true unless set.
    void setConfirmAnswer(bool answer) { m_confirmAnswer = answer; }
    void clearRecords();

protected:
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    bool javaScriptConfirm(QWebFrame* frame, const QString& message) override;
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId) override;

private:
    QStringList m_alerts;
    QStringList m_confirmations;
    QList<ConsoleLine> m_consoleLines;
    bool m_confirmAnswer = true;
};
