/*
 * Makes, saves, reopens and refuses books through the single BookFactory, and checks the objects,
 * the files on disk and the signals the factory emits. Fakes for usage metrics, book import and
 * panel detection are registered once before the first test; they keep state between calls, and
 * init resets part of it. Each test row works in a fresh temporary folder. Round trips save a
 * book, destroy the object and open the package again, so that only what reached the disk can
 * satisfy the comparison.
 */
#include "TestMain.h"

#include "HostileXml.h"

#include "TestFiles.h"

#include "AppInfo.h"
#include "BookFactory.h"
#include "BookImporter.h"
#include "ComicBook.h"
#include "ComicPage.h"
#include "FakeBookFixture.h"
#include "KidsBook.h"
#include "MangaBook.h"
#include "OPFDocument.h"
#include "PagePairing.h"
#include "PanelDetectorFixture.h"
#include "QFileUtils.h"
#include "ScalingWait.h"
#include "UsageMetrics.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Pellix::BookFactory;
using Pellix::FixedLayoutBook;

namespace {

// Records what the factory reports to the usage metrics.
class FakeMetrics : public UsageMetrics
{
public:
    void ensureStarted() override { calls << QStringLiteral("ensure"); }
    Timer startTimer(const QString& metricName) override
    {
        // The name goes into the entry, so a test that expects "start test-metric" also checks
        // which metric the factory times.
        calls << QStringLiteral("start ") + metricName;
        // The address of a member serves as the handle, which lets stopTimer tell whether it gets
        // back the timer that was given out here.
        return &m_handle;
    }
    void stopTimer(Timer timer) override
    {
        // A foreign or null handle leaves "stop ?" instead of "stop", and that makes an exact
        // comparison of the call list fail.
        calls << (timer == &m_handle ? QStringLiteral("stop") : QStringLiteral("stop ?"));
    }
    void setBookType(const QString& bookType) override { calls << QStringLiteral("type ") + bookType; }

    // Calls in the order they came, as tests compare the whole list. Making a book adds entries
    // too, so a test that only wants those of an open clears the list in between.
    QStringList calls;

private:
    // Only its address is used; the value is never read.
    int m_handle = 0;
};

// "Extracts" an EPUB or compiled book by copying a prepared book folder into
// the output folder, and names its package as told.
class FakeImporter : public BookImporter
{
public:
    // Both import methods end here. The path of the book is ignored: what gets "extracted" depends
    // on bookFolder alone.
    Result importEpub(const QString& epubPath, const QString& outputDir) override
    {
        Q_UNUSED(epubPath)
        Result result;
        // The copy stands before the check of fails, so a failing import still leaves files in the
        // output folder. The "import failed" row of extractedBooks needs them there to see that
        // the factory removes them.
        result.imported = QFileUtils::copyDirRecursively(bookFolder, outputDir + QStringLiteral("/OEBPS")) && !fails;
        // Set after a failure as well, so a result can name a package and still count as not
        // imported.
        result.opfFile = opfFile;
        return result;
    }
    Result importPebo(const QString& bookPath, const QString& outputDir) override
    {
        // A compiled book takes the same way, so bookFolder, opfFile and fails steer both kinds of
        // import.
        return importEpub(bookPath, outputDir);
    }

    // Set by extractedBooks before it opens the EPUB. Unlike the two fields below, init does not
    // reset it, so a later test would find the path of an older temporary folder here.
    QString bookFolder;
    // Relative to the output folder. The default fits the OEBPS folder that importEpub copies
    // into; a test can give a null name or one that climbs out.
    QString opfFile = QStringLiteral("OEBPS/content.opf");
    bool fails = false;
};

using TestFiles::readAll;
using TestFiles::writeFile;

// Builds the smallest package around the given metadata, with an empty manifest and spine. The
// metadata is inserted as markup without escaping, so callers can put in elements, and entity
// references too.
QByteArray package(const QString& metadata)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
                          "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>"
                          "<manifest/><spine/></package>")
        .arg(metadata)
        .toUtf8();
}

