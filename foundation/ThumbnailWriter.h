#pragma once

#include <QImage>
#include <QString>

// Writes the thumbnail of an image beside imagePath (QFileUtils::thumbnailPath),
// reduced to at most 1000 pixels on its longer side, in the format of the
// path's suffix. The image file itself is not written. False when the
// thumbnail could not be saved.
bool saveImageWithThumbnail(const QImage& image, const QString& imagePath);
