/*
 * Tests a comic page of a book from end to end: reading page files, detecting panels, generating
 * markup and CSS, saving, thumbnails, the design view and image scaling. Before a test runs, a
 * fresh temporary folder gets a fake book, and a fake detector stands ready to hand back the
 * regions the test chose. Tests either build a new page around a plain image or write a page file
 * first and let the page read it. Detected regions come in as pixels, are kept as sorted
 * percentages and decide the HTML that is generated next. Pages made by newPage belong to the
 * book's list and are deleted in cleanup, once scaling is idle.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "AppInfo.h"
#include "ComicPage.h"
#include "ComicPageLayout.h"
#include "DomCompare.h"
#include "FakeBookFixture.h"
#include "ImageElement.h"
#include "LogCapture.h"
#include "PanelDetector.h"
#include "PanelDetectorFixture.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "ScaleImageThread.h"
#include "ScalingHandle.h"
#include "ScalingWait.h"
#include "ScriptRequires.h"
#include "VLQWebView.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <memory>
#include <vector>

#include <time.h>

using Pellix::ComicPage;
using Pellix::ComicPageLayout;
using Pellix::ImageScalingState;

namespace {

// CPU time used by the calling thread, in milliseconds: 1 s and 250000000 ns give 1250. The clock
// stands still while the thread sleeps, which is how waitingForScaling tells sleeping from
// spinning. Two readings can be subtracted only if the same thread took both.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

using TestFiles::readAll;
using TestFiles::writeFile;

// SL_TEST_DATA_DIR has to be a string literal, since it is joined with "/comic/" at compile time.
QByteArray fixture(const QString& name)
{
    return readAll(QStringLiteral(SL_TEST_DATA_DIR "/comic/") + name);
}

// Position and size are pixels of the image, not percentages: x = 60 on an image 600 wide becomes
// 10 % in the page's regions.
DetectedRegion region(int x, int y, int width, int height, int index = 0)
{
    return detectedRegion(x, y, width, height, index);
}

// The element of the document with that id attribute.
QDomElement byId(const QDomDocument& document, const QString& id)
{
    return QDomUtils::elementById(document.documentElement(), id);
}

} // namespace

// The data of detectionSorting has a column of this type, and Qt Test takes column types from the
// meta-type system. The macro specialises a Qt template, so it stands outside the unnamed
// namespace and ahead of the first use.
Q_DECLARE_METATYPE(QList<QRectF>)

class ComicPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Pages get this book as a raw pointer, so it has to outlive them: cleanup deletes the listed
    // pages, and only the next init resets the book.
    std::unique_ptr<FakeBook> m_book;
    // A plain member and not a pointer, because its address is registered once for the whole run.
    FakeDetector m_detector;
    // The three paths are nested: the book folder, html inside it and images inside that. None
    // ends in a slash, so whoever appends a name adds one.
    QString m_folder;
    QString m_html;
    QString m_images;

    // A book of 600 x 800 with its style sheets, and an image for its pages.
    void makeBook(int width = 600, int height = 800)
    {
        // Replaces the current book. A test that wants another canvas size calls this before
        // newPage, since a page is given the book of that moment and cleanup looks for pages in
        // the current one.
        m_book = std::make_unique<FakeBook>(m_folder);
        m_book->meta().setBookType(BookType::Comic);
        m_book->meta().setResolutionWidth(width);
        m_book->meta().setResolutionHeight(height);
        // A failed write marks the test as failed and leaves makeBook here, so the two sheet paths
        // below are then not set.
        QVERIFY(writeFile(m_folder + QStringLiteral("/crvx-vl-style-template.css"), "div.fs {}"));
        QVERIFY(writeFile(m_folder + QStringLiteral("/crvx-vl-style-fonts.css"), ""));
        m_book->setTemplateCssPath(m_folder + QStringLiteral("/crvx-vl-style-template.css"));
        m_book->setFontsCssPath(m_folder + QStringLiteral("/crvx-vl-style-fonts.css"));
    }

    // Saves the image in a folder beside the book, so that a page has to bring it in from outside.
    // The suffix of the name picks the file format.
    QString sourceImage(const QString& name, int width, int height)
    {
        const QString path = m_temp->filePath(QStringLiteral("sources/") + name);
        QDir().mkpath(QFileInfo(path).path());
        plainImage(width, height).save(path);
        return path;
    }

    // A new page of the book showing an image of that size.
    ComicPage* newPage(int imageWidth = 600, int imageHeight = 800, const QString& name = QStringLiteral("Page 1.jpg"))
    {
        // This constructor takes an image folder and a page file that need not exist yet; the one
        // with three arguments is for reading an existing page file. Putting the page in the
        // book's list is what gets it deleted in cleanup.
        auto* page = new ComicPage(m_images, m_html + QStringLiteral("/Page-1.html"), QString(), m_book.get());
        m_book->pages << page;
        page->setImage(sourceImage(name, imageWidth, imageHeight), QString(), QRect());
        return page;
    }

    // A page file of the book from a fixture, with its image and own sheet.
    QString pageFileFromFixture(const QString& name)
    {
        // Page, image and sheet are all written before the path is returned, because a ComicPage
        // made from it reads them: parsingBothForms asks for image size and CSS straight after
        // construction. The sheet lies next to the page here, while a saved page gets its sheet in
        // the book folder.
        const QString pageFile = m_html + QStringLiteral("/Page-1.html");
        writeFile(pageFile, fixture(name));
        plainImage(600, 800).save(m_images + QStringLiteral("/Page 1.jpg"));
        writeFile(m_html + QStringLiteral("/crvx-vl-style-Page-1.css"), "div.fs { width: 600px; }");
        return pageFile;
    }

    // Detection has finished when this returns, so the regions can be checked on the next line.
    // The answer stays in the fake until the next detect or init.
    void detect(ComicPage* page, const std::vector<DetectedRegion>& found)
    {
        m_detector.answer = found;
        page->detectRegions();
    }

private slots:
    // Registered by address once. Later tests assign a new value to the same object, so the
    // registration stays valid.
    void initTestCase() { Pellix::Comic::PanelDetector::setInstance(&m_detector); }

    void init()
    {
        // The book goes first, because replacing m_temp removes the folder of the previous test,
        // which is where that book lived.
        m_book.reset();
        m_temp = std::make_unique<QTemporaryDir>();
        m_folder = m_temp->filePath(QStringLiteral("book"));
        m_html = m_folder + QStringLiteral("/html");
        m_images = m_html + QStringLiteral("/images");
        // Creates the book, html and images folders in one call.
        QDir().mkpath(m_images);
        // Clears the answer, the call count and whatever else the fake recorded in the previous
        // test.
        m_detector = FakeDetector();
        makeBook();
    }

    void cleanup()
    {
        // Pages may not be deleted while a scaling job could still be using them. If the wait
        // fails, the function returns here and leaves them alive.
        QVERIFY(waitForScalingIdle());
        // Delivers events that the scaling has queued while the pages they may concern still
        // exist.
        QCoreApplication::processEvents();
        for (Pellix::Page* page : m_book->pages)
            delete page;
        // Without this the list would hold deleted pages until the next init drops the book.
        m_book->pages.clear();
    }

    // The expected values follow one rule: round to a whole pixel, then take the middle of that
    // pixel. 40 % of 600 is pixel 240, and 240.5 / 600 is 40.0833 %.
    void snapping_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("expected");
        QTest::newRow("middle of pixel 240") << 40.0 << 600 << 40.0 + 0.5 / 6;
        QTest::newRow("zero is pixel 0") << 0.0 << 600 << 0.5 / 6;
        // 0.25 % of 200 is half a pixel, which rounds up to pixel 1; its middle is 1.5 / 200 =
        // 0.75 %.
        QTest::newRow("half a pixel rounds away from zero") << 0.25 << 200 << 0.75;
        // The result is not held to 100: pixel 800 lies just past the last one, and 800.5 / 800 is
        // 100.0625 %.
        QTest::newRow("the far edge") << 100.0 << 800 << 100.0625;
        // No grid to snap to: the value stays, nothing divides by zero.
        QTest::newRow("no pixels") << 37.5 << 0 << 37.5;
        QTest::newRow("negative size") << 37.5 << -1 << 37.5;
    }
    // QCOMPARE compares doubles with a small relative tolerance, so sums such as 40.0 + 0.5 / 6
    // need not match to the last bit.
    void snapping()
    {
        QFETCH(double, percent);
        QFETCH(int, size);
        QFETCH(double, expected);
        QCOMPARE(ComicPage::snapPercent(percent, size), expected);
    }

    // The strings the page scripts and the devices read, to the digit.
    void regionGeometry_data()
    {
        // Regions are given in percent, and the styles hold snapped values. The magnified frame is
        // the region times 1.5, or less if it would pass 100 %, kept around the region's centre
        // and moved back onto the page where it sticks out.
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QRectF>("region");
        QTest::addColumn<QString>("regionStyle");
        QTest::addColumn<QString>("targetStyle");
        QTest::addColumn<QString>("imageStyle");
        // 40 x 30 becomes 60 x 45 around the centre 30, 35, so the frame starts at 0, 12.5. The
        // image grows to 900 x 1200 and must move left by 10 % of 900 = 90 pixels; in a frame 360
        // pixels wide that snaps to 90.5 / 360 = 25.1389 %, negated.
        QTest::newRow("magnified by 1.5")
            << QSize(600, 800) << QSize(600, 800) << QRectF(10, 20, 40, 30)
            << "width: 40.0833%; height: 30.0625%; left: 10.0833%; top: 20.0625%; "
            << "left: 0.0833333%; top: 12.5625%; width: 60.0833%; height: 45.0625%; "
            << "position: absolute; left: -25.1389%; top: -66.8056%; width: 900px; height: 1200px; ";
        // A width of 80 allows a factor of only 100 / 80 = 1.25, giving 100 x 25 and an image of
        // 750 x 1000. Centred on x = 100 the frame would start at 50 and end at 150, so it is
        // moved to 0.
        QTest::newRow("limited by its width")
            << QSize(600, 800) << QSize(600, 800) << QRectF(60, 70, 80, 20)
            << "width: 80.0833%; height: 20.0625%; left: 60.0833%; top: 70.0625%; "
            << "left: 0.0833333%; top: 67.5625%; width: 100.083%; height: 25.0625%; "
            << "position: absolute; left: -75.0833%; top: -350.25%; width: 750px; height: 1000px; ";
        // Here the height of 80 sets the factor 1.25, giving 37.5 x 100. The left edge of 16.25 %
        // is 97.5 pixels of 600, which rounds to 98 and yields 98.5 / 600 = 16.4167 %.
        QTest::newRow("limited by its height")
            << QSize(600, 900) << QSize(600, 900) << QRectF(20, 10, 30, 80)
            << "width: 30.0833%; height: 80.0556%; left: 20.0833%; top: 10.0556%; "
            << "left: 16.4167%; top: 0.0555556%; width: 37.5833%; height: 100.056%; "
            << "position: absolute; left: -66.8889%; top: -12.6111%; width: 750px; height: 1125px; ";
        // The frame is less than a pixel wide and high: the image stays at
        // its corner instead of a division by zero.
        QTest::newRow("frame below one pixel")
            << QSize(600, 800) << QSize(600, 800) << QRectF(50, 50, 0.01, 0.01)
            << "width: 0.0833333%; height: 0.0625%; left: 50.0833%; top: 50.0625%; "
            << "left: 50.0833%; top: 50.0625%; width: 0.0833333%; height: 0.0625%; "
            << "position: absolute; left: 0%; top: 0%; width: 900px; height: 1200px; ";
        // Region and frame still snap to the page width of 600, so those two strings equal the
        // first row's. The image offset uses the image's own width: 450 x 1.5 = 675, a frame of 60
        // % of 450 = 270 pixels, and 67.5 rounded to 68, so 68.5 / 270 = 25.3704 %.
        QTest::newRow("an image narrower than the page")
            << QSize(600, 800) << QSize(450, 800) << QRectF(10, 20, 40, 30)
            << "width: 40.0833%; height: 30.0625%; left: 10.0833%; top: 20.0625%; "
            << "left: 0.0833333%; top: 12.5625%; width: 60.0833%; height: 45.0625%; "
            << "position: absolute; left: -25.3704%; top: -66.8056%; width: 675px; height: 1200px; ";
    }
    void regionGeometry()
    {
        QFETCH(QSize, canvas);
        QFETCH(QSize, imageSize);
        QFETCH(QRectF, region);
        QFETCH(QString, regionStyle);
        QFETCH(QString, targetStyle);
        QFETCH(QString, imageStyle);

        // Replaces the 600 x 800 book from init before the page is made, so that the page takes
        // its size from the row's canvas.
        makeBook(canvas.width(), canvas.height());
        ComicPage* page = newPage(imageSize.width(), imageSize.height());
        QCOMPARE(page->size(), canvas);
        // The expected offsets are worked out from the image at its own size, so a scaled image
        // would make the later comparisons meaningless.
        QCOMPARE(page->layout()->scaledSize(0), imageSize);

        QCOMPARE(page->regionStyle(region), regionStyle);
        // The prefixes show that magnifiedTargetStyles appends to the strings it is given and does
        // not overwrite them.
        QString target = QStringLiteral("T:");
        QString image = QStringLiteral("I:");
        page->magnifiedTargetStyles(region, &target, &image);
        QCOMPARE(target, QStringLiteral("T:") + targetStyle);
        QCOMPARE(image, QStringLiteral("I:") + imageStyle);
    }

    // Ids, classes, the JSON in its key order and the geometry of every
    // region, against a page worked out by hand.
    void generatedMarkup()
    {
        ComicPage* page = newPage();
        page->layout()->setCreatedStyleHref(QStringLiteral("crvx-vl-style-Page-1.css"));
        // The regions arrive in reverse reading order, bottom panel first, so the numbers in the
        // ids also depend on the sorting after detection.
        detect(page, {region(60, 440, 480, 320), region(300, 160, 240, 240), region(60, 160, 240, 240)});

        const QString html = page->toHtml();
        // The fixture holds a fixed version stamp. It is exchanged for the stamp of the running
        // build, so the comparison does not depend on the version.
        QDomDocument expected = parseXml(QString::fromUtf8(fixture(QStringLiteral("page-generated.html")))
                                             .replace(QStringLiteral("TZRA/1.003/abc123/linux"), appVersionStamp())
                                             .toUtf8());
        const QDomDocument actual = parseXml(html.toUtf8());
        // An empty string means the trees are equal; otherwise the failure message shows where
        // they differ.
        QCOMPARE(domDifference(actual.documentElement(), expected.documentElement()), QString());
        // The comparison above starts at the root elements, so the doctype and the text before it
        // need checks of their own.
        QCOMPARE(actual.doctype().name(), QStringLiteral("html"));
        QVERIFY(!html.startsWith(QStringLiteral("<?xml")));

        // Exactly this text, key order and no spaces included.
        QCOMPARE(byId(actual, QStringLiteral("reg-2-txt")).attribute(QStringLiteral("data-app-crvx-magnify")),
                 QStringLiteral("{\"targetId\":\"mag-reg-2-txt\",\"sourceId\":\"reg-2-txt\",\"ordinal\":2}"));
        // Never empty-element tags: the page is read as HTML.
        QCOMPARE(html.count(QRegularExpression(QStringLiteral("<div class=\"target-mag-lb\"> </div>"))), 3);
        // Counted in the text and not in the parsed document, because an XML parser cannot tell an
        // empty pair of tags from an empty-element tag.
        QCOMPARE(html.count(QRegularExpression(QStringLiteral("<div [^>]*class=\"target-mag-parent\"[^>]*></div>"))),
                 3);
        // HTML ignores the slash in such a tag, so the div would stay open and swallow the
        // elements after it.
        QVERIFY(!html.contains(QRegularExpression(QStringLiteral("<div[^>]*/>"))));
    }

    void regionsCountAndOrder_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("three") << 3;
    }
    void regionsCountAndOrder()
    {
        QFETCH(int, count);
        ComicPage* page = newPage();
        std::vector<DetectedRegion> found;
        // The tops are 20, 270 and 520 and each panel is 200 high, so three of them end at 720 and
        // fit the page of 800.
        for (int i = 0; i < count; ++i)
            found.push_back(region(60, 20 + 250 * i, 480, 200, i));
        detect(page, found);

        const QDomDocument document = parseXml(page->toHtml().toUtf8());
        const QDomElement fs = document.documentElement().firstChildElement(QStringLiteral("body")).firstChildElement();
        QCOMPARE(fs.attribute(QStringLiteral("class")), QStringLiteral("fs"));
        QStringList children;
        // The div around the image has no id and gets the default "image" in this list.
        for (QDomElement child = fs.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            children << child.attribute(QStringLiteral("id"), QStringLiteral("image"));
        QStringList expected{QStringLiteral("image")};
        // All regions come before all magnified targets. For a count of 3: image, reg-1 to reg-3,
        // then mag-reg-1-txt to mag-reg-3-txt; for 0 the image stands alone.
        for (int i = 1; i <= count; ++i)
            expected << QStringLiteral("reg-%1").arg(i);
        for (int i = 1; i <= count; ++i)
            expected << QStringLiteral("mag-reg-%1-txt").arg(i);
        QCOMPARE(children, expected);
        // The src is relative to the folder of the page file, with the space in the name
        // percent-encoded.
        QCOMPARE(fs.firstChildElement().firstChildElement().attribute(QStringLiteral("src")),
                 QStringLiteral("images/Page%201.jpg"));
    }

    void pageCss_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QString>("css");
        QTest::newRow("image as large as the canvas")
            << QSize(600, 800)
            << "div.fs {margin-top: 0px;margin-bottom: 0px;margin-left: 0px;margin-right: 0px;width: 600px;"
               "height: 800px; }img.singlePage {width: 600px;height: 800px; }";
        // The page leaves 800 - 751 = 49 pixels. Each margin gets 49 / 2 cut down to 24, so one
        // pixel of the height stays unassigned.
        QTest::newRow("uneven margin truncated")
            << QSize(600, 751)
            << "div.fs {margin-top: 24px;margin-bottom: 24px;margin-left: 0px;margin-right: 0px;width: 600px;"
               "height: 751px; }img.singlePage {width: 600px;height: 751px; }";
        // The same rule across the width: 600 - 301 = 299, and 299 / 2 is cut down to 149.
        QTest::newRow("narrow image")
            << QSize(301, 800)
            << "div.fs {margin-top: 0px;margin-bottom: 0px;margin-left: 149px;margin-right: 149px;width: 301px;"
               "height: 800px; }img.singlePage {width: 301px;height: 800px; }";
    }
    void pageCss()
    {
        QFETCH(QSize, imageSize);
        QFETCH(QString, css);
        ComicPage* page = newPage(imageSize.width(), imageSize.height());
        // A new page has no CSS of its own until its HTML is generated, so toHtml has to come
        // before the checks on pageLevelCss.
        const QString html = page->toHtml();
        QVERIFY(page->pageLevelCss());
        QCOMPARE(*page->pageLevelCss(), css);
        // With no created style href set, the page links just two sheets; ownStyleSheetKept shows
        // the third.
        QCOMPARE(parseXml(html.toUtf8()).elementsByTagName(QStringLiteral("link")).count(), 2);
    }

    void ownStyleSheetKept()
    {
        ComicPage* page = newPage();
        // CSS that is already there when the page is generated is kept, and the computed margins
        // and sizes do not replace it.
        page->setPageLevelCss(QStringLiteral("div.fs { color: red; }"));
        // Setting the href is what adds the third link, placed after the other two so that its
        // rules come later in the cascade.
        page->layout()->setCreatedStyleHref(QStringLiteral("crvx-vl-style-Page-1.css"));
        const QDomDocument document = parseXml(page->toHtml().toUtf8());
        QCOMPARE(*page->pageLevelCss(), QStringLiteral("div.fs { color: red; }"));
        const QDomNodeList links = document.elementsByTagName(QStringLiteral("link"));
        QCOMPARE(links.count(), 3);
        QCOMPARE(links.at(2).toElement().attribute(QStringLiteral("href")), QStringLiteral("crvx-vl-style-Page-1.css"));
        QCOMPARE(links.at(2).toElement().attribute(QStringLiteral("data-app-crvx-vl-created-style")),
                 QStringLiteral("data-app-crvx-vl-created-style"));
    }

    // The generated form and the form the design view's script writes are
    // read back into the same model.
    void parsingBothForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("generated") << "page-generated.html";
        QTest::newRow("design view") << "page-designview.html";
    }
    void parsingBothForms()
    {
        QFETCH(QString, name);
        const QString pageFile = pageFileFromFixture(name);
        // The page lives on the stack and is not added to the book's list, so cleanup does not
        // delete it a second time.
        ComicPage page(pageFile, QString(), m_book.get());

        QCOMPARE(page.imagePath(), m_images + QStringLiteral("/Page 1.jpg"));
        QCOMPARE(page.imageDir(), m_images);
        QCOMPARE(page.panelCount(), 3);
        QVERIFY(page.hasPanels());
        QVERIFY(page.isGeneratedByApp());
        // Reading a page file must not count as a change to the page.
        QVERIFY(!page.isModified());
        QCOMPARE(page.layout()->imageSize(0), QSize(600, 800));
        QCOMPARE(page.layout()->fileSize(0), QFileInfo(page.imagePath()).size());
        QCOMPARE(page.layout()->createdStyleHref(), QStringLiteral("crvx-vl-style-Page-1.css"));
        QVERIFY(page.pageLevelCss());
        QCOMPARE(*page.pageLevelCss(), QStringLiteral("div.fs { width: 600px; }"));
        QVERIFY(page.layout()->thumbnail());
        // The longer side of a thumbnail is 200: 600 x 800 is scaled by 200 / 800 to 150 x 200.
        QCOMPARE(page.layout()->thumbnail()->size(), QSize(150, 200));
        // Panels are counted in the page's HTML, while regions come from a detection. A page that
        // was only read therefore has three panels and no regions.
        QVERIFY(page.regions().isEmpty());
    }

    // The src in each body is resolved against the html folder, while the expected path is written
    // relative to the book folder. A null path stands for a page without an image.
    void parsingDetails_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<int>("panels");
        QTest::addColumn<bool>("ours");
        // An anchor counts as a panel only if this is its entire class attribute; a second class
        // name next to it rules it out.
        const QString anchor = QStringLiteral("<div><a class=\"app-crvx-magnify\"></a></div>");
        QTest::newRow("no anchors") << "<div class=\"fs\"><div><img src=\"images/a.png\"></div></div>"
                                    << "TZRA/1.0"
                                    << "html/images/a.png" << 0 << true;
        QTest::newRow("anchor with another class is no panel")
            << "<div class=\"fs\"><div><img src=\"images/a.png\"></div>" + anchor
                   + "<div><a class=\"app-crvx-magnify other\"></a></div></div>"
            << "TZRA/1.0"
            << "html/images/a.png" << 1 << true;
        // The name in the generator is matched with its case; the version behind it may be
        // missing, as the rows with just the name show.
        QTest::newRow("short name in lower case") << "<div><img src=\"a.png\"></div>"
                                                  << "tzra/1.0"
                                                  << "html/a.png" << 0 << false;
        QTest::newRow("no generator") << "<div><img src=\"a.png\"></div>" << QString() << "html/a.png" << 0 << false;
        QTest::newRow("percent-encoded src") << "<div><img src=\"images/Page%201.jpg\"></div>"
                                             << "TZRA"
                                             << "html/images/Page 1.jpg" << 0 << true;
        QTest::newRow("src up and into another folder") << "<div><img src=\"../scans/a.png\"></div>"
                                                        << "TZRA"
                                                        << "scans/a.png" << 0 << true;
        QTest::newRow("image outside a div is not the page image")
            << "<img src=\"logo.png\"><div><img src=\"a.png\"></div>"
            << "TZRA"
            << "html/a.png" << 0 << true;
        // An empty src names no image, not the page's folder.
        QTest::newRow("empty src") << "<div><img src=\"\"></div>"
                                   << "TZRA" << QString() << 0 << true;
        QTest::newRow("no image") << "<div class=\"fs\"></div>"
                                  << "TZRA" << QString() << 0 << true;
    }
    void parsingDetails()
    {
        QFETCH(QString, body);
        QFETCH(QString, generator);
        QFETCH(QString, imagePath);
        QFETCH(int, panels);
        QFETCH(bool, ours);
        // A null generator leaves out the meta element altogether, which is not the same as one
        // with empty content.
        const QString meta = generator.isNull()
                                 ? QString()
                                 : QStringLiteral("<meta name=\"generator\" content=\"%1\">").arg(generator);
        const QString pageFile = m_html + QStringLiteral("/Page-1.html");
        // Both markers are filled in one call, so the %20 in an encoded src is not taken for
        // another marker.
        QVERIFY(writeFile(
            pageFile,
            QStringLiteral("<html><head>%1<title>t</title></head><body>%2</body></html>").arg(meta, body).toUtf8()));
        ComicPage page(pageFile, QString(), m_book.get());
        QCOMPARE(page.imagePath(), imagePath.isEmpty() ? QString() : m_folder + QLatin1Char('/') + imagePath);
        QCOMPARE(page.hasNoImages(), imagePath.isEmpty());
        QCOMPARE(page.panelCount(), panels);
        QCOMPARE(page.isGeneratedByApp(), ours);
    }

    void absoluteImagePath()
    {
        const QString image = m_images + QStringLiteral("/Scan 4.png");
        plainImage(300, 400).save(image);
        const QString pageFile = m_html + QStringLiteral("/Page-1.html");
        // An absolute src is decoded and used as it is, not appended to the folder of the page
        // file.
        QVERIFY(writeFile(pageFile, QStringLiteral("<html><body><div><img src=\"%1\"></div></body></html>")
                                        .arg(QFileUtils::percentEncodePath(image))
                                        .toUtf8()));
        ComicPage page(pageFile, QString(), m_book.get());
        QCOMPARE(page.imagePath(), image);
        QCOMPARE(page.layout()->imageSize(0), QSize(300, 400));
    }

    // New images of a page go into its image folder: a page file cannot
    // point that folder outside the book.
    void imageFolderStaysInTheBook()
    {
        // A sibling of the book folder: from html, "../.." leads out of the book to the temporary
        // folder that holds both.
        const QString outside = m_temp->filePath(QStringLiteral("elsewhere"));
        QDir().mkpath(outside);
        plainImage(300, 400).save(outside + QStringLiteral("/a.png"));
        const QString pageFile = m_html + QStringLiteral("/Page-1.html");
        QVERIFY(writeFile(pageFile, "<html><body><div><img src=\"../../elsewhere/a.png\"></div></body></html>"));
        // Created before the page, so that messages logged during its construction are caught as
        // well.
        LogCapture logs;
        ComicPage page(pageFile, QString(), m_book.get());
        QCOMPARE(page.imagePath(), outside + QStringLiteral("/a.png"));
        // The image is still found where the src points, but the folder for new images falls back
        // to that of the page file.
        QCOMPARE(page.imageDir(), m_html);
        QVERIFY(logs.contains(QStringLiteral("WARN"), QStringLiteral("outside the book")));
    }

    void missingPageFile()
    {
        ComicPage page(m_html + QStringLiteral("/Page-9.html"), QString(), m_book.get());
        QVERIFY(page.layout()->isLoaded());
        // -1 says that no page content could be read, as opposed to 0 for a page that was read and
        // has no panels. The layout still counts as loaded.
        QCOMPARE(page.panelCount(), -1);
        QVERIFY(!page.hasPanels());
        QVERIFY(page.hasNoImages());
        QVERIFY(!page.isModified());
        QVERIFY(!page.layout()->thumbnail());
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("expected");
        // The title comes first, then the name of the page file, then that of the image. Each row
        // takes away one more of them.
        QTest::newRow("title") << "Cover"
                               << "html/Page-1.html"
                               << "Cover";
        QTest::newRow("file name") << QString() << "html/Page-1.html"
                                   << "Page-1.html";
        QTest::newRow("image name") << QString() << QString() << "Scan-04.jpg";
    }
    void displayName()
    {
        QFETCH(QString, title);
        QFETCH(QString, filePath);
        QFETCH(QString, expected);
        ComicPage page(m_images, filePath.isEmpty() ? QString() : m_folder + QLatin1Char('/') + filePath, title,
                       m_book.get());
        // The image is set in all three rows, so the first two also show that its name does not
        // win over a title or a file name.
        page.setImage(sourceImage(QStringLiteral("Scan-04.jpg"), 600, 800), QString(), QRect());
        QCOMPARE(page.displayName(), expected);
    }

    void refusedInput()
    {
        const QString pageFile = pageFileFromFixture(QStringLiteral("page-generated.html"));
        ComicPage page(pageFile, QString(), m_book.get());
        page.setPageLevelCss(QStringLiteral("a {}"));
        LogCapture logs;
        // An empty value is refused with a warning and the previous CSS stays. The edited HTML
        // below follows the same rule.
        page.setPageLevelCss(QString());
        QCOMPARE(*page.pageLevelCss(), QStringLiteral("a {}"));
        QVERIFY(logs.contains(QStringLiteral("WARN"), QStringLiteral("New page level CSS is empty !!!")));

        page.setEditedHtml(QStringLiteral("<html><body><div><img src=\"x.png\"></div></body></html>"));
        // Copied out before the second call, so that the comparison is made with the earlier text.
        const QString edited = *page.comicLayout()->editedHtmlText();
        page.setEditedHtml(QString());
        QCOMPARE(*page.comicLayout()->editedHtmlText(), edited);
        // The image path follows the edited HTML and no longer the page file, resolved against the
        // page's folder.
        QCOMPARE(page.imagePath(), m_html + QStringLiteral("/x.png"));
        QVERIFY(logs.contains(QStringLiteral("WARN"), QStringLiteral("New Edited HTML is empty!!!")));
    }

    void parsingRefusedOffTheUserInterfaceThread()
    {
        const QString pageFile = pageFileFromFixture(QStringLiteral("page-generated.html"));
        ComicPage page(pageFile, QString(), m_book.get());
        LogCapture logs;
        std::unique_ptr<QThread> thread(QThread::create([&page] { page.parse(); }));
        thread->start();
        // The thread uses the page by reference, so it has to end before the page goes out of
        // scope and before the log is read.
        QVERIFY(thread->wait(10000));
        QVERIFY(logs.contains(QStringLiteral("WARN"), QStringLiteral("Parsing page: Non UI Thread")));
    }

    void thumbnailRequests()
    {
        ComicPage* page = newPage();
        // An empty path means the page's own image. This gives the page a thumbnail that the
        // refused requests below must leave alone.
        page->updateThumbnail(QString(), QRect());
        QSignalSpy messages(page, &Pellix::Page::emitConsoleMessage);
        const QPixmap before = *page->layout()->thumbnail();

        // A file that does not exist is passed over without a message, and the equal cache key
        // shows that the pixmap was not replaced.
        page->updateThumbnail(m_temp->filePath(QStringLiteral("nothing.png")), QRect());
        QCOMPARE(messages.count(), 0);
        QCOMPARE(page->layout()->thumbnail()->cacheKey(), before.cacheKey());

        const QString broken = m_temp->filePath(QStringLiteral("broken.png"));
        // The file exists but cannot be decoded, and that case does report a message.
        QVERIFY(writeFile(broken, "not an image"));
        page->updateThumbnail(broken, QRect());
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Content for thumbnail is missing"));

        page->updateThumbnail(QString(), QRect(10, 10, -5, -5));
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("Failed to get thumbnail "));

        // The valid cut-out adds no message. 75 x 50 is enlarged until the longer side is 200, and
        // 50 x 200 / 75 = 133.3 gives a height of 133.
        page->updateThumbnail(QString(), QRect(0, 0, 75, 50));
        QCOMPARE(messages.count(), 2);
        QCOMPARE(page->layout()->thumbnail()->size(), QSize(200, 133));
    }

    void detection()
    {
        makeBook(500, 1000);
        ComicPage* page = newPage(500, 1000);
        Pellix::Comic::PaneDetectionParams params;
        // Four different values, so that a mixed-up pair would show. The fake lists the right
        // margin first, then left, top and bottom.
        params.leftMargin = 1;
        params.rightMargin = 2;
        params.topMargin = 3;
        params.bottomMargin = 4;
        params.backgroundColor = QColor(10, 20, 30);
        page->setPaneDetectionParams(params);

        LogCapture logs;
        detect(page, {region(50, 250, 200, 500)});
        // Percentages of the 500 x 1000 image: 50 / 500 = 10, 250 / 1000 = 25, 200 / 500 = 40 and
        // 500 / 1000 = 50.
        QCOMPARE(page->regions(), QList<QRectF>{QRectF(10, 25, 40, 50)});
        QVERIFY(page->regionsSorted());
        QVERIFY(page->layout()->isImageChanged());
        QCOMPARE(m_detector.margins, (QList<int>{2, 1, 3, 4}));
        QCOMPARE(m_detector.colour, (QList<int>{10, 20, 30}));

        // A private copy of the image, gone afterwards.
        QVERIFY(m_detector.pathExisted);
        QVERIFY(m_detector.path != page->imagePath());
        QCOMPARE(QFileInfo(m_detector.path).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        // The copy must not have this fixed name, which detections running at the same time would
        // share.
        QVERIFY(QFileInfo(m_detector.path).fileName() != QStringLiteral("zt3-tempFile"));
        // The fake read these bytes during the call; the file itself is gone by now.
        QCOMPARE(m_detector.bytesSeen, readAll(page->imagePath()));
        QVERIFY(!QFileInfo::exists(m_detector.path));

        QVERIFY(
            logs.contains(QStringLiteral("INFO"), QStringLiteral("Beginning Region Detection ") + page->imagePath()));
        QVERIFY(logs.contains(QStringLiteral("INFO"), QStringLiteral("copied ") + page->imagePath()));
        // The time can be printed with an exponent, such as 1e-05, hence the e and the signs among
        // the digits.
        const QRegularExpression done(
            QStringLiteral("<font style=\"color:green\"> Found Regions in .* <b> \\( [0-9.e+-]+ sec\\) </b> </font>"));
        bool found = false;
        for (const QString& line : logs.lines())
            found = found || done.match(line).hasMatch();
        // On a failure the whole captured log is printed, since the pattern alone would not show
        // what was logged.
        QVERIFY2(found, qPrintable(logs.lines().join(QLatin1Char('\n'))));
    }

    void detectionSorting_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QRectF>>("expected");
        QTest::newRow("one region stays as found") << 1 << QList<QRectF>{QRectF(50, 50, 40, 40)};
        QTest::newRow("reading order") << 3
                                       << QList<QRectF>{QRectF(10, 10, 40, 40), QRectF(50, 10, 40, 40),
                                                        QRectF(10, 50, 80, 40)};
    }
    void detectionSorting()
    {
        QFETCH(int, count);
        QFETCH(QList<QRectF>, expected);
        // On a canvas and image of 1000 x 1000, ten pixels are one percent, so the expected values
        // can be read off the regions.
        makeBook(1000, 1000);
        ComicPage* page = newPage(1000, 1000);
        if (count == 1)
            detect(page, {region(500, 500, 400, 400)});
        else
            detect(page, {region(100, 500, 800, 400, 0), region(500, 100, 400, 400, 1), region(100, 100, 400, 400, 2)});
        // The detector names the bottom panel first and the top left one last. The page orders
        // them by row and then from left to right.
        QCOMPARE(page->regions(), expected);
    }

    void detectionWithoutImageSize()
    {
        ComicPage* page = newPage();
        detect(page, {region(60, 160, 240, 240)});
        // Cleared here so that the check at the end shows that a detection without an image size
        // does not set it again.
        page->layout()->setImageChanged(false);
        page->layout()->setImageSize(QSize(0, 0), 0);

        LogCapture logs;
        detect(page, {region(0, 0, 600, 800)});
        // Only the first detection reached the detector. The second stops at the missing size, and
        // the regions found earlier stay.
        QCOMPARE(m_detector.calls, 1);
        QCOMPARE(page->regions(), QList<QRectF>{QRectF(10, 20, 40, 30)});
        QVERIFY(!page->layout()->isImageChanged());
        QVERIFY(logs.contains(QStringLiteral("ERROR"),
                              QStringLiteral("Scaling failed to return scaled size for pane detection")));
    }

    void detectionFindsNothing()
    {
        ComicPage* page = newPage();
        detect(page, {region(60, 160, 240, 240)});
        // An empty answer is a valid result and replaces the earlier region, unlike a detection
        // that could not run.
        detect(page, {});
        QVERIFY(page->regions().isEmpty());
        QVERIFY(page->regionsSorted());
        const QDomDocument document = parseXml(page->toHtml().toUtf8());
        QCOMPARE(document.elementsByTagName(QStringLiteral("a")).count(), 0);
    }

    // After a detection the page is generated from its regions, although it
    // has edited HTML and a page file; then the flag is clear.
    void detectionRegeneratesThePage()
    {
        const QString pageFile = pageFileFromFixture(QStringLiteral("page-designview.html"));
        ComicPage page(pageFile, QString(), m_book.get());
        page.setEditedHtml(QString::fromUtf8(fixture(QStringLiteral("page-designview.html"))));
        QCOMPARE(page.panelCount(), 3);

        detect(&page, {region(60, 160, 240, 240)});
        // Generating comes first: this call builds the page from the new region, clears the flag
        // and brings the panel count down from 3 to 1.
        const QString html = page.designViewHtml();
        QVERIFY(!page.layout()->isImageChanged());
        QCOMPARE(page.panelCount(), 1);
        QVERIFY(html.contains(QStringLiteral("mag-reg-1-txt")));
        // The text "reg-2" is also part of "mag-reg-2-txt", so one check covers the region and its
        // magnified target.
        QVERIFY(!html.contains(QStringLiteral("reg-2")));
    }

    void designView()
    {
        const QString pageFile = pageFileFromFixture(QStringLiteral("page-generated.html"));
        ComicPage page(pageFile, QString(), m_book.get());
        // Read from the page file the first time; from then on the view
        // gets the edited HTML. Only read, the book stays as it was.
        page.designViewHtml();
        QVERIFY(!m_book->isModified());
        const QString html = page.designViewHtml();
        QVERIFY(!m_book->isModified());

        Pellix::Utils::VLQWebView view(nullptr, HtmlOnly);
        // Switched off before the HTML is set, so that the scripts in the head do not run and
        // change the document being checked.
        view.page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        view.setHtml(html);
        const QWebElement document = view.page()->mainFrame()->documentElement();

        const QWebElement style = document.findFirst(QStringLiteral("head style.data-app-crvx-vl-editing-style"));
        QVERIFY(!style.isNull());
        // The href on the style element records which file the inlined CSS belongs to; a browser
        // makes no use of it there.
        QCOMPARE(style.attribute(QStringLiteral("href")),
                 QUrl::fromLocalFile(m_html + QStringLiteral("/crvx-vl-style-Page-1.css")).toString());
        QCOMPARE(style.toPlainText(), QStringLiteral("div.fs { width: 600px; }"));
        // The page's own sheet moved into the editing style.
        QCOMPARE(document.findAll(QStringLiteral("link[data-app-crvx-vl-created-style=data-app-crvx-vl-created-style]"))
                     .count(),
                 0);
        // The book's template sheet stays a link. Only the page's own sheet is taken in.
        QCOMPARE(
            document.findAll(QStringLiteral("link[data-app-crvx-vl-created-style=data-app-crvx-vl-template-style]"))
                .count(),
            1);

        QStringList scripts;
        for (const QWebElement& script : document.findAll(QStringLiteral("head script")))
            scripts << script.attribute(QStringLiteral("src"));
        // The list is compared in order, because a script has to load after those it requires.
        // Resource paths start with a colon, so "qrc" in front makes them qrc:/ addresses.
        QStringList expected;
        for (const QString& path : ScriptRequires::resolveScripts(QStringLiteral(":/js/js/comic-edit.js"), {}))
            expected << QStringLiteral("qrc") + path;
        QCOMPARE(scripts, expected);
        QCOMPARE(document.findAll(QStringLiteral("a[class=app-crvx-magnify]")).count(), 3);
    }

    // The design frame runs the editor's scripts only: the page's own
    // script elements and event attributes stay out of it.
    void designViewLeavesThePageScriptsOut()
    {
        QByteArray text = fixture(QStringLiteral("page-generated.html"));
        text.replace("<head>", "<head><script type=\"text/javascript\">window.ownScript = 1;</script>");
        text.replace("<body>", "<body onload=\"window.loaded = 1\">");
        // One handler is in upper case, since HTML attribute names ignore case and a check for
        // lower case alone would miss it.
        text.replace("<div id=\"reg-1\"", "<div id=\"reg-1\" onclick=\"window.clicked = 1\" ONMOUSEOVER=\"x()\"");
        // Called for the image and the sheet. The page file it writes is overwritten at once with
        // the changed text.
        const QString pageFile = pageFileFromFixture(QStringLiteral("page-generated.html"));
        writeFile(pageFile, text);
        ComicPage page(pageFile, QString(), m_book.get());
        const QString html = page.designViewHtml();
        QVERIFY(!html.contains(QStringLiteral("ownScript")));
        QVERIFY(!html.contains(QStringLiteral("window.loaded")));
        QVERIFY(!html.contains(QStringLiteral("window.clicked")));
        QVERIFY(!html.contains(QStringLiteral("x()")));
        QVERIFY(html.contains(QStringLiteral("qrc:/js/js/comic-edit.js")));
        // The element itself stays; only its event attributes are dropped.
        QVERIFY(html.contains(QStringLiteral("<div id=\"reg-1\"")));
        // The page's own file is left as it was.
        QVERIFY(readAll(pageFile).contains("window.ownScript = 1;"));
    }

    void editingStyleWithoutCss()
    {
        ComicPage* page = newPage();
        Pellix::Utils::VLQWebView view(nullptr, HtmlOnly);
        view.setHtml(QStringLiteral("<html><head><title>t</title></head><body><div></div></body></html>"));
        // Works directly on the document it is given, so the result is read from the view and not
        // from a return value.
        page->prepareDesignView(view.page()->mainFrame()->documentElement());
        const QWebElement style = view.page()->mainFrame()->documentElement().findFirst(
            QStringLiteral("style.data-app-crvx-vl-editing-style"));
        QVERIFY(!style.isNull());
        // Without CSS the style element is still created, holding a single space, and its href
        // names the page's folder because there is no sheet to name.
        QCOMPARE(style.toPlainText(), QStringLiteral(" "));
        QCOMPARE(style.attribute(QStringLiteral("href")), QUrl::fromLocalFile(m_html).toString());
    }

    void editingStyleKeepsTheCss_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("rules");
        QTest::newRow("lines") << QStringLiteral("div.fs {\nwidth: 600px;\n}\n#reg-1 {\ntop: 5%;\n}\n")
                               << QStringLiteral("div.fs {\nwidth: 600px;\n}\n#reg-1 {\ntop: 5%;\n}\n") << 2;
        // The content of a style element is raw text, in which entities are not decoded. The &amp;
        // therefore has to come through unchanged.
        QTest::newRow("< and &") << QStringLiteral("p > b::after { content: \"<&amp;>\"; }")
                                 << QStringLiteral("p > b::after { content: \"<&amp;>\"; }") << 1;
        // The parser would end the element at the first </style, even within a CSS string. Written
        // as <\/style the tag is not recognised, while CSS reads \/ as a plain slash, so the
        // string keeps its value and the second rule survives.
        QTest::newRow("an end tag in a string")
            << QStringLiteral("p::after { content: \"</style><b>\"; }\ndiv { top: 1px; }")
            << QStringLiteral("p::after { content: \"<\\/style><b>\"; }\ndiv { top: 1px; }") << 2;
    }

    // What the page-level CSS holds reaches the design view as it is.
    void editingStyleKeepsTheCss()
    {
        QFETCH(QString, css);
        QFETCH(QString, shown);
        QFETCH(int, rules);
        ComicPage* page = newPage();
        page->setPageLevelCss(css);
        Pellix::Utils::VLQWebView view(nullptr, HtmlOnly);
        view.setHtml(QStringLiteral("<html><head><title>t</title></head><body><div></div></body></html>"));
        page->prepareDesignView(view.page()->mainFrame()->documentElement());
        // Parsed again as the design frame would read it; the script tags in
        // its head load before the style element is reached.
        const QString written = view.page()->mainFrame()->toHtml();
        // Set up before setHtml, because loading may finish within that call; the check below
        // accepts a signal that has already come and waits otherwise.
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        view.setHtml(written);
        QVERIFY(!loaded.isEmpty() || loaded.wait(30000));
        QWebFrame* frame = view.page()->mainFrame();
        const QWebElement style = frame->documentElement().findFirst(
            QStringLiteral("style.data-app-crvx-vl-editing-style"));
        QCOMPARE(style.toInnerXml(), shown);
        // This needs scripts to run, so the view keeps JavaScript on, unlike the one in
        // designView. The rule count shows that the CSS engine read the whole text.
        QCOMPARE(
            frame->evaluateJavaScript(QStringLiteral("document.querySelector('style').sheet.cssRules.length")).toInt(),
            rules);
        // A b element would mean that the style had ended early and the rest of the string had
        // become markup.
        QCOMPARE(frame->findAllElements(QStringLiteral("b")).count(), 0);
    }

    // A new page is generated, saved (JSON in apostrophes) and read back with
    // its panels.
    void saveAndReopen()
    {
        ComicPage* page = newPage();
        detect(page, {region(60, 160, 240, 240), region(300, 160, 240, 240)});
        // The detection alone makes the page count as modified, and a successful save clears that.
        QVERIFY(page->isModified());
        QVERIFY(page->save());
        QVERIFY(!page->isModified());

        const QString text = QString::fromUtf8(readAll(page->filePath()));
        // With apostrophes around the attribute, the quotation marks of the JSON can stand in the
        // file as they are.
        QVERIFY(text.contains(QStringLiteral(
            "data-app-crvx-magnify='{\"targetId\":\"mag-reg-2-txt\",\"sourceId\":\"reg-2-txt\",\"ordinal\":2}'")));
        // Beside the book style sheet, which the first link names.
        const QString sheet = m_folder + QStringLiteral("/crvx-vl-style-Page-1.css");
        const QString css = QString::fromUtf8(readAll(sheet));
        QVERIFY(css.startsWith(QStringLiteral("div.fs {margin-top: 0px;")));

        ComicPage reopened(page->filePath(), QString(), m_book.get());
        QCOMPARE(reopened.panelCount(), 2);
        QCOMPARE(reopened.imagePath(), page->imagePath());
        QVERIFY(reopened.isGeneratedByApp());
        // The page lies in html and the sheet one level above, so the link goes up a folder.
        QCOMPARE(reopened.layout()->createdStyleHref(), QStringLiteral("../crvx-vl-style-Page-1.css"));
        QCOMPARE(*reopened.pageLevelCss(), css);
    }

    // A page whose own style sheet cannot be written is not saved: its file
    // would link a sheet without the page's layout.
    void ownStyleSheetNotWritten()
    {
        ComicPage* page = newPage();
        // A folder where the sheet should be makes its write fail.
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/crvx-vl-style-Page-1.css")));
        // A failed save has to tell the user which file was the trouble, in exactly one message.
        QSignalSpy messages(page, &Pellix::Page::emitConsoleMessage);
        QVERIFY(!page->save());
        // Still modified, so the changes count as unsaved and the save can be tried again.
        QVERIFY(page->isModified());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.at(0).at(0).toString().contains(QStringLiteral("crvx-vl-style-Page-1.css")));

        // With the folder gone, a second save of the same page works, so the failed one left
        // nothing behind that blocks it.
        QVERIFY(QDir(m_folder).rmdir(QStringLiteral("crvx-vl-style-Page-1.css")));
        QVERIFY(page->save());
        QVERIFY(!page->isModified());
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/crvx-vl-style-Page-1.css")).isFile());
    }

    // Generation waits for the image being scaled and uses its final size;
    // the scaling reads the source, not the file it has not written yet.
    void generationWaitsForScaling()
    {
        makeBook(1200, 1920);
        ComicPage* page = newPage(2400, 3600, QStringLiteral("big.png"));
        // Called for its effect: when it returns, scaling has settled, and the state can be
        // checked without a wait in the test.
        page->toHtml();
        QCOMPARE(page->layout()->scalingState(0), ImageScalingState::Done);
        // 2400 x 3600 fits into 1200 x 1920 with the smaller of 1200 / 2400 = 0.5 and 1920 / 3600
        // = 0.533, giving 1200 x 1800.
        QCOMPARE(page->layout()->scaledSize(0), QSize(1200, 1800));
        QVERIFY(page->pageLevelCss()->contains(QStringLiteral("width: 1200px;height: 1800px;")));
        // The file on disk is larger than the size used in the layout: it is scaled by 1920 / 3600
        // to 1280 x 1920.
        QCOMPARE(QImage(page->imagePath()).size(), QSize(1280, 1920));
    }

    // Waiting for an image that is being scaled sleeps in an event loop until
    // the scaling settles, on the user-interface thread and off it; it does
    // not spin.
    void waitingForScaling_data()
    {
        QTest::addColumn<bool>("offThread");
        QTest::newRow("user-interface thread") << false;
        QTest::newRow("detection thread") << true;
    }
    void waitingForScaling()
    {
        QFETCH(bool, offThread);
        ComicPage* page = newPage();
        const std::shared_ptr<Pellix::ScalingHandle> handle = page->layout()->imageElement(0)->handle();
        Pellix::ScalingRequest request;
        request.sourcePath = page->imagePath();
        request.targetPath = page->imagePath();
        // The number ties begin and finish to this one request. The test plays the worker itself
        // and so decides when the scaling ends.
        const quint64 generation = handle->request(request);
        // Taken as the worker takes a job.
        Pellix::ScalingRequest taken;
        QVERIFY(handle->begin(generation, &taken));
        QVERIFY(page->isImageScaling());

        const int delayMs = 400;
        // Borrows the handle by reference, so it has to run before the test function returns.
        const auto settle = [&handle, generation] {
            handle->finish(generation, ImageScalingState::Done, QSize(600, 800), 1, QSize(600, 800));
        };
        double cpuMs = -1;
        // Both readings are taken inside the function that waits, because the clock counts only
        // the thread it is called on.
        const auto wait = [page, &cpuMs] {
            const double start = threadCpuMs();
            page->comicLayout()->finishImageScaling();
            cpuMs = threadCpuMs() - start;
        };
        QElapsedTimer clock;
        clock.start();
        if (offThread) {
            std::unique_ptr<QThread> thread(QThread::create(wait));
            thread->start();
            // The user-interface thread keeps handling events meanwhile, and the check after it
            // proves that the other thread is still waiting.
            QTest::qWait(delayMs);
            QVERIFY(thread->isRunning());
            settle();
            // Joining the thread also makes it correct to read cpuMs here, which the other thread
            // wrote.
            QVERIFY(thread->wait(30000));
        } else {
            // The timer can fire only if the wait runs an event loop on this thread. A wait that
            // simply blocked would hang here.
            QTimer::singleShot(delayMs, settle);
            wait();
        }
        // The 50 ms leave room for timers that are not exact.
        QVERIFY(clock.elapsed() >= delayMs - 50);
        QVERIFY(page->isImageProcessingDone());
        // The limit is a quarter of the delay, 100 ms; a spinning wait would use close to 400. The
        // starting value of -1 shows up if the measurement never ran.
        QVERIFY2(cpuMs >= 0 && cpuMs < delayMs / 4.0, qPrintable(QString::number(cpuMs)));
    }

    // A page whose image was never queued is scaled in place when it is
    // generated on the user-interface thread.
    void pendingWithoutRequest()
    {
        const QString pageFile = pageFileFromFixture(QStringLiteral("page-generated.html"));
        ComicPage page(pageFile, QString(), m_book.get());
        // Reading a page file does not start any scaling by itself, so the image is still pending
        // at this point.
        QCOMPARE(page.layout()->scalingState(0), ImageScalingState::Pending);
        LogCapture logs;
        page.toHtml();
        QCOMPARE(page.layout()->scalingState(0), ImageScalingState::Done);
        QVERIFY(logs.contains(QStringLiteral("INFO"),
                              QStringLiteral("Stopping the background scaling thread for ") + page.imagePath()));
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file must be
// visible to its generated code.
SL_TEST_MAIN(ComicPageTest)
#include "tst_comicpage.moc"