// Each argument that is null leaves its element out, while an empty string still writes the
// element with nothing in it. The refusal rows use both: QString() for "no generator", "" for "no
// source".
QString metas(const QString& bookType, const QString& generator, const QString& source)
{
    // These entries are the same for every row, so rows of refusesOtherBooks differ only in book
    // type, generator and source.
    QString text = QStringLiteral("<dc:title>Moon</dc:title><meta name=\"fixed-layout\" content=\"true\"/>"
                                  "<meta name=\"orientation-lock\" content=\"portrait\"/>"
                                  "<meta name=\"original-resolution\" content=\"1024x768\"/>");
    if (!bookType.isNull())
        text += QStringLiteral("<meta name=\"book-type\" content=\"%1\"/>").arg(bookType);
    if (!generator.isNull())
        text += QStringLiteral("<meta name=\"generator\" content=\"%1\"/>").arg(generator);
    if (!source.isNull())
        text += QStringLiteral("<dc:source>%1</dc:source>").arg(source);
    return text;
}

// The package as another program would have written it.
bool writtenElsewhere(const QString& opfPath)
{
    // Only the generator is changed in a package that was really saved; all else, the source
    // included, stays as the factory's book wrote it. A refusal afterwards can therefore only come
    // from the generator.
    OPFDocument opf(opfPath);
    if (!opf.initialize())
        return false;
    opf.setMeta(QStringLiteral("generator"), QStringLiteral("Calibre"));
    return opf.save();
}

// The magnification anchors of a page file, in the order they stand.
QStringList magnifyAnchors(const QString& pageFile)
{
    QStringList anchors;
    // The attribute is matched in single quotes only, and the group takes what stands between
    // them, up to the next single quote.
    const QRegularExpression anchor(QStringLiteral("data-app-crvx-magnify='([^']*)'"));
    // Reads the file on disk, not the page object, so the result shows the last save and not
    // unsaved changes.
    auto it = anchor.globalMatch(QString::fromUtf8(readAll(pageFile)));
    while (it.hasNext())
        anchors << it.next().captured(1);
    return anchors;
}

// What of a book's pages must survive closing and opening it: file, kind of
// pair and, for comic pages, panels and their magnification targets.
QStringList pageRecord(FixedLayoutBook* book)
{
    // One line per page, in page order, so comparing two lists also compares the number of pages
    // and their sequence. A page with flags 0 that is no comic page gives, for example, "page.html
    // flags 0".
    QStringList record;
    for (int i = 0; i < book->pageCount(); ++i) {
        Pellix::Page* page = book->page(i);
        // The folder is dropped from the path, so records of books in different places can still
        // be equal.
        QString line = QFileInfo(page->filePath()).fileName() + QStringLiteral(" flags ")
                       + QString::number(int(page->spreadFlags()));
        // For pages of another class the cast gives null and the line ends after the flags.
        if (auto* comic = qobject_cast<Pellix::ComicPage*>(page))
            line += QStringLiteral(" panels %1 ").arg(comic->panelCount())
                    + magnifyAnchors(page->filePath()).join(QLatin1Char(' '));
        record << line;
    }
    return record;
}

} // namespace

// Runs each test against the same factory and the same fakes. Test order must not matter, so init
// replaces the folder and clears what earlier rows left in the fakes.
class BookFactoryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // The fakes are members because initTestCase hands out their addresses, which must stay valid
    // through all the test functions.
    FakeMetrics m_metrics;
    FakeImporter m_importer;
    FakeDetector m_detector;

    // Common settings for new books. Layout and start side are asserted by newBookOfEveryKind, and
    // the layout again after reopening in opensOwnBooks, so changing them here means changing
    // those tests.
    BookMetadata metadata(BookType type) const
    {
        BookMetadata m;
        m.setTitle(QStringLiteral("Moon"));
        m.setLanguage(QStringLiteral("en"));
        m.setBookType(type);
        m.setResolutionWidth(2048);
        m.setResolutionHeight(768);
        m.setLayoutType(LayoutType::DoublePageSpread);
        m.setStartSide(StartSide::StartRight);
        return m;
    }
    // A book of the kind made and saved by this program; its package path.
    QString savedBook(BookType type, const QString& name)
    {
        // The book is destroyed when this function returns, so a later openBook works from the
        // saved files and not from a live object.
        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->newBook(metadata(type), m_temp->filePath(name)));
        // Exactly one page, made before the package is written; opensOwnBooks counts on a page
        // count of 1.
        book->createPage(int(type), 0);
        book->generateOpf();
        return book->opfPath();
    }

