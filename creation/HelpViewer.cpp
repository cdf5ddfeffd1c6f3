/*
 * Passes help requests to a single process-wide handler. showPage and showText each fill a
 * HelpRequest and give it to show, which calls the function registered through setHandler, or logs
 * a warning and returns when there is none.
 */
#include "HelpViewer.h"

#include "ClassLogger.h"
#include "SharedConstants.h"

namespace {

VL_CLASS_LOGGER(log, "HelpViewer")

HelpViewer::Handler& handler()
{
    // Created on first use, so registration does not depend on the order in which static objects
    // of other units are initialized.
    static HelpViewer::Handler registered;
    return registered;
}

} // namespace

// The parameter hides the function of the same name, hence the leading :: in the body.
void HelpViewer::setHandler(Handler handler)
{
    ::handler() = std::move(handler);
}

void HelpViewer::show(const HelpRequest& request)
{
    if (!handler()) {
        log().warn(
            QStringLiteral("No help window to show %1").arg(request.page.isEmpty() ? request.text : request.page));
        return;
    }
    // A copy, so that a handler replaced while its window is open stays alive.
    const Handler current = handler();
    current(request);
}

void HelpViewer::showPage(QWidget* parent, const QString& page, const QSize& minimumSize)
{
    HelpRequest request;
    request.parent = parent;
    request.title = SharedConstants::appDisplayName;
    request.page = page;
    request.minimumSize = minimumSize;
    show(request);
}

void HelpViewer::showText(QWidget* parent, const QString& text, const QSize& size)
{
    HelpRequest request;
    request.parent = parent;
    request.title = SharedConstants::appDisplayName;
    request.text = text;
    request.size = size;
    show(request);
}
