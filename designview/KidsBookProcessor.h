#pragma once

#include "KidsBookDesignView.h"
#include "KidsPageProcessor.h"

namespace Pellix {

// The kids' page editor off screen, for the book model: it loads a page,
// reports pageLoaded() when the page's scripts are ready, lets the model
// evaluate statements in its design frame and saves the page. It is never
// shown and makes no toolbars, docks or actions. Made without a parent;
// the model disposes of it with deleteLater().
class KidsBookProcessor : public KidsBookDesignView, public KidsPageProcessor
{
    Q_OBJECT

public:
    KidsBookProcessor();
    ~KidsBookProcessor() override;

    QObject* viewObject() override;
    void setPageAndReload(Page* page) override;
    QWebFrame* designFrame() override;
    void save() override;
};

} // namespace Pellix
