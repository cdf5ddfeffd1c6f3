#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The answer of ImageUtils::checkImageFile.
enum class ImageCheckResult : int { Ok = 0, Unreadable = 1, TooSmall = 2, Missing = 3, EmptyPath = 4 };

// Reading images, their sizes without decoding, the format the book stores,
// file-dialog filters, checks of a chosen image, spreads and the estimate of a
// book's source resolution. Stateless.
namespace ImageUtils {

// File-dialog filters.
QString importImageFilter();
QString imageFilter();
QString imageOrPdfFilter();
QString pdfFilter();

// The image, its decoder chosen by the content; null when nothing decodes.
QImage readImage(const QString& path);
// Decoded at a reduced size that fits into maxSize (never larger in either
// direction) when the stored image exceeds it, else as stored.
QImage readImageFitting(const QString& path, const QSize& maxSize);
QImage readImageFitting(const QString& path, int maxSide);
// The size from the file header; invalid when it gives none.
QSize imageSize(const QString& path);
bool isWithinMaxResolution(int width, int height);
ImageCheckResult checkImageFile(const QString& path);

// "gif", "jpg" or "png": the format under which the book stores an image
// with this suffix (or path).
QString outputFormat(const QString& suffixOrPath);
// Whether the path ends (case-sensitively) in a suffix the web views show as an image.
bool isImageFile(const QString& path);

// Both pages fitted into width x height and put side by side on white, the
// lower one centred vertically; a missing page becomes a white page.
QImage joinImagesSideBySide(const QString& leftPath, const QString& rightPath, int width, int height);
// The same for pages read already (a null image is a missing page).
QImage joinImagesSideBySide(QImage left, QImage right, int width, int height);

// The source resolution of a book made from these images (orientationLock 1
// is landscape, layoutType 2 a double-page spread), at most 1920 x 1920.
QSize mostCommonImageSize(const QStringList& imagePaths, int orientationLock, int layoutType);
QSize resolutionFromSizes(const QList<QSize>& sizes, int orientationLock, int layoutType);
// The size that occurs most often; ties go to the aspect ratio nearest the
// orientation's. Invalid for an empty list.
QSize mostFrequentSize(const QList<QSize>& sizes, int orientationLock);

} // namespace ImageUtils
