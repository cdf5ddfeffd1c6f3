// Time per page image through the background scaling queue beside the same
// pages scaled plainly, one after the other on one thread (read, smooth
// scale to the queue's result size, write as JPEG): the least any program
// does for them. 40 distinct generated 2400 x 3600 JPEG pages of a kids'
// book (4 MiB budget). The sides alternate round by round; wall and CPU time
// (all threads) are reported, medians over the rounds.
//
//   bench_scaleimagethread [pages] [rounds]     (default 40 pages, 5 rounds)

#include "BenchPages.h"
#include "BenchTiming.h"
#include "FakeBookFixture.h"
#include "ImageElement.h"
#include "ImageUtils.h"
#include "ScaleImageThread.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::median;
using BenchTiming::secondsSince;

struct Times
{
    double wall = 0;
    double cpu = 0;
};

double processCpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template<typename Work> Times timed(Work work)
{
    const double cpu = processCpuSeconds();
    const Clock::time_point start = Clock::now();
    work();
    return Times{secondsSince(start), processCpuSeconds() - cpu};
}

// Queues every page at once and runs events until the worker has ended.
Times runQueue(const QStringList& sources, const QString& outDir, QSize* result)
{
    FakeBook book(outDir);
    book.meta().setBookType(BookType::Kids);
    std::vector<std::unique_ptr<Pellix::ImageElement>> elements;
    const Times times = timed([&] {
        QEventLoop loop;
        QObject::connect(Pellix::ScaleImageThread::instance(nullptr), &QThread::finished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        for (int i = 0; i < sources.size(); ++i) {
            auto element = std::make_unique<Pellix::ImageElement>(&book);
            element->setImagePath(QStringLiteral("%1/page-%2.jpg").arg(outDir).arg(i));
            element->requestScaling(sources.at(i), QRect(), nullptr);
            elements.push_back(std::move(element));
        }
        while (Pellix::ScaleImageThread::isBusy())
            loop.exec();
    });
    QCoreApplication::processEvents();
    int failed = 0;
    for (const auto& element : elements)
        failed += element->state() != Pellix::ImageScalingState::Done;
    if (failed)
        std::fprintf(stderr, "%d images failed\n", failed);
    *result = elements.front()->imageSize();
    return times;
}

// The same pages read, scaled and written one after the other.
Times runPlain(const QStringList& sources, const QString& outDir, const QSize& size)
{
    return timed([&] {
        for (int i = 0; i < sources.size(); ++i) {
            const QImage scaled =
                ImageUtils::readImage(sources.at(i)).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            scaled.save(QStringLiteral("%1/plain-%2.jpg").arg(outDir).arg(i), "JPEG");
        }
    });
}

} // namespace

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    std::printf("Generating %d distinct 2400x3600 JPEG pages...\n", pages);
    QStringList sources;
    qint64 totalBytes = 0;
    for (int i = 0; i < pages; ++i) {
        const QString path = dir.filePath(QStringLiteral("scan-%1.jpg").arg(i));
        if (!benchPageImage(2400, 3600, 1000u + quint32(i)).save(path, "JPEG", 90))
            return 1;
        totalBytes += QFileInfo(path).size();
        sources << path;
    }
    std::printf("  average source file %.0f KiB\n", totalBytes / 1024.0 / pages);

    const Times decode = timed([&] {
        for (const QString& path : sources)
            ImageUtils::readImage(path);
    });
    std::printf("Decode alone: %.1f ms per image\n", 1000.0 * decode.wall / pages);

    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    QSize size;
    std::vector<double> queueWall, queueCpu, plainWall, plainCpu;
    for (int round = 0; round < rounds; ++round) {
        const auto queue = [&] {
            const Times t = runQueue(sources, out, &size);
            queueWall.push_back(t.wall);
            queueCpu.push_back(t.cpu);
        };
        // The plain side scales to what the queue gave; the first round
        // starts with the queue to learn it.
        const auto plain = [&] {
            const Times t = runPlain(sources, out, size);
            plainWall.push_back(t.wall);
            plainCpu.push_back(t.cpu);
        };
        if (round % 2 == 0) {
            queue();
            plain();
        } else {
            plain();
            queue();
        }
        std::printf("round %d: queue %.2f s (CPU %.2f s), plain %.2f s (CPU %.2f s)\n", round + 1, queueWall.back(),
                    queueCpu.back(), plainWall.back(), plainCpu.back());
        std::fflush(stdout);
    }
    const double perImage = 1000.0 / pages;
    const double qw = median(queueWall) * perImage;
    const double qc = median(queueCpu) * perImage;
    const double pw = median(plainWall) * perImage;
    const double pc = median(plainCpu) * perImage;
    std::printf("result %dx%d; median per image of %d rounds:\n", size.width(), size.height(), rounds);
    std::printf("  queue: wall %.1f ms, CPU %.1f ms\n", qw, qc);
    std::printf("  plain: wall %.1f ms, CPU %.1f ms\n", pw, pc);
    std::printf("  ratio queue/plain: wall %.2f, CPU %.2f\n", qw / pw, qc / pc);
    delete Pellix::ScaleImageThread::instance(nullptr);
    return 0;
}
