#pragma once

#include <QString>

class QWebView;

namespace Pellix {
class FixedLayoutBook;
class Page;
} // namespace Pellix

// What the design views ask of the application shell, which they cannot
// link: the main window's open book and landscape flag, panel detection over
// the whole book, and the preview tab's device page. The shell registers its
// implementation at start-up; until then instance() answers as with no book
// open: no book, portrait, nothing done. User-interface thread only.
class DesignViewHost
{
public:
    virtual ~DesignViewHost();

    // The open book (borrowed); null when none is open.
    virtual Pellix::FixedLayoutBook* currentBook();
    // Non-zero while a manga book is shown as two-page spreads.
    virtual int landscapeView() const;
    // Switches the landscape view of a manga book without orientation lock,
    // refreshing what shows pages.
    virtual void setLandscapeView(bool landscape);
    // Asks, then detects the panels of every page of a comic book.
    virtual void detectPanesInAllPages();
    // The device page template with its placeholders filled; "" without a shell.
    virtual QString loadDeviceTemplate(const QString& templatePath);
    // Places the page, or its pair, into a loaded device page; false for a
    // null page or without a shell.
    virtual bool loadPagesIntoTemplate(Pellix::Page* page, QWebView* view);

    // The registered host, else one that does nothing. Never null.
    static DesignViewHost* instance();
    // Not owned; null unregisters.
    static void setInstance(DesignViewHost* host);
};
