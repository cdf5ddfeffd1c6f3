#pragma once

#include <QString>
#include <QVariantMap>

// What the kids' page bridge asks of its view. The bridge holds the view
// only through this, and never owns it.
class KidsBookController
{
public:
    // The current page's page-level CSS; "" without one.
    virtual QString getStyleSheetFromModel() = 0;
    // The local-file URL of the current page's file.
    virtual QString getCSSPath() = 0;
    // {"show-both", "override-popup"}.
    virtual QVariantMap getSettings() = 0;
    // The next right-click shows no menu.
    virtual void setContextMenuIgnored(bool ignore) = 0;
    // True when the user confirmed the message.
    virtual bool showConfirmation(const QString& message) = 0;
    // Explains what a new pop-up is, unless the user asked not to; always true.
    virtual bool confirmAdditionOfTextPopup() = 0;
    // The view's zoom factor (1.0 at 100 %).
    virtual double getZoomValue() = 0;

protected:
    ~KidsBookController() = default;
};
