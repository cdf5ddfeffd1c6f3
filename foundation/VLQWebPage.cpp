#include "VLQWebPage.h"

#include "ClassLogger.h"
#include "SharedConstants.h"
#include "UserDialogs.h"

#include <QNetworkRequest>

namespace {

VL_CLASS_LOGGER(log, "VLQWebPage")

} // namespace

VLQWebPage::VLQWebPage(QObject* parent)
    : QWebPage(parent)
{}

VLQWebPage::~VLQWebPage() = default;

void VLQWebPage::setContentNavigationAllowed(bool allowed)
{
    m_contentNavigationAllowed = allowed;
}

bool VLQWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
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
