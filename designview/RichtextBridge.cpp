#include "RichtextBridge.h"

#include "QFileUtils.h"

#include <QUrl>

RichtextBridge::RichtextBridge(QObject* parent)
    : QObject(parent)
{}

QString RichtextBridge::getRelativizedPath(const QString& basePath, const QString& sourcePath)
{
    const QString baseFile = QUrl(basePath).toLocalFile();
    // The URL decodes its path once: decoding before would read an encoded
    // "#", "?" or "%" of a file name as URL syntax.
    const QString sourceFile = QUrl(sourcePath).toLocalFile();
    // What is not a file, or has no file to be relative to, stays as it was
    // rather than becoming an empty URL.
    if (baseFile.isEmpty() || sourceFile.isEmpty())
        return sourcePath;
    return QFileUtils::percentEncodePath(QFileUtils::relativePath(baseFile, sourceFile));
}
