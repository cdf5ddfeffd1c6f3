// Wall time of extracting every page of a generated PDF through the import
// thread, beside pdftoppm alone on the same file with the same arguments.
// Runs alternate between the two so that disk caches favour neither.
//
//   bench_pdfimport [pages] [runs] [width-inch] [height-inch]
//   (defaults: 50 pages, 5 runs each, 6 x 8 inch pages)

#include "BenchTiming.h"
#include "ExternalProgram.h"
#include "ImportFixtures.h"
#include "PDFImageConversionThread.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::median;
using BenchTiming::secondsSince;

} // namespace

int main(int argc, char* argv[])
{
    // Lets the benchmark run without a display unless the caller has chosen a platform.
    // QGuiApplication reads the variable when it is constructed, so this has to come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name is argument 0, so a size above 1 means that the page count was given.
    const int pages = args.size() > 1 ? args.at(1).toInt() : 50;
    const int runs = args.size() > 2 ? args.at(2).toInt() : 5;
    const double width = args.size() > 3 ? args.at(3).toDouble() : 6;
    const double height = args.size() > 4 ? args.at(4).toDouble() : 8;

    QTemporaryDir work;
    const QString pdf = work.filePath(QStringLiteral("bench.pdf"));
    if (!work.isValid() || !writePdf(pdf, pages, width, height, true)) {
        std::fprintf(stderr, "could not write the PDF\n");
        return 1;
    }
    const QString pdftoppm = ExternalProgram::resolve(QStringLiteral("pdftoppm"));
    std::printf("%d pages of %.1f x %.1f in at 300 dpi, %d runs each, pdftoppm %s\n", pages, width, height, runs,
                qPrintable(pdftoppm));

    std::vector<double> alone;
    std::vector<double> imported;
    for (int run = 0; run < runs; ++run) {
        {
            // A new folder for each run, removed at the end of the block after the time has been
            // taken.
            QTemporaryDir out;
            QProcess process;
            process.setWorkingDirectory(out.path());
            const Clock::time_point start = Clock::now();
            process.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), pdf, QStringLiteral("./")});
            // Waits without a limit; the default of 30 seconds could cut off a large PDF.
            if (!process.waitForFinished(-1) || process.exitCode() != 0) {
                std::fprintf(stderr, "pdftoppm failed\n");
                return 1;
            }
            alone.push_back(secondsSince(start));
        }
        {
            // The clock covers building the thread and fetching its list of images, as a caller
            // would have to wait for both.
            const Clock::time_point start = Clock::now();
            Pellix::PDF::PDFImageConversionThread thread(pdf);
            thread.start();
            thread.wait();
            const int count = thread.images().size();
            imported.push_back(secondsSince(start));
            // A run that lost pages would look fast, so it ends the benchmark and is not counted.
            if (count != pages) {
                std::fprintf(stderr, "import gave %d images\n", count);
                return 1;
            }
        }
        std::printf("run %d: pdftoppm alone %.3f s, import %.3f s\n", run + 1, alone.back(), imported.back());
        std::fflush(stdout);
    }
    const double a = median(alone);
    const double i = median(imported);
    // A ratio above 1 means the import is slower: medians of 2.0 s alone and 2.2 s imported give
    // 1.100.
    std::printf("median: pdftoppm alone %.3f s, import %.3f s, ratio %.3f\n", a, i, i / a);
    return 0;
}
