#include "VLNetworkAccessManager.h"

#include "ClassLogger.h"
#include "FontRenamer.h"
#include "ImageUtils.h"
#include "QFileUtils.h"
#include "ThumbnailWriter.h"
#include "VLQByteArrayNetworkReply.h"
#include "VLQFailedNetworkReply.h"
#include "VLSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkRequest>
#include <QSet>
#include <QSettings>
#include <QtDebug>

namespace Pellix {
namespace Utils {

namespace {

VL_CLASS_LOGGER(log, "VLNetworkAccessManager")

const QString qrcScheme = QStringLiteral("qrc");
const QString fileScheme = QStringLiteral("file");
// The longer side of the thumbnails the views are served.
const int thumbnailSide = 1000;

QMutex bookFolderMutex;
QString g_bookFolder;
// Files of the open book that were asked for but are not there, logged once.
QSet<QString> g_missingLogged;

bool isInside(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// A URL as a log line shows it: a data URL can be megabytes long.
QString shown(const QUrl& url)
{
    const int limit = 300;
    const QString text = url.toString();
    return text.size() <= limit ? text : text.left(limit) + QStringLiteral("...");
}

} // namespace

VLNetworkAccessManager::VLNetworkAccessManager(int mode)
    : QNetworkAccessManager(nullptr)
    , m_mode(mode)
    , m_resourceRoot(QString())
{
    m_localServing = VLSettings::instance()->isAttributeUnlocked(VLSettings::WebInspector);
    if (!m_localServing)
        return;
    const QString root = QSettings().value(QStringLiteral("settings/resrootpath")).toString();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        m_localServing = false;
    m_resourceRoot = QDir(root);
}

VLNetworkAccessManager::~VLNetworkAccessManager() = default;

void VLNetworkAccessManager::setMode(int mode)
{
    m_mode = mode;
}

void VLNetworkAccessManager::confineToFolder(const QString& folder)
{
    // A kept reading view is confined again for every page it reads.
    if (m_confined && folder == m_givenFolder && !m_folder.isEmpty())
        return;
    m_confined = true;
    m_givenFolder = folder;
    m_folder = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
}

bool VLNetworkAccessManager::openAllowedFile(QFile* file, const QString& path) const
{
    if (!m_confined)
        return QFileUtils::openRegularFile(file, path);
    return !m_folder.isEmpty() && QFileUtils::openRegularFile(file, path, m_folder);
}

void VLNetworkAccessManager::setBookFolder(const QString& folder)
{
    QMutexLocker lock(&bookFolderMutex);
    if (folder != g_bookFolder)
        g_missingLogged.clear();
    g_bookFolder = folder;
}

QString VLNetworkAccessManager::bookFolder()
{
    QMutexLocker lock(&bookFolderMutex);
    return g_bookFolder;
}

QNetworkReply* VLNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                     QIODevice* outgoingData)
{
    const QUrl url = request.url();
    log().debug(QStringLiteral("Requesting ") + url.toString());
    const QString scheme = url.scheme();
    const QString localPath = url.toLocalFile();
    const QFileInfo info(localPath);
    const bool existingFile = !localPath.isEmpty() && info.isFile();
    // A file outside a confined manager's folder is neither served nor
    // announced: the image manager would offer to replace it. The file is
    // opened once, here: what is checked below and served is what was
    // opened, whatever the name leads to by then.
    QFile opened;
    const bool allowed = existingFile && openAllowedFile(&opened, localPath);
    const bool local = scheme == qrcScheme || (scheme == fileScheme && allowed);

    if (allowed && ImageUtils::isImageFile(localPath)) {
        log().debug(QStringLiteral("Loading image %1").arg(localPath));
        emit addImage(localPath);
    }

    const QString suffix = localPath.isEmpty() ? QString() : info.suffix();
    bool reject = true;
    switch (m_mode) {
    case AnyLocal:
        reject = !local;
        break;
    case HtmlAndCss:
        reject = !local || !(QFileUtils::isHtmlSuffix(suffix) || QFileUtils::isCssSuffix(suffix));
        break;
    case HtmlOnly:
        reject = !local || !QFileUtils::isHtmlSuffix(suffix);
        break;
    default:
        break;
    }
    // Refused for where it leads, not for its kind under the mode: a warning
    // names it. A file of the book that is not there is only missing.
    if (reject && m_confined && !local) {
        if (scheme == fileScheme && !localPath.isEmpty()
            && QFileUtils::lookBelow(m_folder, localPath) == QFileUtils::BelowFolder::Missing) {
            QMutexLocker lock(&bookFolderMutex);
            if (!g_missingLogged.contains(localPath)) {
                g_missingLogged.insert(localPath);
                log().debug(QStringLiteral("Missing from the book: %1").arg(localPath));
            }
            lock.unlock();
            return rejectRequest(url);
        }
        return rejectRequest(url, QStringLiteral("Refused to load %1"));
    }
    return createLocalReply(reject, suffix, op, request, outgoingData, opened.isOpen() ? &opened : nullptr);
}

QNetworkReply* VLNetworkAccessManager::createLocalReply(bool reject, const QString& suffix, Operation op,
                                                        const QNetworkRequest& request, QIODevice* outgoingData,
                                                        QFile* opened)
{
    const QUrl url = request.url();
    const QString urlText = url.toString();
    if (reject)
        return rejectRequest(url);

    const bool isResource = url.scheme() == qrcScheme;
    if (m_localServing && isResource
        && (urlText.endsWith(QLatin1String("css")) || urlText.endsWith(QLatin1String("js")))) {
        // The bundle's first path segment is its prefix; the folder has none.
        QString relative = urlText.mid(5);
        relative = relative.mid(relative.indexOf(QLatin1Char('/')) + 1);
        const QString root = QDir::cleanPath(m_resourceRoot.absolutePath());
        const QString target = QDir::cleanPath(m_resourceRoot.absoluteFilePath(relative));
        if (!isInside(target, root))
            return rejectRequest(url);
        qDebug().noquote() << QStringLiteral("Serving locally: ") + relative;
        return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(QUrl::fromLocalFile(target)),
                                                    nullptr);
    }

