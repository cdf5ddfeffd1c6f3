#pragma once

#include <QWebPage>

// The page of every VLQWebView: script alerts become message boxes titled
// with the application's name, script console lines become log lines
// ("VLQWebPage").
class VLQWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit VLQWebPage(QObject* parent = nullptr);
    ~VLQWebPage() override;

protected:
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId) override;
};
