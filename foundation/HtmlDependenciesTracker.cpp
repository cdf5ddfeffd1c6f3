#include "HtmlDependenciesTracker.h"

#include "ClassLogger.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkRequest>

namespace {

VL_CLASS_LOGGER(log, "HtmlDependenciesTracker")

} // namespace

HtmlDependenciesTracker::HtmlDependenciesTracker(const QString& sourcePagePath, const QDir& targetDir)
    : QNetworkAccessManager(nullptr)
    , m_sourcePagePath(sourcePagePath)
    , m_targetDir(targetDir)
{}

QNetworkReply* HtmlDependenciesTracker::createRequest(Operation op, const QNetworkRequest& request,
                                                      QIODevice* outgoingData)
{
    const QUrl url = request.url();
    log().debug(QStringLiteral("Adding file %1").arg(url.toString()));
    const QString local = url.toLocalFile();
    if (!local.isEmpty() && QFileInfo(local).absoluteFilePath() == QFileInfo(m_sourcePagePath).absoluteFilePath()) {
        log().debug(QStringLiteral("Ignored file %1").arg(local));
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }

    // Links resolved, so that neither ".." nor a link leads out of the folder.
    const QString folder = QFileInfo(QFileInfo(m_sourcePagePath).absolutePath()).canonicalFilePath();
    const QString resolved = url.isLocalFile() ? QFileInfo(local).canonicalFilePath() : QString();
    if (folder.isEmpty() || resolved.isEmpty() || !QFileInfo(resolved).isFile()
        || !resolved.startsWith(folder + QLatin1Char('/'))) {
        log().warn(QStringLiteral("Not copying %1: not a local file in the page's folder").arg(url.toString()));
        return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(QUrl()), nullptr);
    }

    const QString relative = QDir(folder).relativeFilePath(resolved);
    const QString destination = m_targetDir.absoluteFilePath(relative);
    const QString destinationFolder = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(destinationFolder))
        log().warn(QStringLiteral("Failed creating path %1").arg(destinationFolder));
    log().debug(QStringLiteral("Copying %1 to %2").arg(local, destination));
    if (!QFile::copy(local, destination))
        log().warn(QStringLiteral("Failed copying %1 to %2").arg(local, destination));
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}
