#include "KidsBookProcessor.h"

#include "SharedTypes.h"
#include "VLQWebView.h"

#include <QWebPage>

namespace Pellix {

KidsBookProcessor::KidsBookProcessor()
    : KidsBookDesignView(nullptr, Plugins::None)
{
    webView()->setNetworkAccessMode(AnyLocal);
    // No one sees its pages: the page scripts leave out what only serves
    // someone who edits by hand.
    webView()->page()->setVisibilityState(QWebPage::VisibilityStateHidden);
}

KidsBookProcessor::~KidsBookProcessor() = default;

QObject* KidsBookProcessor::viewObject()
{
    return this;
}

void KidsBookProcessor::setPageAndReload(Page* page)
{
    DesignView::setPageAndReload(page);
}

QWebFrame* KidsBookProcessor::designFrame()
{
    return DesignView::designFrame(webView());
}

void KidsBookProcessor::save()
{
    DesignView::save();
}

} // namespace Pellix
