// What the user waits for when a PDF is added to a new comic book through the
// page manager: from the call of addPages until the page tree is filled
// again (extraction, page creation, every image scaled into the book), beside
// pdftoppm alone on the same file with the same arguments. The two sides
// alternate (the order swaps every run); medians.
//
//   bench_addpages [pages] [runs] [width-inch] [height-inch]
//   (defaults: 100 pages, 5 runs each, 6 x 8 inch pages)

#include "BenchTiming.h"
#include "BookController.h"
#include "BookManagerDock.h"
#include "ExternalProgram.h"
#include "FixedLayoutBook.h"
#include "ImportFileFixture.h"
#include "ScriptedDialogs.h"
#include "SharedConstants.h"
#include "VLLogger.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <log4cplus/logger.h>

#include <cstdio>

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

// Seconds from addPages to the refilled tree; -1 when the book did not get
// every page.
double addToNewComicBook(const QString& pdf, int pages)
{
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("book"));
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Bench"));
    metadata.setLanguage(QStringLiteral("en"));
    metadata.setBookType(BookType::Comic);
    metadata.setOrientationLock(OrientationLock::Portrait);
    metadata.setResolutionWidth(1200);
    metadata.setResolutionHeight(1600);
    metadata.setFolder(folder);
    BookController controller;
    BookManagerDock dock(&controller);
    controller.createBook(metadata, folder);
    Pellix::FixedLayoutBook* book = controller.book();
    if (!book)
        return -1;
    dock.loadBook(book);
    QStringList files{pdf};
    const Clock::time_point start = Clock::now();
    dock.addPages(false, &files, Pellix::INSERT_AT_END);
    const double seconds = secondsSince(start);
    return book->pageCount() == pages ? seconds : -1;
}

double pdftoppmAlone(const QString& pdftoppm, const QString& pdf)
{
    QTemporaryDir out;
    QProcess process;
    process.setWorkingDirectory(out.path());
    const Clock::time_point start = Clock::now();
    process.start(pdftoppm, {QStringLiteral("-r"), SharedConstants::pdfRenderDpi, pdf, QStringLiteral("./")});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return secondsSince(start);
}

} // namespace

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VLLogger::ensureInitialized();
    log4cplus::Logger::getRoot().setLogLevel(log4cplus::WARN_LOG_LEVEL);
    // Nothing may wait for a person: no chooser, no message.
    ScriptedDialogs dialogs;
    const QStringList args = app.arguments();
    const int pages = args.size() > 1 ? args.at(1).toInt() : 100;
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
    std::printf("%d pages of %.1f x %.1f in at %s dpi, %d runs each, pdftoppm %s\n", pages, width, height,
                qPrintable(SharedConstants::pdfRenderDpi), runs, qPrintable(pdftoppm));
    bool failed = false;
    const auto times = BenchTiming::alternate(
        runs,
        [&] {
            const double s = pdftoppmAlone(pdftoppm, pdf);
            failed = failed || s < 0;
            return s;
        },
        [&] {
            const double s = addToNewComicBook(pdf, pages);
            failed = failed || s < 0;
            return s;
        },
        [](int run, double alone, double added) {
            std::printf("run %d: pdftoppm alone %.3f s, addPages %.3f s\n", run, alone, added);
            std::fflush(stdout);
        });
    if (failed) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
    }
    const double a = BenchTiming::median(times.first);
    const double b = BenchTiming::median(times.second);
    std::printf("median: pdftoppm alone %.3f s, addPages %.3f s, ratio %.3f\n", a, b, b / a);
    return 0;
}
