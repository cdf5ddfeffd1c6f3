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

    // Whether a frame follows what its content asks for: a link clicked, a
    // form sent, a step back or forward, a reload. Allowed until told
    // otherwise; loads the program starts are never refused.
    void setContentNavigationAllowed(bool allowed);

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId) override;

private:
    bool m_contentNavigationAllowed = true;
};
