#include "VLQWebPage.h"

#include "ClassLogger.h"
#include "SharedConstants.h"
#include "UserDialogs.h"

#include <QNetworkRequest>
#include <QWebSettings>

namespace {

VL_CLASS_LOGGER(log, "VLQWebPage")

// Enough for the sheets of a few hundred pages; the shared ones stay, as
// they are used by every page.
const int keptDeadBytes = 2 << 20;
const int keptBytes = 4 << 20;

// The page whose loads the engine keeps; only ever set on the user-interface
// thread, where pages live.
const VLQWebPage* g_keeping = nullptr;

} // namespace

VLQWebPage::VLQWebPage(QObject* parent)
    : QWebPage(parent)
{
    // Media elements are played by a media framework that opens their
    // files itself, past the network access manager and its confinement;
    // off, they are inert elements. No view plays media.
    settings()->setAttribute(QWebSettings::MediaEnabled, false);
}

VLQWebPage::~VLQWebPage()
{
    if (g_keeping == this)
        keepNothing();
}

void VLQWebPage::setContentNavigationAllowed(bool allowed)
{
    m_contentNavigationAllowed = allowed;
}

void VLQWebPage::keepLoadedFiles()
{
    // Asked again for every page a listing reads.
    if (g_keeping == this)
        return;
    g_keeping = this;
    QWebSettings::setObjectCacheCapacities(0, keptDeadBytes, keptBytes);
}

void VLQWebPage::keepNothing()
{
    g_keeping = nullptr;
    // No capacity turns the engine's memory cache off, which empties it.
    QWebSettings::setObjectCacheCapacities(0, 0, 0);
}

void VLQWebPage::stopKeeping()
{
    if (g_keeping == this)
        keepNothing();
}

bool VLQWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    // What another page kept was allowed by its manager, not this one's.
    if (g_keeping && g_keeping != this)
        keepNothing();
    if (!m_contentNavigationAllowed && type != NavigationTypeOther) {
        log().warn(QStringLiteral("Refused to follow %1").arg(request.url().toString().left(300)));
        return false;
    }
    return QWebPage::acceptNavigationRequest(frame, request, type);
}

void VLQWebPage::javaScriptAlert(QWebFrame* frame, const QString& message)
{
    Q_UNUSED(frame)
    UserDialogs::instance()->message(nullptr, QMessageBox::NoIcon, SharedConstants::appDisplayName, message);
}

void VLQWebPage::javaScriptConsoleMessage(const QString& message, int lineNumber, const QString& sourceId)
{
    // One pass, so that a "%2" inside the message stays as it is.
    log().info(QStringLiteral("JS Console:%1: line:%2 srcId:%3").arg(message, QString::number(lineNumber), sourceId));
}
