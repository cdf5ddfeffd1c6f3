#include "ImageUtils.h"

#include <QColor>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString gifSuffix = QStringLiteral("gif");
const QString jpgSuffix = QStringLiteral("jpg");
const QString jpegSuffix = QStringLiteral("jpeg");
const QString pngSuffix = QStringLiteral("png");
const QString tifSuffix = QStringLiteral("tif");
const QString tiffSuffix = QStringLiteral("tiff");
const QString bmpSuffix = QStringLiteral("bmp");
const QString ppmSuffix = QStringLiteral("ppm");
const QString svgSuffix = QStringLiteral("svg");

const int maxResolution = 1920;
const int minimumSide = 400;
// The checks decode at most this much of a side.
const int checkSide = 512;

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

namespace ImageUtils {

QString importImageFilter()
{
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)");
}

QString imageFilter()
{
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp)");
}

QString imageOrPdfFilter()
{
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.pdf)");
}

QString pdfFilter()
{
    return QStringLiteral("PDF Files (*.pdf)");
}

bool isDecodableSize(const QSize& size)
{
    return size.width() >= 1 && size.height() >= 1 && qint64(size.width()) * size.height() <= maxDecodedPixels;
}

bool isUndecodablePicture(const QString& path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(absolute(path));
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && !isDecodableSize(reader.size());
}

// The decoder reads the header's size before anything else: the size is
// checked first, so no pixel of a picture above the bound is decoded (the
// PNG decoder, for one, decodes the whole picture before it scales it).
QImage readImage(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(absolute(path));
    reader.setDecideFormatFromContent(true);
    if (!isDecodableSize(reader.size()))
        return QImage();
    return reader.read();
}

QImage readImageFitting(const QString& path, const QSize& maxSize)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(absolute(path));
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (!isDecodableSize(stored))
        return QImage();
    if (maxSize.width() >= 1 && maxSize.height() >= 1
        && (stored.width() > maxSize.width() || stored.height() > maxSize.height())) {
        // The side that overshoots most decides, so neither side exceeds the box.
        const double factor = std::max(double(stored.width()) / maxSize.width(),
                                       double(stored.height()) / maxSize.height());
        reader.setScaledSize(
            QSize(std::max(1, qRound(stored.width() / factor)), std::max(1, qRound(stored.height() / factor))));
    }
    return reader.read();
}

QImage readImageFitting(const QString& path, int maxSide)
{
    return readImageFitting(path, QSize(maxSide, maxSide));
}

QSize imageSize(const QString& path)
{
    if (path.isEmpty())
        return QSize();
    return QImageReader(absolute(path)).size();
}

bool isWithinMaxResolution(int width, int height)
{
    return width <= maxResolution && height <= maxResolution;
}

ImageCheckResult checkImageFile(const QString& path)
{
    if (path.isEmpty())
        return ImageCheckResult::EmptyPath;
    if (!QFileInfo::exists(path))
        return ImageCheckResult::Missing;
    if (readImageFitting(path, checkSide).isNull())
        return ImageCheckResult::Unreadable;
    QImageReader reader(absolute(path));
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.width() < minimumSide && size.height() < minimumSide)
        return ImageCheckResult::TooSmall;
    return ImageCheckResult::Ok;
}

QString outputFormat(const QString& suffixOrPath)
{
    const QString text = suffixOrPath.toLower();
    if (text.endsWith(gifSuffix))
        return gifSuffix;
    for (const QString& suffix : {jpgSuffix, jpegSuffix, ppmSuffix, tiffSuffix, tifSuffix}) {
        if (text.endsWith(suffix))
            return jpgSuffix;
    }
    return pngSuffix;
}

bool isImageFile(const QString& path)
{
    for (const QString& suffix : {gifSuffix, jpgSuffix, jpegSuffix, pngSuffix, bmpSuffix, svgSuffix}) {
        if (path.endsWith(suffix, Qt::CaseSensitive))
            return true;
    }
    return false;
}

QImage joinImagesSideBySide(const QString& leftPath, const QString& rightPath, int width, int height)
{
    if (leftPath.isEmpty() && rightPath.isEmpty())
        return QImage();
    return joinImagesSideBySide(readImageFitting(leftPath, QSize(width, height)),
                                readImageFitting(rightPath, QSize(width, height)), width, height);
}

QImage joinImagesSideBySide(QImage left, QImage right, int width, int height)
{
    if (left.isNull() && right.isNull())
        return QImage();
    if (left.isNull()) {
        left = QImage(right.size(), QImage::Format_RGB32);
        left.fill(Qt::white);
    } else if (right.isNull()) {
        right = QImage(left.size(), QImage::Format_RGB32);
        right.fill(Qt::white);
    }
    left = left.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    right = right.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage joined(left.width() + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    joined.fill(Qt::white);
    QPainter painter(&joined);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, (joined.height() - left.height()) / 2, left);
    painter.drawImage(left.width(), (joined.height() - right.height()) / 2, right);
    painter.end();
    return joined;
}

QSize mostFrequentSize(const QList<QSize>& sizes, int orientationLock)
{
    if (sizes.isEmpty())
        return QSize();
    const float target = orientationLock == 1 ? 1.6f : 0.625f;

    QList<QSize> distinct;
    QList<int> counts;
    for (const QSize& size : sizes) {
        const int index = distinct.indexOf(size);
        if (index < 0) {
            distinct << size;
            counts << 1;
        } else {
            ++counts[index];
        }
    }
    const int highest = *std::max_element(counts.cbegin(), counts.cend());
    QList<QSize> candidates;
    for (int i = 0; i < distinct.size(); ++i) {
        if (counts.at(i) == highest)
            candidates << distinct.at(i);
    }
    if (candidates.size() == 1)
        return candidates.first();

    std::sort(candidates.begin(), candidates.end(), [](const QSize& a, const QSize& b) {
        return a.width() != b.width() ? a.width() < b.width() : a.height() < b.height();
    });
    QList<QSize> kept{candidates.first()};
    for (int i = 1; i < candidates.size(); ++i) {
        if (candidates.at(i).height() < kept.last().height())
            kept << candidates.at(i);
    }
    if (kept.size() == 1)
        return kept.first();

    QSize best = kept.first();
    float bestDistance = std::fabs(float(best.width()) / float(best.height()) - target);
    for (int i = 1; i < kept.size(); ++i) {
        const float distance = std::fabs(float(kept.at(i).width()) / float(kept.at(i).height()) - target);
        if (distance < bestDistance) {
            best = kept.at(i);
            bestDistance = distance;
        }
    }
    return best;
}

QSize resolutionFromSizes(const QList<QSize>& sizes, int orientationLock, int layoutType)
{
    const QSize common = mostFrequentSize(sizes, orientationLock);
    qint64 w = common.width();
    const qint64 h = common.height();
    if (layoutType == 2)
        w *= 2;
    const qint64 limit = maxResolution;
    if (h <= limit && w <= limit)
        return QSize(int(w), int(h));
    if (h <= limit)
        return QSize(int(limit), int(h * limit / w));
    if (w <= limit)
        return QSize(int(w * limit / h), int(limit));
    const qint64 fittedHeight = h * limit / w;
    if (fittedHeight <= limit)
        return QSize(int(limit), int(fittedHeight));
    return QSize(int(w * limit / h), int(limit));
}

QSize mostCommonImageSize(const QStringList& imagePaths, int orientationLock, int layoutType)
{
    QList<QSize> sizes;
    for (const QString& path : imagePaths)
        sizes << imageSize(path);
    return resolutionFromSizes(sizes, orientationLock, layoutType);
}

} // namespace ImageUtils
