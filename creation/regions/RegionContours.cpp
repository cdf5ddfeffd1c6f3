#include "RegionContours.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <exception>

namespace {

// Columns painted in the background colour on the right when the colour is known.
const int stripWidth = 10;
// Columns at each side whose mean grey gives the background level.
const int levelColumns = 5;
const int backgroundTolerance = 30;
const int morphologyIterations = 5;
const int frameThickness = 3;
// Found rectangles are reported this much smaller at the left and top.
const int edgeInset = 5;

// The part of the image that the margins leave, or an empty image. Negative
// margins cut nothing; the sums are done in 64 bits so huge margins cannot wrap.
cv::Mat cropMargins(const cv::Mat& image, int right, int left, int top, int bottom)
{
    const std::int64_t width = std::int64_t(image.cols) - right - left;
    const std::int64_t height = std::int64_t(image.rows) - top - bottom;
    if (width <= 0 || height <= 0)
        return cv::Mat();
    const cv::Rect rect(left, top, int(width), int(height));
    return image(rect).clone();
}

// The image with count columns of the colour added on the right.
cv::Mat padRight(const cv::Mat& image, const cv::Scalar& colour, int count)
{
    cv::Mat padded(image.rows, image.cols + count, image.type(), colour);
    image.copyTo(padded(cv::Rect(0, 0, image.cols, image.rows)));
    return padded;
}

// Grows the background from the queued points. It never steps back toward the
// seed's side: only up, down and the three neighbours one step further on.
void floodFill(const cv::Mat& grey, cv::Mat& mask, std::deque<cv::Point>& queue, double level, int step, int tolerance)
{
    std::array<bool, 256> joins;
    for (int v = 0; v < 256; ++v)
        joins[std::size_t(v)] = std::abs(v - level) < tolerance;

    const int width = grey.cols;
    const int height = grey.rows;
    while (!queue.empty()) {
        const cv::Point p = queue.front();
        queue.pop_front();
        const cv::Point neighbours[] = {
            {p.x, p.y + 1}, {p.x + step, p.y + 1}, {p.x + step, p.y}, {p.x + step, p.y - 1}, {p.x, p.y - 1}};
        for (const cv::Point& n : neighbours) {
            if (n.x < 0 || n.x >= width || n.y < 0 || n.y >= height)
                continue;
            uchar& marked = mask.at<uchar>(n);
            if (marked != 0 || !joins[grey.at<uchar>(n)])
                continue;
            marked = 255;
            queue.push_back(n);
        }
    }
}

// 255 where the fill from a top corner reached background, 0 elsewhere.
cv::Mat buildBackgroundMask(const cv::Mat& grey, bool fromLeft, double level, int tolerance)
{
    cv::Mat mask = cv::Mat::zeros(grey.size(), CV_8UC1);
    const cv::Point seed(fromLeft ? 0 : grey.cols - 1, 0);
    // The seed is background whatever its grey value.
    mask.at<uchar>(seed) = 255;
    std::deque<cv::Point> queue{seed};
    floodFill(grey, mask, queue, level, fromLeft ? 1 : -1, tolerance);
    return mask;
}

double columnMean(const cv::Mat& grey, int firstColumn, int count)
{
    return cv::sum(grey(cv::Rect(firstColumn, 0, count, grey.rows)))[0] / (double(count) * grey.rows);
}

std::vector<DetectedRegion> findRegions(const RegionImage& page)
{
    const int rightMargin = page.right;
    const int leftMargin = page.left;
    const int topMargin = page.top;
    const int bottomMargin = page.bottom;
    const int red = page.red;
    const int green = page.green;
    const int blue = page.blue;
    cv::Mat image;
    {
        // The caller's pixels: the crop is a copy of its own.
        const cv::Mat pixels(page.height, page.width, CV_8UC3, const_cast<unsigned char*>(page.rgb),
                             std::size_t(page.bytesPerLine));
        image = cropMargins(pixels, rightMargin, leftMargin, topMargin, bottomMargin);
    }
    if (page.release)
        page.release(page.context);
    if (image.empty())
        return {};

    const bool colourKnown = red >= 0 && green >= 0 && blue >= 0;
    if (colourKnown)
        image = padRight(image, cv::Scalar(red, green, blue), stripWidth);

    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_RGB2GRAY);
    image.release();
    const int width = grey.cols;
    const int height = grey.rows;

    // Only a page narrower than the sampled columns without a known colour needs fewer.
    const int columns = std::min(levelColumns, width);
    const double leftMean = columnMean(grey, 0, columns);
    const double rightMean = columnMean(grey, width - columns, columns);
    // Without a colour the brighter side is taken for background; the left side on a tie.
    const bool fromLeft = !colourKnown && rightMean <= leftMean;
    const double level = fromLeft ? leftMean : rightMean;

    cv::Mat mask = buildBackgroundMask(grey, fromLeft, level, backgroundTolerance);
    grey.release();

    // Closing the background removes specks and thin lines that would join panels.
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3), cv::Point(1, 1));
    cv::morphologyEx(mask, mask, cv::MORPH_DILATE, element, cv::Point(1, 1), morphologyIterations);
    cv::morphologyEx(mask, mask, cv::MORPH_ERODE, element, cv::Point(1, 1), morphologyIterations);

    // Panels that run off the page become holes in the background too.
    const cv::Scalar background(255);
    const cv::Point topLeft(0, 0), topRight(width - 1, 0);
    const cv::Point bottomRight(width - 1, height - 1), bottomLeft(0, height - 1);
    cv::line(mask, topLeft, topRight, background, frameThickness, cv::LINE_8);
    cv::line(mask, topRight, bottomRight, background, frameThickness, cv::LINE_8);
    cv::line(mask, bottomRight, bottomLeft, background, frameThickness, cv::LINE_8);
    cv::line(mask, topLeft, bottomLeft, background, frameThickness, cv::LINE_8);

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE, cv::Point(0, 0));

    // The border of the whole page is at least maxArea; specks stay below minArea.
    const double maxArea = double(std::int64_t(height - 3) * std::int64_t(width - 3));
    const double minArea = maxArea * 0.015625;

    std::vector<DetectedRegion> regions;
    std::vector<cv::Point> polygon;
    for (const std::vector<cv::Point>& contour : contours) {
        const double epsilon = 0.02 * cv::arcLength(contour, true);
        cv::approxPolyDP(contour, polygon, epsilon, true);
        const double area = std::fabs(cv::contourArea(polygon));
        if (area <= minArea || area >= maxArea)
            continue;
        const cv::Rect r = cv::boundingRect(polygon);
        DetectedRegion region;
        region.x = r.x + edgeInset + leftMargin;
        region.y = r.y + edgeInset + topMargin;
        region.width = r.width - edgeInset;
        region.height = r.height - edgeInset;
        region.index = int(regions.size());
        regions.push_back(region);
    }
    return regions;
}

} // namespace

extern "C" bool sl_findRegions(const RegionImage& page, std::vector<DetectedRegion>& regions)
{
    try {
        regions = findRegions(page);
        return true;
    } catch (const std::exception&) {
        regions.clear();
        return false;
    }
}
