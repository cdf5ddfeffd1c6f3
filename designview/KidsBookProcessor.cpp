#include "KidsBookProcessor.h"

#include "SharedTypes.h"
#include "VLQWebView.h"

namespace Pellix {

KidsBookProcessor::KidsBookProcessor()
    : KidsBookDesignView(nullptr, Plugins::None)
{
    webView()->setNetworkAccessMode(AnyLocal);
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
