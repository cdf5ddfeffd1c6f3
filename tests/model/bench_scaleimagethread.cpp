// Time per page image through the background scaling queue: 40 generated
// 2400 x 3600 JPEG pages are queued at once and the clock runs until the
// worker is idle. Run for a comic book (800 KiB budget) and a kids' book
// (4 MiB budget); the decode alone is timed too, to show its share.
//
//   bench_scaleimagethread [pages]     (default 40)

#include "BenchTiming.h"
#include "BookFixtures.h"
#include "ImageElement.h"
#include "ImageUtils.h"
#include "ScaleImageThread.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

// A scanned-looking page: gradient, framed panels with shapes and hatching,
// and grain, so that the JPEG is as large as a real scan of that size.
QImage pageImage(int width, int height, quint32 seed)
{
    QImage page(width, height, QImage::Format_RGB32);
    // A fixed seed draws the same page again on the next run, which keeps timings comparable.
    QRandomGenerator random(seed);
    QPainter p(&page);
    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0, QColor(250, 245, 235));
    background.setColorAt(1, QColor(225, 215, 200));
    p.fillRect(page.rect(), background);
    p.setRenderHint(QPainter::Antialiasing);
    for (int panel = 0; panel < 6; ++panel) {
        // Six panels in two columns and three rows, each 80 pixels in from its cell. At 2400 x
        // 3600 a cell is 1200 x 1200 and a box 1040 x 1040; panel 5 starts at 1280, 2480.
        const QRect box(80 + (panel % 2) * (width / 2), 80 + (panel / 2) * (height / 3), width / 2 - 160,
                        height / 3 - 160);
        p.setPen(QPen(Qt::black, 8));
        p.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
        p.drawRect(box);
        for (int shape = 0; shape < 25; ++shape) {
            p.setPen(QPen(QColor(random.bounded(256), random.bounded(256), random.bounded(256)), 1 + random.bounded(6)));
            p.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256), 160));
            // bounded() needs a positive limit, so the page must be wider than 720 and higher than
            // 1080 pixels. Shapes may reach past the frame, since an offset of up to 839 meets a
            // width of up to 339.
            const QRect r(box.x() + random.bounded(box.width() - 200), box.y() + random.bounded(box.height() - 200),
                          40 + random.bounded(300), 40 + random.bounded(300));
            if (shape % 2)
                p.drawEllipse(r);
            else
                p.drawRoundedRect(r, 20, 20);
        }
        p.setPen(QPen(QColor(0, 0, 0, 90), 2));
        for (int line = 0; line < box.width(); line += 14)
            p.drawLine(box.x() + line, box.y(), box.x() + line / 2, box.bottom());
    }
    // Painting has to be finished before the pixels are changed directly.
    p.end();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Grain runs from -8 to 8. The clamp matters at the ends: 250 + 8 must become 255 and
            // not wrap round.
            const int grain = int(random.bounded(17)) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + grain, 255), qBound(0, qGreen(c) + grain, 255),
                          qBound(0, qBlue(c) + grain, 255));
        }
    }
    return page;
}

double runQueue(const QStringList& sources, const QString& outDir, BookType type)
{
    // Declared before the elements, which hold a pointer to it, and so destroyed after them.
    FakeBook book(outDir);
    book.meta().setBookType(type);
    // Held by pointer so that the elements keep their addresses when the vector grows with
    // requests already queued.
    std::vector<std::unique_ptr<Pellix::ImageElement>> elements;
    // Creating the elements and queueing the requests counts towards the time.
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < sources.size(); ++i) {
        auto element = std::make_unique<Pellix::ImageElement>(&book);
        element->setImagePath(QStringLiteral("%1/page-%2.jpg").arg(outDir).arg(i));
        element->requestScaling(sources.at(i), QRect(), nullptr);
        elements.push_back(std::move(element));
    }
    while (Pellix::ScaleImageThread::isBusy()) {
        // Events are handled while waiting, so that whatever the worker posts to this thread is
        // delivered. Polling with a 1 ms sleep limits how finely the end is seen, which is little
        // when spread over many images.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    const double seconds = secondsSince(start);
    // Delivers what is still queued after the worker went idle, before the states are read. The
    // clock has already been stopped.
    QCoreApplication::processEvents();
    int failed = 0;
    for (const auto& element : elements)
        failed += element->state() != Pellix::ImageScalingState::Done;
    // The first element stands for the rest in the report; main() queues at least one page, so it
    // exists.
    const QSize result = elements.front()->imageSize();
    std::printf("  %-6s: %6.1f ms per image (%d images, %.2f s, result %dx%d, %lld bytes, %d failed)\n",
                type == BookType::Kids ? "kids" : "comic", 1000.0 * seconds / sources.size(), int(sources.size()),
                seconds, result.width(), result.height(), elements.front()->fileSize(), failed);
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must be set before QGuiApplication is constructed, which is when the platform plugin is
    // chosen. No display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // atoi() gives 0 for text that is not a number, and the lower bound turns that into one page,
    // which also keeps the averages from dividing by zero.
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    std::printf("Generating %d 2400x3600 JPEG pages...\n", pages);
    QStringList sources;
    qint64 totalBytes = 0;
    for (int i = 0; i < pages; ++i) {
        const QString path = dir.filePath(QStringLiteral("scan-%1.jpg").arg(i));
        // Eight distinct pages, repeated: generating is slower than scaling.
        static std::vector<QImage> distinct;
        // Grows by one image per pass up to eight, with seeds 1000 to 1007, so index i % 8 is
        // filled by the time it is used: page 8 saves image 0 again, under its own file name.
        if (distinct.size() < 8)
            distinct.push_back(pageImage(2400, 3600, 1000u + quint32(i)));
        if (!distinct[size_t(i % 8)].save(path, "JPEG", 90))
            return 1;
        totalBytes += QFileInfo(path).size();
        sources << path;
    }
    std::printf("  average source file %.0f KiB\n", totalBytes / 1024.0 / pages);

    const Clock::time_point decodeStart = Clock::now();
    for (const QString& path : sources) {
        if (ImageUtils::readImage(path).isNull())
            return 1;
    }
    std::printf("Decode alone: %.1f ms per image\n", 1000.0 * secondsSince(decodeStart) / pages);

    std::printf("Queue, from the first request to an idle worker:\n");
    for (BookType type : {BookType::Comic, BookType::Kids}) {
        // The page names repeat between the two runs, so each book type writes to its own folder.
        const QString out = dir.filePath(type == BookType::Kids ? QStringLiteral("kids") : QStringLiteral("comic"));
        QDir().mkpath(out);
        runQueue(sources, out, type);
    }
    // Deleted here while the application object and the temporary folder still exist; both are
    // destroyed on return.
    delete Pellix::ScaleImageThread::instance(nullptr);
    return 0;
}
