/*
 * Loads pages in a web view and turns the engine's signals into blocking calls with a time limit.
 * The constructor gives the view a recording page, and the member functions pass that page or its
 * main frame to the static helpers, which work on other views just as well. Both waits connect
 * before they run the start function, so a signal sent during it is not lost.
 */
#include "WebTestHarness.h"

#include "VLNetworkAccessManager.h"
#include "VLQWebView.h"

#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>

WebTestHarness::WebTestHarness(int accessMode, Pellix::Utils::VLNetworkAccessManager* manager)
    : m_view(new Pellix::Utils::VLQWebView(nullptr, accessMode, manager))
{
    m_page = installRecordingPage(m_view.get());
}

WebTestHarness::~WebTestHarness() = default;

QWebFrame* WebTestHarness::frame() const
{
    return m_page->mainFrame();
}

bool WebTestHarness::loadAndWait(const QString& html, const QUrl& baseUrl, int timeoutMs)
{
    return waitForLoad(
        m_page, [&] { m_view->setHtml(html, baseUrl); }, timeoutMs);
}

bool WebTestHarness::loadUrlAndWait(const QUrl& url, int timeoutMs)
{
    return waitForLoad(
        m_page, [&] { m_view->load(url); }, timeoutMs);
}

QVariant WebTestHarness::evaluate(const QString& script) const
{
    return frame()->evaluateJavaScript(script);
}

void WebTestHarness::addBridge(const QString& name, QObject* bridge)
{
    addBridge(frame(), name, bridge);
}

RecordingWebPage* WebTestHarness::installRecordingPage(Pellix::Utils::VLQWebView* view)
{
    auto* page = new RecordingWebPage(view);
    view->setWebPage(page);
    return page;
}

bool WebTestHarness::waitForLoad(QWebPage* page, const std::function<void()>& start, int timeoutMs)
{
    // A load aborted by the new one reports its end before the new one
    // starts: only an end after a start counts.
    bool started = false;
    bool finished = false;
    bool ok = false;
    QEventLoop loop;
    const QMetaObject::Connection onStart = QObject::connect(page, &QWebPage::loadStarted, [&] { started = true; });
    const QMetaObject::Connection onFinish = QObject::connect(page, &QWebPage::loadFinished, [&](bool success) {
        // Also ignores further ends after the first, so a later load cannot overwrite the result.
        if (!started || finished)
            return;
        finished = true;
        ok = success;
        loop.quit();
    });
    start();
    // quit() has no effect on a loop that is not yet running; entering it after the end was seen
    // would block until the timeout.
    if (!finished) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The lambdas hold references to this call's local variables, so they must not outlive it.
    QObject::disconnect(onStart);
    QObject::disconnect(onFinish);
    return finished && ok;
}

bool WebTestHarness::waitForSignal(QObject* sender, const char* signal, const std::function<void()>& start,
                                   int timeoutMs)
{
    QSignalSpy spy(sender, signal);
    start();
    // wait() looks for a new emission, so one that came during start has to be checked first.
    return !spy.isEmpty() || spy.wait(timeoutMs);
}

void WebTestHarness::addBridge(QWebFrame* frame, const QString& name, QObject* bridge)
{
    // The bridge is the connection's context: once it is gone, it is no longer added.
    QPointer<QWebFrame> target(frame);
    // The window object is cleared for each new document and loses its added objects, so the
    // bridge is added again then.
    QObject::connect(frame, &QWebFrame::javaScriptWindowObjectCleared, bridge, [target, name, bridge] {
        if (target)
            target->addToJavaScriptWindowObject(name, bridge);
    });
    // Serves the document already present, for which the signal may have passed.
    frame->addToJavaScriptWindowObject(name, bridge);
}
