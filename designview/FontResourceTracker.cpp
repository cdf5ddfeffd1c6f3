#include "FontResourceTracker.h"

#include "QFileUtils.h"
#include "SharedTypes.h"

#include <QFileInfo>
#include <QNetworkRequest>

FontResourceTracker::FontResourceTracker(QObject* parent)
    : Pellix::Utils::VLNetworkAccessManager(AnyLocal)
{
    setParent(parent);
}

QNetworkReply* FontResourceTracker::createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QString localFile = request.url().toLocalFile();
    const QFileInfo info(localFile);
    // Only a file that exists has a suffix worth telling about.
    const QString suffix = !localFile.isEmpty() && info.isFile() ? info.suffix() : QString();
    if (op == GetOperation && QFileUtils::isFontSuffix(suffix)) {
        emit fontRequested(info.absoluteFilePath());
        return createFontReply(op, request, info);
    }
    if (op == GetOperation && QFileUtils::isCssSuffix(suffix))
        emit cssFileRequested(info.absoluteFilePath());
    return VLNetworkAccessManager::createRequest(op, request, outgoingData);
}

QNetworkReply* FontResourceTracker::createFontReply(Operation op, const QNetworkRequest& request, const QFileInfo& file)
{
    // The hidden view loads page after page without a memory cache, and
    // renaming a large font costs more than loading a page: a font file is
    // renamed once while it stays unchanged. Its family is still one that
    // no installed font has.
    const QString path = file.absoluteFilePath();
    const RenamedFont cached = m_renamedFonts.value(path);
    if (!cached.bytes.isEmpty() && cached.size == file.size() && cached.modified == file.lastModified())
        return createDataReply(op, request, cached.bytes);
    RenamedFont renamed{file.lastModified(), file.size(), QByteArray()};
    if (!renamedFont(request, &renamed.bytes))
        return emptyReply();
    m_renamedFonts.insert(path, renamed);
    return createDataReply(op, request, renamed.bytes);
}
