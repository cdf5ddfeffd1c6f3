#include "ThumbnailWriter.h"

#include "ClassLogger.h"
#include "QFileUtils.h"

#include <algorithm>

namespace {

// The book model's image scaling logs under this name; the thumbnails are part of it.
VL_CLASS_LOGGER(log, "FixedLayoutBook.Layout")

const int thumbnailLimit = 1000;

} // namespace

bool saveImageWithThumbnail(const QImage& image, const QString& imagePath)
{
    const QString thumbPath = QFileUtils::thumbnailPath(imagePath);
    // A large image is reduced before it is written: encoding it at full size
    // first, only to write over it, doubles the cost of every big thumbnail.
    QImage thumb = image;
    const int longer = std::max(image.width(), image.height());
    if (longer > thumbnailLimit) {
        const double factor = double(longer) / thumbnailLimit;
        const QSize reduced(qRound(image.width() / factor), qRound(image.height() / factor));
        thumb = image.scaled(reduced, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (!thumb.save(thumbPath)) {
        log().error(QStringLiteral("Failed to save scaled thumb image"));
        return false;
    }
    return true;
}
