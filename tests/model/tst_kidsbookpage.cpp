/*
 * Tests how kids' book pages are generated, saved, read back and shown as thumbnails, using real
 * files in a temporary folder. Each test first sets up a book with makeBook, then gets a page
 * either from newPage, which starts one without a file, or from openPage, which reads a saved HTML
 * file. Tests of generation set images and call toHtml, which also produces the page-level CSS, so
 * the CSS is inspected only after that call. Tests of reading write the HTML, sheets and pictures
 * before the page is opened, since the constructor does the reading. Where the structure of the
 * HTML matters, it is loaded into a web engine or an XML parser and queried there.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "AppInfo.h"
#include "FakeBookFixture.h"
#include "FakeKidsProcessor.h"
#include "KidsBookPage.h"
#include "KidsBookPageLayout.h"
#include "LogCapture.h"
#include "QFileUtils.h"
#include "ReadingView.h"
#include "WebTestHarness.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

using Pellix::KidsBookPage;
using Pellix::KidsBookPageLayout;

namespace {

using TestFiles::writeFile;

QString readText(const QString& path)
{
    return QFileUtils::readHtmlFile(path);
}

// A saved kids' page as the program writes it, with the given style rules
// and body.
QByteArray savedPage(const QString& style, const QString& body, const QString& generator = appVersionStamp(),
                     const QString& title = QStringLiteral("<title>x</title>"))
{
    // All four values go in through one arg call, so percent signs inside them, such as the "%20"
    // in a style with "cat%20one.jpg", stay plain text and are not taken for further markers.
    return QStringLiteral("<!DOCTYPE html SYSTEM \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                          "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>"
                          "<meta name=\"generator\" content=\"%1\"/>%2<style>%3</style></head>"
                          "<body>%4</body></html>")
        .arg(generator, title, style, body)
        .toUtf8();
}

// The box ids and classes here have to match what the page looks for: one "page-img" box for a
// single page, and a left and a right box for a spread.
const QString singleBody = QStringLiteral("<div class=\"fs\"><div class=\"singlePage\" id=\"page-img\"></div></div>");
const QString spreadBody = QStringLiteral("<div class=\"fs\"><div class=\"leftPage\" id=\"page-img-left\"></div>"
                                          "<div class=\"rightPage\" id=\"page-img-right\"></div></div>");

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after every run,
// including each data row. A slot whose name ends in "_data" only supplies the rows for the slot
// it is named after.
class KidsBookPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after m_temp, so it is destroyed before it: the book goes away while its folder
    // still exists.
    std::unique_ptr<FakeBook> m_book;
    // The four paths are worked out anew in init, because each run has its own temporary folder.
    // The images folder lies inside the HTML folder, while the sources folder lies outside the
    // book.
    QString m_folder;
    QString m_html;
    QString m_images;
    QString m_sources;

    // The resolution is that of the whole page area. For a spread the width covers both sides, so
    // 2048 gives each side 1024.
    void makeBook(int width, int height, LayoutType layout)
    {
        m_book = std::make_unique<FakeBook>(m_folder);
        m_book->meta().setBookType(BookType::Kids);
        m_book->meta().setResolutionWidth(width);
        m_book->meta().setResolutionHeight(height);
        m_book->meta().setLayoutType(layout);
        // Only the two sheet paths are set here; no files are written. Tests that want a template
        // sheet on disk write it themselves to templateCssPath.
        m_book->setTemplateCssPath(m_html + QStringLiteral("/crvx-vl-style-template.css"));
        m_book->setFontsCssPath(m_html + QStringLiteral("/crvx-vl-style-fonts.css"));
    }
    // The constructor that takes an image folder makes a new page. Such a page counts as modified
    // from the start, and its HTML file does not exist until the page is saved or a test writes
    // it.
    KidsBookPage* newPage(int number = 1)
    {
        auto* page = new KidsBookPage(m_images, m_html + QStringLiteral("/Page-%1.html").arg(number),
                                      QStringLiteral("Page-%1").arg(number), m_book.get());
        m_book->pages << page;
        return page;
    }
    // The constructor without an image folder reads the page from its file, so everything the page
    // refers to must be on disk before this call. The page is named "Page-1" whichever file is
    // opened.
    KidsBookPage* openPage(const QString& name = QStringLiteral("Page-1.html"))
    {
        auto* page = new KidsBookPage(m_html + QLatin1Char('/') + name, m_book.get(), QStringLiteral("Page-1"));
        m_book->pages << page;
        return page;
    }
    // Makes a picture in the sources folder, outside the book. After setImage the page refers to a
    // picture of the same name in the book's images folder, so tests that alter or remove the
    // page's picture must use imagePath and not this path.
    QString source(const QString& name, int width, int height)
    {
        const QString path = m_sources + QLatin1Char('/') + name;
        plainImage(width, height).save(path);
        return path;
    }
    // The body of a page's HTML as the engine reads it.
    static QWebElement parsed(WebTestHarness& harness, const QString& html)
    {
        // The returned element belongs to the document now loaded in the harness. The harness must
        // outlive it, and another load replaces the document it points into.
        harness.loadAndWait(html);
        return harness.frame()->documentElement();
    }

    // A saved page that links the book's sheet and a sheet of its own.
    void writeLinkedPage(int number, const QString& ownRules)
    {
        const QString own = QStringLiteral("crvx-vl-style-Page-%1.css").arg(number);
        // The page's own sheet lies beside its HTML file, so picture addresses in both sheets
        // start from the same folder.
        QVERIFY(writeFile(m_html + QLatin1Char('/') + own, ownRules.toUtf8()));
        // The marker attribute tells the sheets apart: the value ending in "template-style" marks
        // the sheet shared by the book, the value ending in "created-style" the one belonging to
        // this page.
        const QString links = QStringLiteral("<link rel=\"stylesheet\" href=\"book.css\" "
                                             "data-app-crvx-vl-created-style=\"data-app-crvx-vl-template-style\"/>"
                                             "<link rel=\"stylesheet\" href=\"%1\" "
                                             "data-app-crvx-vl-created-style=\"data-app-crvx-vl-created-style\"/>")
                                  .arg(own);
        QVERIFY(
            writeFile(m_html + QStringLiteral("/Page-%1.html").arg(number),
                      savedPage(QString(), singleBody, appVersionStamp(), QStringLiteral("<title>a</title>") + links)));
    }
    // What reading a page found out about it.
    QStringList readings(const QStringList& names)
    {
        // Puts what was read into one text line per page, so that two ways of reading can be
        // compared with a single list comparison. A difference in any field then shows up in the
        // failure message.
        QStringList found;
        for (const QString& name : names) {
            KidsBookPage* page = openPage(name);
            Pellix::Layout* layout = page->layout();
            const QSize size = layout->imageSize(0);
            const QSize scaled = layout->scaledSize(0);
            // The order of the fields matters to callers that check the start of a line: path,
            // then picture size, as in "a.png|2048x1024|". A page without a picture has an empty
            // path, so its line starts with the separator.
            found << QStringList{page->imagePath(0),
                                 QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                                 QString::number(layout->fileSize(0)),
                                 QStringLiteral("%1x%2").arg(scaled.width()).arg(scaled.height()),
                                 page->imageDir(),
                                 page->isGeneratedByApp() ? QStringLiteral("ours") : QStringLiteral("foreign"),
                                 layout->createdStyleHref(),
                                 page->pageLevelCss() ? *page->pageLevelCss() : QStringLiteral("(none)")}
                         .join(QLatin1Char('|'));
        }
        return found;
    }

private slots:
    void init()
    {
        // The book is dropped before m_temp is replaced, because replacing it deletes the previous
        // folder.
        m_book.reset();
        m_temp = std::make_unique<QTemporaryDir>();
        m_folder = m_temp->filePath(QStringLiteral("book"));
        m_html = m_folder + QStringLiteral("/html");
        m_images = m_html + QStringLiteral("/scaled-images");
        m_sources = m_temp->filePath(QStringLiteral("sources"));
        QVERIFY(QDir().mkpath(m_images));
        QVERIFY(QDir().mkpath(m_sources));
        // An empty factory means there is no page processor. Tests that need one install it
        // themselves, so nothing carries over from the test before.
        Pellix::KidsPageProcessor::setFactory({});
    }
    void cleanup()
    {
        m_book.reset();
        Pellix::KidsPageProcessor::setFactory({});
        // Puts back the timeout that blankPageWithoutAnswer shortens, so that the tests after it
        // do not run with 200 ms.
        Pellix::KidsPageProcessor::setLoadTimeoutMs(60000);
    }

    // --- generation ---

    void generatedDocument()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        // The picture is 1000 x 750, so it fits the 1024 x 768 page without being scaled.
        page->setImage(0, source(QStringLiteral("cat.png"), 1000, 750), QString(), QRect());
        const QString html = page->toHtml();

        // The document type must come first, with no XML declaration before it, yet the text still
        // has to be well-formed XML for the parser below to accept it.
        QVERIFY(html.startsWith(QStringLiteral(
            "<!DOCTYPE html SYSTEM \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n<html")));
        QVERIFY(!html.contains(QStringLiteral("<?xml")));
        QDomDocument document;
        QVERIFY(document.setContent(html));
        QDomElement root = document.documentElement();
        QCOMPARE(root.attribute(QStringLiteral("xmlns")), QStringLiteral("http://www.w3.org/1999/xhtml"));

        const QDomElement head = root.firstChildElement(QStringLiteral("head"));
        QStringList children;
        for (QDomElement e = head.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            children << e.tagName();
        // The order is part of the check: content type, template sheet, font sheet, generator,
        // title. The lookups below rely on it, taking the first link as the template and the last
        // meta element as the generator.
        QCOMPARE(children, (QStringList{"meta", "link", "link", "meta", "title"}));
        const QDomElement templateLink = head.firstChildElement(QStringLiteral("link"));
        QCOMPARE(templateLink.attribute(QStringLiteral("href")), QStringLiteral("crvx-vl-style-template.css"));
        QCOMPARE(templateLink.attribute(QStringLiteral("data-app-crvx-vl-created-style")),
                 QStringLiteral("data-app-crvx-vl-template-style"));
        const QDomElement fontLink = templateLink.nextSiblingElement(QStringLiteral("link"));
        QCOMPARE(fontLink.attribute(QStringLiteral("href")), QStringLiteral("crvx-vl-style-fonts.css"));
        QCOMPARE(fontLink.attribute(QStringLiteral("data-app-crvx-vl-created-style")),
                 QStringLiteral("data-app-crvx-vl-font-style"));
        QCOMPARE(head.firstChildElement(QStringLiteral("meta")).attribute(QStringLiteral("content")),
                 QStringLiteral("text/html; charset=utf-8"));
        QCOMPARE(head.lastChildElement(QStringLiteral("meta")).attribute(QStringLiteral("content")), appVersionStamp());
        // The title comes from the picture's file name without its ending: "cat.png" gives "cat".
        QCOMPARE(head.firstChildElement(QStringLiteral("title")).text(), QStringLiteral("cat"));

        const QDomElement fs = root.firstChildElement(QStringLiteral("body")).firstChildElement();
        QCOMPARE(fs.attribute(QStringLiteral("class")), QStringLiteral("fs"));
        // Counts nodes and not just elements, so stray text or a second image box would fail here.
        QCOMPARE(fs.childNodes().count(), 1);
        QCOMPARE(fs.firstChildElement().attribute(QStringLiteral("id")), QStringLiteral("page-img"));
        QCOMPARE(fs.firstChildElement().attribute(QStringLiteral("class")), QStringLiteral("singlePage"));
        // Making the HTML takes over the new picture and clears the changed mark that setImage had
        // set.
        QVERIFY(!page->layout()->isImageChanged());
    }

    // The page-level CSS made for a new page, to the character.
    void generatedCss_data()
    {
        // The layout is given as the number behind LayoutType: 1 for a single page, 2 for a
        // spread.
        QTest::addColumn<int>("bookWidth");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QString>("css");
        // A single page splits the free space evenly: (1024 - 1000) / 2 = 12 at the left and
        // right, (768 - 750) / 2 = 9 at the top and bottom.
        QTest::newRow("single page, centred")
            << 1024 << 1 << QSize(1000, 750)
            << "div.fs {width: 1024px;height: 768px; }\n"
               "#page-img {margin-top: 9px;margin-bottom: 9px;margin-left: 12px;margin-right: 12px;"
               "background-image: url(scaled-images/a.png);background-size: 1000px 750px;"
               "width: 1000px;height: 750px; }\n";
        // Each side is 2048 / 2 = 1024 wide. The 1024 - 1000 = 24 free pixels all go to the outer
        // edge and the inner margin is 0, so the pictures meet in the middle. Vertically the space
        // is split: (768 - 700) / 2 = 34. The right box starts at 1024.
        QTest::newRow("spread against the spine")
            << 2048 << 2 << QSize(1000, 700)
            << "div.fs {width: 2048px;height: 768px; }\n"
               "#page-img-left {margin-left: 24px;margin-right: 0px;margin-top: 34px;margin-bottom: 34px;"
               "background-image: url(scaled-images/a.png);background-size: 1000px 700px;"
               "width: 1000px;height: 700px; }"
               "#page-img-right {margin-left: 0px;margin-right: 24px;margin-top: 34px;margin-bottom: 34px;"
               "left:1024px;background-image: url(scaled-images/b.png);background-size: 1000px 700px;"
               "width: 1000px;height: 700px; }";
        // Half of 1025 is 512.5, which becomes 513. That value is both the start of the right box
        // and the side width for the margin: 513 - 500 = 13. A picture as high as the page leaves
        // vertical margins of 0.
        QTest::newRow("odd spread width rounds halves up")
            << 1025 << 2 << QSize(500, 768)
            << "div.fs {width: 1025px;height: 768px; }\n"
               "#page-img-left {margin-left: 13px;margin-right: 0px;margin-top: 0px;margin-bottom: 0px;"
               "background-image: url(scaled-images/a.png);background-size: 500px 768px;"
               "width: 500px;height: 768px; }"
               "#page-img-right {margin-left: 0px;margin-right: 13px;margin-top: 0px;margin-bottom: 0px;"
               "left:513px;background-image: url(scaled-images/b.png);background-size: 500px 768px;"
               "width: 500px;height: 768px; }";
    }
    void generatedCss()
    {
        QFETCH(int, bookWidth);
        QFETCH(int, layout);
        QFETCH(QSize, image);
        QFETCH(QString, css);
        makeBook(bookWidth, 768, LayoutType(layout));
        KidsBookPage* page = newPage();
        page->setImage(0, source(QStringLiteral("a.png"), image.width(), image.height()), QString(), QRect());
        // Only a spread has a second image element, with index 1 for the right side.
        if (layout == 2)
            page->setImage(1, source(QStringLiteral("b.png"), image.width(), image.height()), QString(), QRect());
        // The CSS is created as part of making the HTML, so this call has to come before
        // pageLevelCss is looked at.
        const QString html = page->toHtml();
        QVERIFY(page->pageLevelCss());
        QCOMPARE(*page->pageLevelCss(), css);

        WebTestHarness harness;
        const QWebElement document = parsed(harness, html);
        if (layout == 2) {
            // The selectors check the structure as the engine sees it: two direct children of the
            // frame, the left box followed immediately by the right one.
            QCOMPARE(document.findAll(QStringLiteral("div.fs > div")).count(), 2);
            QVERIFY(!document.findFirst(QStringLiteral("div.leftPage#page-img-left + div.rightPage#page-img-right"))
                         .isNull());
        } else {
            QCOMPARE(document.findAll(QStringLiteral("div.fs > div.singlePage#page-img")).count(), 1);
        }
    }

    void pageWithoutImages_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("single page") << 1;
        QTest::newRow("spread") << 2;
    }
    void pageWithoutImages()
    {
        QFETCH(int, layout);
        makeBook(2048, 768, LayoutType(layout));
        KidsBookPage* page = newPage();
        // No image is set, so the title has no file name to come from and the boxes have no
        // picture to show.
        const QString html = page->toHtml();
        QVERIFY(page->pageLevelCss());
        QVERIFY(!page->pageLevelCss()->contains(QStringLiteral("background")));
        // An empty element would be "<title/>", which swallows the page.
        QVERIFY(html.contains(QStringLiteral("<title></title>")));
        WebTestHarness harness;
        const QWebElement document = parsed(harness, html);
        // If the title had taken in the rest of the page, its text would not be empty and the body
        // would have no frame element.
        QCOMPARE(document.findFirst(QStringLiteral("title")).toPlainText(), QString());
        QVERIFY(!document.findFirst(QStringLiteral("body div.fs")).isNull());
    }

    void ownStyleSheetAlreadyThere()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        // Naming the page's own sheet beforehand makes toHtml link that sheet instead of making
        // new CSS, so pageLevelCss stays unset.
        page->layout()->setCreatedStyleHref(QStringLiteral("css/crvx-vl-style-Page-1.css"));
        const QString html = page->toHtml();
        QVERIFY(!page->pageLevelCss());
        WebTestHarness harness;
        const QWebElement link = parsed(harness, html)
                                     .findFirst(QStringLiteral(
                                         "link[data-app-crvx-vl-created-style=data-app-crvx-vl-created-style]"));
        // The address is written as it was given, with its "css/" folder.
        QCOMPARE(link.attribute(QStringLiteral("href")), QStringLiteral("css/crvx-vl-style-Page-1.css"));
    }

    // A page with CSS keeps its HTML; only the image box rules change.
    void existingCssUpdated_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The old "#page-img" rule is replaced where it stands, between the two other rules, which
        // keep their text. An 800 x 600 picture on 1024 x 768 leaves (1024 - 800) / 2 = 112 and
        // (768 - 600) / 2 = 84.
        QTest::newRow("single page")
            << 1 << "div.fs {width: 1024px;height: 768px; }\n#page-img {width: 1px; }\np.note {color: red; }"
            << "div.fs {width: 1024px;height: 768px; }\n#page-img { background-image: url(scaled-images/a.png);"
               "background-size: 800px 600px;margin-top: 84px;margin-bottom: 84px;margin-left: 112px;"
               "margin-right: 112px;width: 800px;height: 600px; }\np.note {color: red; }";
        // With no box rules to replace, both are added at the end. The left margin is 1024 - 800 =
        // 224. The right side has size 0 x 0, so its outer margin is the full 1024 and its
        // vertical margins are 768 / 2 = 384. It has no picture and therefore no background
        // properties. No "div.fs" rule is added.
        QTest::newRow("spread")
            << 2 << "p.note {color: red; }"
            << "p.note {color: red; }#page-img-left { margin-left: 224px;margin-right: 0px;margin-top: 84px;"
               "margin-bottom: 84px;background-image: url(scaled-images/a.png);background-size: 800px 600px;"
               "width: 800px;height: 600px; }\n#page-img-right { margin-left: 0px;margin-right: 1024px;"
               "left:1024px;margin-top: 384px;margin-bottom: 384px;width: 0px;height: 0px; }\n";
    }
    void existingCssUpdated()
    {
        QFETCH(int, layout);
        QFETCH(QString, before);
        QFETCH(QString, after);
        makeBook(layout == 2 ? 2048 : 1024, 768, LayoutType(layout));
        KidsBookPage* page = newPage();
        // Having page-level CSS already is what makes toHtml update the rules instead of
        // generating a new page.
        page->setPageLevelCss(before);
        page->setEditedHtml(QStringLiteral("<html><body><p class=\"note\">kept</p></body></html>"));
        page->setImage(0, source(QStringLiteral("a.png"), 800, 600), QString(), QRect());
        // Without this the right side would keep the size a new page starts with, 1024 x 768, and
        // its margins would all be 0.
        if (layout == 2)
            page->layout()->setScaledSize(QSize(0, 0), 1);
        QVERIFY(page->layout()->isImageChanged());
        // The HTML comes back character for character, although it has no image box at all. The
        // update touches only the CSS.
        QCOMPARE(page->toHtml(), QStringLiteral("<html><body><p class=\"note\">kept</p></body></html>"));
        QCOMPARE(*page->pageLevelCss(), after);
        QVERIFY(!page->layout()->isImageChanged());
    }

    // Without edited HTML the page as its file holds it, else as generated.
    void existingCssWithoutEditedHtml()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        page->setPageLevelCss(QStringLiteral("#page-img {width: 1px; }"));
        // The page's file does not exist yet and no edited HTML is set, so the generated page is
        // returned.
        const QString generated = page->toHtml();
        QVERIFY(generated.contains(QStringLiteral("id=\"page-img\"")));
        // Without a picture a single page still gets the property, with an empty address. The
        // space after the brace marks a rule written by the update; generated rules start with
        // "{margin".
        QVERIFY(page->pageLevelCss()->startsWith(QStringLiteral("#page-img { background-image: url();")));
        QVERIFY(!page->pageLevelCss()->contains(QStringLiteral("div.fs")));

        // Once the file exists, the same call returns what the file holds, which shows that the
        // generated text was not kept in its place.
        QVERIFY(writeFile(page->filePath(), savedPage(QString(), singleBody + QStringLiteral("<p>from file</p>"))));
        QVERIFY(page->toHtml().contains(QStringLiteral("<p>from file</p>")));
    }

    void imageBoxIds_data()
    {
        // The side counts only for a spread: 0 is left and 1 is right.
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("id");
        QTest::newRow("single") << 0 << 1 << "page-img";
        QTest::newRow("spread left") << 0 << 2 << "page-img-left";
        QTest::newRow("spread right") << 1 << 2 << "page-img-right";
        // What a book without the setting reads as: laid out as a single page.
        QTest::newRow("no layout setting") << 0 << 0 << "page-img";
    }
    void imageBoxIds()
    {
        QFETCH(int, side);
        QFETCH(int, layout);
        QFETCH(QString, id);
        QCOMPARE(KidsBookPageLayout::imageBoxId(side, layout), id);
    }

    // A book without layout setting has one image element: its pages are
    // single pages through generation, update and reading.
    void bookWithoutLayoutSetting()
    {
        makeBook(1024, 768, LayoutType::None);
        KidsBookPage* page = newPage();
        // One element means that only index 0 is used for this page.
        QCOMPARE(page->layout()->elementCount(), 1);
        page->setImage(0, source(QStringLiteral("a.png"), 1000, 750), QString(), QRect());
        const QString html = page->toHtml();
        QVERIFY(html.contains(QStringLiteral("id=\"page-img\"")));
        // Same margins as for a single page of this size: (768 - 750) / 2 = 9 at the top.
        QVERIFY(page->pageLevelCss()->contains(QStringLiteral("#page-img {margin-top: 9px;")));

        page->setEditedHtml(html);
        // The page has CSS from the first toHtml, so the second call goes through the update. The
        // rule must again be found and written under the single page's id, or the old picture
        // would stay in the sheet.
        page->setImage(0, source(QStringLiteral("b.png"), 800, 600), QString(), QRect());
        page->toHtml();
        QVERIFY(
            page->pageLevelCss()->contains(QStringLiteral("#page-img { background-image: url(scaled-images/b.png);")));
        QVERIFY(!page->pageLevelCss()->contains(QStringLiteral("page-img-left")));

        // The file also names a picture for a right-hand box. With one element that box is ignored
        // and the picture of "page-img" is taken.
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-2.html"),
                          savedPage(QStringLiteral("#page-img {background-image: url(scaled-images/b.png)}"
                                                   ".rightPage {background-image: url(scaled-images/a.png)}"),
                                    singleBody + QStringLiteral("<div class=\"rightPage\"></div>"))));
        KidsBookPage* read = openPage(QStringLiteral("Page-2.html"));
        QCOMPARE(read->layout()->elementCount(), 1);
        QCOMPARE(read->imagePath(0), m_images + QStringLiteral("/b.png"));
    }

    // --- reading ---

    void readsBackgroundImage_data()
    {
        // All rows name the same file, "cat one.jpg". The address may be quoted or not, and the
        // space may be written as "%20" or, within quotes, as it is.
        QTest::addColumn<QString>("declaration");
        QTest::newRow("encoded") << "url(images/cat%20one.jpg)";
        QTest::newRow("quoted") << "url('images/cat one.jpg')";
        QTest::newRow("double quoted, encoded") << "url(\"images/cat%20one.jpg\")";
    }
    void readsBackgroundImage()
    {
        QFETCH(QString, declaration);
        makeBook(1024, 768, LayoutType::SinglePage);
        // The picture lies in a folder other than the default images folder, so the check of
        // imageDir shows that the folder is taken from the picture found.
        const QString image = m_html + QStringLiteral("/images/cat one.jpg");
        QDir().mkpath(QFileInfo(image).path());
        QVERIFY(plainImage(2048, 1024).save(image));
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-1.html"),
                          savedPage(QStringLiteral("#page-img {background-image: %1}").arg(declaration), singleBody)));
        KidsBookPage* page = openPage();
        QCOMPARE(page->imagePath(0), image);
        QCOMPARE(page->layout()->imageSize(0), QSize(2048, 1024));
        QCOMPARE(page->layout()->fileSize(0), QFileInfo(image).size());
        // The picture is shrunk to fit with its proportions kept: 2048 x 1024 on a page of 1024 x
        // 768 is halved to 1024 x 512.
        QCOMPARE(page->layout()->scaledSize(0), QSize(1024, 512));
        QCOMPARE(page->imageDir(), QFileInfo(image).absolutePath());
        QVERIFY(!page->isModified());
        QVERIFY(page->layout()->isLoaded());
        // Read pages are measured against the book's page.
        QCOMPARE(page->size(), QSize(1024, 768));
        page->setImage(0, source(QStringLiteral("small.png"), 800, 600), QString(), QRect());
        page->toHtml();
        // The margins are (768 - 600) / 2 = 84 and (1024 - 800) / 2 = 112, which come out right
        // only if the page took its size from the book. The rule has the form of generated CSS,
        // without a space after the brace.
        QVERIFY(page->pageLevelCss()->contains(
            QStringLiteral("#page-img {margin-top: 84px;margin-bottom: 84px;margin-left: 112px;margin-right: 112px;")));
    }

    void readsSpread()
    {
        makeBook(2048, 768, LayoutType::DoublePageSpread);
        QVERIFY(plainImage(900, 700).save(m_images + QStringLiteral("/left.png")));
        QVERIFY(plainImage(2000, 1000).save(m_images + QStringLiteral("/right.png")));
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-1.html"),
                          savedPage(QStringLiteral("#page-img-left {background-image: url(scaled-images/left.png)}"
                                                   "#page-img-right {background-image: url(scaled-images/right.png)}"),
                                    spreadBody)));
        KidsBookPage* page = openPage();
        QCOMPARE(page->imagePath(0), m_images + QStringLiteral("/left.png"));
        // A picture that already fits its side is not enlarged: 900 x 700 stays as it is within
        // 1024 x 768.
        QCOMPARE(page->layout()->scaledSize(0), QSize(900, 700));
        QCOMPARE(page->imagePath(1), m_images + QStringLiteral("/right.png"));
        // The wider picture is limited by its side's width: 1024 / 2000 = 0.512, and 1000 x 0.512
        // = 512.
        QCOMPARE(page->layout()->scaledSize(1), QSize(1024, 512));
        QVERIFY(page->layout()->thumbnail());
        // Each side fitted into 100 x 200, side by side.
        QCOMPARE(page->layout()->thumbnail()->size(), QSize(200, 78));
    }

    // Images the page names but that are missing, foreign or outside the
    // book leave the element empty, and the page folder is the fallback.
    void unusableBackgrounds_data()
    {
        QTest::addColumn<QString>("declaration");
        QTest::newRow("none") << "none";
        QTest::newRow("missing file") << "url(images/none.png)";
        QTest::newRow("web image") << "url(http://example.com/a.png)";
        QTest::newRow("outside the book") << "url(../../outside.png)";
    }
    void unusableBackgrounds()
    {
        QFETCH(QString, declaration);
        makeBook(1024, 768, LayoutType::SinglePage);
        // This file really exists, two folders above the HTML folder. The row that names it
        // therefore fails because of where the file lies, not because it is missing.
        QVERIFY(plainImage(100, 100).save(m_temp->filePath(QStringLiteral("outside.png"))));
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-1.html"),
                          savedPage(QStringLiteral("#page-img {background-image: %1}").arg(declaration), singleBody)));
        // The capture has to start before the page is opened, because the warning is logged while
        // the constructor reads the file.
        LogCapture logs;
        KidsBookPage* page = openPage();
        QCOMPARE(page->imagePath(0), QString());
        QVERIFY(page->hasNoImages());
        QCOMPARE(page->imageDir(), m_html);
        QVERIFY(logs.contains(
            QStringLiteral("WARN"),
            QStringLiteral("Could not set image directory for page, falling back to default html directory")));
    }

    void generatorMark_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<QString>("line");
        QTest::newRow("ours") << appVersionStamp() << true << "Page generated by Storyloom";
        QTest::newRow("another program") << "OtherTool 2.0" << false << "Non Storyloom generated page";
        QTest::newRow("case matters") << "tzra/1.0" << false << "Non Storyloom generated page";
    }
    void generatorMark()
    {
        // The rows differ only in the content of the generator element; style and body are the
        // same, so that element alone decides the outcome.
        QFETCH(QString, generator);
        QFETCH(bool, ours);
        QFETCH(QString, line);
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-1.html"), savedPage(QString(), singleBody, generator)));
        LogCapture logs;
        KidsBookPage* page = openPage();
        QCOMPARE(page->isGeneratedByApp(), ours);
        QVERIFY(logs.contains(QStringLiteral("INFO"), line));
    }

    void readsOwnStyleSheet()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(plainImage(1000, 750).save(m_images + QStringLiteral("/a.png")));
        // An address in a sheet is relative to the sheet and not to the page. From the "css"
        // folder, "../scaled-images/a.png" leads to the book's images folder; taken from the page
        // it would point outside the HTML folder.
        QVERIFY(writeFile(m_html + QStringLiteral("/css/crvx-vl-style-Page-1.css"),
                          "#page-img {background-image: url(../scaled-images/a.png)}"));
        QVERIFY(writeFile(m_html + QStringLiteral("/css/book.css"), "body {}"));
        const QString links = QStringLiteral("<link rel=\"stylesheet\" href=\"css/book.css\" "
                                             "data-app-crvx-vl-created-style=\"data-app-crvx-vl-template-style\"/>"
                                             "<link rel=\"stylesheet\" href=\"css/crvx-vl-style-Page-1.css\" "
                                             "data-app-crvx-vl-created-style=\"data-app-crvx-vl-created-style\"/>");
        QVERIFY(
            writeFile(m_html + QStringLiteral("/Page-1.html"),
                      savedPage(QString(), singleBody, appVersionStamp(), QStringLiteral("<title>a</title>") + links)));
        KidsBookPage* page = openPage();
        QCOMPARE(page->imagePath(0), m_images + QStringLiteral("/a.png"));
        QVERIFY(page->pageLevelCss());
        // The page-level CSS is the text of the page's own sheet, unchanged, with its addresses
        // still relative to that sheet.
        QCOMPARE(*page->pageLevelCss(), QStringLiteral("#page-img {background-image: url(../scaled-images/a.png)}"));
        QCOMPARE(page->layout()->createdStyleHref(), QStringLiteral("css/crvx-vl-style-Page-1.css"));
        // Reading a page also tells the book about its shared sheet: the path set in makeBook
        // gives way to the one the page links.
        QCOMPARE(m_book->templateCssPath(), m_html + QStringLiteral("/css/book.css"));
    }

    // Pages read one after another share the book's sheet; what each page
    // reads is the same as when it is read on its own.
    void readingManyPagesAsAlone()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(plainImage(2048, 1024).save(m_images + QStringLiteral("/a.png")));
        QVERIFY(plainImage(500, 700).save(m_images + QStringLiteral("/b.png")));
        QVERIFY(plainImage(300, 200).save(m_images + QStringLiteral("/shared.png")));
        // The shared sheet selects by class and the pages' own sheets by id, so a page's own
        // picture wins. A page without one falls back to the shared picture.
        QVERIFY(writeFile(m_html + QStringLiteral("/book.css"),
                          "div.singlePage { position: absolute; background-image: url(scaled-images/shared.png) }"));
        writeLinkedPage(1, QStringLiteral("#page-img {background-image: url(scaled-images/a.png)}"));
        writeLinkedPage(2, QStringLiteral("#page-img {background-image: url(scaled-images/b.png)}"));
        // Takes the book's picture.
        writeLinkedPage(3, QStringLiteral("#page-img {width: 10px}"));
        // The page's own rule still overrides the shared one although its file is missing, so this
        // page ends up with no picture and not with the shared one.
        writeLinkedPage(4, QStringLiteral("#page-img {background-image: url(scaled-images/missing.png)}"));
        // Uses the same picture as the first page, after others have been read in between, so a
        // result carried over from another page would show.
        writeLinkedPage(5, QStringLiteral("#page-img {background-image: url(scaled-images/a.png)}"));
        const QStringList names{QStringLiteral("Page-1.html"), QStringLiteral("Page-2.html"),
                                QStringLiteral("Page-3.html"), QStringLiteral("Page-4.html"),
                                QStringLiteral("Page-5.html")};

        // Reads each page by itself and outside any session, to get the results that the reading
        // within a session must match.
        QStringList alone;
        for (const QString& name : names)
            alone << readings({name});
        // Checks that the expected results are themselves meaningful; otherwise two equally wrong
        // readings would compare as equal.
        QVERIFY(alone.at(0).startsWith(m_images + QStringLiteral("/a.png|2048x1024|")));
        QVERIFY(alone.at(2).startsWith(m_images + QStringLiteral("/shared.png|300x200|")));
        QVERIFY(alone.at(3).startsWith(QStringLiteral("|")));

        // Started only now, so it records the warnings of the session and not those of the
        // separate readings.
        LogCapture logs;
        QStringList together;
        {
            // The session lasts until the closing brace. All readings in this block share it,
            // including the repeated one.
            const Pellix::ReadingView::Session session;
            together = readings(names);
            // Read again while the sheets are kept.
            together << readings({names.at(1)});
        }
        // The list holds six lines: the five pages in order, then the second page once more. The
        // first five are compared with the separate readings and the last with the second of them.
        QCOMPARE(together.mid(0, names.size()), alone);
        QCOMPARE(together.last(), alone.at(1));
        // The missing picture lies in the book: missing, not refused.
        QCOMPARE(logs.count(QStringLiteral("WARN"), QStringLiteral("missing.png")), 0);
    }

    // Pages written with an empty "<title/>" read as whole pages.
    void emptyTitleElement()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(plainImage(100, 100).save(m_images + QStringLiteral("/a.png")));
        // An HTML parser does not treat "<title/>" as closed and would take the head and body
        // after it as title text. The picture, the generator mark and the text container are
        // therefore each checked below.
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-1.html"),
                          savedPage(QStringLiteral("#page-img {background-image: url(scaled-images/a.png)}"),
                                    singleBody + FakeKidsProcessor::container(0, QStringLiteral("Hello")),
                                    appVersionStamp(), QStringLiteral("<title/>"))));
        KidsBookPage* page = openPage();
        QCOMPARE(page->imagePath(0), m_images + QStringLiteral("/a.png"));
        QVERIFY(page->isGeneratedByApp());
        WebTestHarness harness;
        QCOMPARE(parsed(harness, page->editedHtml()).findFirst(QStringLiteral("div.txt")).toPlainText(),
                 QStringLiteral("Hello"));
    }

    void emptyPageFile()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-1.html"), QByteArray()));
        KidsBookPage* page = openPage();
        QVERIFY(page->hasNoImages());
        QVERIFY(page->layout()->isLoaded());
        QVERIFY(page->layout()->thumbnail());
        // The white thumbnail has the page's proportions within 200 x 200: 200 x 768 / 1024 = 150.
        // The pixel checked next, at 100 and 75, is its centre.
        QCOMPARE(page->layout()->thumbnail()->size(), QSize(200, 150));
        QCOMPARE(page->layout()->thumbnail()->toImage().pixelColor(100, 75), QColor(Qt::white));
        // New images of the page go beside it, never into a folder named "".
        QCOMPARE(page->imageDir(), m_html);
    }

    // Generated, written by the page and read back by a new page object.
    void roundTrip_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("single page") << 1;
        QTest::newRow("spread") << 2;
    }
    void roundTrip()
    {
        QFETCH(int, layout);
        makeBook(layout == 2 ? 2048 : 1024, 768, LayoutType(layout));
        QVERIFY(writeFile(m_book->templateCssPath(), "div.fs {}"));
        KidsBookPage* page = newPage();
        // The names hold characters with a meaning in addresses: a space, and "#", which starts a
        // fragment. Written without encoding, the second name would be read back as just "c".
        page->setImage(0, source(QStringLiteral("a b.png"), 1000, 750), QString(), QRect());
        if (layout == 2)
            page->setImage(1, source(QStringLiteral("c#d.png"), 900, 600), QString(), QRect());
        // Saving writes both the HTML and the page's own sheet. The default name in openPage is
        // the file that newPage set up, so the second object reads exactly what the first one
        // wrote.
        QVERIFY(page->save());
        QVERIFY(QFileInfo::exists(m_html + QStringLiteral("/crvx-vl-style-Page-1.css")));

        KidsBookPage* read = openPage();
        QCOMPARE(read->imagePath(0), m_images + QStringLiteral("/a b.png"));
        QCOMPARE(read->layout()->scaledSize(0), QSize(1000, 750));
        if (layout == 2) {
            QCOMPARE(read->imagePath(1), m_images + QStringLiteral("/c#d.png"));
            QCOMPARE(read->layout()->scaledSize(1), QSize(900, 600));
        }
        QVERIFY(read->isGeneratedByApp());
        // Equal text shows that the CSS passes through the sheet on disk without loss.
        QCOMPARE(*read->pageLevelCss(), *page->pageLevelCss());
    }

    // --- the current, edited and design-view HTML ---

    void emptyEditedHtmlRefused()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        // A first text is set so that the refusal can be told from a page that simply has none:
        // the empty text must leave this one in place.
        page->setEditedHtml(QStringLiteral("<html><body>first</body></html>"));
        LogCapture logs;
        page->setEditedHtml(QString());
        QCOMPARE(*page->kidsLayout()->storedEditedHtml(), QStringLiteral("<html><body>first</body></html>"));
        QVERIFY(logs.contains(QStringLiteral("WARN"), QStringLiteral("New Edited HTML is empty!!!")));
    }

    void bodyReplacedOnly()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        // The link element is left unclosed, as HTML allows and XML does not, so replacing the
        // body has to cope with ordinary HTML.
        page->setEditedHtml(QStringLiteral(
            "<html><head><link rel=\"stylesheet\" href=\"x.css\"><script src=\"y.js\"></script><title>t</title>"
            "</head><body><p>old</p></body></html>"));
        page->setBodyHtml(QStringLiteral("<body class=\"k\"><p>new</p></body>"));
        // The second call must replace the body set by the first. If bodies were nested or added,
        // "new" would still be found beside "newer".
        page->setBodyHtml(QStringLiteral("<body class=\"k\"><p>newer</p></body>"));
        WebTestHarness harness;
        const QWebElement document = parsed(harness, *page->kidsLayout()->storedEditedHtml());
        QCOMPARE(document.findFirst(QStringLiteral("body")).toInnerXml(), QStringLiteral("<p>newer</p>"));
        QCOMPARE(document.findFirst(QStringLiteral("body")).attribute(QStringLiteral("class")), QStringLiteral("k"));
        QCOMPARE(document.findFirst(QStringLiteral("head link")).attribute(QStringLiteral("href")),
                 QStringLiteral("x.css"));
        // A page saved from the editor keeps none of its own scripts.
        QVERIFY(document.findFirst(QStringLiteral("script")).isNull());
        QCOMPARE(document.findAll(QStringLiteral("head")).count(), 1);
        // The editor that gave the body marks the book, not the page.
        QVERIFY(!m_book->isModified());
    }

    void editedHtmlWritesOwnStyleSheet()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(writeFile(m_book->templateCssPath(), "div.fs {}"));
        KidsBookPage* page = newPage();
        page->setImage(0, source(QStringLiteral("a.png"), 1000, 750), QString(), QRect());
        // The page has no edited HTML yet, so this call generates it, writes the CSS to the page's
        // own sheet, links that sheet and keeps the result as the stored edited HTML.
        const QString html = page->editedHtml();
        const QString sheet = m_html + QStringLiteral("/crvx-vl-style-Page-1.css");
        QCOMPARE(readText(sheet), *page->pageLevelCss());
        WebTestHarness harness;
        const QWebElement document = parsed(harness, html);
        QCOMPARE(
            document.findFirst(QStringLiteral("link[data-app-crvx-vl-created-style=data-app-crvx-vl-created-style]"))
                .attribute(QStringLiteral("href")),
            QStringLiteral("crvx-vl-style-Page-1.css"));
        // Adding the page's own link must neither remove nor double the link to the book's sheet.
        QCOMPARE(
            document.findAll(QStringLiteral("link[data-app-crvx-vl-created-style=data-app-crvx-vl-template-style]"))
                .count(),
            1);
        QVERIFY(page->kidsLayout()->storedEditedHtml());
    }

    // Preparing a page that has edited HTML only reads it: the book stays
    // as it was. The design view gets the page without its own sheet's link.
    void designViewHtml()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(writeFile(m_book->templateCssPath(), "div.fs {}"));
        KidsBookPage* page = newPage();
        // Gives the page its edited HTML first, so that designViewHtml below starts from stored
        // text.
        page->editedHtml();
        QVERIFY(!m_book->isModified());
        const QString html = page->designViewHtml();
        QVERIFY(!m_book->isModified());
        WebTestHarness harness;
        const QWebElement document = parsed(harness, html);
        // Only the link to the page's own sheet is taken out. The link to the book's sheet and the
        // image box have to remain.
        QCOMPARE(document.findAll(QStringLiteral("link[data-app-crvx-vl-created-style=data-app-crvx-vl-created-style]"))
                     .count(),
                 0);
        QCOMPARE(
            document.findAll(QStringLiteral("link[data-app-crvx-vl-created-style=data-app-crvx-vl-template-style]"))
                .count(),
            1);
        QVERIFY(!document.findFirst(QStringLiteral("#page-img")).isNull());
    }

    // --- thumbnail ---

    void thumbnail_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QSize>("size");
        // A single picture is fitted into 200 x 200, so 1000 x 750 gives 200 x 150.
        QTest::newRow("single image") << 1 << QRect() << QSize(200, 150);
        // Only the clipped part is shown, and it is enlarged to fit: 50 x 100 becomes 100 x 200,
        // limited by the height.
        QTest::newRow("clipped") << 1 << QRect(0, 0, 50, 100) << QSize(100, 200);
        // Each side has a width of 100, so 1000 x 750 becomes 100 x 75, and the two together give
        // 200 x 75.
        QTest::newRow("spread") << 2 << QRect() << QSize(200, 75);
    }
    void thumbnail()
    {
        QFETCH(int, layout);
        QFETCH(QRect, clip);
        QFETCH(QSize, size);
        makeBook(layout == 2 ? 2048 : 1024, 768, LayoutType(layout));
        KidsBookPage* page = newPage();
        page->setImage(0, source(QStringLiteral("a.png"), 1000, 750), QString(), QRect());
        if (layout == 2)
            page->setImage(1, source(QStringLiteral("b.png"), 1000, 750), QString(), QRect());
        page->layout()->updateThumbnail(QString(), clip, 0);
        QVERIFY(page->layout()->thumbnail());
        QCOMPARE(page->layout()->thumbnail()->size(), size);
    }

    // The thumbnail shows a picture that changed under the same path, also
    // one of the same size written in the same second.
    void thumbnailOfChangedPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("seconds");
        // The first row leaves the file time alone and differs in its dimensions. The second keeps
        // the dimensions and sets the time 60 seconds after the old one.
        QTest::newRow("another size") << QSize(800, 750) << 0;
        QTest::newRow("same size, later time") << QSize(1000, 750) << 60;
    }
    void thumbnailOfChangedPicture()
    {
        QFETCH(QSize, size);
        QFETCH(int, seconds);
        makeBook(2048, 768, LayoutType::DoublePageSpread);
        KidsBookPage* page = newPage();
        page->setImage(0, source(QStringLiteral("a.png"), 1000, 750), QString(), QRect());
        page->setImage(1, source(QStringLiteral("b.png"), 1000, 750), QString(), QRect());
        page->updateThumbnail(QString(), QRect());
        const QImage before = page->layout()->thumbnail()->toImage();
        // The thumbnail is 200 x 75, so this pixel lies near the left edge at mid height, inside
        // the left picture. The colour is the one plainImage uses when none is given.
        QCOMPARE(before.pixelColor(2, 37), QColor(80, 120, 200));

        const QString left = page->imagePath(0);
        // Read before the file is overwritten, because saving changes the time that the new one is
        // counted from.
        const QDateTime written = QFileInfo(left).lastModified();
        // Overwrites the picture in the book, to which the page refers, and not the one in the
        // sources folder. The path stays the same.
        QVERIFY(plainImage(size.width(), size.height(), Qt::red).save(left));
        if (seconds != 0) {
            // Setting the time needs an open file. It is closed at the end of this block, before
            // the thumbnail is made from it.
            QFile file(left);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written.addSecs(seconds), QFileDevice::FileModificationTime));
        }
        page->updateThumbnail(QString(), QRect());
        const QImage after = page->layout()->thumbnail()->toImage();
        // A quarter of the width is the middle of the left side and three quarters the middle of
        // the right. In a thumbnail of 200 x 75 the points are 50 and 150 at row 37 - 30 = 7. The
        // right side must keep its old colour.
        QCOMPARE(after.pixelColor(after.width() / 4, after.height() / 2 - 30), QColor(Qt::red));
        QCOMPARE(after.pixelColor(after.width() * 3 / 4, after.height() / 2 - 30), QColor(80, 120, 200));
    }

    void thumbnailOfMissingImageKept()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        // A copy, so it still holds the first thumbnail when the page's own is compared with it at
        // the end.
        const QPixmap white = *page->layout()->thumbnail();
        page->setImage(0, source(QStringLiteral("a.png"), 1000, 750), QString(), QRect());
        // setImage alone leaves the thumbnail as it was. The picture is removed before
        // updateThumbnail looks for it, so the white one must remain.
        QVERIFY(QFile::remove(page->imagePath(0)));
        LogCapture logs;
        page->updateThumbnail(QString(), QRect());
        QVERIFY(logs.contains(QStringLiteral("WARN"),
                              QStringLiteral("Updating thumbnail: Image does not exist in the specified path")));
        QCOMPARE(page->layout()->thumbnail()->toImage(), white.toImage());
    }

    // --- the page ---

    void newPageSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("scaled");
        // Before a picture is set, an element has the size of its whole area: the full 1024 x 768
        // on a single page, and half of 2048 for each side of a spread.
        QTest::newRow("single page") << 1024 << 1 << QSize(1024, 768);
        QTest::newRow("spread") << 2048 << 2 << QSize(1024, 768);
    }
    void newPageSizes()
    {
        QFETCH(int, width);
        QFETCH(int, layout);
        QFETCH(QSize, scaled);
        makeBook(width, 768, LayoutType(layout));
        KidsBookPage* page = newPage();
        QCOMPARE(page->layout()->scaledSize(0), scaled);
        if (layout == 2)
            QCOMPARE(page->layout()->scaledSize(1), scaled);
        QCOMPARE(page->size(), QSize(width, 768));
        // A new page has unsaved content from the start, unlike a page read from its file, which
        // is not modified.
        QVERIFY(page->isModified());
        QCOMPARE(page->imageDir(), m_images);
        QVERIFY(page->layout()->isLoaded());
        // The thumbnail keeps the proportions of the whole page: 200 x 768 / 2048 = 75 for the
        // spread and 200 x 768 / 1024 = 150 for the single page.
        QCOMPARE(page->layout()->thumbnail()->size(), QSize(200, width == 2048 ? 75 : 150));
    }

    void displayName()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        newPage(1);
        newPage(2);
        // With two pages before it in the book, the page still shows the name it was given.
        KidsBookPage* third = newPage(3);
        QCOMPARE(third->displayName(), QStringLiteral("Page-3"));
    }

    void emptyPageCssRefused()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        LogCapture logs;
        // Empty CSS is refused both while the page has none, leaving it unset, and after some was
        // set, leaving the old text. Each refusal logs one warning, so two are counted at the end.
        page->setPageLevelCss(QString());
        QVERIFY(!page->pageLevelCss());
        page->setPageLevelCss(QStringLiteral("p {}"));
        page->setPageLevelCss(QString());
        QCOMPARE(*page->pageLevelCss(), QStringLiteral("p {}"));
        QCOMPARE(logs.count(QStringLiteral("WARN"), QStringLiteral("New page level CSS is empty !!!")), 2);
    }

    void parseOffTheUserInterfaceThread()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        QVERIFY(writeFile(m_html + QStringLiteral("/Page-1.html"), savedPage(QString(), singleBody)));
        LogCapture logs;
        KidsBookPage* page = nullptr;
        // The page is constructed, and so read, in the worker thread. There it must only log a
        // warning and stay not loaded, although its file is valid.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            page = new KidsBookPage(m_html + QStringLiteral("/Page-1.html"), nullptr, QStringLiteral("Page-1"));
        }));
        worker->start();
        // The wait has to end before the page pointer is used, because the worker assigns it.
        QVERIFY(worker->wait(10000));
        QVERIFY(page);
        QVERIFY(!page->layout()->isLoaded());
        QVERIFY(logs.contains(QStringLiteral("WARN"), QStringLiteral("Parsing page: Non UI Thread")));
        // This page was made without a book and is in no list of pages, so the test deletes it.
        delete page;
    }

    // --- questions for the page scripts ---

    // A processor that never answers, or none at all, keeps the page.
    void blankPageWithoutAnswer()
    {
        makeBook(1024, 768, LayoutType::SinglePage);
        KidsBookPage* page = newPage();
        // No processor is installed here, since init cleared the factory. The answer must be
        // false: a page nobody can judge does not count as blank.
        QVERIFY(!page->isBlankPage());
        FakeKidsProcessor::install();
        // The processor never reports that the page has loaded, so isBlankPage returns only when
        // the timeout is over. With 200 ms instead of 60000 the test stays short.
        FakeKidsProcessor::reportLoaded = false;
        Pellix::KidsPageProcessor::setLoadTimeoutMs(200);
        QVERIFY(!page->isBlankPage());
        // Objects marked for later deletion go away only when such events are handled. Sending
        // them here makes sure the processor that timed out is destroyed before the count is
        // checked, which shows it was not left behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(FakeKidsProcessor::destroyed, 1);
    }
};

// The class is declared in a source file, so the meta-object code that Q_OBJECT needs is included
// at the very end, where the class is already complete.
SL_TEST_MAIN(KidsBookPageTest)
#include "tst_kidsbookpage.moc"
