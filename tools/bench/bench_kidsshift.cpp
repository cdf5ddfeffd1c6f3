// Wall time, per page, of shifting the content of a generated spread book one
// side toward the front (the off-screen kids' editor loads, shifts and saves
// every page), beside showing the same pages in the kids' design view, from
// the call to the page script's readiness. The two sides alternate in one
// run; medians are reported.
//
//   bench_kidsshift [pages] [runs]   (defaults: 40 pages, 5 runs each)

#include "BenchTiming.h"
#include "KidsBookDesignView.h"
#include "KidsBookFixture.h"
#include "KidsBookProcessor.h"
#include "ProgressHandler.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWebFrame>

#include <cstdio>

namespace {

using BenchTiming::Clock;
using BenchTiming::median;
using BenchTiming::secondsSince;

// A text with a pop-up on each side of every page, written by the editor.
bool writeTexts(Pellix::KidsBook* book)
{
    Pellix::KidsBookProcessor processor;
    for (int i = 0; i < book->pageCount(); ++i) {
        if (!processor.showPage(book->page(i)))
            return false;
        processor.designFrame()->evaluateJavaScript(
            QStringLiteral("var a = VLKidsEdit.addBaseTextWithTextPopup({left: 60, top: 80}, 300, 80, true);"
                           "getSourceElementFromAnchor(a).innerHTML = 'Left %1';"
                           "a = VLKidsEdit.addBaseTextWithTextPopup({left: 560, top: 380}, 300, 80, true);"
                           "getSourceElementFromAnchor(a).innerHTML = 'Right %1';")
                .arg(i));
        processor.save();
    }
    processor.setPageAndReload(nullptr);
    return book->generateOpf();
}

} // namespace

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    TestEnvironment environment;
    TestEnvironment::configureApplication();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pages = args.size() > 1 ? args.at(1).toInt() : 40;
    const int runs = args.size() > 2 ? args.at(2).toInt() : 5;
    Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });

    QTemporaryDir work;
    auto book = KidsBooks::make(work.filePath(QStringLiteral("book")), work.filePath(QStringLiteral("src")), true,
                                pages);
    if (!book || !writeTexts(book.get())) {
        std::fprintf(stderr, "could not make the book\n");
        return 1;
    }

    KidsBookDesignView view;
    view.resize(1200, 800);
    // The first page's left side goes round to the last page's right, so
    // every run shifts the same content.
    const auto shift = [&] {
        Pellix::KidsBookPage* first = KidsBooks::page(book.get(), 0);
        const QVariant carried = first->elementsData(0);
        const QString image = first->imagePath(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgressHandler progress;
        const Clock::time_point start = Clock::now();
        if (!book->shiftPagesLeft(-1, 0, &progress, -1, 1, image, carried))
            std::fprintf(stderr, "the shift did not run to the end\n");
        const double seconds = secondsSince(start);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seconds / book->pageCount();
    };
    const auto show = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < book->pageCount(); ++i) {
            if (!KidsBooks::loadedAfter(&view, [&] { view.setPageAndReload(book->page(i)); }))
                std::fprintf(stderr, "page %d did not get ready\n", i);
        }
        const double seconds = secondsSince(start);
        view.setPageAndReload(nullptr);
        return seconds / book->pageCount();
    };

    std::printf("%d spread pages with two texts and pop-ups each, %d runs each\n", pages, runs);
    shift();
    show();
    const auto times = BenchTiming::alternate(runs, shift, show, [](int run, double shifted, double shown) {
        std::printf("run %d: shift %.1f ms/page, view %.1f ms/page\n", run, 1000 * shifted, 1000 * shown);
        std::fflush(stdout);
    });
    const double shiftMedian = median(times.first);
    const double showMedian = median(times.second);
    std::printf("median: shift %.1f ms/page, view load to ready %.1f ms/page, ratio %.2f\n", 1000 * shiftMedian,
                1000 * showMedian, shiftMedian / showMedian);
    delete view.propertiesDock();
    return 0;
}
