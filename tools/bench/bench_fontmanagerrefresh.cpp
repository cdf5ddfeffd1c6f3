// Wall time of the font manager's Refresh over a generated book, beside
// loading the same pages one after another in a plain offscreen web view.
// The two sides alternate in one run; medians are reported.
//
//   bench_fontmanagerrefresh [pages] [runs]   (defaults: 100 pages, 7 runs each)

#include "BenchTiming.h"
#include "FontBookFixture.h"
#include "FontManagerDockWidget.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWebView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::median;
using BenchTiming::secondsSince;

// False when the page did not finish within the bound.
bool loadAndWait(QWebView& view, const QString& path)
{
    QEventLoop loop;
    // Set by the handler, so a load that ends and a wait that runs out can be told apart after the
    // loop; both end it through quit.
    bool finished = false;
    // The loop is the context object, so this connection ends with it. The view outlives the call
    // and is used for the next page, and a handler left connected would write to locals that are
    // gone.
    QObject::connect(&view, &QWebView::loadFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    view.setUrl(QUrl::fromLocalFile(path));
    // The signal may arrive while setUrl is still running. A quit before exec has no effect, so
    // entering the loop then would sit out the full 30 seconds.
    if (!finished)
        loop.exec();
    return finished;
}

} // namespace

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    TestEnvironment environment;
    TestEnvironment::configureApplication();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pages = args.size() > 1 ? args.at(1).toInt() : 100;
    const int runs = args.size() > 2 ? args.at(2).toInt() : 7;

    // Declared before the book, the dock and the view, so it is destroyed after them and the
    // folder is removed last.
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("book"));
    auto book = FontBooks::makeBook(
        folder, pages, {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSerif.ttf")},
        QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"captions.css\"/>"),
        QStringLiteral("<p class=\"sans\">Lantern</p><p class=\"serif\">Nights</p>"));
    if (!book
        || !TestFiles::writeFile(folder + QStringLiteral("/html/captions.css"),
                                 "p.sans { font-family: 'DejaVuSans', sans-serif; }\n"
                                 "p.serif { font: italic 14px/1.2 DejaVuSerif, serif; }\n")) {
        std::fprintf(stderr, "could not make the book\n");
        return 1;
    }

    FontManagerDockWidget dock;
    dock.setContextBook(book.get());
    QTreeWidget* tree = dock.findChild<QTreeWidget*>();
    QWebView plain;

    const auto refresh = [&] {
        const Clock::time_point start = Clock::now();
        dock.refreshFonts();
        // Taken before the row check, so that a message printed there is not part of the time.
        const double seconds = secondsSince(start);
        // One row is expected for each of the two fonts. Another count is only reported; the run
        // still counts.
        if (tree->topLevelItemCount() != 2)
            std::fprintf(stderr, "refresh listed %d rows\n", tree->topLevelItemCount());
        return seconds;
    };
    const auto plainLoads = [&] {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < book->pageCount(); ++i) {
            // A page that times out adds its 30 seconds to the sum.
            if (!loadAndWait(plain, book->page(i)->filePath()))
                std::fprintf(stderr, "page %d did not load\n", i);
        }
        return secondsSince(start);
    };

    std::printf("%d pages linking two DejaVu fonts, %d runs each\n", pages, runs);
    // One pass of each side with the time dropped, so that first-use costs stay out of the
    // medians.
    refresh();
    plainLoads();
    const auto times = BenchTiming::alternate(runs, refresh, plainLoads, [](int run, double refreshed, double loaded) {
        std::printf("run %d: refresh %.3f s, plain loads %.3f s\n", run, refreshed, loaded);
    });
    const double refreshMedian = median(times.first);
    const double loadMedian = median(times.second);
    // Above 1 the refresh is the slower side: 3 s against 2 s prints 1.50.
    std::printf("median: refresh %.3f s, plain loads %.3f s, ratio %.2f\n", refreshMedian, loadMedian,
                refreshMedian / loadMedian);
    return 0;
}
