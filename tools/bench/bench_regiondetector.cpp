// Median time of one panel detection on generated comic pages of two sizes,
// as PNG and as JPEG, with the white background given as the comic page gives
// it. The decode alone is timed too, to show its share: the detector's (Qt)
// beside OpenCV's codecs, alternating run by run.
//
//   bench_regiondetector [runs]     (default 15 runs per page)

#include "BenchTiming.h"
#include "RegionDetector.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using BenchTiming::median;

// Three rows of two panels with gutters, each panel framed and filled with
// shapes, balloons and hatching, so that the files decode like real pages.
QImage comicPage(int width, int height, int* panelCount)
{
    // The page has no alpha channel, and its white fill is the same 255, 255, 255 that main gives
    // the detector as background.
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    // The fixed seed restarts the sequence on each call, so a page of a given size is drawn the
    // same way in every run of one build.
    QRandomGenerator random(20240601u);

    // All measures follow from the page size in whole numbers. At 1600 x 2400 the margin is 64,
    // the gutter 25, the frame 5, a column 723 and a row 740 pixels; the divisions round down, so
    // the panels never run past the margins.
    const int margin = width / 25;
    const int gutter = width / 64;
    const int frame = std::max(2, width / 300);
    const int columnWidth = (width - 2 * margin - gutter) / 2;
    const int rowHeight = (height - 2 * margin - 2 * gutter) / 3;
    std::vector<QRect> panels;
    for (int row = 0; row < 3; ++row) {
        const int y = margin + row * (rowHeight + gutter);
        // The middle row is one panel across both columns, which makes five panels in all: 2 + 1 +
        // 2.
        if (row == 1) {
            panels.emplace_back(margin, y, width - 2 * margin, rowHeight);
        } else {
            panels.emplace_back(margin, y, columnWidth, rowHeight);
            panels.emplace_back(margin + columnWidth + gutter, y, columnWidth, rowHeight);
        }
    }
    *panelCount = int(panels.size());

    for (const QRect& panel : panels) {
        // Only the outer rim of this black fill stays visible as the frame, since the gradient
        // then covers everything inside it.
        p.fillRect(panel, Qt::black);
        const QRect inside = panel.adjusted(frame, frame, -frame, -frame);
        QLinearGradient sky(inside.topLeft(), inside.bottomLeft());
        sky.setColorAt(0, QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
        sky.setColorAt(1, QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
        p.fillRect(inside, sky);
        p.save();
        // Shapes start inside the panel but may reach past its edge. The clip keeps them off the
        // frame and the gutters, which have to stay white to separate the panels.
        p.setClipRect(inside);
        for (int i = 0; i < 40; ++i) {
            p.setPen(QPen(Qt::black, 1 + random.bounded(frame + 1)));
            p.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
            // The bound is at least 21, so it stays positive for tiny panels. In a 713 pixel wide
            // interior it is 237, giving widths from 20 to 256.
            const int w = 20 + random.bounded(std::max(21, inside.width() / 3));
            const int h = 20 + random.bounded(std::max(21, inside.height() / 3));
            const QRect shape(inside.x() + random.bounded(inside.width()), inside.y() + random.bounded(inside.height()),
                              w, h);
            // The three shapes take turns. Pie angles are in sixteenths of a degree: 5760 is a
            // full circle, and the spans run from 62.5 to just under 250 degrees.
            if (i % 3 == 0)
                p.drawEllipse(shape);
            else if (i % 3 == 1)
                p.drawRect(shape);
            else
                p.drawPie(shape, random.bounded(5760), 1000 + random.bounded(3000));
        }
        p.setPen(QPen(Qt::black, 1));
        // Hatching at 45 degrees, a line every 6 pixels over the left half, rising a quarter of
        // the panel's height.
        for (int x = inside.left(); x < inside.center().x(); x += 6)
            p.drawLine(x, inside.bottom(), x + inside.height() / 4, inside.bottom() - inside.height() / 4);
        // A speech balloon.
        p.setPen(QPen(Qt::black, frame));
        // Drawn last so that nothing covers it: a patch of background white enclosed by a panel.
        p.setBrush(Qt::white);
        QPainterPath balloon;
        balloon.addEllipse(QRectF(inside.x() + inside.width() * 0.55, inside.y() + inside.height() * 0.08,
                                  inside.width() * 0.38, inside.height() * 0.25));
        p.drawPath(balloon);
        // Lifts the clip; otherwise the next panel's black fill would be cut to this panel's
        // interior.
        p.restore();
    }
    return page;
}

double millisecondsOf(const std::function<void()>& work)
{
    // A steady clock, so a change of the system time during the work cannot distort the result.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    // Has to happen before the application object is built, which picks its platform then. A value
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Text that is not a number reads as 0 and becomes 1, so the timing lists are never empty when
    // their minimum and maximum are dereferenced.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }

    std::printf("%-11s %-5s %8s %8s %8s %8s %10s %10s %6s\n", "page", "file", "regions", "median", "min", "max",
                "decode Qt", "decode cv", "ratio");
    // The second page doubles both sides and so has four times the pixels, which shows how the
    // time grows with the area.
    const QSize sizes[] = {QSize(1600, 2400), QSize(3200, 4800)};
    for (const QSize& size : sizes) {
        int panels = 0;
        const QImage page = comicPage(size.width(), size.height(), &panels);
        for (const char* format : {"png", "jpg"}) {
            const QString path = dir.filePath(
                QStringLiteral("page-%1x%2.%3").arg(size.width()).arg(size.height()).arg(QLatin1String(format)));
            // The 90 sets the loss in the JPEG; PNG keeps every pixel exactly, so the two files
            // differ slightly around edges.
            if (!page.save(path, format, 90)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            const std::string file = path.toStdString();

            RegionDetection::RegionDetector detector;
            // The untimed first call takes one-off costs out of the medians. Its count is
            // overwritten by each timed run.
            std::size_t found = detector.detectRegions(file, 255, 255, 255).size(); // warm-up
            // As the detector decodes, and as OpenCV's codecs would.
            const auto decodeQt = [&] {
                // Both decoders ignore a stored orientation and end with three 8-bit channels per
                // pixel, so they do comparable work; Qt's time includes the conversion to that
                // format.
                QImageReader reader(path);
                reader.setAutoTransform(false);
                const QImage converted = reader.read().convertToFormat(QImage::Format_RGB888);
                Q_UNUSED(converted)
            };
            const auto decodeCv = [&] { cv::imread(file, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION); };
            std::vector<double> detection;
            std::vector<double> qtDecode;
            std::vector<double> cvDecode;
            for (int run = 0; run < runs; ++run) {
                detection.push_back(
                    millisecondsOf([&] { found = detector.detectRegions(file, 255, 255, 255).size(); }));
                // Swapping the order spreads any advantage of going second over both decoders.
                // Even runs, the first included, start with Qt.
                if (run % 2) {
                    cvDecode.push_back(millisecondsOf(decodeCv));
                    qtDecode.push_back(millisecondsOf(decodeQt));
                } else {
                    qtDecode.push_back(millisecondsOf(decodeQt));
                    cvDecode.push_back(millisecondsOf(decodeCv));
                }
            }

            // Regions are printed as found/drawn, and a mismatch does not stop the benchmark. A
            // ratio above 1 means Qt decodes more slowly: 30 ms against 20 ms gives 1.50.
            std::printf("%4dx%-6d %-5s %4zu/%-3d %6.1fms %6.1fms %6.1fms %8.1fms %8.1fms %6.2f\n", size.width(),
                        size.height(), format, found, panels, median(detection),
                        *std::min_element(detection.begin(), detection.end()),
                        *std::max_element(detection.begin(), detection.end()), median(qtDecode), median(cvDecode),
                        median(qtDecode) / median(cvDecode));
        }
    }
    return 0;
}
