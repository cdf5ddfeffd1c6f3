/*
 * Carries out the page manager's changes to one open book: adding, blanking, deleting, moving and
 * pairing pages. An import turns files into images and images into pages, waits for each page's
 * image to be scaled, then keeps the page or deletes it. These waits run nested event loops, so
 * the book may be closed or replaced in the middle of a call, and the import code checks it again
 * after waiting. Comic and manga pages are started during extraction, kids' and custom pages after
 * it. Conversion threads are released last because they own the extracted images.
 */
#include "PageOperations.h"

#include "BookController.h"
#include "BookMetadata.h"
#include "ClassLogger.h"
#include "FixedLayoutBook.h"
#include "ImageScalingState.h"
#include "ImageUtils.h"
#include "KidsBook.h"
#include "KidsBookPage.h"
#include "Layout.h"
#include "MetricVocabulary.h"
#include "PDFImageConversionThread.h"
#include "PagePairing.h"
#include "ProgressHandler.h"
#include "QFileUtils.h"
#include "ScaleImageThread.h"
#include "ScalingEvents.h"
#include "TIFFImageConversionThread.h"
#include "TimedOperation.h"
#include "UserSaveAction.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

using Pellix::FixedLayoutBook;
using Pellix::Page;
using Pellix::Metrics::TimedOperation;

