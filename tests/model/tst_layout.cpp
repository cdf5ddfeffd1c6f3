/*
 * Hands generated picture files to a page's layout and checks which file the book ends up with,
 * its size, the scaling state and the signals sent. A case builds a book, saves its sources
 * outside the book folder, makes a page and calls setImage. What setImage settles itself is
 * checked at once, what the worker does only after waiting for it to go idle. That worker's queue
 * is shared by all pages, so it is drained after every case.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "FakeBookFixture.h"
#include "ImageElement.h"
#include "Layout.h"
#include "LogCapture.h"
#include "QFileUtils.h"
#include "ScaleImageThread.h"
#include "ScalingWait.h"

#include <QDateTime>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using Pellix::ImageScalingState;
using Pellix::ScaleImageThread;

// Lets the enum travel in a QVariant. The macro has to stand at global scope, with the full name
// of the type.
Q_DECLARE_METATYPE(Pellix::ImageScalingState)

namespace {

// Asks the file on disk instead of the layout, so a check with it proves what was really written.
// An unreadable file gives an invalid size, which matches none of the expected ones.
QSize storedSize(const QString& path)
{
    return QImageReader(path).size();
}

using TestFiles::readAll;

// The result has to go through QVERIFY, otherwise a wait that failed would let the case go on with
// files half done.
bool waitUntilIdle()
{
    return waitForScalingIdle();
}

} // namespace

// Qt Test runs the private slots by name: a slot ending in _data supplies the rows for the slot
// without that ending. As the class lives in a .cpp file, the moc output has to be included after
// it at the end.
class LayoutTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts books and pages together and is raised before each use, so no name comes twice in the
    // one temporary folder all cases share. The first book gets book1 and sources1, its page is
    // Page-2.html, and the next book is book3.
    int m_counter = 0;

    // A fresh book folder with its page image folder.
    struct Book
    {
        // Pages get only a raw pointer to this, so the Book has to stay in scope as long as its
        // pages are used.
        std::unique_ptr<FakeBook> book;
        QString imageDir;
        // Lies beside the book folder, so that an image from here has to be copied or scaled into
        // the book.
        QString sources;
    };
    // The type is passed as a plain number so that it fits a test data column: the rows use 0 for
    // a comic, 1 for a kids' book and 2 for a manga.
    Book makeBook(int bookType, LayoutType layout = LayoutType::SinglePage)
    {
        Book b;
        const QString folder = m_dir.filePath(QStringLiteral("book%1").arg(++m_counter));
        b.imageDir = folder + QStringLiteral("/html/scaled-images");
        b.sources = m_dir.filePath(QStringLiteral("sources%1").arg(m_counter));
        QDir().mkpath(b.imageDir);
        QDir().mkpath(b.sources);
        b.book = std::make_unique<FakeBook>(folder);
        b.book->meta().setBookType(BookType(bookType));
        b.book->meta().setLayoutType(layout);
        // A spread shares its width between two sides, so 2400 leaves each side 1200 wide.
        if (layout == LayoutType::DoublePageSpread)
            b.book->meta().setResolutionWidth(2400);
        return b;
    }
    // The page file belongs in html, the parent of the image folder. Only its name is made up
    // here; this function writes nothing to disk.
    TestPage* makePage(const Book& b)
    {
        return new TestPage(QFileInfo(b.imageDir).path() + QStringLiteral("/Page-%1.html").arg(++m_counter),
                            b.book.get(), b.imageDir);
    }

private slots:
    // Qt Test calls this after every test function and every data row. A check that fails leaves
    // its case early, perhaps with work still queued, and the next case must not find the worker
    // busy with it.
    void cleanup() { QVERIFY(waitUntilIdle()); }

    // Copied under its own name when it meets the rules, else queued under a
    // new one in the book's output format.
    void takingAnImage_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QString>("targetName");
        // Copied and queued do not exclude each other: a picture too small for a comic is copied
        // under its own name first and then scaled in place.
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QSize>("finalSize");
        QTest::newRow("meets the rules") << "scan.png" << QSize(1200, 1800) << QRect() << 0 << "scan.png" << true
                                         << false << QSize(1200, 1800);
        // The clip alone forces a new file, though the scan's size is fine. The prefix goes only
        // to such new names, and a PNG stays a PNG.
        QTest::newRow("clipped") << "scan.png" << QSize(1200, 1800) << QRect(0, 0, 600, 900) << 0 << "p-scan.png"
                                 << false << true << QSize(600, 900);
        QTest::newRow("small tiff") << "scan.tif" << QSize(800, 1000) << QRect() << 0 << "scan.tif" << true << false
                                    << QSize(800, 1000);
        // The height of 2400 is over the limit of 1920, so both sides shrink by 0.8: 2000 x 2400
        // becomes 1600 x 1920.
        QTest::newRow("large tiff") << "scan.tif" << QSize(2000, 2400) << QRect() << 0 << "p-scan.jpg" << false << true
                                    << QSize(1600, 1920);
        // Here the format is the reason for the new file: the size is within the limits and stays
        // as it is.
        QTest::newRow("ppm of any size") << "scan.ppm" << QSize(500, 600) << QRect() << 0 << "p-scan.jpg" << false
                                         << true << QSize(500, 600);
        // Both sides are below 400, so the picture is enlarged from 300 to 400. The next row shows
        // that a kids' book leaves it alone.
        QTest::newRow("small picture in a comic")
            << "tiny.png" << QSize(300, 300) << QRect() << 0 << "tiny.png" << true << true << QSize(400, 400);
        QTest::newRow("small picture in a kids' book")
            << "tiny.png" << QSize(300, 300) << QRect() << 1 << "tiny.png" << true << false << QSize(300, 300);
    }
    void takingAnImage()
    {
        QFETCH(QString, sourceName);
        QFETCH(QSize, sourceSize);
        QFETCH(QRect, clip);
        QFETCH(int, bookType);
        QFETCH(QString, targetName);
        QFETCH(bool, copied);
        QFETCH(bool, queued);
        QFETCH(QSize, finalSize);
        Book b = makeBook(bookType);
        const QString source = b.sources + QLatin1Char('/') + sourceName;
        QVERIFY(plainImage(sourceSize.width(), sourceSize.height()).save(source));
        TestPage* page = makePage(b);
        Pellix::Layout* layout = page->layout();

        layout->setImage(source, QStringLiteral("p-"), clip, 0);
        const QString target = b.imageDir + QLatin1Char('/') + targetName;
        QCOMPARE(layout->imagePath(0), target);
        QVERIFY(layout->isImageChanged());
        // Right after the call the layout reports the size of the whole source, even for a clip or
        // a picture still to be scaled. The final size replaces it once the worker is done, as
        // checked at the end.
        QCOMPARE(layout->imageSize(0), sourceSize);
        QCOMPARE(layout->fileSize(0), QFileInfo(source).size());
        QCOMPARE(layout->scaledSize(0), fitSize(sourceSize.width(), sourceSize.height(), 1200, 1920));
        // Checked before any waiting: the copy and its thumbnail are made within setImage itself.
        if (copied) {
            QCOMPARE(readAll(target), readAll(source));
            QVERIFY(QFileInfo::exists(QFileUtils::thumbnailPath(target)));
        }
        QCOMPARE(layout->isImageProcessingDone(0), !queued);
        QCOMPARE(page->isImageProcessingDone(), !queued);
        QVERIFY(waitUntilIdle());
        QCOMPARE(layout->scalingState(0), ImageScalingState::Done);
        QCOMPARE(storedSize(target), finalSize);
        QVERIFY(QFileInfo::exists(QFileUtils::thumbnailPath(target)));
        if (queued)
            QCOMPARE(layout->imageSize(0), finalSize);
    }

    void needsScaling_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<bool>("ppm");
        QTest::addColumn<bool>("needed");
        // The limit is inclusive: 1920 still passes, and 1921 in the next row is the first value
        // that does not.
        QTest::newRow("meets the rules") << 0 << QSize(1920, 1920) << QRect() << false << false;
        QTest::newRow("1921 high") << 0 << QSize(1000, 1921) << QRect() << false << true;
        QTest::newRow("clip") << 0 << QSize(1000, 1000) << QRect(0, 0, 10, 10) << false << true;
        // A rectangle without width and height is null to Qt, so it counts as no clip at all.
        QTest::newRow("null clip") << 0 << QSize(1000, 1000) << QRect(0, 0, 0, 0) << false << false;
        QTest::newRow("ppm") << 0 << QSize(1000, 1000) << QRect() << true << true;
        // Both sides have to be below 400 for a picture to count as small. With 399 x 400 in the
        // next row one side reaches the limit, and nothing is scaled.
        QTest::newRow("small in a comic") << 0 << QSize(399, 399) << QRect() << false << true;
        QTest::newRow("narrow but tall in a comic") << 0 << QSize(399, 400) << QRect() << false << false;
        QTest::newRow("small in a manga") << 2 << QSize(300, 200) << QRect() << false << true;
        QTest::newRow("small in a kids' book") << 1 << QSize(399, 399) << QRect() << false << false;
    }
    void needsScaling()
    {
        QFETCH(int, bookType);
        QFETCH(QSize, size);
        QFETCH(QRect, clip);
        QFETCH(bool, ppm);
        QFETCH(bool, needed);
        Book b = makeBook(bookType);
        TestPage* page = makePage(b);
        // The decision needs only numbers and the book's type, so no image file is written for it.
        QCOMPARE(page->layout()->needsScaling(size.width(), size.height(), clip, ppm), needed);
    }

    void emptyPathClearsTheImage()
    {
        Book b = makeBook(0);
        const QString source = b.sources + QStringLiteral("/a.png");
        QVERIFY(plainImage(800, 800).save(source));
        TestPage* page = makePage(b);
        Pellix::Layout* layout = page->layout();
        layout->setImage(source, QString(), QRect(), 0);
        // Taking the image has set the flag. It is reset here so that the check below proves that
        // clearing sets it again.
        layout->setImageChanged(false);
        layout->setImage(QString(), QString(), QRect(), 0);
        QVERIFY(page->hasNoImages());
        QVERIFY(layout->imagePath(0).isEmpty());
        // This is Qt's invalid size, the same as QSize(), and not an empty image of 0 x 0.
        QCOMPARE(layout->imageSize(0), QSize(-1, -1));
        QCOMPARE(layout->scaledSize(0), QSize(-1, -1));
        QCOMPARE(layout->fileSize(0), qint64(0));
        // An element without an image counts as done, so nobody waits for it.
        QCOMPARE(layout->scalingState(0), ImageScalingState::Done);
        QVERIFY(layout->isImageChanged());
        QVERIFY(layout->isImageProcessingDone(0));
    }

    void elementsAndIndexes()
    {
        Book single = makeBook(1);
        TestPage* page = makePage(single);
        QCOMPARE(page->layout()->elementCount(), 1);
        // There is one entry for each element, and an empty element gives an empty string.
        // Positions in the list therefore match the element indexes, as the spread below relies
        // on.
        QCOMPARE(page->imagePaths(), QStringList{QString()});
        QVERIFY_EXCEPTION_THROWN(page->layout()->imagePath(1), std::out_of_range);
        // The range is checked at both ends: a negative index throws as well as one past the last
        // element.
        QVERIFY_EXCEPTION_THROWN(page->layout()->setScaledSize(QSize(1, 1), -1), std::out_of_range);

        Book spread = makeBook(1, LayoutType::DoublePageSpread);
        TestPage* spreadPage = makePage(spread);
        Pellix::Layout* layout = spreadPage->layout();
        QCOMPARE(layout->elementCount(), 2);
        QVERIFY(layout->hasNoImages());
        const QString right = spread.sources + QStringLiteral("/right.png");
        QVERIFY(plainImage(1000, 1500).save(right));
        // Only the second side is filled, which shows that one image is enough for the page to
        // count as having some.
        layout->setImage(right, QString(), QRect(), 1);
        QVERIFY(!layout->hasNoImages());
        QVERIFY(!spreadPage->hasNoImages());
        QCOMPARE(spreadPage->imagePaths(), (QStringList{QString(), spread.imageDir + QStringLiteral("/right.png")}));
        // The spread's half of the book's width is the box.
        QCOMPARE(layout->scaledSize(1), QSize(1000, 1500));
        // The empty side adds nothing to the sum.
        QCOMPARE(layout->totalFileSize(), QFileInfo(right).size());
        QVERIFY_EXCEPTION_THROWN(layout->fileSize(2), std::out_of_range);

        // A layout given no page has to answer this without reaching for one. Nothing else owns it
        // here, so it is deleted by hand.
        Pellix::Layout* unbound = new TestLayout(nullptr);
        QVERIFY(unbound->hasNoImages());
        delete unbound;
    }

    // Another picture of the same name already in the book is never taken for
    // the new one; the same picture is not copied twice.
    void sameNameInTheBook_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("targetName");
        // The number goes before the extension, and the picture already there keeps its name and
        // content.
        QTest::newRow("another picture") << "other"
                                         << "page-1.png";
        QTest::newRow("the same picture") << "same"
                                          << "page.png";
        QTest::newRow("the file itself") << "itself"
                                         << "page.png";
    }
    void sameNameInTheBook()
    {
        QFETCH(QString, existing);
        QFETCH(QString, targetName);
        Book b = makeBook(0);
        const QString inBook = b.imageDir + QStringLiteral("/page.png");
        QString source = b.sources + QStringLiteral("/page.png");
        QVERIFY(plainImage(800, 1000).save(source));
        if (existing == QLatin1String("other"))
            QVERIFY(plainImage(800, 1000, Qt::red).save(inBook));
        else
            QVERIFY(QFile::copy(source, inBook));
        // The source now lies in the book already, so source and target are one file.
        if (existing == QLatin1String("itself"))
            source = inBook;
        // Read before the image is taken, to show later that the file in the book was not
        // overwritten.
        const QByteArray before = readAll(inBook);

        TestPage* page = makePage(b);
        page->layout()->setImage(source, QString(), QRect(), 0);
        const QString target = b.imageDir + QLatin1Char('/') + targetName;
        QCOMPARE(page->layout()->imagePath(0), target);
        QCOMPARE(readAll(target), readAll(source));
        QCOMPARE(readAll(inBook), before);
        // The pattern matches thumbnails too. With another picture there are page.png, page-1.png
        // and the thumbnail of the latter; otherwise just page.png and its thumbnail.
        QCOMPARE(QDir(b.imageDir).entryList(QStringList{QStringLiteral("page*.png")}, QDir::Files).size(),
                 existing == QLatin1String("other") ? 3 : 2);
    }

    // A picture already in the book handed to another side (as moving a
    // spread's content does) is read again only when its file or thumbnail
    // changed since it was read.
    void imageOfTheBookGivenAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        // Has to be the colour plainImage uses when none is given, as the unchanged picture is
        // compared with it.
        const QColor blue(80, 120, 200);
        QTest::newRow("unchanged") << "" << QSize(800, 1000) << blue;
        QTest::newRow("another picture") << "other" << QSize(600, 900) << QColor(Qt::red);
        // The dimensions do not give this change away, so the file's time is moved to make it
        // visible.
        QTest::newRow("same size, later time") << "later" << QSize(800, 1000) << QColor(Qt::red);
        // The time goes back by an hour: a test for a newer file would miss this, so any
        // difference in time has to count.
        QTest::newRow("an older file in its place") << "older" << QSize(600, 900) << QColor(Qt::red);
        QTest::newRow("thumbnail removed") << "thumbnail" << QSize(800, 1000) << blue;
        // An invalid size marks the row in which reading has to fail.
        QTest::newRow("no longer a picture") << "corrupt" << QSize() << QColor();
    }
    void imageOfTheBookGivenAgain()
    {
        QFETCH(QString, change);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        Book b = makeBook(1, LayoutType::DoublePageSpread);
        const QString source = b.sources + QStringLiteral("/left.png");
        QVERIFY(plainImage(800, 1000).save(source));
        TestPage* page = makePage(b);
        Pellix::Layout* layout = page->layout();
        layout->setImage(source, QString(), QRect(), 0);
        const QString inBook = layout->imagePath(0);
        const QString thumbnail = QFileUtils::thumbnailPath(inBook);
        QVERIFY(QFileInfo::exists(thumbnail));
        // Taken after the layout has read the file, as the base from which the times below are
        // shifted.
        const QDateTime read = QFileInfo(inBook).lastModified();

        if (change == QLatin1String("other") || change == QLatin1String("older"))
            QVERIFY(plainImage(600, 900, Qt::red).save(inBook));
        if (change == QLatin1String("later"))
            QVERIFY(plainImage(800, 1000, Qt::red).save(inBook));
        if (change == QLatin1String("corrupt"))
            QVERIFY(TestFiles::writeFile(inBook, QByteArray("not a picture")));
        const int seconds = change == QLatin1String("later") ? 60 : change == QLatin1String("older") ? -3600 : 0;
        // Comes after the saving above, which would set the time anew. A file must be open for its
        // time to be set, and ReadWrite opens it without emptying it as WriteOnly would.
        if (seconds != 0) {
            QFile file(inBook);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(read.addSecs(seconds), QFileDevice::FileModificationTime));
        }
        if (change == QLatin1String("thumbnail"))
            QVERIFY(QFile::remove(thumbnail));

        // Created after the first side was filled, so it counts only what the second call sends.
        QSignalSpy corrupted(layout, &Pellix::Layout::imageCorrupted);
        layout->setImage(inBook, QString(), QRect(), 1);
        QCOMPARE(layout->imagePath(1), inBook);
        // The path is kept even for a file that cannot be read, but there are no size and
        // thumbnail to compare, so the row ends here.
        if (!size.isValid()) {
            QCOMPARE(corrupted.count(), 1);
            QCOMPARE(layout->scalingState(1), ImageScalingState::Failed);
            return;
        }
        QCOMPARE(corrupted.count(), 0);
        QCOMPARE(layout->imageSize(1), size);
        QCOMPARE(layout->fileSize(1), QFileInfo(inBook).size());
        QCOMPARE(layout->scalingState(1), ImageScalingState::Done);
        // The thumbnail shows whether the picture was really read again. Where the size stays the
        // same, only the colour tells the new picture from the old one.
        const QImage thumb(thumbnail);
        QCOMPARE(thumb.size(), size);
        QCOMPARE(thumb.pixelColor(1, 1), colour);
    }

    // Two pages cut out of one scan get two files, though neither is written
    // before the worker gets to it.
    void twoCutsOfOneScan()
    {
        Book b = makeBook(0);
        const QString scan = b.sources + QStringLiteral("/scan.png");
        QVERIFY(plainImage(1600, 1200).save(scan));
        TestPage* left = makePage(b);
        TestPage* right = makePage(b);
        left->setImage(scan, QString(), QRect(0, 0, 800, 1200));
        // The widths differ on purpose, 800 and 700, so that a file overwritten or mixed up with
        // the other cut shows in the stored sizes.
        right->setImage(scan, QString(), QRect(800, 0, 700, 1200));
        QVERIFY(left->imagePath() != right->imagePath());
        QVERIFY(waitUntilIdle());
        QCOMPARE(storedSize(left->imagePath()), QSize(800, 1200));
        QCOMPARE(storedSize(right->imagePath()), QSize(700, 1200));
    }

    void unusableSources_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("clip");
        QTest::newRow("missing") << "missing" << QRect();
        QTest::newRow("missing, clipped") << "missing" << QRect(0, 0, 10, 10);
        QTest::newRow("corrupt") << "corrupt" << QRect();
        QTest::newRow("corrupt, clipped") << "corrupt" << QRect(0, 0, 10, 10);
    }
    // A missing source gives a console message and a log entry, a corrupt one only the corrupted
    // signal. A corrupt source without a clip is copied before it proves unreadable, so that row
    // leaves one file in the book and the other three leave none.
    void unusableSources()
    {
        QFETCH(QString, kind);
        QFETCH(QRect, clip);
        Book b = makeBook(0);
        const QString source = b.sources + QStringLiteral("/bad.png");
        // The block closes the file, and so flushes it, before the page reads it.
        if (kind == QLatin1String("corrupt")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no picture");
        }
        TestPage* page = makePage(b);
        QSignalSpy messages(page, &Pellix::Page::emitConsoleMessage);
        QSignalSpy corrupted(page, &Pellix::Page::imageCorrupted);
        LogCapture log;
        page->setImage(source, QString(), clip);
        if (kind == QLatin1String("missing")) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Image file does not exist ") + source);
            QVERIFY(
                log.contains(QStringLiteral("ERROR"), QStringLiteral("Image file given for scaling does not exist")));
            QVERIFY(corrupted.isEmpty());
        } else {
            QCOMPARE(corrupted.size(), 1);
            // The signal names the source the caller gave, not the copy in the book.
            QCOMPARE(corrupted.at(0).at(0).toString(), source);
            QVERIFY(!page->layout()->isImageChanged());
        }
        // Nothing is left for a waiter to wait for.
        QCOMPARE(page->layout()->scalingState(0), ImageScalingState::Failed);
        // A failure counts as finished too, otherwise a waiter would never get past this page.
        QVERIFY(page->isImageProcessingDone());
        QVERIFY(!ScaleImageThread::isBusy());
        // No empty file is left holding a name for nothing.
        QCOMPARE(QDir(b.imageDir).entryList(QDir::Files).filter(QStringLiteral("bad")).size(),
                 kind == QLatin1String("corrupt") && clip.isNull() ? 1 : 0);
    }

    // What goes wrong on the worker reaches the console through the page.
    void scalingFailureReachesThePage()
    {
        Book b = makeBook(0);
        const QString scan = b.sources + QStringLiteral("/scan.png");
        QVERIFY(plainImage(1600, 1200).save(scan));
        // The worker is held at an image ahead in the queue until the scan
        // is gone.
        const QString ahead = b.sources + QStringLiteral("/ahead.jpg");
        QVERIFY(noiseImage(2500, 3500).save(ahead));
        // Has to exist before the first image is queued, so that the worker stops at that one. Its
        // 2500 x 3500 are over the limit, which makes sure it is queued.
        ScalingGate gate;
        TestPage* busy = makePage(b);
        busy->setImage(ahead, QString(), QRect());
        QVERIFY(gate.waitUntilHeld());
        QVERIFY(ScaleImageThread::isScaling(busy->layout()->imageElement(0)));
        TestPage* page = makePage(b);
        QSignalSpy messages(page, &Pellix::Page::emitConsoleMessage);
        // The scan has to exist at this moment: a missing file is turned down by setImage itself
        // and would never get to the worker.
        page->setImage(scan, QString(), QRect(0, 0, 800, 1200));
        QVERIFY(QFile::remove(scan));
        // Only now may the worker go on. Waiting for it to go idle while the gate is shut could
        // not succeed.
        gate.open();
        QVERIFY(waitUntilIdle());
        QCOMPARE(page->layout()->scalingState(0), ImageScalingState::Failed);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Failed loading ") + scan);
    }

    // A failed copy keeps the page's earlier image.
    void failedCopyKeepsTheImage()
    {
        Book b = makeBook(0);
        const QString first = b.sources + QStringLiteral("/first.png");
        const QString second = b.sources + QStringLiteral("/second.png");
        QVERIFY(plainImage(800, 800).save(first));
        QVERIFY(plainImage(900, 900).save(second));
        TestPage* page = makePage(b);
        page->setImage(first, QString(), QRect());
        // The folder does not exist, so the next copy has nowhere to go.
        page->setImageDir(m_dir.filePath(QStringLiteral("no/such/folder")));
        QSignalSpy messages(page, &Pellix::Page::emitConsoleMessage);
        page->setImage(second, QString(), QRect());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.at(0).at(0).toString().contains(second));
        // The path still points into the first image folder: changing the folder does not touch an
        // image already taken.
        QCOMPARE(page->imagePath(), b.imageDir + QStringLiteral("/first.png"));
        QCOMPARE(page->layout()->imageSize(0), QSize(800, 800));
    }

    // Scaling again reads what the pending request read: the element's own
    // file is not written yet.
    void rescaleWhilePending()
    {
        Book b = makeBook(0);
        const QString scan = b.sources + QStringLiteral("/scan.png");
        QVERIFY(plainImage(1600, 1200).save(scan));
        TestPage* page = makePage(b);
        page->setImage(scan, QString(), QRect(0, 0, 800, 1200));
        page->layout()->rescaleImage(0);
        QVERIFY(waitUntilIdle());
        QCOMPARE(page->layout()->scalingState(0), ImageScalingState::Done);
        // The size shows that the second request kept the clip as well as the source, as the whole
        // scan is 1600 wide.
        QCOMPARE(storedSize(page->imagePath()), QSize(800, 1200));

        // An image read from a page file was never requested: its own file is scaled.
        TestPage* opened = makePage(b);
        const QString own = b.imageDir + QStringLiteral("/own.png");
        QVERIFY(plainImage(300, 300).save(own));
        // Set directly on the element, past setImage, so there is no earlier request whose source
        // could be used.
        opened->layout()->imageElement(0)->setImagePath(own);
        opened->layout()->setScalingState(ImageScalingState::Done, 0);
        opened->layout()->rescaleImage(0);
        QVERIFY(waitUntilIdle());
        // Scaled in place under the same name: 300 x 300 is small for a comic, so it grows to 400
        // x 400.
        QCOMPARE(storedSize(own), QSize(400, 400));
    }
};

SL_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
