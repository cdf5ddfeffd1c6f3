/*
 * Exercises fixed layout books on disk: making, naming, moving and deleting pages, saving,
 * opening, navigation, metadata, fonts and the book log. Tests either start a fresh manga book and
 * add pages to it, or write a package with its page files by hand and open it as an OpenedBook.
 * Results are checked on the object, on the files, or by reading the saved XML back through the
 * helpers at the top. Several tests keep files beside the book folder, to show that paths and
 * links leading out of the book are not followed.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "FakeBookFixture.h"
#include "HtmlTocDocument.h"
#include "Layout.h"
#include "LogCapture.h"
#include "MangaBook.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "QFileUtils.h"
#include "TestBooks.h"
#include "VLLogger.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

using Pellix::FixedLayoutBook;
using Pellix::MangaBook;
using Pellix::Page;

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

// Namespaces are not processed, so elements are found under their names as written, such as item
// or navPoint. The parser's result is not checked here; broken XML shows up as values that callers
// fail to find.
QDomDocument readXml(const QString& path)
{
    QDomDocument document;
    document.setContent(readAll(path));
    return document;
}

// Gives the href of the first item with this id, or a null string when there is none.
QString manifestHref(const QDomDocument& opf, const QString& id)
{
    const QDomNodeList items = opf.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i) {
        const QDomElement item = items.at(i).toElement();
        if (item.attribute(QStringLiteral("id")) == id)
            return item.attribute(QStringLiteral("href"));
    }
    return QString();
}

// The reverse lookup. An unlisted href gives a null element, which embeddingFonts() tests with
// isNull().
QDomElement manifestItemByHref(const QDomDocument& opf, const QString& href)
{
    const QDomNodeList items = opf.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i) {
        const QDomElement item = items.at(i).toElement();
        if (item.attribute(QStringLiteral("href")) == href)
            return item;
    }
    return QDomElement();
}

// Follows each idref of the spine through the manifest, so the list shows the reading order as
// file names. An idref without a manifest item adds a null string and keeps its place, so a
// dangling entry makes a comparison fail.
QStringList spineHrefs(const QDomDocument& opf)
{
    QStringList hrefs;
    const QDomNodeList refs = opf.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.count(); ++i)
        hrefs << manifestHref(opf, refs.at(i).toElement().attribute(QStringLiteral("idref")));
    return hrefs;
}

// Finds entries at any depth, so nested ones count too.
int navPointCount(const QString& ncxPath)
{
    return readXml(ncxPath).elementsByTagName(QStringLiteral("navPoint")).count();
}

BookMetadata metadata(const QString& folder)
{
    BookMetadata m;
    m.setTitle(QStringLiteral("Night Ferry"));
    m.setLanguage(QStringLiteral("en"));
    m.setResolutionWidth(600);
    m.setResolutionHeight(800);
    m.setLayoutType(LayoutType::SinglePage);
    m.setBookType(BookType::Manga);
    m.setFolder(folder);
    return m;
}

QString fileName(const Page* page)
{
    return QFileInfo(page->filePath()).fileName();
}

// A package with the given metas and one spine item per page href (an item
// with properties when the href carries "|properties").
QByteArray package(const QString& metas, const QStringList& pages, const QString& extraManifest = QString())
{
    // Ids are p0, p1 and so on, by position. An entry "html/Page-3.html|facing-page-right" at
    // position 3 becomes item p3 with the href alone and an itemref to p3 that carries the
    // properties.
    QString manifest;
    QString spine;
    for (int i = 0; i < pages.size(); ++i) {
        const QStringList parts = pages.at(i).split(QLatin1Char('|'));
        manifest += QStringLiteral("<item id=\"p%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>")
                        .arg(i)
                        .arg(parts.at(0));
        spine += parts.size() > 1 ? QStringLiteral("<itemref idref=\"p%1\" properties=\"%2\"/>").arg(i).arg(parts.at(1))
                                  : QStringLiteral("<itemref idref=\"p%1\"/>").arg(i);
    }
    // All four texts are filled in by one call, so a percent sign with a digit inside a meta or an
    // href is not taken for a placeholder. Nothing is escaped; callers pass text that is ready for
    // XML.
    return QStringLiteral("<?xml version=\"1.0\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">"
                          "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>"
                          "<manifest>%2%3</manifest><spine>%4</spine></package>\n")
        .arg(metas, manifest, extraManifest, spine)
        .toUtf8();
}

// A manga page file naming an image beside it.
QByteArray pageFile(const QString& imageName)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta name=\"generator\" content=\"TZRA/1\"/>"
                          "<title>x</title></head><body><div><img src=\"%1\"/></div></body></html>")
        .arg(imageName)
        .toUtf8();
}

} // namespace

// m_temp owns what the tests write. The book lives in a subfolder of it, and files meant to lie
// outside the book go next to that subfolder, so they vanish with it as well.
class FixedLayoutBookTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_folder;

    // The folder goes in twice, in the metadata and as the book's own folder. The caller owns the
    // book, and with it the pages that createPage() makes, whose parent it is.
    std::unique_ptr<MangaBook> newBook() { return std::make_unique<MangaBook>(metadata(m_folder), m_folder); }

    // Pages named after letters, made one after the other.
    QList<Page*> letterPages(FixedLayoutBook* book, const QString& letters)
    {
        // Appends with page kind 2, the valid kind used throughout these tests, and replaces the
        // default title by one letter so that titles() can show an order as a string like CDABE.
        // File names still come from the numbers: in a fresh book A is Page-0.html and B is
        // Page-1.html.
        QList<Page*> pages;
        for (const QChar letter : letters) {
            Page* page = book->createPage(2, book->pageCount());
            page->setTitle(QString(letter));
            pages << page;
        }
        return pages;
    }

    static QString titles(const FixedLayoutBook& book)
    {
        QString result;
        for (int i = 0; i < book.pageCount(); ++i)
            result += book.page(i)->title();
        return result;
    }

private slots:
    // Runs before each data row. The book folder is only named here, not created, so each test
    // decides what is on disk before a book opens there.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_folder = m_temp->filePath(QStringLiteral("book"));
    }

    void pageLookup()
    {
        auto book = newBook();
        QCOMPARE(book->page(0), nullptr);
        letterPages(book.get(), QStringLiteral("AB"));
        // Indexes outside 0 to pageCount() - 1 give a null pointer; a negative one does not count
        // from the end.
        QCOMPARE(book->page(-1), nullptr);
        QCOMPARE(book->page(2), nullptr);
        QCOMPARE(book->page(1)->title(), QStringLiteral("B"));
        QCOMPARE(book->indexOf(book->page(1)), 1);
        // addPage() makes a page that is not entered in the book's order, hence the -1 from both
        // sides below. The caller owns it; declared after the book, it is destroyed before the
        // book.
        std::unique_ptr<Page> stranger(book->addPage(m_folder + QStringLiteral("/html/x.html"), QString()));
        QCOMPARE(book->indexOf(stranger.get()), -1);
        QCOMPARE(stranger->index(), -1);
    }

    void outputPath_data()
    {
        QTest::addColumn<QString>("opfName");
        QTest::addColumn<QString>("output");
        QTest::newRow("default") << "content.opf"
                                 << "content.pebo";
        QTest::newRow("other suffix") << "Harbour Book.xml"
                                      << "Harbour Book.pebo";
        // Everything from the first dot on is dropped, so v1.2.opf gives v1.pebo and not
        // v1.2.pebo.
        QTest::newRow("base name ends at the first dot") << "v1.2.opf"
                                                         << "v1.pebo";
    }
    void outputPath()
    {
        QFETCH(QString, opfName);
        QFETCH(QString, output);
        // A package with no metas and no pages is enough to open a book; its file name is what
        // matters here.
        QVERIFY(writeFile(m_folder + QLatin1Char('/') + opfName, package(QString(), {})));
        OpenedBook book(m_folder + QLatin1Char('/') + opfName);
        QCOMPARE(book.bookFolder(), m_folder);
        QCOMPARE(book.outputPath(), m_folder + QLatin1Char('/') + output);
        // Replaces the base name alone; the folder and the suffix stay.
        book.setOutputBaseName(QStringLiteral("Final"));
        QCOMPARE(book.outputPath(), m_folder + QStringLiteral("/Final.pebo"));
    }

    // Where the book log goes; a listed href that leaves the book does not
    // take it along.
    void bookLogLocation_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not listed") << QString() << "misc/vl_book.log";
        QTest::newRow("listed elsewhere") << "logs/book.txt"
                                          << "logs/book.txt";
        QTest::newRow("leaving the book") << "../outside.log"
                                          << "misc/vl_book.log";
        QTest::newRow("absolute") << "%1/elsewhere.log"
                                  << "misc/vl_book.log";
    }
    void bookLogLocation()
    {
        QFETCH(QString, listed);
        QFETCH(QString, expected);
        // The rows are built before init() makes the folder for them, so the absolute path carries
        // a placeholder that is filled in here.
        if (listed.contains(QLatin1String("%1")))
            listed = listed.arg(m_temp->path());
        // A null href leaves the item out altogether, which gives a book that has no log listed.
        const QString item =
            listed.isNull()
                ? QString()
                : QStringLiteral("<item id=\"vl-book-log\" href=\"%1\" media-type=\"corvex/data-log\"/>").arg(listed);
        const QString opfPath = m_folder + QStringLiteral("/content.opf");
        QVERIFY(writeFile(opfPath, package(QString(), {}, item)));
        {
            // The inner block ends the book's life before the next message is logged, since
            // closing the book is what stops its log from receiving messages.
            OpenedBook book(opfPath);
            VLLogger(QStringLiteral("FixedLayoutBook.Probe")).info(QStringLiteral("while the book is open"));
            QVERIFY(book.savePages());
        }
        VLLogger(QStringLiteral("FixedLayoutBook.Probe")).info(QStringLiteral("after the book closed"));

        const QString log = QString::fromUtf8(readAll(m_folder + QLatin1Char('/') + expected));
        QVERIFY2(log.contains(QStringLiteral("FixedLayoutBook.Probe")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("after the book closed")));
        // Date, time with milliseconds after a comma, a number in brackets, level, logger name, an
        // empty pair of angle brackets, then the message. The multiline option lets ^ and $ match
        // at the ends of a line, as the log may hold other lines too.
        const QRegularExpression line(
            QStringLiteral(
                "^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d{3} \\[\\d+\\] INFO FixedLayoutBook.Probe <> - "
                "while the book is open$"),
            QRegularExpression::MultilineOption);
        QVERIFY2(line.match(log).hasMatch(), qPrintable(log));
        QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("outside.log"))));
        QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("elsewhere.log"))));
        // Saving lists the log, unless its id is taken already.
        const QDomDocument opf = readXml(opfPath);
        // A refused href is left in the package: with ../outside.log listed, the log goes to
        // misc/vl_book.log while the entry keeps its old text. A log that was not listed is
        // entered under the default path.
        QCOMPARE(manifestHref(opf, QStringLiteral("vl-book-log")), listed.isNull() ? expected : listed);
    }

    // A reopened book appends to its log; the log rolls over at 512 KiB
    // with one backup.
    void bookLogAppendsAndRolls()
    {
        const QString logPath = m_folder + QStringLiteral("/misc/vl_book.log");
        // Written before the book opens, to tell appending from starting over.
        QVERIFY(writeFile(logPath, "earlier session\n"));
        auto book = newBook();
        const VLLogger probe(QStringLiteral("FixedLayoutBook.Probe"));
        probe.info(QStringLiteral("first line"));
        // Has to be checked before the loop, because the first rollover moves this line out of the
        // current log.
        QVERIFY(readAll(logPath).startsWith("earlier session\n"));
        const QString filler(1000, QLatin1Char('x'));
        // 1200 messages of 1000 characters make over 1,200,000 bytes, more than twice 524288, so
        // the log rolls over at least twice. That is what proves the single backup: the second
        // rollover must replace .1 and not start .2.
        for (int i = 0; i < 1200; ++i)
            probe.info(filler);
        // The extra 2048 bytes leave room for one line that crosses the bound.
        QVERIFY(QFileInfo(logPath).size() <= 524288 + 2048);
        QVERIFY(QFileInfo(logPath + QStringLiteral(".1")).isFile());
        QVERIFY(!QFileInfo::exists(logPath + QStringLiteral(".2")));
    }

    void buildMemory_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QList<qint64>>("fileSizes");
        QTest::addColumn<qint64>("estimate");
        // The estimates fit one sum: twice the size of all image files, plus, for the largest
        // page, four times its pixel count and again four times its pixel count once fitted into
        // 1920 x 1920.
        QTest::newRow("empty book") << QList<QSize>() << QList<qint64>() << qint64(0);
        // Twice 3,000,000 is 6,000,000; 4 x 2000 x 2000 is 16,000,000; 4 x 1920 x 1920 is
        // 14,745,600. Together they make 36,745,600.
        QTest::newRow("one large page") << QList<QSize>{QSize(2000, 2000)} << QList<qint64>{3000000}
                                        << qint64(36745600);
        // The files' 700,000 bytes count twice, as 1,400,000. The 1000 x 1000 page needs no
        // shrinking, so it adds 4,000,000 two times over: 9,400,000. The smaller page adds just
        // its file.
        QTest::newRow("largest of small pages")
            << QList<QSize>{QSize(1000, 1000), QSize(800, 600)} << QList<qint64>{500000, 200000} << qint64(9400000);
        // 4 x 1920 x 1920 = 14,745,600 is counted twice, plus twice the single byte: 29,491,202.
        QTest::newRow("exactly at the bound")
            << QList<QSize>{QSize(1920, 1920)} << QList<qint64>{1} << qint64(29491202);
        // A size with a negative or zero side adds no pixels, leaving 2 x (1000 + 24) = 2048. The
        // product of -1 and -1 is a positive 1, so looking at the product alone would not be
        // enough.
        QTest::newRow("unmeasured image counts its file only")
            << QList<QSize>{QSize(-1, -1), QSize(0, 500)} << QList<qint64>{1000, 24} << qint64(2048);
    }
    void buildMemory()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<qint64>, fileSizes);
        QFETCH(qint64, estimate);
        auto book = newBook();
        qint64 total = 0;
        for (int i = 0; i < sizes.size(); ++i) {
            Page* page = book->createPage(2, i);
            page->layout()->setImageSize(sizes.at(i), 0);
            page->layout()->setFileSize(fileSizes.at(i), 0);
            total += fileSizes.at(i);
        }
        QCOMPARE(book->totalImageFileSize(), total);
        QCOMPARE(book->estimatedBuildMemory(), estimate);
    }

    void scalingCounters()
    {
        auto book = newBook();
        QSignalSpy changed(book.get(), &FixedLayoutBook::valuesChanged);
        QVERIFY(book->isImageProcessingIdle());
        // An empty book is idle but cannot be built: it needs a page first.
        QVERIFY(!book->isReadyForBuild());
        book->createPage(2, 0);
        QVERIFY(book->isReadyForBuild());
        // False raises a counter and true lowers it again, so the calls have to come in pairs.
        // While they are open the book is neither idle nor ready.
        book->adjustScalingCounter(false);
        book->adjustBuildScalingCounter(false);
        QVERIFY(!book->isImageProcessingIdle());
        QVERIFY(!book->isReadyForBuild());
        book->adjustScalingCounter(true);
        book->adjustBuildScalingCounter(true);
        QVERIFY(book->isImageProcessingIdle());
        QVERIFY(book->isReadyForBuild());
        // One signal for each of the four counter changes. Creating the page sent none, although
        // the spy was already connected then.
        QCOMPARE(changed.count(), 4);
    }

    // File numbers are the page count before the insertion, titles come from
    // the page counter, which only grows.
    void newPageNamesAndTitles()
    {
        auto book = newBook();
        QVERIFY(book->generateOpf());
        Page* first = book->createPage(2, 0);
        QVERIFY(first);
        QCOMPARE(fileName(first), QStringLiteral("Page-0.html"));
        QCOMPARE(first->title(), QStringLiteral("Page-1"));
        QCOMPARE(first->parent(), book.get());
        QCOMPARE(first->imageDir(), book->scaledImagesDir());
        QVERIFY(first->isModified());
        QVERIFY(book->isModified());
        // Takes number 1 and is then deleted together with its file. The deletion also saves the
        // book, which is why Page-2.html is on disk afterwards.
        Page* middle = book->createPage(2, 1);
        book->createPage(2, 2);
        book->deletePage(middle, true);
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/html/Page-1.html")));
        QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/html/Page-2.html")));
        // Two pages are left, so the new one asks for number 2, which Page-2.html holds already;
        // it gets Page-2-1.html instead. The title counter has seen four pages and gives Page-4.
        Page* fourth = book->createPage(2, 2);
        QCOMPARE(fileName(fourth), QStringLiteral("Page-2-1.html"));
        QCOMPARE(fourth->title(), QStringLiteral("Page-4"));
    }

    // A page deleted before it was ever saved leaves its name to an unsaved
    // page with the same number: the new page must not take it.
    void unsavedPagesNeverShareAFile()
    {
        auto book = newBook();
        QList<Page*> pages = letterPages(book.get(), QStringLiteral("ABC"));
        // Leaves A and C, and C holds Page-2.html without having been saved. The next page also
        // asks for number 2, so a look at the disk alone would not reveal the clash.
        book->deletePagePermanently(pages.at(1));
        Page* added = book->createPage(2, 2);
        QStringList files;
        for (int i = 0; i < book->pageCount(); ++i)
            files << book->page(i)->filePath();
        // removeDuplicates() returns how many entries it dropped, so 0 means that the paths all
        // differ.
        QCOMPARE(files.removeDuplicates(), 0);
        QCOMPARE(fileName(added), QStringLiteral("Page-2-1.html"));
    }

    void unknownPageKind()
    {
        auto book = newBook();
        letterPages(book.get(), QStringLiteral("A"));
        // Saving clears the modified flag, so the check below shows that the refused calls did not
        // set it.
        QVERIFY(book->generateOpf());
        QCOMPARE(book->createPage(3, 0), nullptr);
        QCOMPARE(book->createPage(-1, 0), nullptr);
        QCOMPARE(book->pageCount(), 1);
        QVERIFY(!book->isModified());
        // The refused calls used up no title number either: the second real page is Page-2, not
        // Page-4.
        QCOMPARE(book->createPage(2, 1)->title(), QStringLiteral("Page-2"));
    }

    // A page the book does not hold: its file, its package entries and the
    // navigation still go, and the book is saved.
    void deletingAStrangerPage()
    {
        auto book = newBook();
        letterPages(book.get(), QStringLiteral("AB"));
        book->rebuildNcx(true);
        QVERIFY(book->generateOpf());
        QCOMPARE(navPointCount(m_folder + QStringLiteral("/toc.ncx")), 2);
        const QString strangerPath = m_folder + QStringLiteral("/html/Extra.html");
        QVERIFY(writeFile(strangerPath, pageFile(QStringLiteral("none.png"))));
        // Enters the stranger in the package though it is not among the book's pages, so that the
        // deletion has an entry to remove.
        book->opfDocument()->addPage(QStringLiteral("html/Extra.html"), 0);
        Page* stranger = book->addPage(strangerPath, QString());
        LogCapture capture;
        book->deletePage(stranger, true);
        QVERIFY(!QFileInfo::exists(strangerPath));
        QCOMPARE(book->pageCount(), 2);
        QVERIFY(book->isModified());
        // The entries of the two remaining pages are gone as well: the navigation is emptied as a
        // whole, not trimmed by one.
        QCOMPARE(navPointCount(m_folder + QStringLiteral("/toc.ncx")), 0);
        QCOMPARE(spineHrefs(readXml(book->opfPath())), QStringList({"html/Page-0.html", "html/Page-1.html"}));
        QVERIFY(!capture.contains(QStringLiteral("INFO"), QStringLiteral("Deleting page from index")));
        // deletePage() removes the file and the entries but leaves the object of a stranger to the
        // caller.
        delete stranger;
    }

    // A page file outside the book is never deleted.
    void deletingNeverLeavesTheBook()
    {
        auto book = newBook();
        const QString outside = m_temp->filePath(QStringLiteral("outside.html"));
        QVERIFY(writeFile(outside, pageFile(QStringLiteral("none.png"))));
        std::unique_ptr<Page> stranger(book->addPage(outside, QString()));
        LogCapture capture;
        // addPage() accepts a path outside the book, so the limit has to be kept when deleting.
        // The refusal shows as a warning in the log.
        book->deletePagePermanently(stranger.get());
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(capture.contains(QStringLiteral("WARN"), QStringLiteral("could not be deleted")));
    }

    void movePages_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("order");
        // The results read as pages moved one by one, the target being the index a page has
        // afterwards. Moving forward, the target stays: A to 3 gives BCDAE, then B to 3 gives
        // CDABE.
        QTest::newRow("forward") << "AB" << 3 << "CDABE";
        QTest::newRow("to the front") << "DE" << 0 << "DEABC";
        QTest::newRow("to the end") << "AB" << 4 << "CDEAB";
        // Moving backward, the target steps on after each page: E to 1 gives AEBCD, then C to 2
        // gives AECBD. With a fixed target the two would end up reversed.
        QTest::newRow("backward keeps list order") << "EC" << 1 << "AECBD";
        // The stranger does not advance the target, so B still lands on 0.
        QTest::newRow("stranger skipped") << "XB" << 0 << "BACDE";
        QTest::newRow("nothing") << "" << 2 << "ABCDE";
        QTest::newRow("onto their own place") << "CD" << 2 << "ABCDE";
        // B is at 1 already but still counts as placed, so D goes to 2.
        QTest::newRow("first in place, next behind") << "BD" << 1 << "ABDCE";
    }
    void movePages()
    {
        QFETCH(QString, moved);
        QFETCH(int, target);
        QFETCH(QString, order);
        auto book = newBook();
        const QList<Page*> pages = letterPages(book.get(), QStringLiteral("ABCDE"));
        std::unique_ptr<Page> stranger(book->addPage(m_folder + QStringLiteral("/html/X.html"), QStringLiteral("X")));
        book->rebuildNcx(true);
        QVERIFY(book->generateOpf());
        QList<Page*> list;
        // Letters map to pages by their distance from A; X stands for the page that the book does
        // not hold.
        for (const QChar letter : moved)
            list << (letter == QLatin1Char('X') ? stranger.get() : pages.at(letter.unicode() - 'A'));
        book->movePages(list, target);
        QCOMPARE(titles(*book), order);
        // Holds for each row, even for the empty list and for pages that stay in place:
        // generateOpf() above had cleared the flag, and movePages() sets it and empties the
        // navigation regardless.
        QVERIFY(book->isModified());
        QVERIFY(book->ncxDocument()->elementsByTagName(QStringLiteral("navPoint")).isEmpty());
    }

    // The spine lists the HTML table of contents first, then the pages in
    // page order.
    void savingWritesThePageOrder()
    {
        auto book = newBook();
        QVERIFY(writeFile(m_folder + QStringLiteral("/contents.html"), "<html><body>Contents</body></html>"));
        BookMetadata m = book->metadata();
        m.setHtmlTocPath(QStringLiteral("contents.html"));
        book->setMetadata(m);
        QVERIFY(book->isModified());
        const QList<Page*> pages = letterPages(book.get(), QStringLiteral("ABC"));
        // Moves C to the front. Its file keeps the name Page-2.html, so the spine shows the new
        // order only if it follows the pages and not the file numbers.
        book->movePages({pages.at(2)}, 0);
        QVERIFY(book->generateOpf());
        QCOMPARE(spineHrefs(readXml(book->opfPath())),
                 QStringList({"contents.html", "html/Page-2.html", "html/Page-0.html", "html/Page-1.html"}));
        for (Page* page : pages) {
            QVERIFY(QFileInfo(page->filePath()).isFile());
            QVERIFY(!page->isModified());
        }
    }

    // A file that cannot be written keeps the book modified and is told;
    // the next save that works clears the flag.
    void failedSaveKeepsTheBookModified_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("package") << "content.opf";
        QTest::newRow("table of contents") << "toc.ncx";
        QTest::newRow("page") << "html/Page-0.html";
    }
    void failedSaveKeepsTheBookModified()
    {
        QFETCH(QString, blocked);
        auto book = newBook();
        letterPages(book.get(), QStringLiteral("A"));
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        const QString path = m_folder + QLatin1Char('/') + blocked;
        // A file that is there already would keep mkpath() from making the folder.
        QFile::remove(path);
        // A folder in the file's place: no write can replace it.
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!book->generateOpf());
        QVERIFY(book->isModified());
        QVERIFY(!console.isEmpty());
        // rmdir() removes empty folders only, so this also shows that the failed save left nothing
        // inside.
        QVERIFY(QDir().rmdir(path));
        QVERIFY(book->savePages());
        QVERIFY(!book->isModified());
    }

    void originalResolution_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<bool>("warned");
        // 1200 x 1920 is the default, filled in for a side that cannot be read: "800x" keeps its
        // width and gets the default height. A bare 900 stands for both sides and draws no
        // warning.
        QTest::newRow("width x height") << "1024x768" << QSize(1024, 768) << false;
        QTest::newRow("no numbers") << "wide" << QSize(1200, 1920) << true;
        QTest::newRow("missing height") << "800x" << QSize(800, 1920) << true;
        QTest::newRow("bare number") << "900" << QSize(900, 900) << false;
        QTest::newRow("missing meta") << QString() << QSize(1200, 1920) << true;
    }
    void originalResolution()
    {
        QFETCH(QString, stored);
        QFETCH(QSize, resolution);
        QFETCH(bool, warned);
        // A null value leaves the meta out altogether, which is not the same as a meta with empty
        // content.
        const QString meta = stored.isNull()
                                 ? QString()
                                 : QStringLiteral("<meta name=\"original-resolution\" content=\"%1\"/>").arg(stored);
        QVERIFY(writeFile(m_folder + QStringLiteral("/content.opf"), package(meta, {})));
        OpenedBook book(m_folder + QStringLiteral("/content.opf"));
        QCOMPARE(book.metadata().resolutionWidth(), resolution.width());
        QCOMPARE(book.metadata().resolutionHeight(), resolution.height());
        QCOMPARE(book.consoleMessages.count(QStringLiteral("WARNING: Invalid Original Resolution")), warned ? 1 : 0);
    }

    // Opening: metadata, one page per spine item whose file exists inside
    // the book, titles from the NCX or the kind, spread flags, counters.
    void openingAPackage()
    {
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/html/images")));
        QVERIFY(plainImage(300, 400).save(m_folder + QStringLiteral("/html/images/a.png")));
        // Page-2.html is listed in the spine but not written, and outside.html exists but lies
        // above the book; both must be passed over with a message.
        for (const QString& name : {QStringLiteral("Page-0"), QStringLiteral("Page-1"), QStringLiteral("Page-3")})
            QVERIFY(writeFile(m_folder + QStringLiteral("/html/%1.html").arg(name),
                              pageFile(QStringLiteral("images/a.png"))));
        QVERIFY(writeFile(m_temp->filePath(QStringLiteral("outside.html")), pageFile(QStringLiteral("x.png"))));
        QVERIFY(
            writeFile(m_folder + QStringLiteral("/toc.ncx"),
                      "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
                      "<head/><docTitle><text>t</text></docTitle><navMap>"
                      "<navPoint id=\"n1\" playOrder=\"1\"><navLabel><text>Opening</text></navLabel>"
                      "<content src=\"html/Page-0.html\"/></navPoint></navMap></ncx>"));
        const QString metas = QStringLiteral(
            "<dc:title>Tide</dc:title><dc:creator>R. Vale</dc:creator><dc:language>nl</dc:language>"
            "<dc:source>isbn:9#TZRA/1</dc:source>"
            "<meta name=\"orientation-lock\" content=\"landscape\"/>"
            "<meta name=\"primary-writing-mode\" content=\"horizontal-rl\"/>"
            "<meta name=\"vl-border-color\" content=\"no-such-colour\"/>"
            "<meta name=\"vl-border-width\" content=\"wide\"/>"
            "<meta name=\"vl-hd-images\" content=\"true\"/>"
            "<meta name=\"vl-layout-type\" content=\"doublepagespread\"/>"
            "<meta name=\"vl-start-side\" content=\"start-right\"/>"
            "<meta name=\"cover\" content=\"cover-image\"/>");
        // Lists a cover without any cover-image.jpg being written: the path is taken over into the
        // metadata, yet isCoverInBook() stays false.
        const QString extra = QStringLiteral(
            "<item id=\"cover-image\" href=\"cover-image.jpg\" media-type=\"image/jpeg\"/>"
            "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>");
        QByteArray opf = package(metas,
                                 {"html/Page-0.html|page-spread-left", "html/Page-1.html", "html/Page-2.html",
                                  "html/Page-3.html|facing-page-right", "../outside.html"},
                                 extra);
        // The spine names the navigation file by its manifest id. package() writes a plain spine
        // tag, so the attribute is put in here.
        opf.replace("<spine>", "<spine toc=\"ncx\">");
        QVERIFY(writeFile(m_folder + QStringLiteral("/content.opf"), opf));

        OpenedBook book(m_folder + QStringLiteral("/content.opf"));
        const BookMetadata m = book.metadata();
        QCOMPARE(m.title(), QStringLiteral("Tide"));
        QCOMPARE(m.creator(), QStringLiteral("R. Vale"));
        QCOMPARE(m.publisher(), QString());
        QCOMPARE(m.language(), QStringLiteral("nl"));
        QCOMPARE(m.source(), QStringLiteral("isbn:9#TZRA/1"));
        QCOMPARE(m.orientationLock(), OrientationLock::Landscape);
        QCOMPARE(m.writingMode(), HorizontalRL);
        // An unknown colour name gives an invalid colour, and a width that is no number gives 0;
        // neither stops the book from opening.
        QVERIFY(!m.borderColor().isValid());
        QCOMPARE(m.borderWidth(), 0);
        QVERIFY(m.hdImages());
        QCOMPARE(m.layoutType(), LayoutType::DoublePageSpread);
        QCOMPARE(m.startSide(), StartSide::StartRight);
        QCOMPARE(m.coverImage().path(), QStringLiteral("cover-image.jpg"));
        QCOMPARE(m.folder(), m_folder);
        QVERIFY(!m.isCoverInBook());
        QVERIFY(!m.isHtmlTocInBook());

        QCOMPARE(book.pageCount(), 3);
        QCOMPARE(fileName(book.page(2)), QStringLiteral("Page-3.html"));
        // The number is the position in the spine, not in the book: Page-3.html is the book's
        // third page but appears with 3. An empty text means that the navigation has no title for
        // the page, which then gets the spine position plus one, here Page-2 and Page-4.
        const QList<QPair<QString, int>> calls = {{"Opening", 0}, {"", 1}, {"", 3}};
        QCOMPARE(book.baseNameCalls, calls);
        QCOMPARE(book.page(0)->title(), QStringLiteral("Opening"));
        QCOMPARE(book.page(1)->title(), QStringLiteral("Page-2"));
        QCOMPARE(book.page(2)->title(), QStringLiteral("Page-4"));
        QCOMPARE(book.page(0)->spreadFlags(), int(PageSpreadLeft));
        QCOMPARE(book.page(2)->spreadFlags(), int(FacingPageRight));
        QCOMPARE(book.page(0)->layout()->scalingState(0), Pellix::ImageScalingState::Done);
        QCOMPARE(book.scaledImagesDir(), m_folder + QStringLiteral("/html/images"));
        QCOMPARE(book.consoleMessages.count(QStringLiteral("File Not Found: %1/html/Page-2.html").arg(m_folder)), 1);
        QCOMPARE(book.consoleMessages.count(QStringLiteral("File Not Found: %1/../outside.html").arg(m_folder)), 1);
        QCOMPARE(book.feasibilityQuestions, 1);
        // Opening does not count as a change, even when listed files were passed over.
        QVERIFY(!book.isModified());
        // The page counter continues after the spine's five items.
        QCOMPARE(book.createPage(2, 3)->title(), QStringLiteral("Page-6"));
    }

    // A page file over the bound is left out when the book opens, named on
    // the console; one of exactly the bound opens.
    void pageFilesTooLarge_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("opened");
        QTest::newRow("at the bound") << Pellix::FixedLayoutBook::maxPageFileSize << true;
        QTest::newRow("a byte over") << Pellix::FixedLayoutBook::maxPageFileSize + 1 << false;
    }
    void pageFilesTooLarge()
    {
        QFETCH(qint64, size);
        QFETCH(bool, opened);
        QByteArray big = pageFile(QStringLiteral("a.png"));
        // A comment keeps the markup valid at any length. Its marks take 7 characters, which the
        // filler has to leave free: a page of 200 bytes brought to 1000 would need 793 of them.
        const QByteArray padding = "<!--" + QByteArray(int(size - big.size() - 7), 'x') + "-->";
        big.replace("<body>", "<body>" + padding);
        QCOMPARE(qint64(big.size()), size);
        // An ordinary page next to the big one, so that a count of 1 shows that the rest of the
        // book still opens.
        QVERIFY(writeFile(m_folder + QStringLiteral("/html/Page-0.html"), pageFile(QStringLiteral("a.png"))));
        QVERIFY(writeFile(m_folder + QStringLiteral("/html/Page-1.html"), big));
        QVERIFY(writeFile(m_folder + QStringLiteral("/content.opf"),
                          package(QString(), {"html/Page-0.html", "html/Page-1.html"})));
        OpenedBook book(m_folder + QStringLiteral("/content.opf"));
        QCOMPARE(book.pageCount(), opened ? 2 : 1);
        const QString named =
            QStringLiteral("File Too Large: %1/html/Page-1.html (page files over 2 MB are not opened)").arg(m_folder);
        QCOMPARE(book.consoleMessages.count(named), opened ? 0 : 1);
        // Kept for whoever takes the book: nobody listened while it opened.
        QCOMPARE(book.takeOpeningMessages().count(named), opened ? 0 : 1);
    }

    // An NCX href that leaves the book is not followed: the book's own
    // toc.ncx is used, and nothing is written outside.
    void tableOfContentsStaysInside()
    {
        QByteArray opf = package(QString(), {},
                                 QStringLiteral("<item id=\"ncx\" href=\"../elsewhere.ncx\" "
                                                "media-type=\"application/x-dtbncx+xml\"/>"));
        opf.replace("<spine>", "<spine toc=\"ncx\">");
        QVERIFY(writeFile(m_folder + QStringLiteral("/content.opf"), opf));
        OpenedBook book(m_folder + QStringLiteral("/content.opf"));
        // Saving is the step that would write the outside file if the href were followed.
        QVERIFY(book.savePages());
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/toc.ncx")).isFile());
        QVERIFY(!QFileInfo::exists(m_temp->filePath(QStringLiteral("elsewhere.ncx"))));
    }

    // Links and devices in a book folder copied from elsewhere: what they
    // lead to is never read as the book's, and nothing is written through them.
    void linksOutOfTheBook_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("htmlToc");
        QTest::newRow("nothing linked") << "none" << 2 << "toc.html";
        QTest::newRow("page linked out") << "page" << 1 << "toc.html";
        // Reading /dev/zero does not end, and opening a pipe for reading normally blocks until
        // there is a writer, so this row and the next would hang rather than fail if such a file
        // were read as a page.
        QTest::newRow("page linked to a device") << "page device" << 1 << "toc.html";
        QTest::newRow("page is a pipe") << "page pipe" << 1 << "toc.html";
        QTest::newRow("pages folder linked out") << "html" << 0 << "toc.html";
        QTest::newRow("navigation linked out") << "ncx" << 2 << "toc.html";
        QTest::newRow("log folder linked out") << "misc" << 2 << "toc.html";
        QTest::newRow("log linked out") << "log" << 2 << "toc.html";
        QTest::newRow("contents page by absolute path") << "toc absolute" << 2 << "";
        QTest::newRow("contents page on a device") << "toc device" << 2 << "";
        QTest::newRow("contents page linked out") << "toc link" << 2 << "";
    }
    void linksOutOfTheBook()
    {
        QFETCH(QString, kind);
        QFETCH(int, pages);
        QFETCH(QString, htmlToc);
        // Mirrors the book's own layout with telling content: the titles Outside and Out here
        // against Inside and In there, so that a read through a link can be recognised.
        const QString outside = m_temp->filePath(QStringLiteral("outside"));
        const QString ncx = QStringLiteral(
            "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
            "<head/><docTitle><text>t</text></docTitle><navMap>"
            "<navPoint id=\"n1\" playOrder=\"1\"><navLabel><text>%1</text></navLabel>"
            "<content src=\"html/Page-0.html\"/></navPoint></navMap></ncx>");
        for (const QString& name : {QStringLiteral("html/Page-0.html"), QStringLiteral("html/Page-1.html")})
            QVERIFY(writeFile(outside + QLatin1Char('/') + name, pageFile(QStringLiteral("x.png"))));
        QVERIFY(writeFile(outside + QStringLiteral("/toc.ncx"), ncx.arg(QStringLiteral("Outside")).toUtf8()));
        QVERIFY(writeFile(outside + QStringLiteral("/toc.html"), "<html><head><title>Out</title></head></html>"));
        QVERIFY(writeFile(outside + QStringLiteral("/log.txt"), "someone's log\n"));
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/misc")));

        QByteArray opf = package(QString(), {"html/Page-0.html", "html/Page-1.html"},
                                 QStringLiteral("<item id=\"ncx\" href=\"toc.ncx\" "
                                                "media-type=\"application/x-dtbncx+xml\"/>"));
        opf.replace("<spine>", "<spine toc=\"ncx\">");
        QString tocHref = QStringLiteral("toc.html");
        // An absolute href needs no link in the book folder. The "toc link" kind keeps the plain
        // href, and the file itself becomes a link further down.
        if (kind == QLatin1String("toc absolute"))
            tocHref = outside + QStringLiteral("/toc.html");
        else if (kind == QLatin1String("toc device"))
            tocHref = QStringLiteral("/dev/zero");
        // package() writes no guide, so one is inserted before the closing tag to name the
        // contents page.
        opf.replace("</package>", QStringLiteral("<guide><reference type=\"toc\" title=\"Contents\" href=\"%1\"/>"
                                                 "</guide></package>")
                                      .arg(tocHref)
                                      .toUtf8());
        QVERIFY(writeFile(m_folder + QStringLiteral("/content.opf"), opf));
        // Makes the folder above the name first, since html or misc may not exist yet. The targets
        // are absolute paths, so they do not depend on where the link lies.
        const auto link = [&](const QString& target, const QString& name) {
            QVERIFY(QDir().mkpath(QFileInfo(m_folder + QLatin1Char('/') + name).absolutePath()));
            QVERIFY(QFile::link(target, m_folder + QLatin1Char('/') + name));
        };
        // The folder itself becomes the link, so no page files are written in this branch: they
        // would go through the link into the outside folder and spoil the comparison.
        if (kind == QLatin1String("html")) {
            link(outside + QStringLiteral("/html"), QStringLiteral("html"));
        } else {
            QVERIFY(writeFile(m_folder + QStringLiteral("/html/Page-0.html"), pageFile(QStringLiteral("x.png"))));
            if (kind == QLatin1String("page"))
                link(outside + QStringLiteral("/html/Page-1.html"), QStringLiteral("html/Page-1.html"));
            else if (kind == QLatin1String("page device"))
                link(QStringLiteral("/dev/zero"), QStringLiteral("html/Page-1.html"));
            else if (kind == QLatin1String("page pipe"))
                QCOMPARE(::mkfifo(QFile::encodeName(m_folder + QStringLiteral("/html/Page-1.html")).constData(), 0600),
                         0);
            else
                QVERIFY(writeFile(m_folder + QStringLiteral("/html/Page-1.html"), pageFile(QStringLiteral("x.png"))));
        }
        if (kind == QLatin1String("ncx"))
            link(outside + QStringLiteral("/toc.ncx"), QStringLiteral("toc.ncx"));
        else
            QVERIFY(writeFile(m_folder + QStringLiteral("/toc.ncx"), ncx.arg(QStringLiteral("Inside")).toUtf8()));
        // One kind links the whole folder the log goes to, the other just the log file inside a
        // real folder. Both would send the book's messages outside.
        if (kind == QLatin1String("misc"))
            link(outside + QStringLiteral("/misc"), QStringLiteral("misc"));
        else if (kind == QLatin1String("log"))
            link(outside + QStringLiteral("/log.txt"), QStringLiteral("misc/vl_book.log"));
        if (kind == QLatin1String("toc link"))
            link(outside + QStringLiteral("/toc.html"), QStringLiteral("toc.html"));
        else
            QVERIFY(writeFile(m_folder + QStringLiteral("/toc.html"), "<html><head><title>In</title></head></html>"));

        // Records each entry below the outside folder with its content, so new files and changed
        // bytes both show. The list is sorted because the iterator promises no order.
        const auto snapshot = [&outside] {
            QStringList entries;
            QDirIterator it(outside, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                entries << path + QLatin1Char(' ') + QString::fromLatin1(readAll(path).toHex());
            }
            entries.sort();
            return entries;
        };
        const QStringList before = snapshot();
        {
            // The book is closed at the end of this block, before the second snapshot, so anything
            // written on closing is covered too.
            OpenedBook book(m_folder + QStringLiteral("/content.opf"));
            QCOMPARE(book.pageCount(), pages);
            // Each page left out is reported once: one message for a single linked page, two when
            // the whole folder is linked.
            QCOMPARE(book.consoleMessages.filter(QStringLiteral("File Not Found")).size(), 2 - pages);
            QCOMPARE(book.meta().htmlTocPath(), htmlToc);
            // With toc.ncx linked out the book has no readable navigation of its own, so no title
            // from it can be expected; the check after this one still rules out that the linked
            // file was read.
            if (pages > 0 && kind != QLatin1String("ncx"))
                QCOMPARE(book.page(0)->title(), QStringLiteral("Inside"));
            if (pages > 0)
                QVERIFY(book.page(0)->title() != QLatin1String("Outside"));
            VLLogger(QStringLiteral("FixedLayoutBook.Probe")).info(QStringLiteral("while the book is open"));
            // Saving writes the book's own files only; a new page cannot
            // go where the book's folder for pages leads.
            book.createPage(2, book.pageCount());
            // The result is not checked here because it depends on the kind: where html or toc.ncx
            // leads outside, that part cannot be written and the book stays modified.
            book.savePages();
            QCOMPARE(book.isModified(), kind == QLatin1String("html") || kind == QLatin1String("ncx"));
        }
        QCOMPARE(snapshot(), before);
        // Reading the log path follows the links as well, so for these two kinds the message must
        // be missing at the far end too.
        const bool logged = kind != QLatin1String("misc") && kind != QLatin1String("log");
        QCOMPARE(readAll(m_folder + QStringLiteral("/misc/vl_book.log")).contains("while the book is open"), logged);
    }

    void commonMetadata()
    {
        auto book = newBook();
        BookMetadata m = book->metadata();
        m.setSource(QStringLiteral("isbn:42"));
        m.setBookType(BookType::Comic);
        m.setBorderColor(QColor(0x1a, 0x2b, 0x3c));
        m.setBorderWidth(7);
        m.setHdImages(true);
        m.setResolutionWidth(1200);
        m.setResolutionHeight(1920);
        QVERIFY(writeFile(m_folder + QStringLiteral("/contents.html"), "<html><body>Contents</body></html>"));
        m.setHtmlTocPath(QStringLiteral("contents.html"));
        // A second object on the same package, because OpenedBook lets the test replace the
        // metadata in place and call the writing steps one at a time.
        OpenedBook reader(book->opfPath());
        reader.meta() = m;
        reader.writeCommonMetadata();
        // Written twice on purpose: the second run must replace values instead of adding elements,
        // and the marker behind isbn:42 must not be appended again.
        reader.writeCommonMetadata();
        reader.writeBorderSettings();
        OPFDocument* opf = reader.opfDocument();
        QCOMPARE(opf->elementsByTagName(QStringLiteral("dc:source")).count(), 1);
        const QString source = opf->metadataValue(QStringLiteral("dc:source"), false);
        QVERIFY(source.startsWith(QStringLiteral("isbn:42#TZRA/")));
        QCOMPARE(source.count(QStringLiteral("TZRA")), 1);
        // Width, x, height: the same form that originalResolution() has a book read back.
        QCOMPARE(opf->metadataValue(QStringLiteral("original-resolution"), true), QStringLiteral("1200x1920"));
        QCOMPARE(opf->metadataValue(QStringLiteral("region-mag"), true), QStringLiteral("true"));
        QCOMPARE(opf->metadataValue(QStringLiteral("vl-hd-images"), true), QStringLiteral("true"));
        QCOMPARE(opf->metadataValue(QStringLiteral("vl-border-color"), true), QStringLiteral("#1a2b3c"));
        QCOMPARE(opf->metadataValue(QStringLiteral("vl-border-width"), true), QStringLiteral("7"));
        QCOMPARE(opf->htmlTocHref(), QStringLiteral("contents.html"));
    }

    void rebuildingTheNavigation()
    {
        auto book = newBook();
        QList<Page*> pages = letterPages(book.get(), QStringLiteral("AB"));
        pages.at(1)->setTitle(QString());
        book->rebuildNcx(true);
        NcxDocument* ncx = book->ncxDocument();
        const QDomNodeList points = ncx->elementsByTagName(QStringLiteral("navPoint"));
        QCOMPARE(points.count(), 2);
        QCOMPARE(points.at(0).toElement().elementsByTagName(QStringLiteral("text")).at(0).toElement().text(),
                 QStringLiteral("A"));
        // An untitled page without an image shows no name: it gets the
        // default title of its position.
        QCOMPARE(points.at(1).toElement().elementsByTagName(QStringLiteral("text")).at(0).toElement().text(),
                 QStringLiteral("Page-2"));
        QCOMPARE(points.at(1)
                     .toElement()
                     .elementsByTagName(QStringLiteral("content"))
                     .at(0)
                     .toElement()
                     .attribute(QStringLiteral("src")),
                 QStringLiteral("html/Page-1.html"));
        // The lookup takes the href relative to the book folder, the same text as the src of the
        // entry.
        QCOMPARE(ncx->pageTitle(QStringLiteral("html/Page-0.html")), QStringLiteral("A"));
        // False empties the navigation without filling it again from the pages.
        book->rebuildNcx(false);
        QVERIFY(ncx->elementsByTagName(QStringLiteral("navPoint")).isEmpty());
    }

    void embeddingFonts()
    {
        auto book = newBook();
        const QString sources = m_temp->filePath(QStringLiteral("fonts"));
        // Both names have the base name Serif, which ends at the first dot, so the fonts compete
        // for one family name and one manifest id.
        for (const QString& name : {QStringLiteral("Serif.Bold.ttf"), QStringLiteral("Serif.otf")})
            QVERIFY(writeFile(sources + QLatin1Char('/') + name, name.toUtf8()));
        LogCapture capture;
        QVERIFY(book->addFont(sources + QStringLiteral("/Serif.Bold.ttf")));
        // The same font a second time: fonts already holds the file, so the copy fails and false
        // is returned. Its rule is written again all the same, as the sheet below shows.
        QVERIFY(!book->addFont(sources + QStringLiteral("/Serif.Bold.ttf")));
        QVERIFY(capture.contains(QStringLiteral("ERROR"), QStringLiteral("Failed to copy font.")));
        QVERIFY(book->addFont(sources + QStringLiteral("/Serif.otf")));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/fonts/Serif.otf")).isFile());
        QVERIFY(book->savePages());

        const QDomDocument opf = readXml(book->opfPath());
        const QDomElement item = manifestItemByHref(opf, QStringLiteral("fonts/Serif.Bold.ttf"));
        QCOMPARE(item.attribute(QStringLiteral("id")), QStringLiteral("Serif"));
        QCOMPARE(item.attribute(QStringLiteral("media-type")), QStringLiteral("application/x-font-ttf"));
        // The id Serif belongs to the first font by now, so the second is copied and gets its rule
        // but no manifest item.
        QVERIFY(manifestItemByHref(opf, QStringLiteral("fonts/Serif.otf")).isNull());
        QCOMPARE(opf.elementsByTagName(QStringLiteral("item")).count(), 3); // ncx, font, book log

        const QString rule = QStringLiteral("@font-face {\nfont-family: 'Serif';\nfont-style: normal;\n"
                                            "font-weight: normal;\nsrc: url('../fonts/%1');\n}\n");
        // A byte order mark is taken out so that it plays no part in the comparison.
        const QString sheet = QString::fromUtf8(readAll(book->fontsCssPath())).remove(QChar(0xFEFF));
        QCOMPARE(sheet, QStringLiteral("@charset UTF-8;\n") + rule.arg(QStringLiteral("Serif.Bold.ttf"))
                            + rule.arg(QStringLiteral("Serif.Bold.ttf")) + rule.arg(QStringLiteral("Serif.otf")));
    }

    // Names that would end the CSS string or escape are escaped; a sheet
    // with a charset rule in capitals gets none added.
    void fontRuleQuoting()
    {
        auto book = newBook();
        QVERIFY(writeFile(book->fontsCssPath(), "@CHARSET \"UTF-8\";\n"));
        // Unix-like systems allow a backslash in a file name, where it does not separate folders.
        const QString source = m_temp->filePath(QStringLiteral("fonts/O'Hara\\Sans.woff"));
        QVERIFY(writeFile(source, "font"));
        QVERIFY(book->addFont(source));
        const QString sheet = QString::fromUtf8(readAll(book->fontsCssPath())).remove(QChar(0xFEFF));
        // O'Hara\Sans appears in the sheet as O\'Hara\\Sans, with a backslash put before the quote
        // and another before the backslash. The family name and the URL both need it, since a bare
        // quote would end either string early.
        QCOMPARE(sheet, QStringLiteral("@CHARSET \"UTF-8\";\n@font-face {\nfont-family: 'O\\'Hara\\\\Sans';\n"
                                       "font-style: normal;\nfont-weight: normal;\n"
                                       "src: url('../fonts/O\\'Hara\\\\Sans.woff');\n}\n"));
    }

    // The font sheet's path may come from a page file: it is only written
    // inside the book.
    void fontSheetOutsideTheBook()
    {
        auto book = newBook();
        const QString outside = m_temp->filePath(QStringLiteral("stolen.css"));
        book->setFontsCssPath(outside);
        // An empty path is ignored, so the outside path set just before stays in force.
        book->setFontsCssPath(QString());
        QCOMPARE(book->fontsCssPath(), outside);
        const QString source = m_temp->filePath(QStringLiteral("Mono.ttf"));
        QVERIFY(writeFile(source, "font"));
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        // The path was accepted when it was set; the refusal comes when the sheet would be
        // written, with a false result and a single console message.
        QVERIFY(!book->addFont(source));
        QVERIFY(!QFileInfo::exists(outside));
        QCOMPARE(console.count(), 1);
    }
};

SL_TEST_MAIN(FixedLayoutBookTest)
#include "tst_fixedlayoutbook.moc"
