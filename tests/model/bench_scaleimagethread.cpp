// Time per page image through the background scaling queue: 40 generated
// 2400 x 3600 JPEG pages are queued at once and the clock runs until the
// worker is idle. Run for a comic book (800 KiB budget) and a kids' book
// (4 MiB budget); the decode alone is timed too, to show its share.
//
//   bench_scaleimagethread [pages]     (default 40)

#include "BenchPages.h"
#include "BenchTiming.h"
#include "BookFixtures.h"
#include "ImageElement.h"
#include "ImageUtils.h"
#include "ScaleImageThread.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

double runQueue(const QStringList& sources, const QString& outDir, BookType type)
{
    FakeBook book(outDir);
    book.meta().setBookType(type);
    std::vector<std::unique_ptr<Pellix::ImageElement>> elements;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < sources.size(); ++i) {
        auto element = std::make_unique<Pellix::ImageElement>(&book);
        element->setImagePath(QStringLiteral("%1/page-%2.jpg").arg(outDir).arg(i));
        element->requestScaling(sources.at(i), QRect(), nullptr);
        elements.push_back(std::move(element));
    }
    while (Pellix::ScaleImageThread::isBusy()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    const double seconds = secondsSince(start);
    QCoreApplication::processEvents();
    int failed = 0;
    for (const auto& element : elements)
        failed += element->state() != Pellix::ImageScalingState::Done;
    const QSize result = elements.front()->imageSize();
    std::printf("  %-6s: %6.1f ms per image (%d images, %.2f s, result %dx%d, %lld bytes, %d failed)\n",
                type == BookType::Kids ? "kids" : "comic", 1000.0 * seconds / sources.size(), int(sources.size()),
                seconds, result.width(), result.height(), elements.front()->fileSize(), failed);
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    std::printf("Generating %d 2400x3600 JPEG pages...\n", pages);
    qint64 totalBytes = 0;
    const QStringList sources = writeBenchPages(dir.path(), pages, &totalBytes);
    if (sources.isEmpty())
        return 1;
    std::printf("  average source file %.0f KiB\n", totalBytes / 1024.0 / pages);

    const Clock::time_point decodeStart = Clock::now();
    for (const QString& path : sources) {
        if (ImageUtils::readImage(path).isNull())
            return 1;
    }
    std::printf("Decode alone: %.1f ms per image\n", 1000.0 * secondsSince(decodeStart) / pages);

    std::printf("Queue, from the first request to an idle worker:\n");
    for (BookType type : {BookType::Comic, BookType::Kids}) {
        const QString out = dir.filePath(type == BookType::Kids ? QStringLiteral("kids") : QStringLiteral("comic"));
        QDir().mkpath(out);
        runQueue(sources, out, type);
    }
    delete Pellix::ScaleImageThread::instance(nullptr);
    return 0;
}
