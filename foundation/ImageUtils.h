#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The answer of ImageUtils::checkImageFile.
enum class ImageCheckResult : int
{
    Ok = 0,
    Unreadable = 1,
    TooSmall = 2,
    Missing = 3,
    EmptyPath = 4
};

// Reading images, their sizes without decoding, the format the book stores,
// file-dialog filters, checks of a chosen image, spreads and the estimate of a
// book's source resolution. Stateless.
namespace ImageUtils {

// File-dialog filters.
QString importImageFilter();
QString imageFilter();
QString imageOrPdfFilter();
QString pdfFilter();

// The most pixels (width x height, as the file's header states them) of a
// picture that is decoded. A 9,000 x 12,000 scan (108 million) passes; a
// file of a few hundred kilobytes whose header declares 30,000 x 30,000
// would unpack into gigabytes and is refused before any pixel is decoded.
// Decoded at 4 bytes a pixel, the largest picture that passes takes 480 MB.
constexpr qint64 maxDecodedPixels = 120000000;

// Whether a picture of the size may be decoded: its size is known and its
// area within maxDecodedPixels.
bool isDecodableSize(const QSize& size);
// Whether the file holds a picture (its content decides) that may not be
// decoded: its header gives no size, or one above the bound, or another
// image of the file (a frame of an animation, where it lies on the screen
// counting) exceeds it. False for a file that is no picture, and for one
// that is no regular file (never waited on).
bool isUndecodablePicture(const QString& path);
// The same for content read already; the device is left at its start.
bool isUndecodablePicture(QIODevice* device);
bool isUndecodablePicture(const QByteArray& bytes);
// Whether the text (an attribute's value, a style sheet) holds a data: URL
// whose content is a picture that may not be decoded: read as the web
// engine reads such URLs (white space dropped, style-sheet escapes undone,
// percent-encoding and Base64 decoded), with URLs inside the content of
// others looked into too.
bool holdsUndecodableDataPicture(const QString& text);

// The image, its decoder chosen by the content; null when nothing decodes,
// for a picture that may not be decoded (see isUndecodablePicture) and for
// what is no regular file.
QImage readImage(const QString& path);
// Decoded at a reduced size that fits into maxSize (never larger in either
// direction) when the stored image exceeds it, else as stored; null as for
// readImage.
QImage readImageFitting(const QString& path, const QSize& maxSize);
QImage readImageFitting(const QString& path, int maxSide);
// From content opened already, at its start.
QImage readImageFitting(QIODevice* device, const QSize& maxSize);
// The size from the file header; invalid when it gives none.
QSize imageSize(const QString& path);
bool isWithinMaxResolution(int width, int height);
// Decodes at a reduced size: whether the picture reads is what counts, and
// its size comes from the header.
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
