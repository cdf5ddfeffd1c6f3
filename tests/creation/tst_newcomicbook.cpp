/*
 * Runs the comic wizard to its end, makes a book from its answers, adds pages and checks what was
 * written to disk. Both tests take the same path: create() drives the wizard and has the factory
 * make the book, addPages() fills and saves it, and checkPages() compares the centre colour of
 * each page image with the colours noted while adding. The filled book is released before its
 * package is read back, so those later checks rest on the files alone. init() must have made the
 * temporary folder first, since path() and image() build on it.
 */
#include "TestMain.h"

#include "BookFactory.h"
#include "ComicBook.h"
#include "ComicWizardDriver.h"
#include "FixedLayoutBook.h"
#include "FixedLayoutBookOPFValidator.h"
#include "ImportFileFixture.h"
#include "OPFDocument.h"
#include "PDFImageConversionThread.h"
#include "Page.h"
#include "ScalingWait.h"
#include "SharedConstants.h"
#include "SignalWait.h"
#include "TIFFImageConversionThread.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using Pellix::BookFactory;
using Pellix::ComicBook;
using Pellix::FixedLayoutBook;

namespace {

// The page images a converter thread made, in page order; the thread's end
// is told by a queued connection.
template<typename Thread> QStringList convert(Thread* thread)
{
    // Connected before start(), so that a thread that ends at once is not missed.
    SignalWait ended;
    ended.on(thread, &QThread::finished);
    thread->start();
    // QThread emits finished shortly before it has fully ended, so wait() follows and images() is
    // read only after that. If either wait runs past 60000 ms the list is empty, and the caller's
    // check of the page count fails.
    if (!ended.until([thread] { return thread->isFinished(); }, 60000) || !thread->wait(60000))
        return {};
    return thread->images();
}

// The image of every page in the package's reading order, as the page
// files name them.
QStringList pageImages(const QString& opfPath)
{
    OPFDocument opf(opfPath);
    if (!opf.initialize())
        return {};
    const QDir folder = QFileInfo(opfPath).dir();
    // Captures the src value of the first img tag. The part before it cannot cross a closing
    // bracket, which keeps the match inside one tag, and the required white space keeps a name
    // such as data-src from matching.
    const QRegularExpression image(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
    QStringList images;
    for (int i = 0; i < opf.spineCount(); ++i) {
        // An HTML table of contents can stand in the spine without being a page. Counting it would
        // shift every later image against its colour by one.
        if (opf.isHtmlTocAt(i))
            continue;
        const QString page = folder.absoluteFilePath(opf.spineHref(i));
        QFile file(page);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QRegularExpressionMatch found = image.match(QString::fromUtf8(file.readAll()));
        // A page without an image gives an empty entry instead of none, so the positions still
        // agree with the spine and checkPages() fails at that very page. The src is resolved
        // against the folder of the page file, not that of the package.
        images << (found.hasMatch() ? QFileInfo(page).dir().absoluteFilePath(found.captured(1)) : QString());
    }
    return images;
}

// Reads the package anew on each call, so the value comes from disk. The "(unreadable)" text makes
// a failed load stand out from a value that is merely empty. Pass false for isMeta to ask for the
// dc entries.
QString meta(const QString& opfPath, const QString& name, bool isMeta = true)
{
    OPFDocument opf(opfPath);
    return opf.initialize() ? opf.metadataValue(name, isMeta) : QStringLiteral("(unreadable)");
}

} // namespace

// init() replaces m_temp before each test, which also removes the folder of the test before. The
// book objects are local to the tests and hold no state between them.
class NewComicBookTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    QString path(const QString& name) const { return m_temp->filePath(name); }

    QString image(const QString& name, const QColor& colour, const char* format)
    {
        // One flat colour lets the centre stand for the whole picture, even after scaling. An
        // empty string is returned when saving fails.
        QImage picture(900, 1400, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path(name), format, 95) ? path(name) : QString();
    }

