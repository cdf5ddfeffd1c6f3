#pragma once

#include "RecordingWebPage.h"
#include "SharedTypes.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QObject;
class QWebFrame;
class QWebPage;

namespace Pellix {
namespace Utils {
class VLNetworkAccessManager;
class VLQWebView;
} // namespace Utils
} // namespace Pellix

// Headless page tests: an offscreen VLQWebView (never shown unless a test
// shows it) whose page records alerts and console lines, bounded waits for
// loads, script evaluation and bridge objects that survive reloads.
// The static helpers serve views made by the code under test.
class WebTestHarness
{
public:
    static constexpr int defaultTimeoutMs = 30000;

    explicit WebTestHarness(int accessMode = AnyLocal, Pellix::Utils::VLNetworkAccessManager* manager = nullptr);
    ~WebTestHarness();
    WebTestHarness(const WebTestHarness&) = delete;
    WebTestHarness& operator=(const WebTestHarness&) = delete;

    Pellix::Utils::VLQWebView* view() const { return m_view.get(); }
    RecordingWebPage* page() const { return m_page; }
    QWebFrame* frame() const;

    // True when the page finished loading in time and without error.
    bool loadAndWait(const QString& html, const QUrl& baseUrl = QUrl(), int timeoutMs = defaultTimeoutMs);
    bool loadUrlAndWait(const QUrl& url, int timeoutMs = defaultTimeoutMs);
    // Runs in the main frame and gives the statement's value.
    QVariant evaluate(const QString& script) const;
    // Known to the page's scripts as name from now on and after every reload;
    // the caller keeps the object.
    void addBridge(const QString& name, QObject* bridge);

    // Swaps a view's page for a recording one; do it before adding bridges.
    static RecordingWebPage* installRecordingPage(Pellix::Utils::VLQWebView* view);
    // Runs start (which begins a load of the page) and waits for that load to
    // finish; true when it finished in time and without error. The engine may
    // finish a load before start returns: that counts.
    static bool waitForLoad(QWebPage* page, const std::function<void()>& start, int timeoutMs = defaultTimeoutMs);
    // Runs start and waits for the signal (SIGNAL(...) form); true when it
    // came, during start or after, within the time.
    static bool waitForSignal(QObject* sender, const char* signal, const std::function<void()>& start,
                              int timeoutMs = defaultTimeoutMs);
    static void addBridge(QWebFrame* frame, const QString& name, QObject* bridge);

private:
    std::unique_ptr<Pellix::Utils::VLQWebView> m_view;
    RecordingWebPage* m_page = nullptr;
};
