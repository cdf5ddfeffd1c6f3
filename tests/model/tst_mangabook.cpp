/*
 * Creates manga books in a temporary folder and checks what they leave on disk. Small readers turn
 * the package and the NCX into strings and ordered lists, so that a test can compare whole results
 * at once. Each run gets a new folder from init and the same 758 by 1024 right-to-left settings
 * from mangaMetadata. The short tests take one rule at a time, while endToEnd goes from source
 * images through scaling, saving and reordering to a second book opened from the saved package.
 * Image scaling has to be waited for before sizes are read, and generateOpf clears the modified
 * flag.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "FakeBookFixture.h"
#include "ImageUtils.h"
#include "Layout.h"
#include "LogCapture.h"
#include "MangaBook.h"
#include "MangaPage.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "PagePairing.h"
#include "QFileUtils.h"
#include "ScalingWait.h"
#include "SharedConstants.h"
#include "TestBooks.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Pellix::MangaBook;
using Pellix::Page;

namespace {

using TestFiles::readAll;

// A file that is missing or not well-formed gives a document without the wanted elements, so the
// lookups below return empty strings and the comparison in the test fails. Tag names keep their
// prefix, which is why dcText can search for dc:title as it is written.
QDomDocument readXml(const QString& path)
{
    QDomDocument document;
    document.setContent(readAll(path));
    return document;
}

// name -> content of every meta of the package, in file order.
QList<QPair<QString, QString>> metas(const QDomDocument& opf)
{
    // A list of pairs, not a map: a name written twice stays visible, and metaCount depends on
    // that to catch duplicates.
    QList<QPair<QString, QString>> result;
    const QDomNodeList nodes = opf.elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement meta = nodes.at(i).toElement();
        result << qMakePair(meta.attribute(QStringLiteral("name")), meta.attribute(QStringLiteral("content")));
    }
    return result;
}

// Returns the first match only. A missing meta gives a null string, which compares equal to empty
// content, so a test that must tell the two apart or rule out a second entry also asks metaCount.
QString metaValue(const QDomDocument& opf, const QString& name)
{
    for (const auto& meta : metas(opf)) {
        if (meta.first == name)
            return meta.second;
    }
    return QString();
}

int metaCount(const QDomDocument& opf, const QString& name)
{
    int count = 0;
    for (const auto& meta : metas(opf))
        count += meta.first == name ? 1 : 0;
    return count;
}

// When the tag is absent, at(0) yields a null node and the text is empty, so no check is needed
// before the comparison.
QString dcText(const QDomDocument& opf, const QString& tag)
{
    return opf.elementsByTagName(tag).at(0).toElement().text();
}

// Looks an item up by its id, because the spine and its toc attribute refer to files by id and
// never by path. An unknown id gives a null string.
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

// href and properties of every spine entry, in order.
QList<QPair<QString, QString>> spine(const QDomDocument& opf)
{
    QList<QPair<QString, QString>> result;
    const QDomNodeList refs = opf.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.count(); ++i) {
        const QDomElement ref = refs.at(i).toElement();
        // The idref is resolved through the manifest, so an entry pointing at an id the manifest
        // lacks shows up with an empty href. An entry without properties gives an empty second
        // value.
        result << qMakePair(manifestHref(opf, ref.attribute(QStringLiteral("idref"))),
                            ref.attribute(QStringLiteral("properties")));
    }
    return result;
}

// (src, label) of every NCX entry, in order.
QList<QPair<QString, QString>> navPoints(const QString& ncxPath)
{
    // Nested points would appear in the same flat list, since the search covers all descendants in
    // document order.
    QList<QPair<QString, QString>> result;
    const QDomDocument ncx = readXml(ncxPath);
    const QDomNodeList points = ncx.elementsByTagName(QStringLiteral("navPoint"));
    for (int i = 0; i < points.count(); ++i) {
        const QDomElement point = points.at(i).toElement();
        result << qMakePair(
            point.elementsByTagName(QStringLiteral("content")).at(0).toElement().attribute(QStringLiteral("src")),
            point.elementsByTagName(QStringLiteral("text")).at(0).toElement().text());
    }
    return result;
}

// The expected sizes and margins in endToEnd are worked out from the 758 by 1024 set here. The HD
// flag and the border width are left at their defaults, which hdImagesSetting relies on for the
// width.
BookMetadata mangaMetadata(const QString& folder)
{
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Paper Moon"));
    metadata.setCreator(QStringLiteral("A. Kanda"));
    metadata.setPublisher(QStringLiteral("Lantern House"));
    metadata.setLanguage(QStringLiteral("ja"));
    metadata.setResolutionWidth(758);
    metadata.setResolutionHeight(1024);
    metadata.setOrientationLock(OrientationLock::Portrait);
    metadata.setWritingMode(HorizontalRL);
    metadata.setLayoutType(LayoutType::SinglePage);
    metadata.setStartSide(StartSide::StartRight);
    metadata.setBookType(BookType::Manga);
    metadata.setFolder(folder);
    return metadata;
}

} // namespace

// Qt Test calls init before every test function and before every data row, so no row sees the
// files of an earlier one.
class MangaBookTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // The book's folder. Its name holds a blank, so every path derived from it is tested with one.
    QString m_folder;
    // Lies beside the book folder, not in it, so an image found in the book later must have been
    // brought in by the book.
    QString m_sources;

    // The image format follows from the suffix in the name. A failed save gives a null string,
    // which the caller has to check before using the path.
    QString source(const QString& name, const QImage& image)
    {
        const QString path = m_sources + QLatin1Char('/') + name;
        if (!image.save(path))
            return QString();
        return path;
    }

    // The index is the position in the page list: pageCount() appends and 0 puts the page in
    // front. Callers run waitForImages before they look at sizes or thumbnails.
    Page* addImagePage(Pellix::FixedLayoutBook* book, int index, const QString& imagePath)
    {
        Page* page = book->createPage(int(BookType::Manga), index);
        if (page)
            page->setImage(imagePath, QString(), QRect());
        return page;
    }

private slots:
    void init()
    {
        // Replacing the old QTemporaryDir removes its folder with everything in it. The book
        // folder itself is not made here: the book creates it, or a test that needs files there
        // beforehand does.
        m_temp = std::make_unique<QTemporaryDir>();
        m_folder = m_temp->filePath(QStringLiteral("Paper Moon"));
        m_sources = m_temp->filePath(QStringLiteral("sources"));
        QVERIFY(QDir().mkpath(m_sources));
    }

    // A new manga book's package: stored as a comic without region
    // magnification, one region-mag meta.
    void newBookPackage()
    {
        // Nothing is saved explicitly in this test, so the folders, content.opf and toc.ncx
        // checked below must all come from the constructor.
        MangaBook book(mangaMetadata(m_folder), m_folder);
        QCOMPARE(book.bookType(), 2);
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/html/scaled-images")).isDir());
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/fonts")).isDir());
        QCOMPARE(book.opfPath(), m_folder + QStringLiteral("/content.opf"));
        QCOMPARE(book.outputPath(), m_folder + QStringLiteral("/content.pebo"));

        const QDomDocument opf = readXml(book.opfPath());
        QCOMPARE(metaValue(opf, QStringLiteral("book-type")), QStringLiteral("comic"));
        // The count comes first because metaValue would not notice a second, contradicting entry.
        QCOMPARE(metaCount(opf, QStringLiteral("region-mag")), 1);
        QCOMPARE(metaValue(opf, QStringLiteral("region-mag")), QStringLiteral("false"));
        for (const QString& name :
             {QStringLiteral("fixed-layout"), QStringLiteral("zero-gutter"), QStringLiteral("zero-margin")})
            QCOMPARE(metaValue(opf, name), QStringLiteral("true"));
        QCOMPARE(metaValue(opf, QStringLiteral("generator")), QStringLiteral("Panelloom-1.0"));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/toc.ncx")).isFile());
        QCOMPARE(manifestHref(opf, QStringLiteral("ncx")), QStringLiteral("toc.ncx"));
        // No book style sheet of its own.
        QVERIFY(!QFileInfo::exists(book.templateCssPath()));
        // The path has a value although no file is there. The check is repeated after
        // updateStyleSheet, the call that could have written one.
        book.updateStyleSheet();
        QVERIFY(!QFileInfo::exists(book.templateCssPath()));
    }

    // The metadata's book type is set to manga before writing, so region-mag
    // stays false after every save, whatever the metadata said.
    void regionMagnificationStaysOff()
    {
        BookMetadata metadata = mangaMetadata(m_folder);
        // Set to the wrong type on purpose, so that the Manga found at the end can only come from
        // the book.
        metadata.setBookType(BookType::Comic);
        MangaBook book(metadata, m_folder);
        // The second save goes over a package that already holds a region-mag meta. If it were
        // appended instead of replaced, the count below would be 2.
        QVERIFY(book.generateOpf());
        QVERIFY(book.generateOpf());
        const QDomDocument opf = readXml(book.opfPath());
        QCOMPARE(metaCount(opf, QStringLiteral("region-mag")), 1);
        QCOMPARE(metaValue(opf, QStringLiteral("region-mag")), QStringLiteral("false"));
        QCOMPARE(book.metadata().bookType(), BookType::Manga);
        QVERIFY(!book.isModified());
    }

    void hdImagesSetting_data()
    {
        // An empty value and a missing one are different rows: "" is written as a meta with empty
        // content, while a null QString leaves the meta out altogether.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("hd");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("capitals do not count") << "TRUE" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing") << QString() << false;
    }
    // A package already in the folder keeps its metas; only the HD flag is
    // read back, over what the metadata said.
    void hdImagesSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hd);
        QVERIFY(QDir().mkpath(m_folder));
        // Asks isNull and not isEmpty, otherwise the empty row would turn into a second missing
        // row.
        const QString meta = stored.isNull()
                                 ? QString()
                                 : QStringLiteral("<meta name=\"vl-hd-images\" content=\"%1\"/>").arg(stored);
        QFile file(m_folder + QStringLiteral("/content.opf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The border width of 9 is a decoy: it differs from the default, so line by line the test
        // can tell a value that was read from one that was not.
        file.write(QStringLiteral("<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
                                  "version=\"2.0\"><metadata>%1<meta name=\"vl-border-width\" content=\"9\"/>"
                                  "</metadata><manifest/><spine/></package>")
                       .arg(meta)
                       .toUtf8());
        // Closing flushes the text to disk before the book reads it.
        file.close();
        BookMetadata metadata = mangaMetadata(m_folder);
        // The metadata starts with the opposite of the expected answer, so the test passes only if
        // the package overrules it. For the missing row this means a true flag has to become false
        // although the file says nothing.
        metadata.setHdImages(!hd);
        MangaBook book(metadata, m_folder);
        QCOMPARE(book.metadata().hdImages(), hd);
        // The package's 9 must not arrive here, so the metadata still has its default of 3.
        QCOMPARE(book.metadata().borderWidth(), 3);
    }

    void pageFileBaseName_data()
    {
        // An empty label gives the index counted from one, so index 11 becomes Page-12. Any other
        // label gives an empty answer, even one that already looks like a page name.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("answer");
        QTest::newRow("untitled first") << "" << 0 << "Page-1";
        QTest::newRow("untitled") << "" << 11 << "Page-12";
        QTest::newRow("titled") << "Page-7" << 3 << "";
        QTest::newRow("other title") << "cover" << 0 << "";
    }
    void pageFileBaseName()
    {
        QFETCH(QString, label);
        QFETCH(int, index);
        QFETCH(QString, answer);
        MangaBook book(mangaMetadata(m_folder), m_folder);
        QCOMPARE(book.pageFileBaseName(label, index), answer);
    }

    // addPage makes the page object only: the list and the modified flag
    // are the caller's.
    void addPageLeavesTheList()
    {
        MangaBook book(mangaMetadata(m_folder), m_folder);
        // Saving first clears the modified flag, so the check after addPage speaks about addPage
        // alone.
        QVERIFY(book.generateOpf());
        // The page has the book as its parent but is owned here. It is destroyed before the book,
        // being declared later, and a QObject leaves its parent when it dies, so it is not deleted
        // twice.
        std::unique_ptr<Page> page(book.addPage(m_folder + QStringLiteral("/html/Page-0.html"), QStringLiteral("x")));
        QVERIFY(qobject_cast<Pellix::MangaPage*>(page.get()));
        QCOMPARE(page->parent(), &book);
        QCOMPARE(book.pageCount(), 0);
        QVERIFY(!book.isModified());
        QVERIFY(!page->isModified());
    }

    // The whole road: a book from generated page images, its folder checked
    // against the format, pages added, moved and deleted, a font embedded,
    // saved, reopened and found the same.
    void endToEnd()
    {
        // Each image stands for one case: smaller than the page, exactly its size, far larger, and
        // wider than high. The fifth is kept for the page added later. The blank in the first name
        // tests the encoding of the src.
        const QString small = source(QStringLiteral("cover page.png"), plainImage(600, 800, Qt::darkRed));
        const QString exact = source(QStringLiteral("p2.jpg"), plainImage(758, 1024, Qt::darkGreen));
        const QString large = source(QStringLiteral("p3.jpg"), plainImage(2400, 3200, Qt::darkBlue));
        const QString wide = source(QStringLiteral("p4.png"), plainImage(1000, 700, Qt::darkCyan));
        const QString late = source(QStringLiteral("p5.png"), plainImage(700, 1000, Qt::darkYellow));
        QVERIFY(!small.isEmpty() && !exact.isEmpty() && !large.isEmpty() && !wide.isEmpty() && !late.isEmpty());
        // Two dots in the name separate the cases: the family and the manifest id stop at the
        // first dot, while the copied file keeps its full name.
        const QString fontSource = m_sources + QStringLiteral("/Storybook.Regular.ttf");
        {
            // The inner scope closes the file, so all 2048 bytes are on disk when addFont reads
            // them. The content is no real font, and addFont still has to accept it.
            QFile font(fontSource);
            QVERIFY(font.open(QIODevice::WriteOnly));
            font.write(QByteArray(2048, 'f'));
        }

        // Held by pointer so that it can be destroyed before the saved book is opened again.
        auto book = std::make_unique<MangaBook>(mangaMetadata(m_folder), m_folder);
        // Connected before the first page is added, so it records every console message up to the
        // check that there were none.
        QSignalSpy console(book.get(), &Pellix::FixedLayoutBook::emitConsoleMessage);
        for (const QString& image : {small, exact, large, wide})
            QVERIFY(addImagePage(book.get(), book->pageCount(), image));
        // The thumbnails and the final image sizes exist only once scaling is finished.
        QVERIFY(waitForImages(book.get()));
        QVERIFY(book->isReadyForBuild());
        // Pages 1 and 2 become one spread. Pages 0 and 3 get no flags, which shows as empty
        // properties in the spine.
        Pellix::setPairFlags(book->page(1), book->page(2), HorizontalRL, true);
        QVERIFY(book->addFont(fontSource));
        // The NCX is rebuilt after the pages are in and before the package is saved, so that both
        // describe the same list.
        book->rebuildNcx(true);
        QVERIFY(book->isModified());
        QVERIFY(book->generateOpf());
        QVERIFY(!book->isModified());

        // The package.
        const QDomDocument opf = readXml(book->opfPath());
        QCOMPARE(dcText(opf, QStringLiteral("dc:title")), QStringLiteral("Paper Moon"));
        QCOMPARE(dcText(opf, QStringLiteral("dc:creator")), QStringLiteral("A. Kanda"));
        QCOMPARE(dcText(opf, QStringLiteral("dc:publisher")), QStringLiteral("Lantern House"));
        QCOMPARE(dcText(opf, QStringLiteral("dc:language")), QStringLiteral("ja"));
        // Only the start is fixed here; the rest of the stamp is left open.
        QVERIFY(dcText(opf, QStringLiteral("dc:source")).startsWith(QStringLiteral("TZRA/")));
        const QList<QPair<QString, QString>> expectedMetas = {{"book-type", "comic"},
                                                              {"region-mag", "false"},
                                                              {"fixed-layout", "true"},
                                                              {"zero-gutter", "true"},
                                                              {"zero-margin", "true"},
                                                              {"generator", "Panelloom-1.0"},
                                                              {"orientation-lock", "portrait"},
                                                              {"primary-writing-mode", "horizontal-rl"},
                                                              {"original-resolution", "758x1024"}};
        for (const auto& meta : expectedMetas) {
            QCOMPARE(metaCount(opf, meta.first), 1);
            QCOMPARE(metaValue(opf, meta.first), meta.second);
        }
        // These two are compared through the name functions, so the test follows the spelling used
        // there instead of fixing it.
        QCOMPARE(metaValue(opf, QStringLiteral("vl-layout-type")), layoutTypeName(LayoutType::SinglePage));
        QCOMPARE(metaValue(opf, QStringLiteral("vl-start-side")), startSideName(StartSide::StartRight));
        QCOMPARE(metaValue(opf, QStringLiteral("vl-hd-images")), QStringLiteral("false"));
        // Right to left: the second page of the spread is the left one.
        const QList<QPair<QString, QString>> expectedSpine = {{"html/Page-0.html", ""},
                                                              {"html/Page-1.html", "page-spread-right"},
                                                              {"html/Page-2.html", "page-spread-left"},
                                                              {"html/Page-3.html", ""}};
        QCOMPARE(spine(opf), expectedSpine);
        // The toc attribute holds a manifest id, the same one newBookPackage resolves to toc.ncx.
        QCOMPARE(opf.elementsByTagName(QStringLiteral("spine")).at(0).toElement().attribute(QStringLiteral("toc")),
                 QStringLiteral("ncx"));
        QCOMPARE(manifestHref(opf, QStringLiteral("vl-book-log")), QStringLiteral("misc/vl_book.log"));
        QCOMPARE(manifestHref(opf, QStringLiteral("Storybook")), QStringLiteral("fonts/Storybook.Regular.ttf"));

        // The NCX lists every page.
        const QList<QPair<QString, QString>> expectedNav = {{"html/Page-0.html", "Page-1"},
                                                            {"html/Page-1.html", "Page-2"},
                                                            {"html/Page-2.html", "Page-3"},
                                                            {"html/Page-3.html", "Page-4"}};
        QCOMPARE(navPoints(m_folder + QStringLiteral("/toc.ncx")), expectedNav);

        // The page files: one centred image each, from the scaled images.
        const QString scaled = m_folder + QStringLiteral("/html/scaled-images/");
        const QStringList images = {QStringLiteral("cover page.png"), QStringLiteral("p2.jpg"),
                                    QStringLiteral("p3.jpg"), QStringLiteral("p4.png")};
        // Shown sizes fit the page without enlarging and drop fractions. For p3, 3200 * 758 / 2400
        // is 1010.67 and gives 1010; for p4, 700 * 758 / 1000 is 530.6 and gives 530. The 600 by
        // 800 cover already fits and stays as it is.
        const QList<QSize> shown = {QSize(600, 800), QSize(758, 1024), QSize(758, 1010), QSize(758, 530)};
        for (int i = 0; i < images.size(); ++i) {
            const QString pagePath = m_folder + QStringLiteral("/html/Page-%1.html").arg(i);
            const QByteArray bytes = readAll(pagePath);
            QVERIFY2(bytes.startsWith("\xEF\xBB\xBF<!DOCTYPE html>"), bytes.left(40).constData());
            // Parsing the page as XML also requires it to be well-formed.
            const QDomDocument pageDocument = readXml(pagePath);
            // Takes the first meta whatever it is, so the generator mark must come before all
            // others.
            const QDomElement meta = pageDocument.elementsByTagName(QStringLiteral("meta")).at(0).toElement();
            QCOMPARE(meta.attribute(QStringLiteral("name")), QStringLiteral("generator"));
            QVERIFY(meta.attribute(QStringLiteral("content")).startsWith(QStringLiteral("TZRA/")));
            const QDomElement img = pageDocument.elementsByTagName(QStringLiteral("img")).at(0).toElement();
            // The slash is excluded from encoding. "cover page.png" becomes "cover%20page.png" in
            // the file, while imagePath() further down keeps the plain blank.
            const QString src = QString::fromUtf8(QUrl::toPercentEncoding(images.at(i), "/"));
            QCOMPARE(img.attribute(QStringLiteral("src")), QStringLiteral("scaled-images/") + src);
            const QSize size = shown.at(i);
            // Each arg call fills every place with the lowest number left, so one value serves
            // both opposite margins. The cover gets (758 - 600) / 2 = 79 and (1024 - 800) / 2 =
            // 112, p3 gets 0 and 7, p4 gets 0 and 247.
            const QString style = QStringLiteral("width:%1px;height:%2px;margin-left:%3px;margin-top:%4px;"
                                                 "margin-right:%3px;margin-bottom:%4px;")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg((758 - size.width()) / 2)
                                      .arg((1024 - size.height()) / 2);
            QCOMPARE(img.attribute(QStringLiteral("style")), style);
            QCOMPARE(book->page(i)->imagePath(), scaled + images.at(i));
            QVERIFY(QFileInfo(QFileUtils::thumbnailPath(scaled + images.at(i))).isFile());
            QVERIFY(book->page(i)->layout()->thumbnail());
        }
        // The large page was scaled into the size rules, the others kept.
        QCOMPARE(ImageUtils::imageSize(scaled + QStringLiteral("p3.jpg")), QSize(1440, 1920));
        QCOMPARE(ImageUtils::imageSize(scaled + QStringLiteral("p2.jpg")), QSize(758, 1024));

        // Style sheets: the font sheet declares the font; manga books have no
        // book sheet.
        QCOMPARE(readAll(book->fontsCssPath()), QByteArray("\xEF\xBB\xBF@charset UTF-8;\n@font-face {\n"
                                                           "font-family: 'Storybook';\n"
                                                           "font-style: normal;\nfont-weight: normal;\n"
                                                           "src: url('../fonts/Storybook.Regular.ttf');\n}\n"));
        QCOMPARE(book->fontsCssPath(), m_folder + QStringLiteral("/html/crvx-vl-style-fonts.css"));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/fonts/Storybook.Regular.ttf")).isFile());
        QVERIFY(!QFileInfo::exists(book->templateCssPath()));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/misc/vl_book.log")).size() > 0);

        // Add a page at the front, move the old last page behind it, delete
        // the old second page with its file.
        Page* added = addImagePage(book.get(), 0, late);
        QVERIFY(added);
        // The file number is the next unused one and has nothing to do with the position, which is
        // 0 here.
        QCOMPARE(added->filePath(), m_folder + QStringLiteral("/html/Page-4.html"));
        QCOMPARE(added->title(), QStringLiteral("Page-5"));
        QVERIFY(waitForImages(book.get()));
        // The list is now Page-4, 0, 1, 2, 3, so index 4 is Page-3 and index 2 is Page-1. Both
        // pointers are fetched before anything moves, since the move shifts the indexes.
        Page* last = book->page(4);
        Page* doomed = book->page(2);
        // Copied now, because the page must not be touched after deletePage.
        const QString doomedFile = doomed->filePath();
        // Gives Page-4, 3, 0, 1, 2; deleting Page-1 then leaves the order compared below.
        book->movePages({last}, 1);
        book->deletePage(doomed, true);
        QVERIFY(!QFileInfo::exists(doomedFile));
        QVERIFY(book->isModified());
        QCOMPARE(book->pageCount(), 4);
        QStringList order;
        for (int i = 0; i < book->pageCount(); ++i)
            order << QFileInfo(book->page(i)->filePath()).fileName();
        QCOMPARE(order, QStringList({"Page-4.html", "Page-3.html", "Page-0.html", "Page-2.html"}));
        book->rebuildNcx(true);
        QVERIFY(book->generateOpf());

        // What the book holds now, to be found again.
        struct Held
        {
            QString file;
            QString image;
            QString title;
            int flags;
        };
        // Plain copies, since the pages themselves are gone once the book is reset.
        QList<Held> held;
        for (int i = 0; i < book->pageCount(); ++i) {
            Page* p = book->page(i);
            held << Held{p->filePath(), p->imagePath(), p->displayName(), p->spreadFlags()};
        }
        const BookMetadata before = book->metadata();
        const qint64 bytes = book->totalImageFileSize();
        // Makes sure the later comparison of sizes is not just zero against zero.
        QVERIFY(bytes > 0);
        QVERIFY(console.isEmpty());
        // The first book goes before the second is opened, so whatever is found again comes from
        // the saved files.
        book.reset();

        OpenedBook reopened(m_folder + QStringLiteral("/content.opf"));
        QCOMPARE(reopened.pageCount(), held.size());
        for (int i = 0; i < held.size(); ++i) {
            Page* p = reopened.page(i);
            QCOMPARE(p->filePath(), held.at(i).file);
            QCOMPARE(p->imagePath(), held.at(i).image);
            QCOMPARE(p->displayName(), held.at(i).title);
            QCOMPARE(p->spreadFlags(), held.at(i).flags);
            QVERIFY(p->isGeneratedByApp());
            // No waiting here: pages read from disk count as scaled from the start.
            QCOMPARE(p->layout()->scalingState(0), Pellix::ImageScalingState::Done);
        }
        QCOMPARE(reopened.totalImageFileSize(), bytes);
        const BookMetadata after = reopened.metadata();
        QCOMPARE(after.title(), before.title());
        QCOMPARE(after.creator(), before.creator());
        QCOMPARE(after.publisher(), before.publisher());
        QCOMPARE(after.language(), before.language());
        QCOMPARE(after.source(), before.source());
        QCOMPARE(after.writingMode(), before.writingMode());
        QCOMPARE(after.orientationLock(), before.orientationLock());
        // Read back from the original-resolution meta, which stores both numbers as 758x1024.
        QCOMPARE(after.resolutionWidth(), 758);
        QCOMPARE(after.resolutionHeight(), 1024);
        QCOMPARE(after.layoutType(), before.layoutType());
        QCOMPARE(after.startSide(), before.startSide());
        QCOMPARE(after.hdImages(), before.hdImages());
        QCOMPARE(reopened.scaledImagesDir(), m_folder + QStringLiteral("/html/scaled-images"));
        // The next new page takes the next number after the spine's.
        QCOMPARE(reopened.createPage(2, 4)->title(), QStringLiteral("Page-5"));
    }
};

// The test class is declared in a .cpp file, so its moc code has to be included below, after the
// class is complete.
SL_TEST_MAIN(MangaBookTest)
#include "tst_mangabook.moc"
