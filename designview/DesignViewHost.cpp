/*
 * Keeps a pointer to the registered host, and hands out a do-nothing base object while there is
 * none, so callers use the result without a null check.
 */
#include "DesignViewHost.h"

namespace {

DesignViewHost* registered = nullptr;

} // namespace

DesignViewHost::~DesignViewHost()
{
    // Only the current host unregisters itself: destroying one that was already replaced leaves
    // its successor in place.
    if (registered == this)
        registered = nullptr;
}

Pellix::FixedLayoutBook* DesignViewHost::currentBook()
{
    return nullptr;
}

int DesignViewHost::landscapeView() const
{
    return 0;
}

void DesignViewHost::setLandscapeView(bool landscape)
{
    Q_UNUSED(landscape)
}

void DesignViewHost::detectPanesInAllPages() {}

QString DesignViewHost::loadDeviceTemplate(const QString& templatePath)
{
    Q_UNUSED(templatePath)
    return QString();
}

bool DesignViewHost::loadPagesIntoTemplate(Pellix::Page* page, QWebView* view)
{
    Q_UNUSED(page)
    Q_UNUSED(view)
    return false;
}

DesignViewHost* DesignViewHost::instance()
{
    static DesignViewHost none;
    return registered ? registered : &none;
}

void DesignViewHost::setInstance(DesignViewHost* host)
{
    registered = host;
}
