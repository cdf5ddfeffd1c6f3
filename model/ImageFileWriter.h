#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Image files of the book are encoded in memory first, so that their size is
// known before anything reaches the disk, and then replace the file at once:
// a reader never sees a half-written page image.
namespace ImageFileWriter {

// The image in the format of the path's suffix (default quality); empty when
// the format is unknown or the encoder fails.
QByteArray encode(const QImage& image, const QString& pathForFormat);
// Replaces the file with the bytes atomically; false (and the old file left
// as it was) when that failed.
bool write(const QString& path, const QByteArray& bytes);

} // namespace ImageFileWriter
