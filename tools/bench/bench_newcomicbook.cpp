// A new comic book of 100 scanned pages, as a user makes it: the wizard is
// driven and accepted, the book is created, the pages are added in order and
// the book is saved once every image is scaled. Beside it, in the same run
// and on the same files, the scaling queue alone scales the pages for a book
// with the same settings. The two sides alternate; medians are reported.
//
//   bench_newcomicbook [pages] [rounds]     (default 100 pages, 5 rounds)

#include "BenchPages.h"
#include "BenchTiming.h"
#include "BookFactory.h"
#include "ComicWizardDriver.h"
#include "FakeBookFixture.h"
#include "FixedLayoutBook.h"
#include "ImageElement.h"
#include "Page.h"
#include "ScaleImageThread.h"
#include "ScalingWait.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::median;
using BenchTiming::secondsSince;

struct BookRun
{
    double wizardToBook = 0;  // from showing the wizard to the new book
    double acceptToSaved = 0; // from the accepting click to the saved book
    double adding = 0;        // of which adding the pages
    double saving = 0;        // and the last save
    BookMetadata metadata;
    bool ok = false;
};

BookRun makeBook(const QStringList& pages, const QString& folder, const QString& cover)
{
    BookRun run;
    ScriptedDialogs dialogs;
    ComicAnswers answers;
    answers.language = QStringLiteral("en");
    answers.title = QStringLiteral("Bench");
    answers.author = QStringLiteral("Bench Author");
    answers.cover = cover;
    answers.folder = folder;

    const Clock::time_point start = Clock::now();
    NewComicWizard wizard;
    ComicWizardDriver driver(&wizard);
    wizard.show();
    if (!driver.panelPage(answers))
        return run;
    driver.detailsPage(answers, dialogs);
    const Clock::time_point accepted = Clock::now();
    if (!driver.finish())
        return run;
    run.metadata = wizard.bookMetadata();
    std::unique_ptr<Pellix::FixedLayoutBook> book(
        Pellix::BookFactory::instance()->newBook(wizard.bookMetadata(), wizard.bookFolder()));
    if (!book || !book->generateOpf())
        return run;
    run.wizardToBook = secondsSince(start);

    const Clock::time_point addStart = Clock::now();
    for (const QString& source : pages) {
        Pellix::Page* page = book->createPage(book->bookType(), book->pageCount());
        if (!page)
            return run;
        page->setImage(source, QString(), QRect());
    }
    run.adding = secondsSince(addStart);
    if (!waitForImages(book.get(), 1800000))
        return run;
    const Clock::time_point saveStart = Clock::now();
    if (!book->generateOpf())
        return run;
    run.saving = secondsSince(saveStart);
    run.acceptToSaved = secondsSince(accepted);
    run.ok = book->pageCount() == pages.size();
    return run;
}

// The queue alone, for a book with these settings: every page queued at
// once, timed until the last one has settled.
double queueAlone(const QStringList& pages, const QString& folder, const BookMetadata& metadata, int* failed)
{
    FakeBook book(folder);
    book.meta() = metadata;
    book.meta().setFolder(folder);
    std::vector<std::unique_ptr<Pellix::ImageElement>> elements;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < pages.size(); ++i) {
        auto element = std::make_unique<Pellix::ImageElement>(&book);
        element->setImagePath(QStringLiteral("%1/page-%2.jpg").arg(folder).arg(i));
        element->requestScaling(pages.at(i), QRect(), nullptr);
        elements.push_back(std::move(element));
    }
    const auto settled = [&] {
        for (const auto& element : elements) {
            const Pellix::ImageScalingState state = element->state();
            if (state != Pellix::ImageScalingState::Done && state != Pellix::ImageScalingState::Failed)
                return false;
        }
        return true;
    };
    waitForScaling(settled, 1800000);
    const double seconds = secondsSince(start);
    *failed = 0;
    for (const auto& element : elements)
        *failed += element->state() != Pellix::ImageScalingState::Done;
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qSetGlobalQHashSeed(0);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The wizard's remembered folders go to a private settings file.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    std::printf("Generating %d 2400x3600 JPEG pages...\n", count);
    qint64 totalBytes = 0;
    const QString sourceFolder = dir.filePath(QStringLiteral("scans"));
    QDir().mkpath(sourceFolder);
    const QStringList pages = writeBenchPages(sourceFolder, count, &totalBytes);
    if (pages.isEmpty())
        return 1;
    std::printf("  average source file %.0f KiB\n", totalBytes / 1024.0 / count);
    const QString cover = pages.first();

    std::vector<double> wizardToBook;
    std::vector<double> perPage;
    std::vector<double> queuePerImage;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which side goes first.
        for (int side = 0; side < 2; ++side) {
            const bool bookSide = (side == 0) == (round % 2 == 0);
            if (bookSide) {
                const QString folder = dir.filePath(QStringLiteral("library/book-%1").arg(round));
                QDir().mkpath(QFileInfo(folder).path());
                const BookRun run = makeBook(pages, folder, cover);
                if (!run.ok) {
                    std::printf("round %d: the book was not made\n", round + 1);
                    return 1;
                }
                wizardToBook.push_back(run.wizardToBook);
                perPage.push_back(run.acceptToSaved / count);
                std::printf("round %d  book : wizard to book %6.1f ms, accept to saved %6.2f s = %6.1f ms per page "
                            "(adding %.2f s, last save %.2f s)\n",
                            round + 1, 1000 * run.wizardToBook, run.acceptToSaved, 1000 * run.acceptToSaved / count,
                            run.adding, run.saving);
            } else {
                const QString folder = dir.filePath(QStringLiteral("queue-%1").arg(round));
                QDir().mkpath(folder);
                BookMetadata metadata;
                metadata.setBookType(BookType::Comic);
                metadata.setResolutionWidth(1200);
                metadata.setResolutionHeight(1920);
                int failed = 0;
                const double seconds = queueAlone(pages, folder, metadata, &failed);
                queuePerImage.push_back(seconds / count);
                std::printf("round %d  queue: %6.2f s = %6.1f ms per image (%d failed)\n", round + 1, seconds,
                            1000 * seconds / count, failed);
                if (failed)
                    return 1;
            }
        }
        // The two sides of one round ran back to back, under much the same load.
        ratios.push_back(perPage.back() / queuePerImage.back());
    }
    const double book = median(perPage);
    const double queue = median(queuePerImage);
    std::printf("\nMedians of %d rounds, %d pages:\n", rounds, count);
    std::printf("  wizard to book:             %7.1f ms\n", 1000 * median(wizardToBook));
    std::printf("  accept to saved, per page:  %7.1f ms\n", 1000 * book);
    std::printf("  scaling queue, per image:   %7.1f ms\n", 1000 * queue);
    std::printf("  ratio of the medians:       %7.2f\n", book / queue);
    std::printf("  median of the round ratios: %7.2f\n", median(ratios));
    delete Pellix::ScaleImageThread::instance(nullptr);
    return 0;
}
