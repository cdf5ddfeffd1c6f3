/*
 * Hands out page processors through one replaceable factory and turns their asynchronous page
 * loading into a blocking call. showPage hooks the view's signal to a waiter on the stack, starts
 * the load, then runs a nested event loop until the page reports, the view dies or the shared
 * timeout ends.
 */
#include "KidsPageProcessor.h"

#include "BoundedEventLoop.h"
#include "ClassLogger.h"

#include <QObject>
#include <QPointer>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.KidsPageProcessor")

Pellix::KidsPageProcessor::Factory& factory()
{
    // Built on first use, so registration works even during static initialisation.
    static Pellix::KidsPageProcessor::Factory f;
    return f;
}

// Local pages load in well under a second; a page whose scripts never report
// must not hold the user's book forever.
int g_loadTimeoutMs = 60000;

// A QObject with a real slot, because the view is known only as QObject and its signal is
// connected by name.
class LoadWaiter : public QObject
{
    Q_OBJECT

public:
    BoundedEventLoop loop;
    bool isLoaded = false;

public slots:
    void loaded()
    {
        isLoaded = true;
        loop.quit();
    }
};

} // namespace

namespace Pellix {

KidsPageProcessor::~KidsPageProcessor() = default;

void KidsPageProcessor::setFactory(Factory f)
{
    factory() = std::move(f);
}

KidsPageProcessor* KidsPageProcessor::create()
{
    if (!factory()) {
        log().error(QStringLiteral("No kids' page processor is registered"));
        return nullptr;
    }
    return factory()();
}

bool KidsPageProcessor::showPage(Page* page)
{
    QObject* view = viewObject();
    if (!view)
        return false;
    LoadWaiter waiter;
    // The view may report before setPageAndReload returns.
    if (!QObject::connect(view, SIGNAL(pageLoaded()), &waiter, SLOT(loaded()))) {
        log().error(QStringLiteral("The kids' page processor does not report loaded pages"));
        return false;
    }
    QObject::connect(view, &QObject::destroyed, &waiter.loop, &QEventLoop::quit);
    QPointer<QObject> alive(view);
    setPageAndReload(page);
    // A quit() sent before the loop runs is lost; the flag keeps an early report from costing the
    // full wait.
    if (!waiter.isLoaded && alive)
        waiter.loop.execFor(g_loadTimeoutMs);
    if (alive)
        QObject::disconnect(view, nullptr, &waiter, nullptr);
    if (!waiter.isLoaded)
        log().error(QStringLiteral("The kids' page processor did not report the page as loaded"));
    // A view that reported but was destroyed meanwhile also gives false, so true means it still
    // exists.
    return waiter.isLoaded && alive;
}

void KidsPageProcessor::dispose()
{
    setPageAndReload(nullptr);
    if (QObject* view = viewObject())
        view->deleteLater();
}

int KidsPageProcessor::loadTimeoutMs()
{
    return g_loadTimeoutMs;
}

void KidsPageProcessor::setLoadTimeoutMs(int timeoutMs)
{
    g_loadTimeoutMs = timeoutMs;
}

} // namespace Pellix

#include "KidsPageProcessor.moc"