private slots:
    void initTestCase()
    {
        UsageMetrics::setInstance(&m_metrics);
        BookImporter::setInstance(&m_importer);
        Pellix::Comic::PanelDetector::setInstance(&m_detector);
    }
    // Runs after each row and waits before init replaces the temporary folder, so that scaling
    // still under way does not work on files that are being deleted. A wait that does not end in
    // time fails the row.
    void cleanup() { QVERIFY(waitForScalingIdle()); }
    void init()
    {
        // The assignment destroys the previous QTemporaryDir, which removes its folder with
        // everything in it. Paths kept from an earlier row are invalid from here on.
        m_temp = std::make_unique<QTemporaryDir>();
        m_metrics.calls.clear();
        m_importer.opfFile = QStringLiteral("OEBPS/content.opf");
        m_importer.fails = false;
    }

    void singleInstance()
    {
        QCOMPARE(BookFactory::instance(), BookFactory::instance());
        // Without a parent no other QObject deletes the instance along with itself.
        QVERIFY(!BookFactory::instance()->parent());
    }

    void newBookOfEveryKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("bookClass");
        // The numbers are the values of BookType, cast back in the test: 0 is comic, 1 kids and 2
        // manga. The same numbers are used in the other tables.
        QTest::newRow("comic") << 0 << "comic"
                               << "Pellix::ComicBook";
        QTest::newRow("kids") << 1 << "kids"
                              << "Pellix::KidsBook";
        QTest::newRow("manga") << 2 << "manga"
                               << "Pellix::MangaBook";
    }
    void newBookOfEveryKind()
    {
        QFETCH(int, type);
        QFETCH(QString, typeName);
        QFETCH(QString, bookClass);
        const QString cover = m_temp->filePath(QStringLiteral("front.png"));
        // A real image has to exist under this path; newBookWithMissingCover shows what happens
        // otherwise.
        QVERIFY(plainImage(600, 800).save(cover));
        const QString toc = m_temp->filePath(QStringLiteral("contents.html"));
        QVERIFY(writeFile(toc, "<html><body>Contents</body></html>"));
        BookMetadata m = metadata(BookType(type));
        m.setCoverImage(CoverImage(QStringLiteral("cover"), cover));
        m.setHtmlTocPath(toc);
        const QString folder = m_temp->filePath(QStringLiteral("book"));

        // A spy counts only what is emitted after its construction, so it has to stand before the
        // call it watches.
        QSignalSpy console(BookFactory::instance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->newBook(m, folder));
        QVERIFY(book);
        // The class name pins the exact class. A qobject_cast would also accept a class derived
        // from the expected one.
        QCOMPARE(QString::fromLatin1(book->metaObject()->className()), bookClass);
        QCOMPARE(book->bookType(), type);
        // Comparing the whole list also proves that making a book starts no timer.
        QCOMPARE(m_metrics.calls, (QStringList{"ensure", "type " + typeName}));
        QCOMPARE(console.count(), 0);
        QVERIFY(book->isModified());

        const BookMetadata held = book->metadata();
        // The settings the new package does not hold yet come from the wizard.
        QCOMPARE(held.layoutType(), LayoutType::DoublePageSpread);
        QCOMPARE(held.startSide(), StartSide::StartRight);
        QVERIFY(held.isCoverInBook());
        // The picture takes a fixed name in the book: front.png outside becomes cover-image.png
        // inside, and the metadata points to the copy.
        QCOMPARE(held.coverImage().path(), folder + QStringLiteral("/cover-image.png"));
        QVERIFY(QFileInfo::exists(held.coverImage().path()));
        QVERIFY(held.isHtmlTocInBook());
        // The table of contents is held relative to the book folder, whereas the cover path above
        // is absolute; the existence check below therefore adds the folder itself.
        QCOMPARE(held.htmlTocPath(), QStringLiteral("contents.html"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/contents.html")));
    }

    void newBookOfUnknownKind()
    {
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        QVERIFY(!BookFactory::instance()->newBook(metadata(BookType::Other), folder));
        // A refused kind leaves nothing behind, not even an empty folder.
        QVERIFY(!QFileInfo::exists(folder));
        // The metrics are started before the kind is looked at, and no type is reported for a kind
        // that gives no book.
        QCOMPARE(m_metrics.calls, QStringList{"ensure"});
    }

    void newBookWithMissingCover()
    {
        BookMetadata m = metadata(BookType::Kids);
        // Nothing creates gone.png, so copying the cover has to fail.
        m.setCoverImage(CoverImage(QStringLiteral("cover"), m_temp->filePath(QStringLiteral("gone.png"))));
        QSignalSpy console(BookFactory::instance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::instance()->newBook(m, m_temp->filePath(QStringLiteral("book"))));
        // A cover that cannot be copied does not stop the book from being made; it costs one
        // console message, and the cover counts as not in the book.
        QVERIFY(book);
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(), QStringLiteral("Cover image could not be scaled or copied!"));
        QVERIFY(!book->metadata().isCoverInBook());
    }

    // A book of any kind this program made opens as that kind, and only
    // then is the open timed.
    void opensOwnBooks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("bookClass");
        QTest::newRow("kids") << 1 << "kids"
                              << "Pellix::KidsBook";
        QTest::newRow("comic") << 0 << "comic"
                               << "Pellix::ComicBook";
        QTest::newRow("manga") << 2 << "manga"
                               << "Pellix::MangaBook";
    }
    void opensOwnBooks()
    {
        QFETCH(int, type);
        QFETCH(QString, typeName);
        QFETCH(QString, bookClass);
        const QString opf = savedBook(BookType(type), typeName);
        // savedBook already recorded "ensure" and a type through newBook. Without this the exact
        // list further down would hold those entries too.
        m_metrics.calls.clear();
        QSignalSpy refused(BookFactory::instance(), &BookFactory::notCreatedByTool);
        QSignalSpy console(BookFactory::instance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
        QVERIFY(book);
        QCOMPARE(QString::fromLatin1(book->metaObject()->className()), bookClass);
        QCOMPARE(book->bookType(), type);
        QCOMPARE(int(book->metadata().bookType()), type);
        QCOMPARE(book->pageCount(), 1);
        QCOMPARE(book->metadata().layoutType(), LayoutType::DoublePageSpread);
        QCOMPARE(refused.count(), 0);
        QCOMPARE(console.count(), 0);
        // The timer starts before the type is known and stops after it was reported, so the type
        // falls within the timed span.
        QCOMPARE(m_metrics.calls, (QStringList{"ensure", "start test-metric", "type " + typeName, "stop"}));
        // Saved again, a manga book stays a manga book.
        QVERIFY(book->generateOpf());
        // openBook runs while the old object still exists; reset deletes that one only afterwards.
        // The book must therefore be readable while another object for the same package is alive.
        book.reset(BookFactory::instance()->openBook(opf));
        QCOMPARE(book->bookType(), type);
    }

    // A comic book comes back with its pages in order, their pairs, panels
    // and magnification targets in reading order; saved again, it writes
    // them as they were.
    void reopenedComicKeepsPanelsAndPairs()
    {
        BookMetadata m = metadata(BookType::Comic);
        m.setLayoutType(LayoutType::SinglePage);
        std::unique_ptr<FixedLayoutBook> made(
            BookFactory::instance()->newBook(m, m_temp->filePath(QStringLiteral("comic"))));
        // Three panels, one panel and none: one entry per page, so the record covers a page with
        // several magnification targets as well as one without panels.
        const QList<std::vector<DetectedRegion>> panels{
            {detectedRegion(60, 160, 240, 240), detectedRegion(300, 160, 240, 240), detectedRegion(60, 440, 480, 320)},
            {detectedRegion(30, 40, 540, 720)},
            {}};
        for (int i = 0; i < panels.size(); ++i) {
            const QString image = m_temp->filePath(QStringLiteral("scan-%1.png").arg(i));
            // The red part grows with the index (0, 40, 80), which gives each page its own
            // picture.
            QVERIFY(plainImage(600, 800, QColor(40 * i, 90, 160)).save(image));
            auto* page = qobject_cast<Pellix::ComicPage*>(made->createPage(int(BookType::Comic), i));
            page->setImage(image, QString(), QRect());
            // The fake detector gives this answer when asked, so it must be set before
            // detectRegions and anew for each page.
            m_detector.answer = panels.at(i);
            page->detectRegions();
        }
        // Page 0 stays single while pages 1 and 2 form a spread. The last argument chooses the
        // kind of pair: true gives a spread, false a facing pair, as the manga test below shows.
        Pellix::setPairFlags(made->page(1), made->page(2), made->metadata().writingMode(), true);
        QVERIFY(made->generateOpf());
        const QString opf = made->opfPath();
        // Taken after generateOpf, since the anchors are read from the page files, and before
        // reset, since the flags and panel counts come from the live pages.
        const QStringList saved = pageRecord(made.get());
        made.reset();
        // Guards the comparisons below: if no anchors had been written at all, two equally empty
        // records would still match. The first page has three panels, hence three.
        QCOMPARE(saved.at(0).count(QStringLiteral("ordinal")), 3);

        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
        QVERIFY(qobject_cast<Pellix::ComicBook*>(book.get()));
        QCOMPARE(pageRecord(book.get()), saved);
        QVERIFY(Pellix::isSpreadPair(book->page(1), book->page(2), book->metadata().writingMode()));
        // Marks the loaded pages as changed first, so the save below is one of modified pages and
        // the record after it tests what that save writes.
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->setModified();
        QVERIFY(book->generateOpf());
        QCOMPARE(pageRecord(book.get()), saved);
    }

    // A right-to-left manga book comes back unlocked, right to left, with
    // its spreads and facing pages; its package still says "comic" with
    // region magnification off.
    void reopenedMangaKeepsPairsRightToLeft()
    {
        BookMetadata m = metadata(BookType::Manga);
        m.setLayoutType(LayoutType::SinglePage);
        m.setOrientationLock(OrientationLock::None);
        m.setWritingMode(HorizontalRL);
        std::unique_ptr<FixedLayoutBook> made(
            BookFactory::instance()->newBook(m, m_temp->filePath(QStringLiteral("manga"))));
        // Five pages cover each case once: page 0 alone, pages 1 and 2 as a spread, pages 3 and 4
        // as a facing pair.
        for (int i = 0; i < 5; ++i) {
            const QString image = m_temp->filePath(QStringLiteral("leaf-%1.png").arg(i));
            // With five pages the red part reaches 50 * 4 = 200, still within the 255 that a
            // colour channel allows.
            QVERIFY(plainImage(600, 800, QColor(50 * i, 60, 90)).save(image));
            made->createPage(int(BookType::Manga), i)->setImage(image, QString(), QRect());
        }
        Pellix::setPairFlags(made->page(1), made->page(2), HorizontalRL, true);
        Pellix::setPairFlags(made->page(3), made->page(4), HorizontalRL, false);
        QVERIFY(made->generateOpf());
        const QString opf = made->opfPath();
        const QStringList saved = pageRecord(made.get());
        made.reset();

        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
        QVERIFY(qobject_cast<Pellix::MangaBook*>(book.get()));
        QCOMPARE(book->metadata().writingMode(), HorizontalRL);
        QCOMPARE(book->metadata().orientationLock(), OrientationLock::None);
        // Compares file names and flags as a whole; the checks after it name the single cases, so
        // a failure there says which kind of pair was lost.
        QCOMPARE(pageRecord(book.get()), saved);
        QVERIFY(!Pellix::isPaired(book->page(0)));
        QVERIFY(Pellix::isSpreadPair(book->page(1), book->page(2), HorizontalRL));
        QVERIFY(Pellix::isFacingPair(book->page(3), book->page(4), HorizontalRL));
        // The earlier page of a right-to-left spread is its right side.
        QVERIFY(book->page(1)->spreadFlags() & PageSpreadRight);

        // Saves the reopened book first, so the values read below were written from loaded
        // settings and not from those the test set.
        QVERIFY(book->generateOpf());
        OPFDocument package(opf);
        QVERIFY(package.initialize());
        QCOMPARE(package.metadataValue(QStringLiteral("book-type"), true), QStringLiteral("comic"));
        QCOMPARE(package.metadataValue(QStringLiteral("region-mag"), true), QStringLiteral("false"));
        QCOMPARE(package.metadataValue(QStringLiteral("primary-writing-mode"), true), QStringLiteral("horizontal-rl"));
        QCOMPARE(package.metadataValue(QStringLiteral("orientation-lock"), true), QStringLiteral("none"));
    }

    // The validator's warnings reach the console when the book opens.
    void validatorWarningsShown()
    {
        const QString opf = savedBook(BookType::Kids, QStringLiteral("kids"));
        {
            // The inner block ends the life of this document before the factory opens the same
            // file.
            OPFDocument document(opf);
            QVERIFY(document.initialize());
            QDomElement meta;
            const QDomNodeList nodes = document.elementsByTagName(QStringLiteral("meta"));
            // Only remembers the element; removing it inside the loop would change the live node
            // list that is being walked. If none matched, the removal below would do nothing and
            // the count of messages would fail.
            for (int i = 0; i < nodes.count(); ++i) {
                if (nodes.at(i).toElement().attribute(QStringLiteral("name")) == QLatin1String("orientation-lock"))
                    meta = nodes.at(i).toElement();
            }
            meta.parentNode().removeChild(meta);
            QVERIFY(document.save());
        }
        QSignalSpy console(BookFactory::instance(), &BookFactory::emitConsoleMessage);
        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
        QVERIFY(book);
        // Both lines arrive in a single message, so the warnings are gathered before they are
        // emitted.
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(),
                 QStringLiteral("Warning: orientation-lock not found!\norientation-lock is set to portrait\n"));
    }

    void refusesOtherBooks_data()
    {
        QTest::addColumn<QString>("metadata");
        const QString stamp = appVersionStamp();
        // Here the valid stamp is present, but behind a foreign part. Finding it somewhere in the
        // source is therefore not enough for a book to be accepted.
        QTest::newRow("foreign source before the stamp") << metas("children", "Panelloom-1.0", "urn:isbn:123#" + stamp);
        // The empty string writes an empty source element; a null one would leave it out.
        QTest::newRow("no source") << metas("children", "Panelloom-1.0", "");
        QTest::newRow("source without a slash") << metas("children", "Panelloom-1.0", "TZRA");
        QTest::newRow("another generator") << metas("children", "Calibre", stamp);
        // A null generator drops the element altogether, unlike the row above, where it names
        // another program.
        QTest::newRow("no generator") << metas("children", QString(), stamp);
        QTest::newRow("comic of another generator") << metas("comic", "Calibre", stamp);
        QTest::newRow("comic with a foreign source") << metas("comic", "Panelloom-1.0", "urn:isbn:123#" + stamp);
        QTest::newRow("no book type") << metas(QString(), "Panelloom-1.0", stamp);
    }
    void refusesOtherBooks()
    {
        QFETCH(QString, metadata);
        const QString opf = m_temp->filePath(QStringLiteral("book/content.opf"));
        QVERIFY(writeFile(opf, package(metadata)));
        QSignalSpy refused(BookFactory::instance(), &BookFactory::notCreatedByTool);
        QVERIFY(!BookFactory::instance()->openBook(opf));
        // One signal per refused open, carrying the path that was passed in.
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), opf);
        // A refused open never ends its timer. The list compares whole entries, so the recorded
        // "start" does not count as a match.
        QVERIFY(!m_metrics.calls.contains(QStringLiteral("stop")));
        // The book's own folder stays as it was.
        QVERIFY(QFileInfo::exists(opf));
    }

    // Comic and manga books written by another program stay refused.
    void refusesComicAndMangaMadeElsewhere_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("comic") << 0;
        QTest::newRow("manga") << 2;
    }
    void refusesComicAndMangaMadeElsewhere()
    {
        QFETCH(int, type);
        // Starts from a complete book with a page, where refusesOtherBooks uses packages with an
        // empty manifest.
        const QString opf = savedBook(BookType(type), QStringLiteral("elsewhere"));
        QVERIFY(writtenElsewhere(opf));
        QSignalSpy refused(BookFactory::instance(), &BookFactory::notCreatedByTool);
        QVERIFY(!BookFactory::instance()->openBook(opf));
        QCOMPARE(refused.count(), 1);
    }

    // Packages that cannot be read or fail validation give null, silently.
    void unreadableOrInvalid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Two elements are opened and never closed, so the text is not well-formed XML.
        QTest::newRow("not XML") << QByteArray("<package><metadata>");
        QTest::newRow("no title") << package(QStringLiteral("<meta name=\"book-type\" content=\"children\"/>"));
        QTest::newRow("not fixed layout")
            << package(QStringLiteral("<dc:title>Moon</dc:title><meta name=\"fixed-layout\" content=\"false\"/>"));
        QByteArray deep = package(metas("children", "Panelloom-1.0", "TZRA/1"));
        // The empty manifest is swapped for an open one followed by 100000 opening tags without an
        // end, which tries how reading copes with extreme depth.
        deep.replace("<manifest/>", QByteArray("<manifest>") + HostileXml::openTags("x", 100000));
        QTest::newRow("nested without end") << deep;
        QByteArray laughs = package(metas("children", "Panelloom-1.0", "TZRA/1&b;"));
        // The declaration has to come before the root element. The pattern matches only there,
        // because the closing tag has a slash between the bracket and the name.
        laughs.replace("<package", HostileXml::entityDoctype("package") + "<package");
        laughs.replace("<dc:title>Moon", "<dc:title>Moon" + HostileXml::entityReferences(1000));
        QTest::newRow("entities without end") << laughs;
    }
    // Refused books are not written to either.
    void unreadableOrInvalid()
    {
        QFETCH(QByteArray, bytes);
        const QString opf = m_temp->filePath(QStringLiteral("book/content.opf"));
        QVERIFY(writeFile(opf, bytes));
        QSignalSpy refused(BookFactory::instance(), &BookFactory::notCreatedByTool);
        QSignalSpy console(BookFactory::instance(), &BookFactory::emitConsoleMessage);
        QVERIFY(!BookFactory::instance()->openBook(opf));
        // Unlike the readable packages of other programs above, these give no signal at all; the
        // null result is the only sign.
        QCOMPARE(refused.count(), 0);
        QCOMPARE(console.count(), 0);
        // The timer was started before the package turned out to be unusable, so "start" is there
        // without a type or a "stop".
        QCOMPARE(m_metrics.calls, (QStringList{"ensure", "start test-metric"}));
        // The folder must hold just the package afterwards, so a failed open may not leave
        // temporary or log files beside it.
        QCOMPARE(QDir(m_temp->filePath(QStringLiteral("book"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"content.opf"});
        QVERIFY(readAll(opf) == bytes);
    }

    // Books inside an EPUB are extracted next to it; what was extracted for
    // a refused book goes again, and nothing outside that folder.
    void extractedBooks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<QString>("opfFile");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("folderKept");
        QTest::newRow("own kids' book") << 1 << false << "OEBPS/content.opf" << true << 0 << true;
        QTest::newRow("own comic book") << 0 << false << "OEBPS/content.opf" << true << 0 << true;
        QTest::newRow("refused") << 0 << true << "OEBPS/content.opf" << false << 1 << false;
        // From in/tzra-Moon this name leads to in/elsewhere/content.opf, a real package. It is
        // refused, and as its folder was not extracted for this book nothing is removed, not even
        // tzra-Moon.
        QTest::newRow("package named outside the folder")
            << 0 << true << "../elsewhere/content.opf" << false << 1 << true;
        // A null package name ends the open before a refusal can be signalled, yet the extracted
        // folder is still cleared away.
        QTest::newRow("no package found") << 1 << false << QString() << false << 0 << false;
        // "fails" is no path here but the mark that makes the test switch the importer to failing.
        QTest::newRow("import failed") << 1 << false << "fails" << false << 0 << false;
    }
    void extractedBooks()
    {
        QFETCH(int, type);
        QFETCH(bool, elsewhere);
        QFETCH(QString, opfFile);
        QFETCH(bool, opened);
        QFETCH(int, refusals);
        QFETCH(bool, folderKept);
        const QString sourceOpf = savedBook(BookType(type), QStringLiteral("source"));
        // For rows with elsewhere false the condition ends early and the package keeps its own
        // generator.
        QVERIFY(!elsewhere || writtenElsewhere(sourceOpf));
        const QString source = QFileInfo(sourceOpf).absolutePath();
        m_importer.bookFolder = source;
        m_importer.opfFile = opfFile;
        m_importer.fails = opfFile == QLatin1String("fails");
        const QString in = m_temp->filePath(QStringLiteral("in"));
        QVERIFY(QDir().mkpath(in));
        // Gives the row that climbs out of the folder an existing target, and at the same time a
        // neighbour that must survive each row.
        QVERIFY(QFileUtils::copyDirRecursively(source, in + QStringLiteral("/elsewhere")));
        QVERIFY(writeFile(in + QStringLiteral("/Moon.epub"), "epub"));
        // This folder begins with the same "tzra-Moon" as the one made for the book, so clearing
        // by name prefix alone would delete it.
        QVERIFY(writeFile(in + QStringLiteral("/tzra-Moon-old/keep.txt"), "older import"));

        QSignalSpy refused(BookFactory::instance(), &BookFactory::notCreatedByTool);
        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(in + QStringLiteral("/Moon.epub")));
        QCOMPARE(bool(book), opened);
        QCOMPARE(refused.count(), refusals);
        QCOMPARE(QFileInfo::exists(in + QStringLiteral("/tzra-Moon")), folderKept);
        if (opened)
            QCOMPARE(book->opfPath(), in + QStringLiteral("/tzra-Moon/OEBPS/content.opf"));
        // The EPUB, its neighbour and the older import are checked in every row, whether the book
        // was opened or not.
        QVERIFY(QFileInfo::exists(in + QStringLiteral("/Moon.epub")));
        QVERIFY(QFileInfo::exists(in + QStringLiteral("/elsewhere/content.opf")));
        QVERIFY(QFileInfo::exists(in + QStringLiteral("/tzra-Moon-old/keep.txt")));
    }

    void extractionFolder_data()
    {
        QTest::addColumn<QString>("opf");
        QTest::addColumn<QString>("folder");
        QTest::newRow("made for the book") << "in/tzra-Moon/OEBPS/content.opf"
                                           << "in/tzra-Moon";
        // A number after the book's name still counts as a folder for this book.
        QTest::newRow("made a second time") << "in/tzra-Moon-1700000000000/content.opf"
                                            << "in/tzra-Moon-1700000000000";
        // The folder that holds the book itself must not be named, since clearing it would take
        // the EPUB along.
        QTest::newRow("beside the book") << "in/content.opf"
                                         << "";
        QTest::newRow("above the book") << "content.opf"
                                        << "";
        // The prefix is right but the name belongs to another book; the next row has the right
        // name without the prefix.
        QTest::newRow("another book's import") << "in/tzra-Sun/content.opf"
                                               << "";
        QTest::newRow("not an import") << "in/Moon/content.opf"
                                       << "";
    }
    void extractionFolder()
    {
        QFETCH(QString, opf);
        QFETCH(QString, folder);
        // All four folders exist in each row, so the answer depends on the paths passed in and not
        // on which folders are there.
        for (const char* made : {"in/tzra-Moon/OEBPS", "in/tzra-Moon-1700000000000", "in/tzra-Sun", "in/Moon"})
            QVERIFY(QDir().mkpath(m_temp->filePath(QString::fromLatin1(made))));
        const QString result = BookFactory::extractionFolder(m_temp->filePath(QStringLiteral("in/Moon.epub")),
                                                             m_temp->filePath(opf));
        // filePath of an empty name would give the temporary folder itself, so rows without a
        // folder expect an empty string instead.
        QCOMPARE(result, folder.isEmpty() ? QString() : m_temp->filePath(folder));
    }
};

// The test class is declared in a source file, so the moc output for it has to be included after
// the class.
SL_TEST_MAIN(BookFactoryTest)
#include "tst_bookfactory.moc"