    // Runs the wizard as a user does; the book as the controller makes it.
    std::unique_ptr<FixedLayoutBook> create(const ComicAnswers& answers, BookMetadata* made)
    {
        // Made before the wizard and, as a local, destroyed after it, so the scripted answers are
        // there for as long as the wizard lives.
        ScriptedDialogs dialogs;
        NewComicWizard wizard;
        ComicWizardDriver driver(&wizard);
        wizard.show();
        if (!driver.panelPage(answers))
            return nullptr;
        driver.detailsPage(answers, dialogs);
        if (!driver.finish())
            return nullptr;
        *made = wizard.bookMetadata();
        // The metadata was copied to the caller because the wizard ends with this function. The
        // first generateOpf() writes a package before any page exists; if that fails the caller
        // gets null, as it does when the wizard cannot be finished.
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::instance()->newBook(wizard.bookMetadata(), wizard.bookFolder()));
        if (book && !book->generateOpf())
            return nullptr;
        return book;
    }

    // Pages from two images, a two-page PDF and a two-page TIFF, in that
    // order, each page with its own colour; saved.
    void addPages(FixedLayoutBook* book, QList<QColor>* colours)
    {
        const int kind = book->bookType();
        // Sources and colours must grow in step, as entry i of one belongs to entry i of the
        // other. The end result is six pages with the colour numbers 10, 11, 0, 1, 0, 1.
        QStringList sources{image(QStringLiteral("p1.jpg"), pageColour(10), "JPEG"),
                            image(QStringLiteral("p2.png"), pageColour(11), "PNG")};
        *colours << pageColour(10) << pageColour(11);
        const QString pdf = path(QStringLiteral("chapter.pdf"));
        QVERIFY(writePdf(pdf, 2, 3, 4.5));
        Pellix::PDF::PDFImageConversionThread pdfThread(pdf);
        const QStringList pdfPages = convert(&pdfThread);
        QCOMPARE(pdfPages.size(), 2);
        sources << pdfPages;
        *colours << pageColour(0) << pageColour(1);
        const QString tiff = path(QStringLiteral("scans.tif"));
        QVERIFY(writeTiff(tiff, 2, false));
        Pellix::TIFF::TIFFImageConversionThread tiffThread(tiff);
        const QStringList tiffPages = convert(&tiffThread);
        QCOMPARE(tiffPages.size(), 2);
        sources << tiffPages;
        *colours << pageColour(0) << pageColour(1);

        for (const QString& source : qAsConst(sources)) {
            // The current page count is the index of the new page, so each page is appended and
            // the book keeps the order of the sources.
            Pellix::Page* page = book->createPage(kind, book->pageCount());
            QVERIFY(page);
            page->setImage(source, QString(), QRect());
        }
        // The threads' images go with the threads: scale them first.
        QVERIFY(waitForImages(book, 60000));
        QVERIFY(book->generateOpf());
        // Nothing may be left unsaved here, because the callers release the book next and go on
        // with the package.
        QVERIFY(!book->isModified());
    }

    void checkPages(const QStringList& images, const QList<QColor>& colours)
    {
        // The sizes are compared first so that the loop cannot read past the end of the colours.
        QCOMPARE(images.size(), colours.size());
        for (int i = 0; i < images.size(); ++i) {
            QVERIFY2(QFileInfo(images.at(i)).isFile(), qPrintable(images.at(i)));
            // Lossy JPEG and scaling do not keep colours exactly, hence the tolerance of 6. In the
            // message the three strings go in with one arg() call, so a percent sign in a path is
            // not taken for a placeholder.
            QVERIFY2(colourNear(centreColour(images.at(i)), colours.at(i), 6),
                     qPrintable(QStringLiteral("page %1: %2 is %3, not %4")
                                    .arg(i)
                                    .arg(images.at(i), centreColour(images.at(i)).name(), colours.at(i).name())));
        }
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // Makes the parent folder only; the book's own folder inside it does not exist yet when
        // the wizard is given its name.
        QVERIFY(QDir().mkpath(path(QStringLiteral("library"))));
    }

    // A comic book: panel views of its own, HD images, an HTML TOC and a
    // border of its own; opened again as a comic book.
    void comicBook()
    {
        const QString toc = path(QStringLiteral("contents.html"));
        {
            // The inner block closes the file, so its text is on disk before the wizard is given
            // the path.
            QFile file(toc);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><body><p>Contents</p></body></html>");
        }
        ComicAnswers answers;
        answers.language = QStringLiteral("en");
        answers.panelViews = true;
        answers.orientation = QStringLiteral("rb_portrait");
        answers.rightToLeft = false;
        answers.hdImages = true;
        answers.title = QStringLiteral("Night Watch");
        answers.author = QStringLiteral("Rae Penn");
        answers.publisher = QStringLiteral("Inkwell");
        answers.cover = image(QStringLiteral("front.jpg"), QColor(200, 60, 40), "JPEG");
        answers.folder = path(QStringLiteral("library/Night Watch"));
        answers.htmlToc = toc;
        answers.borderWidth = 6;
        answers.borderColour = QStringLiteral("#C0FFEE");
        BookMetadata made;
        std::unique_ptr<FixedLayoutBook> book = create(answers, &made);
        QVERIFY(book);
        QCOMPARE(book->bookType(), int(BookType::Comic));
        const QString opf = book->opfPath();
        // The package lies directly in the chosen folder, so paths relative to the package can be
        // resolved against that folder below.
        QCOMPARE(QFileInfo(opf).absolutePath(), answers.folder);
        // Checked once without pages and again after addPages(), which tells a fault in creating
        // the book from one in adding to it.
        FixedLayoutBookOPFValidator validator(opf);
        QVERIFY2(validator.validate(), qPrintable(validator.report()));

        QList<QColor> colours;
        addPages(book.get(), &colours);
        book.reset();

        FixedLayoutBookOPFValidator again(opf);
        QVERIFY2(again.validate(), qPrintable(again.report()));
        ComicBook opened(opf);
        const BookMetadata read = opened.metadata();
        QCOMPARE(opened.bookType(), int(BookType::Comic));
        QCOMPARE(read.title(), made.title());
        QCOMPARE(read.creator(), made.creator());
        QCOMPARE(read.publisher(), made.publisher());
        QCOMPARE(read.language(), QStringLiteral("en"));
        QCOMPARE(read.orientationLock(), OrientationLock::Portrait);
        QCOMPARE(int(read.writingMode()), 0);
        QCOMPARE(QSize(read.resolutionWidth(), read.resolutionHeight()), QSize(1200, 1920));
        QVERIFY(read.hdImages());
        QCOMPARE(read.borderWidth(), 6);
        QCOMPARE(read.borderColor(), QColor(0xc0, 0xff, 0xee));
        // Follows from the panel views asked for above; the manga book, with virtual panels,
        // expects "false".
        QCOMPARE(meta(opf, SharedConstants::metaRegionMag), QStringLiteral("true"));
        // The cover and the table of contents were brought into the book.
        const QDir folder(answers.folder);
        // An absolute path passes through absoluteFilePath() unchanged, so a cover still at its
        // source would be seen outside the folder. The slash in the prefix keeps a neighbour such
        // as "Night Watch 2" from passing.
        const QString cover = folder.absoluteFilePath(read.coverImage().path());
        QVERIFY2(cover.startsWith(answers.folder + QLatin1Char('/')), qPrintable(cover));
        QVERIFY(colourNear(centreColour(cover), QColor(200, 60, 40), 6));
        const QString tocInBook = folder.absoluteFilePath(read.htmlTocPath());
        QVERIFY2(tocInBook.startsWith(answers.folder + QLatin1Char('/')), qPrintable(tocInBook));
        QVERIFY(QFileInfo(tocInBook).isFile());

        QCOMPARE(opened.pageCount(), colours.size());
        QStringList images;
        for (int i = 0; i < opened.pageCount(); ++i)
            images << opened.page(i)->imagePath();
        // The pages are checked as the opened book reports them and then as the page files name
        // them, since the two could differ.
        checkPages(images, colours);
        checkPages(pageImages(opf), colours);
    }

    // A manga book: virtual panels, unlocked, right to left, vertical
    // panel movement; checked through its package.
    void mangaBook()
    {
        ComicAnswers answers;
        answers.language = QStringLiteral("ja");
        answers.panelViews = false;
        answers.rightToLeft = true;
        answers.vertical = true;
        answers.title = QStringLiteral("Paper Lantern");
        answers.author = QStringLiteral("Aki Mori");
        answers.cover = image(QStringLiteral("cover.png"), QColor(40, 90, 160), "PNG");
        answers.folder = path(QStringLiteral("library/Paper Lantern"));
        BookMetadata made;
        std::unique_ptr<FixedLayoutBook> book = create(answers, &made);
        QVERIFY(book);
        // The answers set no orientation, which must arrive as no lock. The canvas is still the
        // upright 1200x1920, as the package shows below.
        QCOMPARE(made.orientationLock(), OrientationLock::None);
        QCOMPARE(book->bookType(), int(BookType::Manga));
        const QString opf = book->opfPath();
        FixedLayoutBookOPFValidator validator(opf);
        QVERIFY2(validator.validate(), qPrintable(validator.report()));

        QList<QColor> colours;
        addPages(book.get(), &colours);
        book.reset();

        FixedLayoutBookOPFValidator again(opf);
        QVERIFY2(again.validate(), qPrintable(again.report()));
        QCOMPARE(meta(opf, SharedConstants::dcTitle, false), QStringLiteral("Paper Lantern"));
        QCOMPARE(meta(opf, SharedConstants::dcCreator, false), QStringLiteral("Aki Mori"));
        QCOMPARE(meta(opf, SharedConstants::dcLanguage, false), QStringLiteral("ja"));
        QCOMPARE(meta(opf, SharedConstants::metaOrientationLock), orientationLockName(OrientationLock::None));
        QCOMPARE(meta(opf, SharedConstants::metaPrimaryWritingMode), QStringLiteral("vertical-rl"));
        QCOMPARE(meta(opf, SharedConstants::metaOriginalResolution), QStringLiteral("1200x1920"));
        QCOMPARE(meta(opf, SharedConstants::metaRegionMag), QStringLiteral("false"));
        QCOMPARE(meta(opf, SharedConstants::metaFixedLayout), QStringLiteral("true"));
        QCOMPARE(meta(opf, SharedConstants::metaHdImages), QStringLiteral("false"));
        OPFDocument package(opf);
        QVERIFY(package.initialize());
        const QString cover = QFileInfo(opf).dir().absoluteFilePath(package.coverImage().path());
        QVERIFY2(cover.startsWith(answers.folder + QLatin1Char('/')), qPrintable(cover));
        QVERIFY(colourNear(centreColour(cover), QColor(40, 90, 160), 6));
        // No table of contents was given, so the package may name none; if it does name one, that
        // file must exist.
        QVERIFY(package.htmlTocHref().isEmpty()
                || QFileInfo(QFileInfo(opf).dir().absoluteFilePath(package.htmlTocHref())).isFile());
        // Right to left changes the writing mode but not the spine, so the colours are expected in
        // the order in which the pages were added.
        checkPages(pageImages(opf), colours);
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a source file
// needs its full definition there.
SL_TEST_MAIN(NewComicBookTest)
#include "tst_newcomicbook.moc"
