/*
 * Copies the files a page loads while it answers the page's requests for them. createRequest sorts
 * requests three ways: the page itself goes to the base class uncopied, a file within the page's
 * folder is read once and both written below the target folder and served from memory, and the
 * rest gets a reply to an empty request.
 */
#include "HtmlDependenciesTracker.h"

#include "ClassLogger.h"
#include "QFileUtils.h"
#include "VLQByteArrayNetworkReply.h"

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

    // Links resolved, so that neither ".." nor a link leads out of the folder;
    // opened once, and what is copied and served is what was opened.
    const QString folder = QFileInfo(QFileInfo(m_sourcePagePath).absolutePath()).canonicalFilePath();
    // Empty for a URL that is not local and for a file that does not exist, and both are refused
    // below. The slash added to the folder keeps "/books/page2/a.png" from matching the folder
    // "/books/page".
    const QString resolved = url.isLocalFile() ? QFileInfo(local).canonicalFilePath() : QString();
    QFile source;
    if (folder.isEmpty() || resolved.isEmpty() || !resolved.startsWith(folder + QLatin1Char('/'))
        || !QFileUtils::openRegularFile(&source, local, folder)) {
        log().warn(QStringLiteral("Not copying %1: not a local file in the page's folder").arg(url.toString()));
        // The caller needs a reply object even for a refusal; an empty URL gives one that loads
        // nothing.
        return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(QUrl()), nullptr);
    }
    const QByteArray bytes = source.read(QFileUtils::maxWholeFileBytes);

    // With the folder "/b/page", "/b/page/img/a.png" becomes "img/a.png" and keeps that place
    // below the target.
    const QString relative = QDir(folder).relativeFilePath(resolved);
    const QString destination = m_targetDir.absoluteFilePath(relative);
    const QString destinationFolder = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(destinationFolder))
        log().warn(QStringLiteral("Failed creating path %1").arg(destinationFolder));
    log().debug(QStringLiteral("Copying %1 to %2").arg(local, destination));
    QFile copy(destination);
    // As a copy would, what exists is left as it is (a link is not written through).
    const QFileInfo there(destination);
    // isSymLink is asked as well because exists is false for a link whose target is gone. A failed
    // copy is only logged; the page still receives the bytes.
    if (there.exists() || there.isSymLink() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
        log().warn(QStringLiteral("Failed copying %1 to %2").arg(local, destination));
    return new Pellix::Utils::VLQByteArrayNetworkReply(op, request, bytes, this);
}
