/*
 * Reads, checks, measures and joins pictures, and estimates a book's resolution from their sizes.
 * Decoding ends in the readImageFitting that takes a device, which runs holdsUndecodablePicture
 * first and reads pixels only when the stated sizes are within the pixel bound. That check puts
 * the device back at its start, so a second QImageReader can begin anew on the same opened file.
 * Text has its own way in: data: URLs are cut out of it, decoded and put through the same check.
 * The resolution estimate needs headers only: imageSize feeds mostFrequentSize, whose answer
 * resolutionFromSizes scales down.
 */
#include "ImageUtils.h"

#include "QFileUtils.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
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

// More images in one file are not looked at: a file of thousands is no picture of a book.
const int maxCheckedImages = 1000;

// Opened once, a regular file only: a pipe would block the reader.
bool openPicture(QFile* file, const QString& path)
{
    return !path.isEmpty() && QFileUtils::openRegularFile(file, QFileInfo(path).absoluteFilePath());
}

// True only when all the bytes were there; a shorter skip means the data ended early, and the
// callers then stop walking the stream.
bool skip(QIODevice* device, qint64 count)
{
    return count == 0 || device->skip(count) == count;
}

// Skips a chain of data sub-blocks up to its terminator.
bool skipSubBlocks(QIODevice* device)
{
    for (;;) {
        char length = 0;
        if (!device->getChar(&length))
            return false;
        if (length == 0)
            return true;
        // The length byte is unsigned: as a signed char, a block of 200 bytes would give a
        // negative count.
        if (!skip(device, uchar(length)))
            return false;
    }
}

// What a GIF's frames cover together with its logical screen: a web engine
// grows the picture to a frame larger than the screen. Frames after a break
// in the stream are never decoded and do not count. Invalid for no GIF.
QSize gifExtent(QIODevice* device)
{
    const QByteArray header = device->read(13);
    if (header.size() < 13 || !(header.startsWith("GIF87a") || header.startsWith("GIF89a")))
        return QSize();
    // Two bytes, the low one first: 0x80 0x07 is 0x80 | 0x700, which is 1920.
    const auto word = [](const QByteArray& bytes, int at) { return uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8); };
    QSize extent(word(header, 6), word(header, 8));
    // The size of a colour table in bytes, or 0 when the top bit says there is none. Flags 0xF7
    // have the low bits 7, so the table has 1 << 8 = 256 colours of 3 bytes, 768 in all.
    const auto colourTable = [](char flags) { return (flags & 0x80) ? 3 * (1 << ((flags & 7) + 1)) : 0; };
    if (!skip(device, colourTable(header[10])))
        return extent;
    for (;;) {
        char block = 0;
        if (!device->getChar(&block))
            break;
        // An extension: a label byte, then sub-blocks. Its content does not matter here, but it
        // must be skipped exactly to land on the next block.
        if (uchar(block) == 0x21) {
            char label = 0;
            if (!device->getChar(&label) || !skipSubBlocks(device))
                break;
        } else if (uchar(block) == 0x2C) {
            const QByteArray frame = device->read(9);
            if (frame.size() < 9)
                break;
            // The descriptor holds left, top, width and height. A frame 200 wide at left 900 on a
            // screen 1000 wide extends the picture to 1100.
            extent = extent.expandedTo(QSize(word(frame, 0) + word(frame, 4), word(frame, 2) + word(frame, 6)));
            // The extra byte is the LZW code size that stands between the frame's colour table and
            // its data.
            if (!skip(device, colourTable(frame[8]) + 1) || !skipSubBlocks(device))
                break;
        } else {
            // The trailer, or a byte that starts no known block, ends the walk; the extent
            // gathered so far is the answer.
            break;
        }
    }
    return extent;
}

// Whether the content is a picture (any decoder takes it) that may not be
// decoded: the header's size, that of any other image in the file and, for
// a GIF, every frame's place on the screen must be within the bound.
// The device is at its start; it is left there.
bool holdsUndecodablePicture(QIODevice* device)
{
    QImageReader reader(device);
    // The bytes choose the decoder, so a misleading file suffix does not matter.
    reader.setDecideFormatFromContent(true);
    bool undecodable = reader.canRead() && !ImageUtils::isDecodableSize(reader.size());
    if (reader.canRead() && !undecodable) {
        // Starts at 1 because the first image has been checked above.
        for (int i = 1; i < maxCheckedImages && reader.jumpToNextImage(); ++i) {
            // An image can be small itself and still lie far out on the screen, so its rectangle
            // is joined with the area of its size from the origin and that whole is measured too.
            if (!ImageUtils::isDecodableSize(reader.size())
                || !ImageUtils::isDecodableSize(
                    reader.currentImageRect().united(QRect(QPoint(), reader.size())).size()))
                undecodable = true;
        }
        // The reader has moved the device, and gifExtent must start at the signature. For other
        // formats it returns an invalid size, which changes nothing.
        if (!undecodable && device->seek(0)) {
            const QSize gif = gifExtent(device);
            undecodable = gif.isValid() && !ImageUtils::isDecodableSize(gif);
        }
    }
    device->seek(0);
    return undecodable;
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
    // An unknown size is -1 x -1, whose product 1 would pass, so the sides are tested first. The
    // product is taken in 64 bits because 60,000 x 60,000 does not fit into an int.
    return size.width() >= 1 && size.height() >= 1 && qint64(size.width()) * size.height() <= maxDecodedPixels;
}