namespace {

// The page manager's work, logged under its name as before it moved here.
VL_CLASS_LOGGER(log, "BookManagerDock")

using Conversions = std::vector<std::unique_ptr<QThread>>;

// A page the import made, and what became of its image.
struct NewPage
{
    // Turns null by itself once the page object is destroyed, for example after a failed scaling,
    // so the entry can stay in the list without dangling.
    QPointer<Page> page;
    QString image;
    // Set just before the page is finished or waited for, so that finishNewPage does not run twice
    // for it.
    bool settled = false;
    // Stays false for a page that failed or vanished; only entries with true count towards the
    // result.
    bool placed = false;
};

// Runs one PDF or TIFF extraction on its own thread while the progress dialog
// stays alive; the wait ends when the thread finishes, the user cancels or
// the book goes. The extracted images, empty after a cancel or a failure;
// the thread joins threads for the clean-up (it owns its images). errorLine
// receives the converter's first error line.
template<typename Thread>
QStringList extractImages(PageOperations* operations, const QString& file, ProgressHandler* handler,
                          const QPointer<FixedLayoutBook>& book, Conversions& threads, QString* errorLine,
                          const std::function<void(const QString&)>& onImage = {})
{
    auto* thread = new Thread(file);
    // The list owns the thread from here on, so the early return after a cancel leaves a running
    // thread to finishConversions instead of losing it.
    threads.emplace_back(thread);
    // Images announced while the conversion runs reach onImage here, in
    // order, before the end of the run does.
    QObject feed;
    if constexpr (std::is_same_v<Thread, Pellix::PDF::PDFImageConversionThread>) {
        // With feed as the receiver the images arrive in this thread's event loop. Its destruction
        // on return cuts the connection, which matters because the lambda holds onImage by
        // reference while a cancelled thread may still be running.
        if (onImage)
            QObject::connect(thread, &Thread::imageExtracted, &feed,
                             [&onImage](const QString& path) { onImage(path); });
    }
    QObject::connect(thread, &Thread::emitImageConversionMessage, operations, &PageOperations::consoleMessage);
    QObject::connect(thread, &Thread::emitImageConversionMessage, operations, &PageOperations::forceShowConsole);
    // A direct connection runs stopConversion within the emit itself, without waiting for an event
    // loop to deliver it.
    QObject::connect(handler, &ProgressHandler::canceled, thread, &Thread::stopConversion, Qt::DirectConnection);
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(handler, &ProgressHandler::canceled, &loop, &QEventLoop::quit);
    if (book)
        QObject::connect(book.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    thread->start(QThread::InheritPriority);
    handler->setMessage(QCoreApplication::translate(
                            "BookManagerDock", "Importing Images from %1 <br/> Please wait, this may take a while...")
                            .arg(QFileInfo(file).fileName().toHtmlEscaped()));
    // The loop can wake for any of the connected reasons, so all conditions are looked at again
    // each time. The worker's finished signal is queued to this thread and therefore is not lost
    // when it comes between the check and exec().
    while (thread->isRunning() && !handler->wasCanceled() && book && operations->book() == book)
        loop.exec();
    // Still running at this point means that the user cancelled or the book went. errorLine keeps
    // its old value and the thread is left for the clean-up.
    if (thread->isRunning())
        return QStringList();
    // isRunning() can turn false while the thread is still winding down, so its end is awaited
    // before its results are read.
    thread->wait();
    *errorLine = thread->errorLine();
    return thread->images();
}

// Why a converter gave no image, told from its first error line in words a
// user knows.
QString whyNoPages(bool pdf, const QString& errorLine)
{
    // The tests go from the specific to the general: a line that mentions a password is reported
    // as protection even if a later test would match too, and any other non-empty line counts as
    // damage. An empty line falls through to the neutral answer at the end.
    if (errorLine.contains(QLatin1String("password"), Qt::CaseInsensitive))
        return QCoreApplication::translate("BookManagerDock", "It is protected by a password.");
    if (errorLine.contains(QLatin1String("page count 0"), Qt::CaseInsensitive))
        return QCoreApplication::translate("BookManagerDock", "It has no pages.");
    if (!errorLine.isEmpty()) {
        return pdf ? QCoreApplication::translate("BookManagerDock", "It is damaged or is not a PDF file.")
                   : QCoreApplication::translate("BookManagerDock", "It is damaged or is not a TIFF file.");
    }
    return QCoreApplication::translate("BookManagerDock", "No page could be taken from it.");
}

// Conversion threads go only once they have finished; one still running is
// asked to stop first. Waiting keeps the events running.
void finishConversions(Conversions& threads)
{
    for (std::unique_ptr<QThread>& thread : threads) {
        if (thread->isRunning()) {
            QEventLoop loop;
            // Connected before isRunning() is asked again, so a thread that finishes in between
            // cannot leave the loop waiting for a signal already gone.
            QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
            // Called by name because the list holds plain QThread pointers, whichever converter is
            // behind them. This works only as long as stopConversion is known to Qt's meta-object
            // system in each converter.
            QMetaObject::invokeMethod(thread.get(), "stopConversion", Qt::DirectConnection);
            while (thread->isRunning())
                loop.exec();
        }
        thread->wait();
        // Destroying a QThread that still runs ends the program, hence the wait before this line.
        thread.reset();
    }
    threads.clear();
}

// The folder the kids' wizard copied the pages of a PDF cover into: one
// private folder directly inside the temporary folder holding every image.
QString wizardCopyFolder(const QStringList& images)
{
    // The result is handed to a recursive removal, so each failed test gives an empty string. With
    // /tmp as the temporary folder, /tmp/a/1.png and /tmp/a/2.png give /tmp/a, while /tmp/1.png,
    // /tmp/a/b/1.png or images from two folders give nothing.
    if (images.isEmpty())
        return QString();
    const QFileInfo folder(QFileInfo(images.first()).absolutePath());
    for (const QString& image : images) {
        if (QFileInfo(image).absolutePath() != folder.absoluteFilePath())
            return QString();
    }
    if (folder.isSymLink() || !folder.isDir())
        return QString();
    // Both sides are compared as canonical paths, because the temporary folder may itself be
    // reached through a link and would then not match as text.
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    const QString canonical = folder.canonicalFilePath();
    if (temp.isEmpty() || canonical.isEmpty() || canonical == temp || QFileInfo(canonical).absolutePath() != temp)
        return QString();
    return canonical;
}

} // namespace

PageOperations::PageOperations(BookController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
{}

void PageOperations::setBook(FixedLayoutBook* book)
{
    // The skipped images belong to the book they were meant for, so the lists do not carry over to
    // the next one.
    m_book = book;
    m_unreadable.clear();
    m_tooSmall.clear();
}

FixedLayoutBook* PageOperations::book() const
{
    return m_book;
}

void PageOperations::setPageMarker(PageMarker marker)
{
    m_marker = std::move(marker);
}

// True when the book a call began with was destroyed, or when another one was set since. Callers
// take their own QPointer at the start, because m_book alone cannot tell a replacement from the
// original.
bool PageOperations::bookGone(const QPointer<FixedLayoutBook>& book) const
{
    return !book || m_book != book;
}

bool PageOperations::isKidsSpreadBook() const
{
    return m_book && m_book->bookType() == int(BookType::Kids)
           && m_book->metadata().layoutType() == LayoutType::DoublePageSpread;
}

void PageOperations::addSkipped(int kind, const QString& path)
{
    (kind == 0 ? m_unreadable : m_tooSmall) << path;
}

QStringList PageOperations::takeSkipped(int kind)
{
    QStringList taken;
    // The swap hands the list over and empties the member in one step, so an image is not reported
    // again by the next import.
    taken.swap(kind == 0 ? m_unreadable : m_tooSmall);
    return taken;
}

void PageOperations::reportSkipped(Result& result)
{
    result.unreadable = takeSkipped(0);
    result.tooSmall = takeSkipped(1);
}

void PageOperations::saveKidsBook()
{
    if (m_book && m_controller)
        m_controller->saveBook(false, UserSaveAction::Save);
}

void PageOperations::removeWizardCopies(const QStringList& images)
{
    const QString copies = wizardCopyFolder(images);
    if (!copies.isEmpty())
        QFileUtils::removeDirRecursively(copies);
}

// Adding pages

PageOperations::Result PageOperations::addFiles(const QStringList& files, bool isAdvanced,
                                                Pellix::PAGE_INSERT_POSITION pageInsertPosition, int insertIndex,
                                                ProgressHandler* handler)
{
    Result result;
    // Returning here needs no clean-up, as no conversion thread exists yet.
    if (!Pellix::isSupportedBookType(m_book))
        return result;
    const QPointer<FixedLayoutBook> book = m_book;
    auto gone = [this, &book] { return bookGone(book); };
    log().info(QStringLiteral("Adding page(s) to book..."));
    TimedOperation importTiming(Pellix::Metrics::importImagesMetric);

    // Comic and manga pages are made as their images become known, so that
    // their scaling overlaps the extraction of the pages after them; they are
    // waited for, counted and dropped again on a cancel as one batch at the
    // end. Kids' books need every image first (canvas size, spreads), and
    // custom pages the import dialog.
    const bool streaming = !isAdvanced && m_book->bookType() != int(BookType::Kids);
    QList<NewPage> started;
    QSet<QString> seen;
    // Lets the settled handler finish pages while files are still being extracted. It is cleared
    // before the closing loop, whose waits run events too; from then on that loop alone finishes
    // pages.
    bool extracting = true;
    if (streaming) {
        m_unreadable.clear();
        m_tooSmall.clear();
    }
    auto startPage = [&](const QString& image, const QString& prefix) {
        if (gone() || !acceptImageFile(image))
            return;
        int live = 0;
        // Only pages that still exist count towards the position. With insertIndex 3 and four
        // pages started, one of which failed and was destroyed, the next page goes to 3 + 3 = 6,
        // right behind its predecessors.
        for (const NewPage& made : qAsConst(started))
            live += made.page ? 1 : 0;
        Page* page = m_book->createPage(m_book->bookType(), insertIndex + live);
        if (!page)
            return;
        page->setImage(image, prefix, QRect());
        started << NewPage{page, image};
    };
    // Takes the pages out again, and the image files they brought into the book.
    auto dropStarted = [&](int from) {
        QStringList files;
        for (int i = from; i < started.size(); ++i) {
            if (started.at(i).page && !gone()) {
                // The paths have to be read before the page is deleted on the next line.
                files << started.at(i).page->imagePaths();
                m_book->deletePagePermanently(started.at(i).page);
            }
        }
        // The entries go before the files do, because removeUnusedImages waits with events
        // running: the settled handler may walk through started in that time and must not meet the
        // dropped entries.
        started.erase(started.begin() + from, started.end());
        removeUnusedImages(files);
    };
    // Serves as the context of the connection below. The handler refers to locals of this method,
    // and the end of this object disconnects it when the method returns.
    QObject settling;
    if (streaming) {
        // Pages whose image is ready are finished while the extraction goes on.
        connect(
            Pellix::ScalingEvents::instance(), &Pellix::ScalingEvents::settled, &settling,
            [&] {
                // The handler is not told which page has settled, so it goes through all entries
                // and finishes those that are ready. The queued connection makes it run from the
                // event loop and not inside the emit, which matters because finishing can delete a
                // page.
                for (NewPage& made : started) {
                    if (!extracting || gone())
                        return;
                    if (!made.settled && made.page && made.page->isImageProcessingDone()) {
                        made.settled = true;
                        made.placed = finishNewPage(made.page);
                    }
                }
            },
            Qt::QueuedConnection);
    }

    // A PDF or TIFF that gave no page is named, with what its converter said.
    auto reportNoPages = [this](bool pdf, const QString& file, const QString& errorLine) {
        // The console shows rich text: the name and the converter's line are
        // escaped here, once, and the span keeps the line rich text even
        // when nothing in it looks like markup ("&gt;" alone).
        const QString name = file.toHtmlEscaped();
        QString text = pdf ? QCoreApplication::translate("BookManagerDock", "Error importing PDF %1").arg(name)
                           : QCoreApplication::translate("BookManagerDock", "Error importing TIFF %1").arg(name);
        if (!errorLine.isEmpty())
            text += QStringLiteral(": ") + errorLine.toHtmlEscaped();
        emit consoleMessage(QStringLiteral("<span>") + text + QStringLiteral("</span>"));
        emit forceShowConsole();
    };

    // The PDF and TIFF files the images came from, so that one whose images
    // all stay out of the book is named too; their pages lie between first
    // and end of started when they are made as the images come.
    struct Converted
    {
        QString file;
        bool pdf;
        QString errorLine;
        QStringList images;
        // The range is half open: a first file with three pages gets 0 and 3, and a second one
        // begins at 3. When a later file is dropped, started is cut at that file's own beginning,
        // so the ranges of earlier files stay right.
        int first;
        int end;
    };
    QList<Converted> converted;

    QStringList images;
    // Runs parallel to images, one entry for each, and is empty for a file that is an image
    // itself.
    QStringList prefixes;
    Conversions threads;
    bool cancelled = false;
    for (const QString& file : qAsConst(files)) {
        TimedOperation imageTiming(Pellix::Metrics::importImageMetric);
        if (handler->wasCanceled()) {
            cancelled = true;
            break;
        }
        if (file.isEmpty())
            continue;
        const QString suffix = QFileInfo(file).suffix().toLower();
        const bool pdf = suffix == QLatin1String("pdf");
        // Whatever is neither PDF nor TIFF is taken for an image here; acceptImageFile decides
        // later whether it really can become a page.
        if (!pdf && suffix != QLatin1String("tif") && suffix != QLatin1String("tiff")) {
            handler->setMessage(QCoreApplication::translate("BookManagerDock", "Importing image %1 ...")
                                    .arg(QFileInfo(file).fileName()));
            if (streaming)
                startPage(file, QString());
            images << file;
            prefixes << QString();
            continue;
        }
        TimedOperation conversionTiming(pdf ? Pellix::Metrics::importPdfMetric : Pellix::Metrics::importTiffMetric);
        log().info(QStringLiteral("Extracting images"));
        log().debug(file);
        // baseName() stops at the first dot, so trip.part2.pdf gives the prefix trip.
        const QString prefix = QFileInfo(file).baseName();
        const int firstOfFile = started.size();
        std::function<void(const QString&)> feed;
        // An extracted image is announced while the conversion runs and listed again at its end.
        auto startExtracted = [&](const QString& image) {
            // If p1 and p2 were announced during the run and the final list holds p1, p2 and p3,
            // only p3 is started from the list. The image is noted before startPage, so one that
            // was rejected is not tried and reported a second time.
            if (!seen.contains(image)) {
                seen.insert(image);
                startPage(image, prefix);
            }
        };
        // Without a feed extractImages makes no connection, which keeps kids' and custom pages
        // from being started early. TIFF files are converted without one, so their pages start
        // from the finished list further down.
        if (streaming)
            feed = startExtracted;
        QString errorLine;
        const QStringList extracted = pdf ? extractImages<Pellix::PDF::PDFImageConversionThread>(
                                          this, file, handler, book, threads, &errorLine, feed)
                                          : extractImages<Pellix::TIFF::TIFFImageConversionThread>(
                                              this, file, handler, book, threads, &errorLine);
        // Leaves the loop without setting cancelled; the later gone() tests stop the work on
        // pages, and the threads are still cleaned up at the end.
        if (gone())
            break;
        if (handler->wasCanceled()) {
            log().info(pdf ? QStringLiteral("PDF import was cancelled!")
                           : QStringLiteral("TIFF import was cancelled!"));
            cancelled = true;
            break;
        }
        // A conversion may have announced images and still end without a list. The pages begun
        // from them are taken out again, back to where this file started, and the import goes on
        // with the next file.
        if (extracted.isEmpty()) {
            if (streaming)
                dropStarted(firstOfFile);
            reportNoPages(pdf, file, errorLine);
            result.withoutPages.append(qMakePair(file, whyNoPages(pdf, errorLine)));
            continue;
        }
        for (const QString& image : extracted) {
            if (streaming)
                startExtracted(image);
            images << image;
            prefixes << prefix;
        }
        converted << Converted{file, pdf, errorLine, extracted, firstOfFile, int(started.size())};
    }
    extracting = false;

    if (streaming) {
        if (cancelled || gone()) {
            // Nothing of this import stays.
            dropStarted(0);
        } else {
            handler->setMessage(QCoreApplication::translate("BookManagerDock", "Processing pages..."));
            handler->setMinimum(0);
            handler->setMaximum(started.size());
            for (int i = 0; i < started.size() && !gone(); ++i) {
                // With ten pages started and a cancel seen at i = 4, entries 4 to 9 are dropped,
                // even those already finished during the extraction, and result.placed covers
                // entries 0 to 3.
                if (handler->wasCanceled()) {
                    // The pages made so far stay.
                    dropStarted(i);
                    cancelled = true;
                    break;
                }
                // The reference stays valid across the wait below, because nothing adds to or
                // erases from started any more, apart from dropStarted, after which the loop is
                // left.
                NewPage& made = started[i];
                handler->setMessage(QCoreApplication::translate("BookManagerDock", "Processing page %1 of %2: %3")
                                        .arg(i + 1)
                                        .arg(started.size())
                                        .arg(QFileInfo(made.image).fileName()));
                // A page finished during the extraction keeps its outcome. The others are waited
                // for here, and an entry whose page no longer exists counts as not placed.
                if (!made.settled) {
                    made.settled = true;
                    made.placed = made.page && waitForImageProcessing(made.page);
                }
                result.placed += made.placed ? 1 : 0;
                handler->setProgress(i, QString());
            }
            for (const Converted& file : qAsConst(converted)) {
                bool gave = false;
                // The second bound is needed after a cancel, when started has become shorter than
                // the ends recorded for the files.
                for (int i = file.first; i < file.end && i < started.size(); ++i)
                    gave = gave || started.at(i).placed;
                if (!gave && !cancelled && !gone())
                    reportNoPages(file.pdf, file.file, file.errorLine);
            }
            if (!gone())
                reportSkipped(result);
        }
    } else if (!cancelled && !gone()) {
        handler->setMessage(QCoreApplication::translate("BookManagerDock", "Processing pages..."));
        const Result made = addImagesAsPages(images, isAdvanced, insertIndex, prefixes, handler);
        result.placed = made.placed;
        result.unreadable = made.unreadable;
        result.tooSmall = made.tooSmall;
        // The custom page path returns only a count, so the handler is asked again whether the
        // user cancelled in the meantime.
        cancelled = handler->wasCanceled();
        // Custom pages are what the user marked in the import dialog, or
        // nothing when it was closed.
        for (const Converted& file : qAsConst(converted)) {
            // One image that reached a page is enough for its file to count as imported.
            const bool gave = std::any_of(file.images.cbegin(), file.images.cend(),
                                          [this](const QString& image) { return m_placedImages.contains(image); });
            if (!gave && !isAdvanced && !handler->wasCanceled() && !gone())
                reportNoPages(file.pdf, file.file, file.errorLine);
        }
    }
    result.cancelled = cancelled;
    // This runs after a cancel as well: the pages made until then stay in a kids' book, and an odd
    // number of filled sides needs the same correction as in a complete import.
    if (!gone() && isKidsSpreadBook()) {
        emit cancellingEnds();
        fixPagesAfterInsertion(qobject_cast<Pellix::KidsBook*>(m_book.data()), pageInsertPosition, insertIndex,
                               result.placed, handler);
        if (!gone())
            saveKidsBook();
    }
    handler->setMessage(QCoreApplication::translate("BookManagerDock", "Cleaning up..."));
    // Comes last because the threads own the extracted images, which the pages above were made
    // from. After a cancel this is also where a converter that is still running is waited for.
    finishConversions(threads);
    return result;
}

PageOperations::Result PageOperations::addImagesAsPages(const QStringList& images, bool isAdvanced, int insertIndex,
                                                        const QStringList& prefixes, ProgressHandler* handler)
{
    // Cleared ahead of the early returns, so that addFiles does not see the images of an earlier
    // import. Only simplePages fills it again.
    m_placedImages.clear();
    Result result;
    if (images.isEmpty()) {
        log().warn(QStringLiteral("Image list is empty"));
        return result;
    }
    if (!m_book)
        return result;
    handler->setMinimum(0);
    handler->setMaximum(images.size());
    if (isAdvanced) {
        result.placed = customPages(images, insertIndex, prefixes, handler);
        return result;
    }
    return simplePages(images, insertIndex, prefixes, handler);
}

// Makes one page from each accepted image, or from two in a kids' spread book. The caller has
// checked that m_book is set. The count in placed begins with all images and goes down for those
// that drop out: three images of which one is rejected give 2.
PageOperations::Result PageOperations::simplePages(const QStringList& images, int insertIndex,
                                                   const QStringList& prefixes, ProgressHandler* handler)
{
    Result result;
    const QPointer<FixedLayoutBook> book = m_book;
    const BookMetadata metadata = m_book->metadata();
    const bool kids = m_book->bookType() == int(BookType::Kids);
    const bool spread = isKidsSpreadBook();
    // The start side matters only for the first page of a book that is still empty; in all other
    // cases filling begins on the left.
    int startSide = spread && m_book->pageCount() == 0 ? int(metadata.startSide()) : 0;
    if (kids && m_book->pageCount() == 0) {
        // The first images of an empty kids' book decide its canvas. When no size can be found,
        // the resolution in the metadata stays as it is.
        const QSize canvas = ImageUtils::mostCommonImageSize(images, int(metadata.orientationLock()),
                                                             int(metadata.layoutType()));
        if (!canvas.isEmpty()) {
            BookMetadata sized = metadata;
            sized.setResolutionWidth(canvas.width());
            sized.setResolutionHeight(canvas.height());
            m_book->setMetadata(sized);
            m_book->setModified();
        }
    }
    m_unreadable.clear();
    m_tooSmall.clear();

    int placed = images.size();
    for (int i = 0; i < images.size(); ++i) {
        // The progress of a modal dialog runs events: the book may have gone since.
        if (bookGone(book)) {
            // The images from i on were never tried and come off the count. With five images, one
            // of them rejected, and i at 3, placed goes from 4 to 4 - (5 - 3) = 2.
            result.placed = placed - (images.size() - i);
            return result;
        }
        if (handler->wasCanceled()) {
            placed -= images.size() - i;
            result.cancelled = true;
            break;
        }
        handler->setMessage(QCoreApplication::translate("BookManagerDock", "Processing page %1 of %2: %3")
                                .arg(i + 1)
                                .arg(images.size())
                                .arg(QFileInfo(images.at(i)).fileName()));
        if (!acceptImageFile(images.at(i))) {
            --placed;
            continue;
        }
        Page* page = m_book->createPage(m_book->bookType(), insertIndex);
        if (!page) {
            --placed;
            continue;
        }
        auto* kidsPage = qobject_cast<Pellix::KidsBookPage*>(page);
        QStringList shown{images.at(i)};
        // The empty left side is counted too, so that placed stands for sides. Two images then
        // give 3 over two pages, and the odd number tells fixPagesAfterInsertion that the last
        // page has a free side.
        if (startSide == 1 && kidsPage) {
            // The first page of a book that starts on the right: its left side stays empty.
            ++placed;
            kidsPage->setImage(1, images.at(i), prefixes.value(i), QRect());
        } else {
            page->setImage(images.at(i), prefixes.value(i), QRect());
            // Looks for the image of the right side and passes over rejected ones, each taking one
            // off placed. From A, a broken file and B the page gets A and B, and i ends at 2. The
            // increment stands last in the condition so that books without spreads do not skip
            // images.
            while (spread && kidsPage && ++i < images.size()) {
                if (acceptImageFile(images.at(i))) {
                    kidsPage->setImage(1, images.at(i), prefixes.value(i), QRect());
                    shown << images.at(i);
                    break;
                }
                --placed;
            }
        }
        // Reset only once a page was made: images rejected before that leave the start on the
        // right to the next accepted one.
        startSide = 0;
        // The position moves on only when the page stayed. A failed page has been deleted, so the
        // next one takes its index.
        if (waitForImageProcessing(page)) {
            ++insertIndex;
            for (const QString& image : qAsConst(shown))
                m_placedImages.insert(image);
        } else {
            --placed;
        }
        if (bookGone(book)) {
            result.placed = placed;
            return result;
        }
        // i equals images.size() when the search for a right side ran out of images, hence the
        // bound.
        handler->setProgress(qMin(i, images.size() - 1), QString());
    }
    result.placed = placed;
    reportSkipped(result);
    return result;
}

int PageOperations::customPages(const QStringList& images, int insertIndex, const QStringList& prefixes,
                                ProgressHandler* handler)
{
    log().info(QStringLiteral("Opening Comic Import Dialog ..."));
    const QPointer<FixedLayoutBook> book = m_book;
    QMap<QString, QList<QRectF>> rects;
    // Without a marker, or when it returns false, no page is made and the count is 0.
    if (!m_marker || !m_marker(images, &rects))
        return 0;
    if (bookGone(book))
        return 0;
    int created = 0;
    for (int i = 0; i < images.size() && !handler->wasCanceled() && !bookGone(book); ++i) {
        handler->setMessage(QStringLiteral("Processing image %1 of %2").arg(i + 1).arg(images.size()));
        const QList<QRectF> marked = rects.value(images.at(i));
        log().info(QStringLiteral("For image %1, count of pages created: #%2").arg(i).arg(marked.size()));
        // A rectangle is cut from what lies inside the image; one outside it gives no page.
        QList<QRect> cuts;
        // An image without marks becomes one page with a null rectangle, the same as simplePages
        // passes. The test is on marked, not on cuts, so an image whose marks all lie outside it
        // gives no page.
        if (marked.isEmpty())
            cuts << QRect();
        const QRect bounds(QPoint(0, 0), ImageUtils::imageSize(images.at(i)));
        for (const QRectF& rect : marked) {
            // A mark at x = -10 with width 100 on an image 400 wide is cut to x = 0 and width 90.
            // Fractions are dropped by the conversion to int before that.
            const QRect cut = QRect(int(rect.x()), int(rect.y()), int(rect.width()), int(rect.height())) & bounds;
            if (!cut.isEmpty())
                cuts << cut;
        }
        for (const QRect& cut : qAsConst(cuts)) {
            Page* page = m_book->createPage(m_book->bookType(), insertIndex);
            if (!page)
                continue;
            // Several pages can come from one image, so the number of pages made so far is added
            // to the prefix: scan becomes scan0, then scan1.
            page->setImage(images.at(i), prefixes.value(i) + QString::number(created), cut);
            if (waitForImageProcessing(page)) {
                ++insertIndex;
                ++created;
            }
            if (bookGone(book))
                return created;
        }
        handler->setProgress(i, QString());
    }
    return created;
}

bool PageOperations::acceptImageFile(const QString& path)
{
    // The cause decides how a refusal is told. A missing file is reported on the console at once,
    // an unreadable one is collected for the result, and a small one is refused and collected only
    // for kids' books, while other books accept it.
    switch (ImageUtils::checkImageFile(path)) {
    case ImageCheckResult::Ok:
        return true;
    case ImageCheckResult::Missing:
    case ImageCheckResult::EmptyPath:
        log().error(QStringLiteral("Image file at given path does not exist"));
        emit consoleMessage(
            QCoreApplication::translate("BookManagerDock", "Image file does not exist %1").arg(path.toHtmlEscaped()));
        return false;
    case ImageCheckResult::Unreadable:
        m_unreadable << path;
        return false;
    case ImageCheckResult::TooSmall:
        if (m_book && m_book->bookType() == int(BookType::Kids)) {
            m_tooSmall << path;
            return false;
        }
        return true;
    }
    return false;
}

// Waits

bool PageOperations::waitForImageProcessing(Page* page)
{
    // False covers three cases: the page was destroyed, the book went, or finishNewPage deleted
    // the page after a failed scaling. The caller must therefore not use the page after a false
    // result.
    const QPointer<Page> waited = page;
    const QPointer<FixedLayoutBook> book = m_book;
    waitForScaling(page, [&waited] { return waited && !waited->isImageProcessingDone(); });
    if (!waited || bookGone(book))
        return false;
    return finishNewPage(page);
}

// Holds up the caller but not the events until scaling() turns false or the book goes. The
// condition is asked before each wait, so finished work returns at once, and a signal that
// concerns another page merely leads to one more look.
void PageOperations::waitForScaling(QObject* watched, const std::function<bool()>& scaling)
{
    const QPointer<FixedLayoutBook> book = m_book;
    QEventLoop loop;
    // Connected before the first look: no settling can slip in between.
    connect(Pellix::ScalingEvents::instance(), &Pellix::ScalingEvents::settled, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    // Queued like the connection above: a direct quit() that came after the look at scaling() but
    // before exec() would have no effect on a loop not yet running, whereas a queued one is
    // delivered inside it.
    connect(Pellix::ScaleImageThread::instance(nullptr), &QThread::finished, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    // The end of the watched object only wakes the loop; scaling() itself has to notice it and
    // return false.
    if (watched)
        connect(watched, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (book)
        connect(book.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    while (book && m_book == book && scaling())
        loop.exec();
}

void PageOperations::removeUnusedImages(const QStringList& files)
{
    const QPointer<FixedLayoutBook> book = m_book;
    if (files.isEmpty() || !book)
        return;
    // A scaling still under way would write its file after the removal.
    waitForScaling(nullptr, [] { return Pellix::ScaleImageThread::isBusy(); });
    if (bookGone(book))
        return;
    // Gathered after the wait, from the pages the book has now, so an image that a remaining page
    // shares with a deleted one is kept.
    QSet<QString> used;
    for (int i = 0; i < book->pageCount(); ++i) {
        for (const QString& path : book->page(i)->imagePaths())
            used.insert(path);
    }
    const QString folder = QFileInfo(book->bookFolder()).canonicalFilePath();
    for (const QString& file : files) {
        // The slash added to the folder keeps neighbours out: /books/one/ is no prefix of
        // /books/one2/a.png. A file that does not exist has an empty canonical path and is passed
        // over as well.
        const QString canonical = QFileInfo(file).canonicalFilePath();
        // Only files of this book that no page shows.
        if (file.isEmpty() || used.contains(file) || canonical.isEmpty() || folder.isEmpty()
            || !canonical.startsWith(folder + QLatin1Char('/')))
            continue;
        if (!QFile::remove(canonical))
            log().warn(QStringLiteral("Could not remove the unused image %1").arg(canonical));
        // The thumbnail goes along with its image. One that was never written is no reason for a
        // warning.
        const QString thumbnail = QFileUtils::thumbnailPath(canonical);
        if (QFile::exists(thumbnail) && !QFile::remove(thumbnail))
            log().warn(QStringLiteral("Could not remove the unused thumbnail %1").arg(thumbnail));
    }
}

// Expects m_book to be set and the page's scaling to be over. A failed page is deleted here and
// false returned, so a true result is the only one after which the page may be used.
bool PageOperations::finishNewPage(Page* page)
{
    if (page->layout() && page->layout()->scalingState(0) == Pellix::ImageScalingState::Failed) {
        m_book->deletePagePermanently(page);
        return false;
    }
    page->updateThumbnail(page->imagePath(), QRect());
    return true;
}

void PageOperations::fixPagesAfterInsertion(Pellix::KidsBook* kidsBook, Pellix::PAGE_INSERT_POSITION position,
                                            int insertBeginIndex, int totalImagesInserted, ProgressHandler* handler)
{
    if (!kidsBook || kidsBook->metadata().layoutType() != LayoutType::DoublePageSpread || totalImagesInserted == 0)
        return;
    const QPointer<Pellix::KidsBook> book = kidsBook;
    // A spread page has two sides, so an odd number of new sides leaves one side of the last new
    // page free, while an even number fills its pages completely.
    const bool odd = totalImagesInserted % 2 == 1;
    switch (position) {
    case Pellix::INSERT_BETWEEN_SIDES:
        // With insertBeginIndex 5 and three images, the content of page 4, side 1, is given the
        // target page 5 + 2 / 2 = 6, side 1; page 6, side 0, is then handed to the second shift.
        // With two images the target is page 5 and the second step is left out. The book pointer
        // is tested in between in case the book went during the first shift.
        kidsBook->shiftPageContent(kidsBook->page(insertBeginIndex - 1), 1,
                                   insertBeginIndex + (totalImagesInserted - 1) / 2, 1, handler);
        if (odd && book)
            kidsBook->shiftContentAfterInsertion(kidsBook->page(insertBeginIndex + totalImagesInserted / 2), 0,
                                                 handler);
        break;
    // No older content follows the new pages, so a free side on the last one may remain.
    case Pellix::INSERT_AT_END:
        break;
    default:
        // Three images from index 5 fill page 5 and the left side of page 6, so the shift starts
        // at page 5 + 3 / 2 = 6, side 1.
        if (odd)
            kidsBook->shiftContentAfterInsertion(kidsBook->page(insertBeginIndex + totalImagesInserted / 2), 1,
                                                 handler);
        break;
    }
}

// Blank pages

void PageOperations::insertKidsBlankPage(Pellix::PAGE_INSERT_POSITION position, int insertIndex,
                                         ProgressHandler* handler)
{
    if (!m_book)
        return;
    const QPointer<FixedLayoutBook> book = m_book;
    m_book->createPage(m_book->bookType(), insertIndex);
    if (isKidsSpreadBook()) {
        emit cancellingEnds();
        // The blank page counts as one inserted side, not two. The number is odd, so the
        // correction always starts within the new page itself, and one blank side is what the
        // insertion amounts to.
        fixPagesAfterInsertion(qobject_cast<Pellix::KidsBook*>(m_book.data()), position, insertIndex, 1, handler);
        if (!bookGone(book))
            saveKidsBook();
    }
}

bool PageOperations::insertBlankImagePage(Page* before)
{
    if (!m_book)
        return false;
    const QDir folder = QFileUtils::createUniqueTempDir(QStringLiteral("blankTmp"));
    const QString blank = folder.filePath(QStringLiteral("blank.jpg"));
    auto removeFolder = [&folder] {
        if (folder.exists())
            QFileUtils::removeDirRecursively(folder.absolutePath());
    };
    const BookMetadata metadata = m_book->metadata();
    // The blank image takes the resolution of the book. A width or height of 0 gives a null image,
    // which makes written false below.
    QImage white(metadata.resolutionWidth(), metadata.resolutionHeight(), QImage::Format_RGB32);
    white.fill(Qt::white);
    const bool written = folder.exists() && !white.isNull() && white.save(blank);

    if (!before) {
        removeFolder();
        return false;
    }
    if (!written) {
        // A page without its image would only be made to be taken out again.
        log().warn(QStringLiteral("Inserting Blank Page failed! Could not write %1").arg(blank));
        removeFolder();
        return false;
    }
    // Taking over the index of before puts the blank page in front of it.
    Page* page = m_book->createPage(m_book->bookType(), before->index());
    bool made = false;
    if (page) {
        page->setImage(blank, QString(), QRect());
        // The flags are set only after success, because a page that failed may already have been
        // deleted.
        made = waitForImageProcessing(page);
        if (made)
            page->setSpreadFlags(LayoutBlank);
        else
            log().warn(QStringLiteral("Inserting Blank Page failed! Could not generate thumbnail"));
    }
    // The folder has to last until the wait is over, since the page's image is made from blank.jpg
    // inside it.
    removeFolder();
    return made;
}

// Deleting, order and pairs

QPair<Page*, Page*> PageOperations::selectionBounds(const QList<Page*>& pages)
{
    // The result holds the highest page first and the lowest second: pages with the indexes 4, 1
    // and 7 give 7 and 1. An empty list gives two null pointers.
    Page* highest = nullptr;
    Page* lowest = nullptr;
    for (Page* page : pages) {
        if (!highest || page->index() > highest->index())
            highest = page;
        if (!lowest || page->index() < lowest->index())
            lowest = page;
    }
    log().info(QStringLiteral("Max Page num : %1").arg(highest ? highest->index() : -1));
    return {highest, lowest};
}

void PageOperations::deletePages(const QList<Page*>& pages)
{
    if (!m_book)
        return;
    TimedOperation timing(Pellix::Metrics::viewDeleteMetric);
    for (Page* page : pages)
        m_book->deletePage(page, true);
}

void PageOperations::deleteSpreadSide(Page* page, int side, ProgressHandler* handler)
{
    TimedOperation timing(Pellix::Metrics::viewDeleteMetric);
    const QPointer<FixedLayoutBook> book = m_book;
    // The side is handled by the same shift that fixPagesAfterInsertion uses for a free side,
    // starting at the given side of this page.
    if (auto* kidsPage = qobject_cast<Pellix::KidsBookPage*>(page)) {
        if (auto* kidsBook = qobject_cast<Pellix::KidsBook*>(book.data()))
            kidsBook->shiftContentAfterInsertion(kidsPage, side, handler);
    }
    // The move processed events: the book may have gone meanwhile.
    if (!bookGone(book))
        saveKidsBook();
}

void PageOperations::movePages(const QList<Page*>& pages, int index)
{
    if (!m_book)
        return;
    TimedOperation timing(Pellix::Metrics::viewReorderMetric);
    m_book->movePages(pages, index);
}

bool PageOperations::pairPages(QList<Page*> pages, bool dps, const std::function<bool(Page*, Page*)>& shownAsPair)
{
    if (!m_book)
        return false;
    const int count = m_book->pageCount();
    const int mode = m_book->metadata().writingMode();
    bool changed = false;
    // Each page is paired with the one after it in the book, whether that one is selected or not.
    // Of the selected pages 2, 3 and 4, page 2 pairs with 3, which then leaves the list, and 4
    // pairs with 5. The list is the method's own copy and is used up here.
    while (!pages.isEmpty()) {
        Page* page = pages.first();
        const int next = page->index() + 1;
        Page* follower = next < count ? m_book->page(next) : nullptr;
        // A follower that already belongs to a pair is left alone, unless the caller says that
        // these two are shown as a pair; then only their flags are set anew. The last page of the
        // book has no follower.
        if (follower && (!Pellix::isPaired(follower) || shownAsPair(page, follower))) {
            Pellix::setPairFlags(page, follower, mode, dps);
            pages.removeAll(follower);
            changed = true;
        }
        // Removed whether it was paired or not, which is what brings the loop to its end.
        pages.removeAll(page);
    }
    m_book->setModified();
    return changed;
}

int PageOperations::clearPairs(QList<Page*> pages)
{
    if (!m_book)
        return 0;
    // The partner of a pair whose first half alone was selected goes too.
    if (pages.size() % 2 == 1) {
        // If only page 3 is selected, page 4 is cleared with it. The list's last entry counts
        // here, not the highest index, and an empty list has an even size, so last() is not called
        // on it.
        if (Page* next = m_book->page(pages.last()->index() + 1))
            pages << next;
    }
    for (Page* page : qAsConst(pages))
        page->setSpreadFlags(0);
    m_book->setModified();
    // The partner added above is included, so one selected page can give 2.
    return pages.size();
}
