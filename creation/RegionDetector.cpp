#include "RegionDetector.h"

#include "ClassLogger.h"
#include "ImageUtils.h"
#include "QFileUtils.h"
#include "RegionContours.h"
#include "VLLogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLibrary>

#include <algorithm>
#include <exception>

namespace RegionDetection {

namespace {

// The image in colour (RGB), as it is stored: its orientation tag is not
// applied. Decoded by Qt, which the program has loaded anyway; OpenCV's own
// codecs would bring dozens of libraries into every start of the program.
// False when it cannot be read.
bool colourPixels(const std::string& imagePath, QImage& image)
{
    // A pipe would block the reader.
    QFile file;
    if (!QFileUtils::openRegularFile(&file, QFile::decodeName(imagePath.c_str())))
        return false;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!ImageUtils::isDecodableSize(reader.size()))
        return false;
    image = reader.read();
    if (image.isNull())
        return false;
    image = image.convertToFormat(QImage::Format_RGB888);
    return !image.isNull();
}

VL_CLASS_LOGGER(log, "RegionDetector")

// Resolved once, on the first detection; null when the module cannot be
// loaded, which is logged.
FindRegionsFunction findRegions()
{
    static const FindRegionsFunction function = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/tzra_regions"));
        const auto found = reinterpret_cast<FindRegionsFunction>(module.resolve("sl_findRegions"));
        if (!found)
            log().error(QStringLiteral("Panel detection is not available: ") + module.errorString());
        return found;
    }();
    return function;
}

std::vector<DetectedRegion> detect(const std::string& imagePath, int rightMargin, int leftMargin, int topMargin,
                                   int bottomMargin, int red, int green, int blue)
{
    const FindRegionsFunction find = findRegions();
    if (!find)
        return {};
    QImage image;
    if (!colourPixels(imagePath, image))
        return {};
    RegionImage page;
    page.rgb = image.constBits();
    page.width = image.width();
    page.height = image.height();
    page.bytesPerLine = image.bytesPerLine();
    page.right = rightMargin;
    page.left = leftMargin;
    page.top = topMargin;
    page.bottom = bottomMargin;
    page.red = red;
    page.green = green;
    page.blue = blue;
    // The module copies what the margins leave; the whole page can go then.
    page.context = &image;
    page.release = [](void* decoded) { *static_cast<QImage*>(decoded) = QImage(); };
    std::vector<DetectedRegion> regions;
    find(page, regions);
    return regions;
}

} // namespace

RegionDetector::RegionDetector()
    : rightMargin(0)
    , leftMargin(0)
    , topMargin(0)
    , bottomMargin(0)
{}

RegionDetector::~RegionDetector() = default;

void RegionDetector::setMargins(int right, int left, int top, int bottom)
{
    rightMargin = right;
    leftMargin = left;
    topMargin = top;
    bottomMargin = bottom;
}

std::vector<DetectedRegion> RegionDetector::detectRegions(std::string imagePath, int red, int green, int blue) const
{
    // A negative margin would put the crop outside the image; it cuts nothing.
    const int right = std::max(rightMargin, 0);
    const int left = std::max(leftMargin, 0);
    const int top = std::max(topMargin, 0);
    const int bottom = std::max(bottomMargin, 0);
    // The caller cannot tell an unreadable image from a page without panels
    // either way, so a decoder or allocation failure gives no panels.
    try {
        return detect(imagePath, right, left, top, bottom, red, green, blue);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace RegionDetection
