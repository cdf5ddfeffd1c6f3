#include "CleanPageAccessManager.h"

#include "ClassLogger.h"
#include "PageHtmlUtils.h"
#include "QFileUtils.h"
#include "VLQByteArrayNetworkReply.h"
#include "VLQFailedNetworkReply.h"

#include <QFileInfo>
#include <QNetworkRequest>

namespace Pellix {

namespace {

VL_CLASS_LOGGER(log, "CleanPageAccessManager")

} // namespace

CleanPageAccessManager::CleanPageAccessManager(int mode, QObject* parent)
    : VLNetworkAccessManager(mode)
{
    setParent(parent);
}

QNetworkReply* CleanPageAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                     QIODevice* outgoingData)
{
    QNetworkReply* reply = VLNetworkAccessManager::createRequest(op, request, outgoingData);
    const QUrl url = request.url();
    if (op != GetOperation || !url.isLocalFile() || qobject_cast<Utils::VLQFailedNetworkReply*>(reply)
        || !QFileUtils::isHtmlSuffix(QFileInfo(url.toLocalFile()).suffix()))
        return reply;
    // The bytes the base class opened, not the path read again.
    const QByteArray bytes = reply->readAll();
    reply->abort();
    reply->deleteLater();
    const QString clean = withoutPageScripts(QFileUtils::decodeHtml(bytes));
    if (clean.isEmpty())
        log().warn(QStringLiteral("Not showing %1: its markup does not settle").arg(url.toLocalFile()));
    // The engine takes no header from a reply for a file: the policy goes
    // into the page, ahead of everything it parses.
    return new Utils::VLQByteArrayNetworkReply(op, request, withContentPolicy(clean).toUtf8(), this,
                                               pageContentType.toLatin1());
}

} // namespace Pellix