    if (isResource && op == GetOperation
        && (urlText.endsWith(QLatin1String("ttf")) || urlText.endsWith(QLatin1String("otf")))) {
        log().debug(QStringLiteral("Requested url is a font file. So renaming the font"));
        return createRenamedFontReply(op, request, outgoingData);
    }

    if (!opened || op != GetOperation)
        return QNetworkAccessManager::createRequest(op, request, outgoingData);

    if (QFileUtils::isFontSuffix(suffix)) {
        log().debug(QStringLiteral("Requested url is a font file. So renaming the font"));
        QByteArray font;
        if (!renamedFont(opened, &font))
            return emptyReply();
        return createDataReply(op, request, font);
    }

    const QString localPath = url.toLocalFile();
    // A page read for its layout loads its style sheets by the thousand: sent
    // with their type, the web engine need not guess it from each one's name.
    if (m_mode == HtmlAndCss && QFileUtils::isCssSuffix(suffix))
        return createFileReply(op, request, opened, "text/css");
    // The web engine decodes what it is given whole, whatever its name says.
    if (!QFileUtils::isHtmlSuffix(suffix) && !QFileUtils::isCssSuffix(suffix)
        && ImageUtils::isUndecodablePicture(opened))
        return rejectRequest(url, QStringLiteral("Refused to load %1: a picture too large to decode, or of no "
                                                 "known size"));
    if (ImageUtils::isImageFile(suffix)) {
        log().info(QStringLiteral("Loading image %1").arg(localPath));
        if (QNetworkReply* reply = createImageReply(op, request, outgoingData, opened))
            return reply;
    }
    return createFileReply(op, request, opened);
}

QNetworkReply* VLNetworkAccessManager::createRenamedFontReply(Operation op, const QNetworkRequest& request,
                                                              QIODevice* outgoingData)
{
    Q_UNUSED(outgoingData)
    QByteArray font;
    if (!renamedFont(request, &font))
        return emptyReply();
    return createDataReply(op, request, font);
}

bool VLNetworkAccessManager::renamedFont(const QNetworkRequest& request, QByteArray* font)
{
    const QUrl url = request.url();
    QFile file;
    bool opened = false;
    if (url.scheme() == qrcScheme) {
        file.setFileName(url.toString().mid(3));
        opened = file.open(QIODevice::ReadOnly);
    } else {
        opened = openAllowedFile(&file, url.toLocalFile());
    }
    return renamedFont(opened ? &file : nullptr, font);
}

bool VLNetworkAccessManager::renamedFont(QFile* file, QByteArray* font)
{
    if (!file) {
        log().error(QStringLiteral("Opening the font file for renaming failed"));
        return false;
    }
    const QByteArray bytes = file->readAll();
    file->close();

    log().debug(QStringLiteral("Changing the font name in the font data"));
    const QString name = QFileUtils::generateUniqueId();
    if (renameFontData(bytes, name, font) == 0) {
        log().error(QStringLiteral("Unable to rename the font to ") + name);
        return false;
    }
    log().debug(QStringLiteral("Successfully renamed font to ") + name);
    return true;
}

QNetworkReply* VLNetworkAccessManager::createDataReply(Operation op, const QNetworkRequest& request,
                                                       const QByteArray& bytes, const QByteArray& contentType)
{
    return new VLQByteArrayNetworkReply(op, request, bytes, this, contentType);
}

QNetworkReply* VLNetworkAccessManager::createFileReply(Operation op, const QNetworkRequest& request, QFile* opened,
                                                       const QByteArray& contentType)
{
    const QUrl url = request.url();
    if (opened->size() > QFileUtils::maxWholeFileBytes)
        return rejectRequest(url, QStringLiteral("Refused to load %1: larger than ")
                                      + QString::number(QFileUtils::maxWholeFileBytes) + QStringLiteral(" bytes"));
    // Read on up to the bound: the sizes of some files (those of /proc) tell
    // nothing. From the start, whatever checks read before.
    opened->seek(0);
    const QByteArray bytes = opened->read(QFileUtils::maxWholeFileBytes);
    // A page or style sheet brings the pictures of its data: URLs along,
    // which the engine decodes without asking the manager.
    const QString suffix = QFileInfo(url.toLocalFile()).suffix();
    if ((QFileUtils::isHtmlSuffix(suffix) || QFileUtils::isCssSuffix(suffix))
        && ImageUtils::holdsUndecodableDataPicture(QString::fromLatin1(bytes)))
        return rejectRequest(url, QStringLiteral("Refused to load %1: it holds a picture too large to decode"));
    return createDataReply(op, request, bytes, contentType);
}

QNetworkReply* VLNetworkAccessManager::createImageReply(Operation op, const QNetworkRequest& request,
                                                        QIODevice* outgoingData, QFile* image)
{
    Q_UNUSED(outgoingData)
    const QString imagePath = request.url().toLocalFile();
    const QString thumb = QFileUtils::thumbnailPath(imagePath);
    log().info(QStringLiteral("Loading image %1").arg(thumb));

    QFile file;
    // A thumbnail that leads out of the book or is too large to decode is
    // as good as missing: a new one is made from the image.
    const bool usable = openAllowedFile(&file, thumb) && !ImageUtils::isUndecodablePicture(&file);
    if (!usable) {
        file.close();
        log().error(QStringLiteral("Opening the image Bfile failed"));
        if (!createThumbnail(imagePath, thumb, image))
            return nullptr;
        if (!openAllowedFile(&file, thumb)) {
            log().error(QStringLiteral("Opening the image file failed"));
            return emptyReply();
        }
    }
    return createFileReply(op, request, &file);
}

bool VLNetworkAccessManager::createThumbnail(const QString& imagePath, const QString& thumbPath, QFile* image)
{
    Q_UNUSED(thumbPath)
    // The writer derives the thumbnail's path itself; that is the file to confine.
    const QString target = QFileUtils::thumbnailPath(imagePath);
    const QString folder = QFileInfo(bookFolder()).canonicalFilePath();
    const QString targetFolder = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
    if (!isInside(targetFolder, folder) || QFileInfo(target).isSymLink()) {
        log().warn(QStringLiteral("Not writing the thumbnail %1 outside the open book's folder").arg(target));
        return false;
    }
    // Only the thumbnail is wanted: the picture is decoded at its size.
    QImage decoded;
    if (image && image->seek(0))
        decoded = ImageUtils::readImageFitting(image, QSize(thumbnailSide, thumbnailSide));
    else if (!image)
        decoded = ImageUtils::readImageFitting(imagePath, thumbnailSide);
    if (decoded.isNull()) {
        log().error(QStringLiteral("Image failed to load"));
        return false;
    }
    return saveImageWithThumbnail(decoded, imagePath);
}

QNetworkReply* VLNetworkAccessManager::rejectRequest(const QUrl& url, const QString& warning)
{
    log().debug(QStringLiteral("Rejecting") + url.toString());
    if (!warning.isEmpty())
        log().warn(warning.arg(shown(url)));
    emit requestRejected(url);
    return emptyReply();
}

QNetworkReply* VLNetworkAccessManager::emptyReply()
{
    return new VLQFailedNetworkReply(this);
}

} // namespace Utils
} // namespace Pellix
