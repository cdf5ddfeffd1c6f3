/*
 * Drives PageOperations directly on books owned by a BookController: adding pictures, PDFs and
 * TIFFs, cutting custom pages, inserting blanks, pairing, deleting and moving. Each row gets a new
 * temporary folder, controller and operations object, and the kids' page processor is replaced by
 * a fake. A case makes a book, gives it to the operations with setBook(), calls one operation and
 * compares the pages as a short string, together with the returned result, the console messages or
 * the log. The operations only work on the book while the controller owns it, so closing it has to
 * be followed by setBook(nullptr).
 */
#include "TestMain.h"

#include "FakeKidsProcessor.h"
#include "ImportFileFixture.h"
#include "LogCapture.h"
#include "PageBooks.h"
#include "TestFiles.h"

#include "BookController.h"
#include "KidsBookPage.h"
#include "Layout.h"
#include "MetricManager.h"
#include "PageOperations.h"
#include "PagePairing.h"
#include "ProgressHandler.h"
#include "UserSaveAction.h"
#include "VLLogger.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <log4cplus/logger.h>

#include <memory>

using Pellix::FixedLayoutBook;
using Pellix::Page;

typedef QList<int> Ints;

// The page work without the page manager: every case drives the operations
// on a book the controller owns, as the shell's books are.
class PageOperationsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared before the operations, which are built on its plain pointer, so that members
    // destroyed in reverse order never leave them with a dead controller.
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<PageOperations> m_operations;

    // The controller keeps the ownership, and the returned pointer is good only until the book is
    // closed. Without setBook() the operations would have nothing to work on.
    FixedLayoutBook* open(const BookSpec& spec)
    {
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        m_operations->setBook(book);
        return book;
    }
    // The default size of 500 x 700 is used for comics and manga. The kids' cases ask for 600 x
    // 800, because pictures that are too small are skipped there.
    QString source(const QString& name, const QSize& size = QSize(500, 700), const QColor& colour = Qt::darkCyan)
    {
        return solidImage(m_temp->filePath(QStringLiteral("sources")), name, colour, size);
    }
    // A picture named by a row: "name" 500 x 700, "name:WxH", "name:broken" (corrupt bytes) or "name:missing".
    QString picture(const QString& spec)
    {
        // "a:300x300" splits into the name "a" and the kind "300x300", which is then cut at the x
        // into width and height. Without a colon the kind is empty and the default size is taken.
        const QString name = spec.section(QLatin1Char(':'), 0, 0);
        const QString kind = spec.section(QLatin1Char(':'), 1);
        const QString path = m_temp->filePath(QStringLiteral("sources/%1.png").arg(name));
        // Only the path is returned and nothing is written, so the operations meet a file that
        // does not exist.
        if (kind == QLatin1String("missing"))
            return path;
        if (kind == QLatin1String("broken")) {
            // Starts with the PNG signature, so the file passes for a PNG by name and first bytes,
            // and only decoding it fails.
            TestFiles::writeFile(path, QByteArray("\x89PNG\r\n\x1a\n not really a picture"));
            return path;
        }
        if (kind.isEmpty())
            return source(name);
        const QStringList size = kind.split(QLatin1Char('x'));
        return source(name, QSize(size.value(0).toInt(), size.value(1).toInt()));
    }
    // A case that does not care about progress or cancelling gets a local handler. It lives until
    // addFiles() has returned, which is as long as it is needed.
    PageOperations::Result add(const QStringList& files, int insertIndex, ProgressHandler* handler = nullptr,
                               bool advanced = false)
    {
        ProgressHandler own;
        return m_operations->addFiles(files, advanced, Pellix::INSERT_AT_END, insertIndex, handler ? handler : &own);
    }
    static QStringList names(const QStringList& paths)
    {
        QStringList result;
        // The base name ends at the first dot, so a path to sources/b.png becomes "b" and rows can
        // list skipped files without their folder.
        for (const QString& path : paths)
            result << QFileInfo(path).baseName();
        return result;
    }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Cases read the log through LogCapture, among it lines at INFO level. A higher root level
        // would drop those before they could be counted.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
        // The return value is not used: the call is there to have the instance exist before the
        // first case.
        Pellix::Metrics::MetricManager::instance();
    }
    // Runs before each data row, not just each function, so no row sees the pages or files of
    // another.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_controller = std::make_unique<BookController>();
        m_operations = std::make_unique<PageOperations>(m_controller.get());
        FakeKidsProcessor::install();
    }
    void cleanup()
    {
        // The operations go first because they hold a pointer to the controller.
        m_operations.reset();
        m_controller.reset();
        Pellix::KidsPageProcessor::setFactory({});
        // Objects given to deleteLater() would otherwise wait for an event loop that may not run
        // between cases. Sending these events deletes them now, before the next row sets up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Pictures become pages in their order; what is skipped is returned by
    // reason for the caller to list, and a missing file is named on the console.
    void pictures_data()
    {
        // In the result a space separates pages, "-" is a page or side without a picture, and "|"
        // stands between the two sides of a spread. The lists hold base names, in the order of the
        // files.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("insertIndex");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("placed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("unreadable");
        QTest::addColumn<QStringList>("tooSmall");
        QTest::addColumn<bool>("missingNamed");
        const int comic = int(BookType::Comic);
        const int manga = int(BookType::Manga);
        const int kids = int(BookType::Kids);
        const int single = int(LayoutType::SinglePage);
        const int spread = int(LayoutType::DoublePageSpread);
        const QStringList none;
        // Two pages without pictures are there first. Inserting at index 1 puts both new pages
        // between them, in their order.
        QTest::newRow("comic: in between")
            << comic << single << 2 << 1 << QStringList{"a", "b"} << 2 << "- a b -" << none << none << false;
        // The same path given twice is not merged: each mention makes a page.
        QTest::newRow("manga: the same file twice")
            << manga << single << 0 << 0 << QStringList{"a", "a"} << 2 << "a a" << none << none << false;
        // The 300 x 300 picture that a comic takes here is refused as too small in the kids' row
        // below, so the size limit depends on the kind of book.
        QTest::newRow("comic: small taken, corrupt skipped")
            << comic << single << 0 << 0 << QStringList{"a:300x300", "b:broken", "c"} << 2 << "a c" << QStringList{"b"}
            << none << false;
        QTest::newRow("kids: small and corrupt skipped")
            << kids << single << 0 << 0 << QStringList{"a:300x300", "b:broken", "c:600x800"} << 1 << "c"
            << QStringList{"b"} << QStringList{"a"} << false;
        // A missing file is in neither of the two skipped lists. The console message is the only
        // trace of it.
        QTest::newRow("comic: a missing file")
            << comic << single << 0 << 0 << QStringList{"a:missing", "b"} << 1 << "b" << none << none << true;
        // When b is skipped, c moves up into its place and no gap is left: a and c fill the first
        // spread, d starts the second, whose right side stays empty. The number placed is 3
        // because it counts pictures, not the two pages.
        QTest::newRow("kids' spreads: a skipped right side")
            << kids << spread << 0 << 0 << QStringList{"a:600x800", "b:200x200", "c:600x800", "d:600x800"} << 3
            << "a|c d|-" << none << QStringList{"b"} << false;
        // The single "-" is the page that was there before: no new page may be left behind for a
        // picture that could not be read.
        QTest::newRow("nothing at all") << comic << single << 1 << 1 << QStringList{"a:broken"} << 0 << "-"
                                        << QStringList{"a"} << none << false;
    }
    void pictures()
    {
        QFETCH(int, type);
        QFETCH(int, layout);
        QFETCH(int, pages);
        QFETCH(int, insertIndex);
        QFETCH(QStringList, files);
        QFETCH(int, placed);
        QFETCH(QString, result);
        QFETCH(QStringList, unreadable);
        QFETCH(QStringList, tooSmall);
        QFETCH(bool, missingNamed);
        BookSpec spec;
        spec.type = BookType(type);
        spec.layout = LayoutType(layout);
        // Spreads go with a landscape lock, and the other rows, comics and manga included, use
        // portrait.
        spec.lock = layout == int(LayoutType::DoublePageSpread) ? OrientationLock::Landscape
                                                                : OrientationLock::Portrait;
        spec.pages = pages;
        FixedLayoutBook* book = open(spec);
        QVERIFY(book);
        QStringList paths;
        for (const QString& file : qAsConst(files))
            paths << picture(file);
        // Made after the pictures and just before the call, so the messages counted are those of
        // the addition.
        QSignalSpy console(m_operations.get(), &PageOperations::consoleMessage);

        const PageOperations::Result added = add(paths, insertIndex);

        QCOMPARE(pageImages(book), result);
        QCOMPARE(added.placed, placed);
        QVERIFY(!added.cancelled);
        QCOMPARE(names(added.unreadable), unreadable);
        QCOMPARE(names(added.tooSmall), tooSmall);
        QCOMPARE(texts(console).filter(QStringLiteral("Image file does not exist")).size(), missingNamed ? 1 : 0);
        // Reported once: the lists start empty for the next addition.
        QCOMPARE(m_operations->takeSkipped(0), QStringList());
        QCOMPARE(m_operations->takeSkipped(1), QStringList());
    }

    // PDF pages, TIFF pages and an image go in in the order of the files,
    // named after the file they came from; the timings end every time.
    void pdfTiffAndImage()
    {
        BookSpec spec;
        spec.type = BookType::Comic;
        FixedLayoutBook* book = open(spec);
        // The name has two dots, and the pages are expected to start with the part before the
        // first, "scan".
        const QString pdf = m_temp->filePath(QStringLiteral("sources/scan.v1.pdf"));
        const QString tiff = m_temp->filePath(QStringLiteral("sources/shots.tif"));
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        QVERIFY(writePdf(pdf, 2, 2, 3));
        // Large enough to be scaled, so that their names carry the prefix.
        QList<QImage> shots;
        for (int page = 0; page < 2; ++page) {
            shots << QImage(2000, 1400, QImage::Format_RGB888);
            shots.last().fill(pageColour(page));
        }
        QVERIFY(writeTiff(tiff, shots, false));
        // The converted pages have the colours 0 and 1, so 7 tells the cover apart from them.
        const QString png = source(QStringLiteral("cover"), QSize(500, 700), pageColour(7));
        LogCapture logs;

        add({pdf, tiff, png}, 0);

        QCOMPARE(book->pageCount(), 5);
        // Read together with the colours below, by page index: page 2 has to start with "shots"
        // and show colour 0, the first TIFF page. A swap of pages within a file or between files
        // would break one of the two.
        const QStringList prefixes{"scan", "scan", "shots", "shots", "cover"};
        const QList<int> colours{0, 1, 0, 1, 7};
        for (int i = 0; i < 5; ++i) {
            const QString image = book->page(i)->imagePath();
            QVERIFY2(QFileInfo(image).fileName().startsWith(prefixes.at(i)), qPrintable(image));
            // The pages must refer to copies inside the book's folder and not to the sources,
            // which the book does not own.
            QVERIFY2(image.startsWith(book->bookFolder()), qPrintable(image));
            // A tolerance is needed because the pictures have been converted or scaled on their
            // way, which can shift a colour slightly.
            QVERIFY2(colourNear(centreColour(image), pageColour(colours.at(i)), 12), qPrintable(image));
        }
        // One per input file and not per page: three files give 3, although five pages come out.
        // The line for import-images covers the addition as a whole and so comes once.
        QCOMPARE(timings(logs, QStringLiteral("import-image")), 3);
        QCOMPARE(timings(logs, QStringLiteral("import-pdf")), 1);
        QCOMPARE(timings(logs, QStringLiteral("import-tiff")), 1);
        QCOMPARE(timings(logs, QStringLiteral("import-images")), 1);
        // The extracted images went with their conversion.
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")), QStringList());
        QVERIFY(!processRunningWith(pdf));
    }

    // A manga page is made before the import gives it its picture: that is
    // no failed read. Once given, every page knows its picture's size.
    void newMangaPagesLogNoFailedRead()
    {
        BookSpec spec;
        spec.type = BookType::Manga;
        FixedLayoutBook* book = open(spec);
        // Starts after the book is open, so only what the addition logs is counted.
        LogCapture logs;

        const PageOperations::Result result = add({source(QStringLiteral("a")), source(QStringLiteral("b")),
                                                   source(QStringLiteral("c")), source(QStringLiteral("d"))},
                                                  0);

        QCOMPARE(result.placed, 4);
        QCOMPARE(pageImages(book), QStringLiteral("a b c d"));
        QCOMPARE(logs.count(QStringLiteral("ERROR"), QStringLiteral("Error loading the image")), 0);
        for (int i = 0; i < book->pageCount(); ++i) {
            QVERIFY(book->page(i)->layout()->isLoaded());
            QVERIFY(!book->page(i)->layout()->imageSize(0).isEmpty());
        }
    }

    // A PDF or TIFF that yields nothing is reported and the console shown;
    // the other files still come in and every timing ends.
    void emptyConversion_data()
    {
        // The message holds a %1 that the test fills with the full path. The upper-case suffix of
        // the TIFF row has to be recognised like a lower-case one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("metric");
        QTest::newRow("PDF") << "broken.pdf"
                             << "Error importing PDF %1"
                             << "import-pdf";
        QTest::newRow("TIFF") << "broken.TIFF"
                              << "Error importing TIFF %1"
                              << "import-tiff";
    }
    void emptyConversion()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, metric);
        BookSpec spec;
        spec.type = BookType::Manga;
        FixedLayoutBook* book = open(spec);
        const QString broken = m_temp->filePath(QStringLiteral("sources/") + name);
        QDir().mkpath(QFileInfo(broken).absolutePath());
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nothing to extract here");
        // Closed before the import, so that the bytes are on disk when the converter reads the
        // file.
        file.close();
        QSignalSpy console(m_operations.get(), &PageOperations::consoleMessage);
        QSignalSpy shown(m_operations.get(), &PageOperations::forceShowConsole);
        LogCapture logs;

        add({broken, source(QStringLiteral("after"))}, 0);

        QCOMPARE(pageImages(book), QStringLiteral("after"));
        // With the converter's first error line after it.
        QCOMPARE(texts(console).filter(message.arg(broken) + QStringLiteral(": ")).size(), 1);
        // How often the console is asked for is left open; once is enough.
        QVERIFY(shown.count() >= 1);
        QCOMPARE(timings(logs, metric), 1);
        // Two files went in, so two timings must have ended, the one of the failed conversion
        // included.
        QCOMPARE(timings(logs, QStringLiteral("import-image")), 2);
    }

    // A cancel before the work adds nothing; one while the pages are
    // processed keeps the pages made so far. Either way the result says so.
    void cancel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("cancelAt"); // the page whose processing cancels; 0 before the work
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("placed");
        QTest::newRow("comic: before") << int(BookType::Comic) << 0 << "" << 0;
        QTest::newRow("comic: at the second page") << int(BookType::Comic) << 2 << "a b" << 2;
        QTest::newRow("kids: before") << int(BookType::Kids) << 0 << "" << 0;
        QTest::newRow("kids: at the second page") << int(BookType::Kids) << 2 << "a b" << 2;
    }
    void cancel()
    {
        QFETCH(int, type);
        QFETCH(int, cancelAt);
        QFETCH(QString, result);
        QFETCH(int, placed);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock::Portrait;
        FixedLayoutBook* book = open(spec);
        const QStringList files{source(QStringLiteral("a"), QSize(600, 800)),
                                source(QStringLiteral("b"), QSize(600, 800)),
                                source(QStringLiteral("c"), QSize(600, 800))};
        ProgressHandler handler;
        // Cancelled before addFiles() is called, so the operations must look at the handler before
        // they make the first page.
        if (cancelAt == 0)
            handler.cancel();
        const QString at = QStringLiteral("Processing page %1 of 3").arg(cancelAt);
        // The cancel comes from inside addFiles(), while page 2 is being announced. That page is
        // still finished, so "a b" remains and c is never begun. The connection ends with the
        // handler, so the captured locals cannot outlive it.
        connect(&handler, &ProgressHandler::updateMessageSignal, this, [&](const QString& message) {
            if (message.startsWith(at))
                handler.cancel();
        });

        const PageOperations::Result added = add(files, 0, &handler);

        QVERIFY(added.cancelled);
        QCOMPARE(added.placed, placed);
        QCOMPARE(pageImages(book), result);
    }

    // A kids' spread book: two images per page; one that starts on the
    // right leaves its first left side empty.
    void spreads_data()
    {
        QTest::addColumn<int>("startSide");
        QTest::addColumn<QString>("result");
        // Three pictures fill a left, a right and a left side, and the last right side stays
        // empty. Starting on the right shifts them by one side, so the same three fill two pages
        // with the gap in front.
        QTest::newRow("starts on the left") << 0 << "a|b c|-";
        QTest::newRow("starts on the right") << 1 << "-|a b|c";
    }
    void spreads()
    {
        QFETCH(int, startSide);
        QFETCH(QString, result);
        BookSpec spec;
        spec.type = BookType::Kids;
        spec.lock = OrientationLock::Landscape;
        spec.layout = LayoutType::DoublePageSpread;
        // open() is not used here, because the start side has to be in the metadata before the
        // book is created from it.
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        BookMetadata metadata = bookMetadata(spec, folder);
        metadata.setStartSide(StartSide(startSide));
        m_controller->createBook(metadata, folder);
        FixedLayoutBook* book = m_controller->book();
        QVERIFY(book);
        m_operations->setBook(book);

        add({source(QStringLiteral("a"), QSize(600, 800)), source(QStringLiteral("b"), QSize(600, 800)),
             source(QStringLiteral("c"), QSize(600, 800))},
            0);

        QCOMPARE(pageImages(book), result);
        // The canvas follows the images: two of them side by side.
        QCOMPARE(book->metadata().resolutionHeight(), 800);
        // The addition leaves no unsaved change behind, although it changed both the pages and the
        // canvas.
        QVERIFY(!book->isModified());
    }

    // Custom pages are the rectangles the marker returns, cut and named by
    // their number; a marker that gives up, or none, adds nothing.
    void customPages_data()
    {
        QTest::addColumn<QString>("marker"); // "none", "refuses", "marks"
        QTest::addColumn<QString>("result");
        // The number in front counts the rectangles of one picture from 0, so the scan gives 0scan
        // and 1scan. The other picture has no rectangles and comes in whole under its own name.
        QTest::newRow("two rectangles and an image without") << "marks"
                                                             << "- 0scan 1scan other";
        QTest::newRow("the marker gives up") << "refuses"
                                             << "-";
        QTest::newRow("no marker") << "none"
                                   << "-";
    }
    void customPages()
    {
        QFETCH(QString, marker);
        QFETCH(QString, result);
        BookSpec spec;
        spec.type = BookType::Comic;
        spec.pages = 1;
        FixedLayoutBook* book = open(spec);
        const QString scan = source(QStringLiteral("scan"));
        const QString other = source(QStringLiteral("other"));
        QStringList asked;
        if (marker != QLatin1String("none")) {
            // The rectangles are filled in even when the marker then returns false, so the row
            // that gives up also shows that they are ignored. The keys have to be the paths
            // exactly as they were handed in.
            m_operations->setPageMarker([&](const QStringList& images, QMap<QString, QList<QRectF>>* rects) {
                asked = images;
                // The second width is fractional, 200.5, and must still give a page.
                rects->insert(scan, {QRectF(0, 0, 200, 300), QRectF(250, 0, 200.5, 300)});
                return marker == QLatin1String("marks");
            });
        }
        QSignalSpy console(m_operations.get(), &PageOperations::consoleMessage);

        const PageOperations::Result added = add({scan, other}, 1, nullptr, true);

        // Without a marker nobody is asked, so the list stays empty. Otherwise the marker is
        // handed all the pictures at once, in their order.
        const QStringList expected = marker == QLatin1String("none") ? QStringList() : QStringList{scan, other};
        QCOMPARE(asked, expected);
        QCOMPARE(pageImages(book), result);
        // The book starts with one page, so the difference is what was added: 3 with marks, 0 in
        // the other rows.
        QCOMPARE(added.placed, book->pageCount() - 1);
        QCOMPARE(console.count(), 0);
    }

    // The book closed while the progress of the first page lets events
    // through: the work ends without touching the book again.
    void bookClosedWhileProcessing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("kids' pages") << int(BookType::Kids) << false;
        QTest::newRow("custom pages") << int(BookType::Comic) << true;
    }
    void bookClosedWhileProcessing()
    {
        QFETCH(int, type);
        QFETCH(bool, advanced);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock::Portrait;
        open(spec);
        // Accepts without marking anything, so in the row for custom pages the pictures would come
        // in whole. The kids' row does not ask for marking.
        m_operations->setPageMarker([](const QStringList&, QMap<QString, QList<QRectF>>*) { return true; });
        // The operations have to be told that their book is gone. This connection does it during
        // the close, before addFiles() gets control back.
        connect(m_controller.get(), &BookController::bookClosed, m_operations.get(),
                [this] { m_operations->setBook(nullptr); });
        ProgressHandler handler;
        connect(&handler, &ProgressHandler::updateProgressSignal, this, [&] {
            // Progress can be reported again after the close, and by then there is no book left to
            // close a second time.
            if (m_controller->book())
                QVERIFY(m_controller->closeBook(false, false));
        });

        const PageOperations::Result added = add({source(QStringLiteral("a"), QSize(600, 800)),
                                                  source(QStringLiteral("b"), QSize(600, 800)),
                                                  source(QStringLiteral("c"), QSize(600, 800))},
                                                 0, &handler, advanced);

        QVERIFY(!m_controller->book());
        QVERIFY(!m_operations->book());
        // The page in work when the book closed still counts, and the two after it are not begun.
        QCOMPARE(added.placed, 1);
    }

    // A blank page is a white picture of the canvas before the given page,
    // marked blank only; none without a page to go before.
    void blankImagePage_data()
    {
        QTest::addColumn<int>("before"); // -1: none
        QTest::addColumn<bool>("made");
        QTest::newRow("before page 2") << 1 << true;
        QTest::newRow("before page 1") << 0 << true;
        QTest::newRow("no page") << -1 << false;
    }
    void blankImagePage()
    {
        QFETCH(int, before);
        QFETCH(bool, made);
        // No canvas size is set, so the 800 x 1000 checked at the end is the default one.
        BookSpec spec;
        spec.pages = 2;
        FixedLayoutBook* book = open(spec);
        Page* next = before < 0 ? nullptr : book->page(before);

        // A null page is a valid argument here and gives false, with the book left as it was.
        QCOMPARE(m_operations->insertBlankImagePage(next), made);

        QCOMPARE(tempFolders(QStringLiteral("blankTmp")), QStringList());
        QCOMPARE(book->pageCount(), made ? 3 : 2);
        if (!made)
            return;
        // The blank takes the index of the page it was put before, and that page moves up by one:
        // with 1, the blank is page 1 and the old page 1 is now page 2.
        Page* blank = book->page(before);
        QCOMPARE(book->page(before + 1), next);
        QCOMPARE(int(blank->spreadFlags()), int(LayoutBlank));
        QCOMPARE(QImage(blank->imagePath()).size(), QSize(800, 1000));
    }

    // Pairs go two by two from the first page on; a successor paired
    // elsewhere is taken over only where the caller shows the two as a pair.
    void pairing_data()
    {
        QTest::addColumn<Ints>("selection");
        QTest::addColumn<bool>("shownAsPair");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Ints>("flags");
        // Pages 2 and 3 begin as a pair with the flags 1 and 2. A pair made by pairPages() in this
        // test gets 4 and 8, so the numbers tell old pairs from new ones.
        QTest::newRow("two free pages") << Ints{0, 1} << false << true << Ints{4, 8, 1, 2};
        QTest::newRow("a taken successor stays") << Ints{1} << false << false << Ints{0, 0, 1, 2};
        // Page 1 takes page 2 from its old partner, so they become 4 and 8. Page 3 keeps its flag
        // 2, as taking over does not clear the page left alone.
        QTest::newRow("a taken successor shown as a pair") << Ints{1} << true << true << Ints{0, 4, 8, 2};
        // There is no page after it to pair with, so nothing changes and the existing pair stays.
        QTest::newRow("the last page alone") << Ints{3} << false << false << Ints{0, 0, 1, 2};
    }
    void pairing()
    {
        QFETCH(Ints, selection);
        QFETCH(bool, shownAsPair);
        QFETCH(bool, changed);
        QFETCH(Ints, flags);
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        Pellix::setPairFlags(book->page(2), book->page(3), HorizontalLR, false);
        QList<Page*> pages;
        for (int index : selection)
            pages << book->page(index);
        // Setting up the pair has changed the book. Saving clears that, so the last check can only
        // be met by what pairPages() does.
        m_controller->saveBook(false, UserSaveAction::Save);
        QVERIFY(!book->isModified());

        const auto shown = [shownAsPair](Page*, Page*) { return shownAsPair; };
        QCOMPARE(m_operations->pairPages(pages, true, shown), changed);

        Ints result;
        for (int i = 0; i < book->pageCount(); ++i)
            result << int(book->page(i)->spreadFlags());
        QCOMPARE(result, flags);
        // Expected in each row, also where pairPages() returned false, so the flag does not tell
        // whether a pair was made.
        QVERIFY(book->isModified());
    }

    // Clearing an odd number of pages clears the partner of the last too.
    void clearPairs()
    {
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        Pellix::setPairFlags(book->page(0), book->page(1), HorizontalLR, true);
        Pellix::setPairFlags(book->page(2), book->page(3), HorizontalLR, false);
        // The result counts the pages cleared, not the pages given: page 0 and its partner, page
        // 1, make 2. The other pair keeps its flags, and an empty list gives 0.
        QCOMPARE(m_operations->clearPairs({book->page(0)}), 2);
        QCOMPARE(int(book->page(1)->spreadFlags()), 0);
        QCOMPARE(int(book->page(2)->spreadFlags()), 1);
        QCOMPARE(m_operations->clearPairs({}), 0);
    }

    // The highest and lowest selected pages, whatever order the rows give them in.
    void selectionBounds_data()
    {
        QTest::addColumn<Ints>("selection");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("lowest");
        QTest::newRow("one page") << Ints{2} << 2 << 2;
        QTest::newRow("in order") << Ints{0, 1, 3} << 3 << 0;
        QTest::newRow("out of order") << Ints{2, 3, 0, 1} << 3 << 0;
        QTest::newRow("none") << Ints{} << -1 << -1;
    }
    void selectionBounds()
    {
        QFETCH(Ints, selection);
        QFETCH(int, highest);
        QFETCH(int, lowest);
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        QList<Page*> pages;
        for (int index : selection)
            pages << book->page(index);
        LogCapture logs;
        // The first of the pair is the highest page and the second the lowest. For an empty
        // selection both are null, which the test turns into -1, and the log line carries -1 as
        // well.
        const QPair<Page*, Page*> bounds = PageOperations::selectionBounds(pages);
        QCOMPARE(bounds.first ? bounds.first->index() : -1, highest);
        QCOMPARE(bounds.second ? bounds.second->index() : -1, lowest);
        QVERIFY(logs.contains(QStringLiteral("INFO"), QStringLiteral("Max Page num : %1").arg(highest)));
    }

    // Deleting takes the pages' files too; moving keeps the others' order.
    void deleteAndMove()
    {
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        for (int i = 0; i < 4; ++i)
            book->page(i)->setTitle(QString(QLatin1Char('A' + i)));
        // Writes the pages to disk. The file has to exist first, or its absence after the deletion
        // would prove nothing.
        QVERIFY(book->generateOpf());
        // The path is read now because the page may not be used once it has been deleted.
        const QString file = book->page(1)->filePath();
        QVERIFY(QFileInfo::exists(file));
        m_operations->deletePages({book->page(1)});
        QVERIFY(!QFileInfo::exists(file));
        // The index counts after the deletion. The pages are then A, C and D, so page 2 is D, and
        // moving it to the front gives D, A, C.
        m_operations->movePages({book->page(2)}, 0);
        QString titles;
        for (int i = 0; i < book->pageCount(); ++i)
            titles += book->page(i)->title();
        QCOMPARE(titles, QStringLiteral("DAC"));
    }
};

SL_TEST_MAIN(PageOperationsTest)
#include "tst_pageoperations.moc"
