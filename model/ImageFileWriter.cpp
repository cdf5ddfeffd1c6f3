/*
 * Both functions are stateless and chain by value: encode fills a byte array through a QBuffer,
 * write stores one through a QSaveFile, and failure shows only in the return value.
 */
#include "ImageFileWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace ImageFileWriter {

QByteArray encode(const QImage& image, const QString& pathForFormat)
{
    if (image.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Lowercased, so a path ending in .JPG picks the jpg encoder.
    QImageWriter writer(&buffer, QFileInfo(pathForFormat).suffix().toLower().toLatin1());
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ImageFileWriter
