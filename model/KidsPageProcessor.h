#pragma once

#include <functional>

class QObject;
class QWebFrame;

namespace Pellix {

class Page;

// The off-screen kids' design view through which the book model reaches the
// kids' page scripts: only they can read and write the text on a kids' page.
// The design views implement it and register a factory at start-up; without
// one the model leaves page text alone. User-interface thread only.
class KidsPageProcessor
{
public:
    using Factory = std::function<KidsPageProcessor*()>;

    virtual ~KidsPageProcessor();

    // The view itself: it emits pageLoaded() once the page shown last has
    // reported that its scripts are ready, and is disposed of by deleteLater().
    virtual QObject* viewObject() = 0;
    // Shows the page's design-view HTML in the design frame (asynchronously);
    // null drops the page.
    virtual void setPageAndReload(Page* page) = 0;
    // The frame that shows the page; the view keeps it.
    virtual QWebFrame* designFrame() = 0;
    // Stores the view's CSS and body HTML into its page when the view is ready.
    virtual void save() = 0;

    // The factory must give a view without parent whose web view may load
    // any local file. An empty factory unregisters.
    static void setFactory(Factory factory);
    // A new processor; null when none is registered.
    static KidsPageProcessor* create();

    // Shows the page and waits until its scripts are ready. Events are
    // processed meanwhile. False when the page did not report in time, or
    // the view went meanwhile (then it must not be disposed of).
    bool showPage(Page* page);
    // Drops the page and deletes the view once control returns to the event loop.
    void dispose();

    // How long showPage waits for one page.
    static int loadTimeoutMs();
    static void setLoadTimeoutMs(int timeoutMs);
};

} // namespace Pellix
