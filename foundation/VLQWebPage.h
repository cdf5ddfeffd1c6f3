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

    // Lets the engine keep in memory the style sheets this page loads, for its
    // next loads: the pages of a book share theirs, and reading them again for
    // every page is much of what reading a page costs. The keeping ends as
    // soon as another page starts a load or a web view is made (their
    // managers may refuse what this one allowed), with this page, or with
    // keepNothing(). The files must not change while it lasts.
    void keepLoadedFiles();
    // The engine keeps nothing it loaded: every load reads its files afresh.
    static void keepNothing();
    // The same, where this page is the one keeping; another page's keeping
    // goes on.
    void stopKeeping();

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    void javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId) override;

private:
    bool m_contentNavigationAllowed = true;
};
