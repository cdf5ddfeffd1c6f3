// What the user waits for when a PDF becomes the pages of a book: every page
// extracted through the import thread, made a page of a new manga book and
// its image scaled for it, until the last one is done; beside pdftoppm alone
// on the same file with the same arguments (the least any import does). Runs
// alternate between the two (the order swaps every round); medians.
//
//   bench_pdfimport [pages] [runs] [width-inch] [height-inch]
//   (defaults: 50 pages, 5 runs each, 6 x 8 inch pages)

#include "BenchTiming.h"
#include "ExternalProgram.h"
#include "ImportFileFixture.h"
#include "MangaBook.h"
#include "PDFImageConversionThread.h"
#include "Page.h"
#include "ScaleImageThread.h"

#include <QEventLoop>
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

// The pages of a new manga book made from the images, once every image is
// scaled for its page; -1 when something failed.
int pagesInBook(const QStringList& images, const QString& folder)
{
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Bench"));
    metadata.setBookType(BookType::Manga);
    metadata.setResolutionWidth(1200);
    metadata.setResolutionHeight(1600);
    metadata.setFolder(folder);
    Pellix::MangaBook book(metadata, folder);
    QEventLoop loop;
    QObject::connect(Pellix::ScaleImageThread::instance(nullptr), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    for (const QString& image : images) {
        Pellix::Page* page = book.createPage(int(BookType::Manga), book.pageCount());
        if (!page)
            return -1;
        page->setImage(image, QString(), QRect());
    }
    while (Pellix::ScaleImageThread::isBusy())
        loop.exec();
    QCoreApplication::processEvents();
    for (int i = 0; i < book.pageCount(); ++i) {
        if (!book.page(i)->isImageProcessingDone())
            return -1;
    }
    return book.pageCount();
}

} // namespace

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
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
        const auto pdftoppmAlone = [&] {
            QTemporaryDir out;
            QProcess process;
            process.setWorkingDirectory(out.path());
            const Clock::time_point start = Clock::now();
            process.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), pdf, QStringLiteral("./")});
            if (!process.waitForFinished(-1) || process.exitCode() != 0)
                return false;
            alone.push_back(secondsSince(start));
            return true;
        };
        const auto intoBook = [&] {
            QTemporaryDir book;
            const Clock::time_point start = Clock::now();
            Pellix::PDF::PDFImageConversionThread thread(pdf);
            thread.start();
            thread.wait();
            const int count = pagesInBook(thread.images(), book.filePath(QStringLiteral("book")));
            imported.push_back(secondsSince(start));
            return count == pages;
        };
        const bool ok = run % 2 ? intoBook() && pdftoppmAlone() : pdftoppmAlone() && intoBook();
        if (!ok) {
            std::fprintf(stderr, "run %d failed\n", run + 1);
            return 1;
        }
        std::printf("run %d: pdftoppm alone %.3f s, pages in the book %.3f s\n", run + 1, alone.back(),
                    imported.back());
        std::fflush(stdout);
    }
    const double a = median(alone);
    const double i = median(imported);
    std::printf("median: pdftoppm alone %.3f s, pages in the book %.3f s, ratio %.3f\n", a, i, i / a);
    return 0;
}