bool isUndecodablePicture(const QString& path)
{
    QFile file;
    return openPicture(&file, path) && holdsUndecodablePicture(&file);
}

bool isUndecodablePicture(QIODevice* device)
{
    return device && holdsUndecodablePicture(device);
}

bool isUndecodablePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && holdsUndecodablePicture(&buffer);
}

namespace {

// How deep data: URLs inside the content of others are looked into.
const int maxDataNesting = 3;

// The text with style-sheet escapes undone: "\\31 " is "1", "\\(" is "(",
// and an escaped line break is nothing.
QString unescapedStyleText(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\') || i + 1 == text.size()) {
            plain += text.at(i);
            continue;
        }
        int digits = 0;
        // An escape takes at most six hexadecimal digits and one white-space character that ends
        // it. In "\64 ata:" the digits 64 give "d", the space is dropped and "data:" results;
        // without the space, the "a" would count as a digit.
        while (digits < 6 && i + 1 + digits < text.size()) {
            bool hex = false;
            QString(text.at(i + 1 + digits)).toUInt(&hex, 16);
            if (!hex)
                break;
            ++digits;
        }
        if (digits == 0) {
            const QChar next = text.at(++i);
            if (next != QLatin1Char('\n'))
                plain += next;
            continue;
        }
        plain += QChar(uint(text.midRef(i + 1, digits).toUInt(nullptr, 16)) & 0xffff);
        i += digits;
        if (i + 1 < text.size() && text.at(i + 1).isSpace())
            ++i;
    }
    return plain;
}

// Searches the text for data: URLs and tests the content of each, then searches that content as
// text in turn. The outer text has depth 0, so content is searched down to depth 3, which bounds
// the recursion.
bool dataPictureWithin(const QString& text, int depth)
{
    if (depth > maxDataNesting)
        return false;
    // Without a backslash, the text reads the same unescaped.
    const bool escaped = text.contains(QLatin1Char('\\'));
    // The text is searched both as it stands and unescaped, since a backslash need not be a
    // style-sheet escape.
    for (const QString& variant : escaped ? QStringList{text, unescapedStyleText(text)} : QStringList{text}) {
        // The web engine drops white space and control characters inside a URL.
        QByteArray squeezed;
        // Each character kept becomes one byte, with "?" for those outside ASCII, so positions
        // found in the lower-case copy also hold in this one.
        squeezed.reserve(variant.size());
        for (const QChar c : variant) {
            if (c.unicode() > 0x20)
                squeezed += c.unicode() < 0x80 ? char(c.unicode()) : '?';
        }
        // Only for finding the scheme and the Base64 mark in whatever case; the content is cut
        // from squeezed, because Base64 distinguishes case.
        const QByteArray lower = squeezed.toLower();
        for (int at = lower.indexOf("data:"); at >= 0; at = lower.indexOf("data:", at + 5)) {
            // Without a comma from here on, no later URL can have content either.
            const int comma = lower.indexOf(',', at);
            if (comma < 0)
                break;
            // The content runs to a closing bracket, a quotation mark or the end of the text,
            // whichever comes first.
            int end = comma + 1;
            while (end < squeezed.size() && squeezed.at(end) != ')' && squeezed.at(end) != '"'
                   && squeezed.at(end) != '\'')
                ++end;
            // Percent-encoding is undone before Base64, as in "%2B", which stands for the Base64
            // character "+".
            QByteArray content = QByteArray::fromPercentEncoding(squeezed.mid(comma + 1, end - comma - 1));
            if (lower.mid(at, comma - at).endsWith(";base64"))
                content = QByteArray::fromBase64(content);
            // Latin-1 turns each byte into one character, so binary content also passes through
            // the search without loss.
            if (ImageUtils::isUndecodablePicture(content) || dataPictureWithin(QString::fromLatin1(content), depth + 1))
                return true;
        }
    }
    return false;
}

} // namespace

bool holdsUndecodableDataPicture(const QString& text)
{
    return dataPictureWithin(text, 0);
}

// The decoder reads the header's size before anything else: the size is
// checked first, so no pixel of a picture above the bound is decoded (the
// PNG decoder, for one, decodes the whole picture before it scales it).
QImage readImage(const QString& path)
{
    // The default QSize is invalid and so sets no box: the picture is decoded as stored.
    return readImageFitting(path, QSize());
}

