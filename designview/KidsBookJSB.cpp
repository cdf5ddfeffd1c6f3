/*
 * Passes the page script's calls to the controller and the view's events back to the script as
 * signals. It keeps no page state of its own, and each query has a fallback for a null controller.
 */
#include "KidsBookJSB.h"

#include "KidsBookController.h"

namespace Pellix {

KidsBookJSB::KidsBookJSB(KidsBookController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
{}

void KidsBookJSB::restoreZoom(double zoomValue)
{
    emit restoreZoomCallback(zoomValue);
}

QString KidsBookJSB::getStyleSheetFromModel()
{
    return m_controller ? m_controller->getStyleSheetFromModel() : QString();
}

QString KidsBookJSB::getCSSPath()
{
    return m_controller ? m_controller->getCSSPath() : QString();
}

QMap<QString, QVariant> KidsBookJSB::getSettings()
{
    return m_controller ? m_controller->getSettings() : QVariantMap();
}

void KidsBookJSB::emitLoadingDone()
{
    emit loadingDone();
}

void KidsBookJSB::setContextMenuIgnored(bool ignore)
{
    if (m_controller)
        m_controller->setContextMenuIgnored(ignore);
}

bool KidsBookJSB::showConfirmation(const QString& message)
{
    // Without a controller nobody can be asked, so the answer is no.
    return m_controller && m_controller->showConfirmation(message);
}

bool KidsBookJSB::confirmAdditionOfTextPopup()
{
    return m_controller ? m_controller->confirmAdditionOfTextPopup() : true;
}

double KidsBookJSB::getZoomValue()
{
    // 1.0 means unscaled, so a script that multiplies or divides by it gets its sizes back
    // unchanged.
    return m_controller ? m_controller->getZoomValue() : 1.0;
}

} // namespace Pellix
