/*
 * Checks that the page files of a book on disk are renamed to match the order of its pages. Each
 * test makes a book in its own folder through BookFactory, adds pages showing named images, and
 * writes the package with generateOpf, so that there are names to change. It then moves or deletes
 * a page, calls renamePageFiles and, where that is meant to succeed, writes the package again. The
 * helpers read the spine, the NCX and the folder back from disk, and an image's name inside a page
 * file tells which page the file holds.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "BookFactory.h"
#include "FakeBookFixture.h"
#include "FixedLayoutBook.h"
#include "Layout.h"
#include "NcxDocument.h"
#include "Page.h"

#include <QDir>
#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Pellix::BookFactory;
using Pellix::FixedLayoutBook;
using Pellix::Page;
using TestFiles::readAll;

namespace {

// A file that is missing or malformed gives an empty document and no error here; the lists made
// from it are then empty and the caller's comparison fails.
QDomDocument readXml(const QString& path)
{
    QDomDocument document;
    document.setContent(readAll(path));
    return document;
}

// The spine lists ids and the manifest maps ids to files, so two passes are needed. An idref with
// no manifest item stays in the result as an empty string.
QStringList spineHrefs(const QString& opfPath)
{
    const QDomDocument opf = readXml(opfPath);
    QMap<QString, QString> hrefs;
    const QDomNodeList items = opf.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i)
        hrefs.insert(items.at(i).toElement().attribute(QStringLiteral("id")),
                     items.at(i).toElement().attribute(QStringLiteral("href")));
    QStringList spine;
    const QDomNodeList refs = opf.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.count(); ++i)
        spine << hrefs.value(refs.at(i).toElement().attribute(QStringLiteral("idref")));
    return spine;
}

// The NCX entries as "label=src".
QStringList ncxEntries(const QString& ncxPath)
{
    QStringList entries;
    const QDomNodeList points = readXml(ncxPath).elementsByTagName(QStringLiteral("navPoint"));
    for (int i = 0; i < points.count(); ++i) {
        const QDomElement point = points.at(i).toElement();
        entries << point.elementsByTagName(QStringLiteral("text")).at(0).toElement().text() + QLatin1Char('=')
                       + point.elementsByTagName(QStringLiteral("content"))
                             .at(0)
                             .toElement()
                             .attribute(QStringLiteral("src"));
    }
    return entries;
}

QStringList pageFileNames(const FixedLayoutBook& book)
{
    QStringList names;
    for (int i = 0; i < book.pageCount(); ++i)
        names << QFileInfo(book.page(i)->filePath()).fileName();
    return names;
}

// Thumbnails are left out. Hidden and System are asked for so that a stray temporary file shows up
// even under a dot name.
QStringList htmlFolderEntries(const FixedLayoutBook& book)
{
    QStringList names = QDir(book.htmlFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    QStringList kept;
    for (const QString& name : names) {
        if (!name.contains(QLatin1String("_thumb.")))
            kept << name;
    }
    return kept;
}

// Names and bytes together, so that comparing two maps finds a file that was added, lost, renamed
// or changed.
QMap<QString, QByteArray> folderFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden))
        files.insert(name, readAll(folder + QLatin1Char('/') + name));
    return files;
}

} // namespace

class PageFileRenamingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    int m_books = 0;

    // A new number for each call keeps the books apart within the one temporary folder, which
    // lasts for all tests.
    std::unique_ptr<FixedLayoutBook> newBook(BookType type)
    {
        BookMetadata m;
        m.setTitle(QStringLiteral("Harbour Lights"));
        m.setLanguage(QStringLiteral("en"));
        m.setBookType(type);
        m.setResolutionWidth(600);
        m.setResolutionHeight(800);
        m.setLayoutType(LayoutType::SinglePage);
        const QString folder = m_temp.filePath(QStringLiteral("book%1").arg(++m_books));
        return std::unique_ptr<FixedLayoutBook>(BookFactory::instance()->newBook(m, folder));
    }
    // Pages that show the named images, in order.
    QList<Page*> addPages(FixedLayoutBook* book, const QStringList& names)
    {
        QList<Page*> pages;
        for (const QString& name : names) {
            const QString image = m_temp.filePath(name + QStringLiteral(".png"));
            // The images are shared by all books; a name used before isn't drawn again.
            if (!QFileInfo::exists(image))
                plainImage(300, 400).save(image);
            Page* page = book->createPage(book->bookType(), book->pageCount());
            page->setImage(image, QString(), QRect());
            pages << page;
        }
        return pages;
    }
    // A failed check here leaves this helper alone, and the calling test runs on, though it's
    // recorded as failed.
    static void verifyShows(Page* page, const QString& name)
    {
        QVERIFY2(QString::fromUtf8(readAll(page->filePath())).contains(name),
                 qPrintable(page->filePath() + QStringLiteral(" does not show ") + name));
    }

private slots:
    void initTestCase() { QVERIFY(m_temp.isValid()); }

    // Pages that traded places get the names of their new places, through
    // temporary names; package, NCX and the pages' own style sheets follow.
    void namesFollowThePageOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("kids") << int(BookType::Kids);
        QTest::newRow("comic") << int(BookType::Comic);
        QTest::newRow("manga") << int(BookType::Manga);
    }
    void namesFollowThePageOrder()
    {
        QFETCH(int, kind);
        const BookType type = BookType(kind);
        auto book = newBook(type);
        const QList<Page*> pages = addPages(book.get(), {"alpha", "bravo", "charlie"});
        QVERIFY(book->generateOpf());
        QCOMPARE(pageFileNames(*book), QStringList({"Page-0.html", "Page-1.html", "Page-2.html"}));
        // Keyed by the page object, because after the move neither position nor file name
        // identifies a page. Pages without an own sheet are left out.
        QMap<Page*, QString> sheetText;
        for (Page* page : pages) {
            const QString sheet = page->resolveHref(page->layout()->createdStyleHref());
            if (!sheet.isEmpty())
                sheetText.insert(page, QString::fromUtf8(readAll(sheet)));
        }

        // The order becomes charlie, alpha, bravo, held in Page-2, Page-0, Page-1. Each page now
        // wants a name another one holds, so no rename could go first without a temporary name.
        book->movePages({pages.at(2)}, 0);
        QVERIFY(book->renamePageFiles(true));
        QVERIFY(book->generateOpf());

        // The same list as before the move, so it proves nothing by itself; the image names show
        // that the contents moved.
        QCOMPARE(pageFileNames(*book), QStringList({"Page-0.html", "Page-1.html", "Page-2.html"}));
        verifyShows(book->page(0), QStringLiteral("charlie"));
        verifyShows(book->page(1), QStringLiteral("alpha"));
        verifyShows(book->page(2), QStringLiteral("bravo"));
        QCOMPARE(spineHrefs(book->opfPath()),
                 QStringList({"html/Page-0.html", "html/Page-1.html", "html/Page-2.html"}));
        const QStringList ncx = ncxEntries(book->bookFolder() + QStringLiteral("/toc.ncx"));
        QCOMPARE(ncx.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(ncx.at(i).endsWith(QStringLiteral("=html/Page-%1.html").arg(i)), qPrintable(ncx.at(i)));
        // For this kind the label counts from 1 and the file name from 0.
        if (type == BookType::Kids)
            QCOMPARE(ncx.first(), QStringLiteral("Page-1=html/Page-0.html"));

        // A page's own style sheet is named after the page and keeps its text.
        for (Page* page : pages) {
            if (!sheetText.contains(page))
                continue;
            const QString sheet = page->resolveHref(page->layout()->createdStyleHref());
            QCOMPARE(QFileInfo(sheet).fileName(), QStringLiteral("crvx-vl-style-")
                                                      + QFileInfo(page->filePath()).baseName()
                                                      + QStringLiteral(".css"));
            QCOMPARE(QString::fromUtf8(readAll(sheet)), sheetText.value(page));
            QVERIFY(QString::fromUtf8(readAll(page->filePath())).contains(QFileInfo(sheet).fileName()));
        }
        for (const QString& name : htmlFolderEntries(*book))
            QVERIFY2(!name.contains(QLatin1String(".renaming-")), qPrintable(name));
        QVERIFY(!book->isModified());

        // Opened again, the pages come back in the same order.
        if (type == BookType::Kids) {
            // opfPath is read before the first book is released; after that the pointers in pages
            // are no longer used.
            std::unique_ptr<FixedLayoutBook> reopened(BookFactory::instance()->openBook(book->opfPath()));
            book.reset();
            QVERIFY(reopened);
            QCOMPARE(reopened->pageCount(), 3);
            verifyShows(reopened->page(0), QStringLiteral("charlie"));
            verifyShows(reopened->page(2), QStringLiteral("bravo"));
        }
    }

    // A file the book no longer lists keeps its name and content; the page
    // that wanted the name takes the next free one.
    void aFileInTheWayIsNeverTouched()
    {
        auto book = newBook(BookType::Manga);
        const QList<Page*> pages = addPages(book.get(), {"alpha", "bravo"});
        QVERIFY(book->generateOpf());
        const QString kept = book->page(0)->filePath();
        const QByteArray keptBytes = readAll(kept);
        // With false the file stays on disk, so Page-0.html is occupied though no page uses it.
        // The page with bravo, now first, wants that name and gets Page-0-1.html.
        book->deletePage(pages.at(0), false);
        QVERIFY(QFileInfo::exists(kept));

        QVERIFY(book->renamePageFiles(true));
        QVERIFY(book->generateOpf());
        QCOMPARE(pageFileNames(*book), QStringList({"Page-0-1.html"}));
        verifyShows(book->page(0), QStringLiteral("bravo"));
        QCOMPARE(readAll(kept), keptBytes);
        QCOMPARE(spineHrefs(book->opfPath()), QStringList({"html/Page-0-1.html"}));
    }

    // Without relisting, the NCX keeps its entries and labels; they name the
    // renamed files.
    void unlistedNcxFollowsTheFiles()
    {
        auto book = newBook(BookType::Comic);
        const QList<Page*> pages = addPages(book.get(), {"alpha", "bravo"});
        pages.at(0)->setTitle(QStringLiteral("Cover"));
        pages.at(1)->setTitle(QStringLiteral("Story"));
        book->rebuildNcx(true);
        QVERIFY(book->generateOpf());
        book->movePages({pages.at(1)}, 0);
        // Now the NCX has Story at Page-1 and Cover at Page-0. Renaming swaps the two, so the
        // sources must be mapped together: replaced one after the other, Page-1 to Page-0 and then
        // Page-0 to Page-1, both would end as Page-1.
        book->rebuildNcx(true);
        QVERIFY(book->renamePageFiles(false));
        QVERIFY(book->generateOpf());
        QCOMPARE(ncxEntries(book->bookFolder() + QStringLiteral("/toc.ncx")),
                 QStringList({"Story=html/Page-0.html", "Cover=html/Page-1.html"}));
    }

    // One file that cannot be renamed: every file keeps its name, the pages
    // keep theirs, and the console says so.
    void aFailedRenameRestoresEveryName()
    {
        auto book = newBook(BookType::Manga);
        const QList<Page*> pages = addPages(book.get(), {"alpha", "bravo", "charlie"});
        QVERIFY(book->generateOpf());
        // Taken before the move, so moving a page must not touch the files either.
        const QMap<QString, QByteArray> before = folderFiles(book->htmlFolder());
        // The last file renamed cannot be: the others were moved already.
        const QString stuck = pages.at(1)->filePath();
        if (!TestFiles::makeImmutable(stuck, true))
            QSKIP("This file system cannot make a file immutable");

        book->movePages({pages.at(2)}, 0);
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        // The result is kept and checked later, because QVERIFY leaves the function on failure and
        // the immutable file would then stay and block the removal of the temporary folder.
        const bool renamed = book->renamePageFiles(true);
        TestFiles::makeImmutable(stuck, false);
        QVERIFY(!renamed);
        QCOMPARE(console.count(), 1);
        // The pages stay in their moved order and have their old names back.
        QCOMPARE(pageFileNames(*book), QStringList({"Page-2.html", "Page-0.html", "Page-1.html"}));
        QCOMPARE(folderFiles(book->htmlFolder()), before);
    }
};

SL_TEST_MAIN(PageFileRenamingTest)
#include "tst_pagefilerenaming.moc"