QImage readImageFitting(const QString& path, const QSize& maxSize)
{
    QFile file;
    if (!openPicture(&file, path))
        return QImage();
    return readImageFitting(&file, maxSize);
}

QImage readImageFitting(QIODevice* device, const QSize& maxSize)
{
    if (!device || holdsUndecodablePicture(device))
        return QImage();
    // A fresh reader, since the one used for the check may have moved on to a later image.
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (!isDecodableSize(stored))
        return QImage();
    // A stored 4000 x 3000 in a box of 1000 x 1000 has the factors 4 and 3; the larger gives 1000
    // x 750. The minimum of 1 matters for thin pictures: 10,000 x 2 in 100 x 100 has the factor
    // 100, and its height of 0.02 would round to 0.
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
    QFile file;
    if (!openPicture(&file, path))
        return QSize();
    // Reads no pixels, so the size may lie above the decoding bound.
    return QImageReader(&file).size();
}

bool isWithinMaxResolution(int width, int height)
{
    return width <= maxResolution && height <= maxResolution;
}

// The tests run from cheap to costly, and the first that fails names the result: an empty path, a
// missing file, one that does not decode, then one too small.
ImageCheckResult checkImageFile(const QString& path)
{
    if (path.isEmpty())
        return ImageCheckResult::EmptyPath;
    if (!QFileInfo::exists(path))
        return ImageCheckResult::Missing;
    QFile file;
    if (!openPicture(&file, path) || readImageFitting(&file, QSize(checkSide, checkSide)).isNull())
        return ImageCheckResult::Unreadable;
    // Decoding has moved the file on, and the header is read again because the decoded picture may
    // have been reduced to 512 a side.
    file.seek(0);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Too small only when both sides fall short: 300 x 500 passes, 300 x 399 does not.
    if (size.width() < minimumSide && size.height() < minimumSide)
        return ImageCheckResult::TooSmall;
    return ImageCheckResult::Ok;
}

QString outputFormat(const QString& suffixOrPath)
{
    // Suffixes are compared in lower case and without a dot, so "TIF" alone and "scan.tif" both
    // give "jpg". What matches nothing, "bmp" among them, becomes "png".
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
    // A single empty path reads as a null image, which the other overload replaces by a white
    // page. Reading into the box already keeps large scans from being decoded in full.
    return joinImagesSideBySide(readImageFitting(leftPath, QSize(width, height)),
                                readImageFitting(rightPath, QSize(width, height)), width, height);
}

QImage joinImagesSideBySide(QImage left, QImage right, int width, int height)
{
    if (left.isNull() && right.isNull())
        return QImage();
    // The blank takes the size of the page that exists, so both scale to the same size below.
    if (left.isNull()) {
        left = QImage(right.size(), QImage::Format_RGB32);
        left.fill(Qt::white);
    } else if (right.isNull()) {
        right = QImage(left.size(), QImage::Format_RGB32);
        right.fill(Qt::white);
    }
    left = left.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    right = right.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // Each page may fill the whole box, so the spread can be twice as wide as width. In a box of
    // 1000 x 800, pages of 600 x 800 and 2000 x 1000 become 600 x 800 and 1000 x 500; the result
    // is 1600 x 800 with the right page at (600, 150).
    QImage joined(left.width() + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    joined.fill(Qt::white);
    QPainter painter(&joined);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, (joined.height() - left.height()) / 2, left);
    painter.drawImage(left.width(), (joined.height() - right.height()) / 2, right);
    painter.end();
    return joined;
}

// Counts the sizes, keeps those with the highest count, drops the ones that are no smaller than
// another in either direction, and lets the aspect ratio decide among the rest.
QSize mostFrequentSize(const QList<QSize>& sizes, int orientationLock)
{
    if (sizes.isEmpty())
        return QSize();
    const float target = orientationLock == 1 ? 1.6f : 0.625f;

    // Parallel lists: counts[i] belongs to distinct[i], so both grow together.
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
    // Widths rise along the sorted list, so a size is kept only if it is lower than the last one
    // kept. Of 800 x 600, 800 x 1200 and 1000 x 500, the second is dropped. For landscape, the
    // ratios 1.33 and 2.0 are then 0.27 and 0.4 from 1.6, and 800 x 600 wins.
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
        // Strictly smaller, so at equal distance the narrower size stays.
        if (distance < bestDistance) {
            best = kept.at(i);
            bestDistance = distance;
        }
    }
    return best;
}

// Shrinks the commonest size to the bound and never enlarges it. 64-bit values leave room for the
// doubling and for products with 1920. An invalid size, as from an empty list, stays invalid
// through the first return.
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
    // Both sides are too long here, so the full width is tried first. A spread of two 1500 x 2000
    // pages is 3000 x 2000: 2000 * 1920 / 3000 = 1280 fits, giving 1920 x 1280. For 2000 x 3000
    // the height would be 2880, so the height is set to 1920 and the width becomes 1280.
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
