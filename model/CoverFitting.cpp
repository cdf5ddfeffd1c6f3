/*
 * Decides how large a cover may be and writes it under a byte budget. fitCoverImage() encodes the
 * picture in memory, lets the encoded size and the pixel size choose the box through
 * coverTargetSize(), and writes the final bytes once. Both functions use the same two predicates,
 * so the log messages agree with the size chosen.
 */
#include "CoverFitting.h"

#include "ClassLogger.h"
#include "ImageFileWriter.h"
#include "ImageUtils.h"

#include <algorithm>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.BookMetadata")

const int smallBound = 400;
const int largestSide = 1920;
const int smallestReducedWidth = 1200;
const double budgetReserve = 1.3;

// A factor above 1 shrinks; each side is rounded by itself, so the proportions can shift by a
// pixel.
QSize divided(const QSize& size, double factor)
{
    return QSize(qRound(size.width() / factor), qRound(size.height() / factor));
}

bool keptAsItIs(const QSize& size, qint64 fileSize, qint64 budget)
{
    return fileSize < budget && size.width() > smallBound
           && ImageUtils::isWithinMaxResolution(size.width(), size.height());
}

bool isSmall(const QSize& size, qint64 fileSize, qint64 budget)
{
    return fileSize < budget && size.width() < largestSide && size.height() < largestSide;
}

} // namespace

// The result is a box, not the final size, since the caller scales with the aspect ratio kept. A
// 3000 x 4000 image with 2,600,000 bytes and a budget of 1,000,000 is divided by 2.6 / 1.3 = 2 to
// 1500 x 2000, then by 2000 / 1920 to 1440 x 1920.
QSize coverTargetSize(const QSize& size, qint64 fileSize, qint64 budget)
{
    if (keptAsItIs(size, fileSize, budget))
        return size;
    if (isSmall(size, fileSize, budget))
        return QSize(smallBound, smallBound);
    QSize target = size;
    if (fileSize >= budget) {
        target = divided(target, double(fileSize) / (double(budget) * budgetReserve));
        // A width below 1200 is replaced by the fixed box: 1500 x 2000 halved gives 750, so the
        // box is 1200 x 1920 and the picture becomes 1200 x 1600.
        if (target.width() < smallestReducedWidth)
            target = QSize(smallestReducedWidth, largestSide);
    }
    if (size.width() > largestSide || size.height() > largestSide)
        target = divided(target, double(std::max(target.width(), target.height())) / largestSide);
    if (target.width() > largestSide && target.height() > largestSide)
        target = divided(target, double(std::min(target.width(), target.height())) / largestSide);
    return target;
}

bool fitCoverImage(const QImage& image, qint64 budget, const QString& targetPath, QImage* out)
{
    *out = QImage();
    if (image.isNull()) {
        log().error(QStringLiteral("Image is corrupted"));
        return false;
    }
    // Encoded in memory: its size decides, and only the final image is written.
    const QByteArray actual = ImageFileWriter::encode(image, targetPath);
    if (actual.isEmpty()) {
        log().error(QStringLiteral("Failed to save scaled image"));
        return false;
    }
    const QSize size = image.size();
    QImage result = image;
    QByteArray bytes = actual;
    if (keptAsItIs(size, actual.size(), budget)) {
        log().info(QStringLiteral("Scaling not done for %1, since the image meets the guidelines.").arg(targetPath));
    } else {
        if (isSmall(size, actual.size(), budget))
            log().info(QStringLiteral("Minimum width not satisfied. Scaling the image %1").arg(targetPath));
        result = image.scaled(coverTargetSize(size, actual.size(), budget), Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
        // Encoded again because the earlier bytes belong to the unscaled picture. There is no
        // second attempt if this is still too large.
        bytes = ImageFileWriter::encode(result, targetPath);
    }
    if (bytes.isEmpty() || !ImageFileWriter::write(targetPath, bytes)) {
        log().error(QStringLiteral("Failed to save scaled image"));
        return false;
    }
    *out = result;
    // The file is already written at this point; false here reports only that it exceeds the
    // budget.
    return bytes.size() <= budget;
}
