/*
 * Checks a single page of a book: its flags, the name of its own style sheet, saving, image
 * progress, and the links it reads from and writes into a parsed document. Before each test
 * function and each data row, init builds a fresh book folder and a FakeBook, and page() then
 * makes TestPage objects that belong to that book. Tests of the document side first load markup
 * into a WebTestHarness and hand its document element to the page. Results are read back from the
 * document, the files on disk, signal spies and the captured log.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "FakeBookFixture.h"
#include "ImageElement.h"
#include "LogCapture.h"
#include "PageHtmlUtils.h"
#include "QFileUtils.h"
#include "ScaleImageThread.h"
#include "WebTestHarness.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>

#include <memory>

using Pellix::ImageScalingState;

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

const QString marked = QStringLiteral("link[data-app-crvx-vl-created-style=%1]");

} // namespace

class PageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    QDir m_dir;
    std::unique_ptr<FakeBook> m_book;
    QString m_html;

    // The page is a child of the book, so the raw pointer needs no delete and dies with m_book, at
    // the latest in the next init. No file is written for it, and it isn't entered in
    // m_book->pages: until a test does that, index() is -1.
    TestPage* page(const QString& name = QStringLiteral("Page-1.html"))
    {
        return new TestPage(m_html + QLatin1Char('/') + name, m_book.get(), m_html + QStringLiteral("/scaled-images"));
    }

private slots:
    void init()
    {
        // The old book goes first, because assigning m_temp deletes the previous folder, and no
        // page should outlive the folder its paths point to.
        m_book.reset();
        m_temp = std::make_unique<QTemporaryDir>();
        m_dir = QDir(m_temp->path());
        m_book = std::make_unique<FakeBook>(m_dir.filePath(QStringLiteral("book")));
        m_html = m_dir.filePath(QStringLiteral("book/html"));
        QVERIFY(QDir().mkpath(m_html + QStringLiteral("/scaled-images")));
    }

    void spreadFlags_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("after");
        QTest::newRow("blank survives") << 16 + 1 << 4 << 20;
        QTest::newRow("others replaced") << 1 << 4 << 4;
        QTest::newRow("cleared but blank") << 16 + 8 << 0 << 16;
        QTest::newRow("blank can be added") << 2 << 16 << 16;
    }
    void spreadFlags()
    {
        QFETCH(int, before);
        QFETCH(int, set);
        QFETCH(int, after);
        TestPage* p = page();
        // The blank bit is only ever set by the kinds; reach it the same way.
        p->setSpreadFlags(before);
        if (before & LayoutBlank)
            QCOMPARE(p->spreadFlags(), before);
        // The second call replaces the other bits and keeps the blank one. From 17, setting 4
        // drops the 1 and gives 16 + 4 = 20; from 24, setting 0 clears the 8 and leaves 16.
        p->setSpreadFlags(set);
        QCOMPARE(p->spreadFlags(), after);
    }

    void ownStyleSheetHref_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("href");
        QTest::newRow("no reference") << "Page-12.html"
                                      << ""
                                      << "crvx-vl-style-Page-12.css";
        QTest::newRow("blank reference") << "Page-12.html"
                                         << "  "
                                         << "crvx-vl-style-Page-12.css";
        // A reference whose folder doesn't exist is dropped, and the sheet goes beside the page.
        QTest::newRow("reference folder missing") << "Page-12.html"
                                                  << "../nowhere/template.css"
                                                  << "crvx-vl-style-Page-12.css";
        QTest::newRow("beside the book sheet") << "Page-3.html"
                                               << "css/crvx-vl-style-template.css"
                                               << "css/crvx-vl-style-Page-3.css";
        QTest::newRow("folder above") << "Page-3.html"
                                      << "../styles/x.css"
                                      << "../styles/crvx-vl-style-Page-3.css";
        // The base name ends at the first dot, so v2 is not part of it and Page-3.html would get
        // the same sheet name.
        QTest::newRow("name up to the first dot") << "Page-3.v2.html"
                                                  << ""
                                                  << "crvx-vl-style-Page-3.css";
    }
    void ownStyleSheetHref()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, reference);
        QFETCH(QString, href);
        // Both folders must be there before the call, since the result depends on whether the
        // reference's folder exists; nowhere is the one that stays missing.
        QVERIFY(QDir().mkpath(m_html + QStringLiteral("/css")));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("book/styles"))));
        QCOMPARE(page(pageName)->createdStyleSheetHref(reference), href);
    }

    // The stored magnification attribute, the byte-order mark and the
    // modified flag, on success and on a failed write.
    void saving_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        QTest::newRow("cannot be written") << false;
    }
    void saving()
    {
        QFETCH(bool, writable);
        // A folder where the page file should be makes the write fail.
        if (!writable)
            QVERIFY(QDir().mkpath(m_html + QStringLiteral("/Page-1.html")));
        TestPage* p = page();
        p->html = QStringLiteral("<html><body><a data-app-crvx-magnify=\"{&quot;targetId&quot;:&quot;t&quot;}\">"
                                 "Ünïcode</a></body></html>");
        // Set by hand so that the flag has something to lose: a good save must clear it, and a
        // failed one must keep it.
        p->setModified();
        QSignalSpy messages(p, &Pellix::Page::emitConsoleMessage);
        LogCapture log;
        QCOMPARE(p->save(), writable);
        QCOMPARE(p->isModified(), !writable);
        if (writable) {
            // Compared as raw bytes: the three bytes of the UTF-8 mark, then the text in UTF-8
            // with the JSON in apostrophes and its double quotes plain.
            QCOMPARE(readAll(p->filePath()), QByteArray("\xEF\xBB\xBF")
                                                 + QStringLiteral("<html><body><a data-app-crvx-magnify='{\"targetId\":"
                                                                  "\"t\"}'>Ünïcode</a></body></html>")
                                                       .toUtf8());
            QVERIFY(messages.isEmpty());
        } else {
            QVERIFY(QFileInfo(p->filePath()).isDir());
            QCOMPARE(messages.size(), 1);
            QVERIFY(messages.at(0).at(0).toString().contains(p->filePath()));
            QVERIFY(log.contains(QStringLiteral("ERROR"), p->filePath()));
        }
    }

    void bookAndImageQuestions()
    {
        TestPage* first = page();
        TestPage* second = page(QStringLiteral("Page-2.html"));
        m_book->pages = {first, second};
        QCOMPARE(second->index(), 1);
        QCOMPARE(page(QStringLiteral("Page-9.html"))->index(), -1);
        QCOMPARE(first->parent(), m_book.get());
        QVERIFY(!first->isBookModified());
        first->setBookModified();
        QVERIFY(m_book->isModified());
        QCOMPARE(first->filePath(), m_html + QStringLiteral("/Page-1.html"));
        QCOMPARE(first->size(), QSize(-1, -1));

        first->updateThumbnail(QStringLiteral("x.png"), QRect());
        QCOMPARE(first->testLayout()->thumbnailCalls, QStringList{QStringLiteral("x.png|0")});

        // A page with no image has nothing to wait for and counts as done. Giving it a path makes
        // it pending, and Failed ends the wait just as Done would, so a broken image can't hold
        // the page up for good.
        QVERIFY(first->hasNoImages());
        QVERIFY(first->isImageProcessingDone());
        first->layout()->imageElement(0)->setImagePath(QStringLiteral("a.png"));
        QVERIFY(first->isImageScalingPending());
        QVERIFY(!first->isImageProcessingDone());
        first->layout()->setScalingState(ImageScalingState::InProgress, 0);
        QVERIFY(first->isImageScaling());
        first->layout()->setScalingState(ImageScalingState::Failed, 0);
        QVERIFY(first->isImageProcessingDone());
        QCOMPARE(first->imagePaths(), QStringList{QStringLiteral("a.png")});
    }

    void spreadNeedsBothImages()
    {
        m_book->meta().setLayoutType(LayoutType::DoublePageSpread);
        TestPage* p = page();
        // Image 0 is finished while image 1 has a path but no result yet, so one Done isn't
        // enough; the page is done when both are.
        p->layout()->imageElement(0)->setImagePath(QStringLiteral("l.png"));
        p->layout()->setScalingState(ImageScalingState::Done, 0);
        p->layout()->imageElement(1)->setImagePath(QStringLiteral("r.png"));
        QVERIFY(!p->isImageProcessingDone());
        p->layout()->setScalingState(ImageScalingState::Done, 1);
        QVERIFY(p->isImageProcessingDone());
        // The inner parentheses keep the comma between the two paths from being read as one that
        // separates macro arguments.
        QCOMPARE(p->imagePaths(), (QStringList{QStringLiteral("l.png"), QStringLiteral("r.png")}));
    }

    void layoutSignalsPassedOn()
    {
        TestPage* p = page();
        QSignalSpy messages(p, &Pellix::Page::emitConsoleMessage);
        QSignalSpy debug(p, &Pellix::Page::emitConsoleDebugMessage);
        QSignalSpy corrupted(p, &Pellix::Page::imageCorrupted);
        // The signals are raised on the layout itself, with the spies on the page, so what arrives
        // must have been passed from one to the other.
        emit p->layout()->emitConsoleMessage(QStringLiteral("m"));
        emit p->layout()->emitConsoleDebugMessage(QStringLiteral("d"));
        emit p->layout()->imageCorrupted(QStringLiteral("c"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(debug.size(), 1);
        QCOMPARE(corrupted.at(0).at(0).toString(), QStringLiteral("c"));
    }

    // The book's sheets are linked where they exist, fonts first.
    void bookStyleSheetLinks_data()
    {
        QTest::addColumn<bool>("fonts");
        QTest::addColumn<bool>("book");
        QTest::newRow("both") << true << true;
        QTest::newRow("template only") << false << true;
        QTest::newRow("none") << false << false;
    }
    void bookStyleSheetLinks()
    {
        QFETCH(bool, fonts);
        QFETCH(bool, book);
        const QString fontsCss = m_html + QStringLiteral("/crvx-vl-style-fonts.css");
        const QString templateCss = m_html + QStringLiteral("/crvx-vl-style-template.css");
        if (fonts)
            QVERIFY(writeFile(fontsCss, "@font-face{}"));
        if (book)
            QVERIFY(writeFile(templateCss, "body{}"));
        // Both paths are set in each row, also for a file that wasn't written, so it's the file's
        // existence and not the path that decides about a link.
        m_book->setFontsCssPath(fontsCss);
        m_book->setTemplateCssPath(templateCss);
        // The page sits one folder below the sheets, which is why the hrefs must start with two
        // dots; its folder is never created.
        TestPage* p = page(QStringLiteral("sub/Page-1.html"));
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(QStringLiteral("<html><head><title>t</title></head><body></body></html>")));
        p->addBookStyleSheetLinks(web.frame()->documentElement());
        QStringList hrefs;
        for (const QWebElement& link : web.frame()->findAllElements(QStringLiteral("head link")))
            hrefs << link.attribute(PageMarkers::linkMarker) + QLatin1Char('=')
                         + link.attribute(QStringLiteral("href"));
        QStringList expected;
        if (fonts)
            expected << QStringLiteral("data-app-crvx-vl-font-style=../crvx-vl-style-fonts.css");
        if (book)
            expected << QStringLiteral("data-app-crvx-vl-template-style=../crvx-vl-style-template.css");
        QCOMPARE(hrefs, expected);
    }

    void writingOwnStyleSheet()
    {
        TestPage* p = page(QStringLiteral("Page-4.html"));
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(QStringLiteral(
            "<html><head><link href=\"crvx-vl-style-template.css\" rel=\"stylesheet\"></head><body></body></html>")));
        QWebElement document = web.frame()->documentElement();
        QVERIFY(p->writeCreatedStyleSheet(document, QStringLiteral("div.fs { color: red }")));
        // The page had no href of its own, so the first write has to choose one and leave it in
        // the layout for later calls.
        QCOMPARE(p->layout()->createdStyleHref(), QStringLiteral("crvx-vl-style-Page-4.css"));
        const QString sheet = m_html + QStringLiteral("/crvx-vl-style-Page-4.css");
        QCOMPARE(QFileUtils::readHtmlFile(sheet), QStringLiteral("div.fs { color: red }"));
        QCOMPARE(web.frame()->findAllElements(marked.arg(PageMarkers::createdStyle)).count(), 1);

        // A second write replaces the link and the file.
        QVERIFY(p->writeCreatedStyleSheet(document, QStringLiteral("p {}")));
        QCOMPARE(web.frame()->findAllElements(marked.arg(PageMarkers::createdStyle)).count(), 1);
        QCOMPARE(QFileUtils::readHtmlFile(sheet), QStringLiteral("p {}"));

        // No CSS: the sheet goes, the document stays as it is.
        const QString before = web.frame()->toHtml();
        LogCapture log;
        QVERIFY(p->writeCreatedStyleSheet(document, QString()));
        QVERIFY(!QFileInfo::exists(sheet));
        QCOMPARE(web.frame()->toHtml(), before);
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("No Storyloom created styles available")));
    }

    // An href from a page file never makes the page write or delete outside
    // the book.
    void ownStyleSheetStaysInTheBook()
    {
        // This lies two levels above book/html, which is where the href set below leads.
        const QString outside = m_dir.filePath(QStringLiteral("outside.css"));
        QVERIFY(writeFile(outside, "keep"));
        TestPage* p = page();
        p->layout()->setCreatedStyleHref(QStringLiteral("../../outside.css"));
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(QStringLiteral("<html><head></head><body></body></html>")));
        QSignalSpy messages(p, &Pellix::Page::emitConsoleMessage);
        QVERIFY(!p->writeCreatedStyleSheet(web.frame()->documentElement(), QStringLiteral("p {}")));
        QCOMPARE(messages.size(), 1);
        // Having no CSS counts as success even with an href that was refused before, so the return
        // value says nothing about the file; its content shows that it was neither overwritten nor
        // deleted.
        QVERIFY(p->writeCreatedStyleSheet(web.frame()->documentElement(), QString()));
        QCOMPARE(readAll(outside), QByteArray("keep"));
    }

    void readingOwnStyleSheet_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("pageHasCss");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("templatePath");
        QTest::addColumn<int>("linksLeft");
        const QString created = QStringLiteral(
            "<link data-app-crvx-vl-created-style=\"data-app-crvx-vl-created-style\" href=\"own/page.css\">");
        // From book/html this leads to book/t.css. No such file is written, so the path is taken
        // over without the file being there.
        const QString book = QStringLiteral(
            "<link data-app-crvx-vl-created-style=\"data-app-crvx-vl-template-style\" href=\"../t.css\">");
        QTest::newRow("all three") << created + book << false << "p { margin: 0 }"
                                   << "book/t.css" << 1;
        QTest::newRow("page keeps its CSS") << created + book << true << "kept"
                                            << "book/t.css" << 1;
        // Without a link to an own sheet the book's link isn't taken up either: the template path
        // stays empty and the link stays in place.
        QTest::newRow("no own sheet") << book << false << ""
                                      << "" << 1;
        // The href now leads out of the book folder, so the template path is refused while the
        // page's own CSS is still read.
        QTest::newRow("book sheet outside the book")
            << created + QString(book).replace(QStringLiteral("../t.css"), QStringLiteral("../../t.css")) << false
            << "p { margin: 0 }"
            << "" << 1;
    }
    void readingOwnStyleSheet()
    {
        QFETCH(QString, head);
        QFETCH(bool, pageHasCss);
        QFETCH(QString, css);
        QFETCH(QString, templatePath);
        QFETCH(int, linksLeft);
        QVERIFY(writeFile(m_html + QStringLiteral("/own/page.css"), "p { margin: 0 }"));
        TestPage* p = page();
        if (pageHasCss)
            p->setPageLevelCss(QStringLiteral("kept"));
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(QStringLiteral("<html><head>%1</head><body></body></html>").arg(head)));
        LogCapture log;
        p->readCreatedStyleSheet(web.frame()->documentElement());
        // pageLevelCss() is a pointer that is null while the page has no CSS. A null QString
        // equals the empty string of the row, so both cases fit one comparison.
        QCOMPARE(p->pageLevelCss() ? *p->pageLevelCss() : QString(), css);
        // filePath of an empty name would give the folder itself, so the empty case is handled
        // apart.
        QCOMPARE(m_book->templateCssPath(), templatePath.isEmpty() ? QString() : m_dir.filePath(templatePath));
        QCOMPARE(web.frame()->findAllElements(QStringLiteral("link")).count(), linksLeft);
        QCOMPARE(p->layout()->createdStyleHref(),
                 head.contains(QStringLiteral("own/page.css")) ? QStringLiteral("own/page.css") : QString());
        // An empty log would let the loop below pass without checking a line.
        QVERIFY(!log.lines().isEmpty());
        for (const QString& line : log.lines())
            QVERIFY2(line.contains(QStringLiteral("FixedLayoutBook.Page")), qPrintable(line));
    }

    // The layout reads the same way but logs under its own name.
    void layoutReadsOwnStyleSheet()
    {
        QVERIFY(writeFile(m_html + QStringLiteral("/crvx-vl-style-Page-1.css"), "b {}"));
        TestPage* p = page();
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(QStringLiteral(
            "<html><head><link data-app-crvx-vl-created-style=\"data-app-crvx-vl-created-style\" "
            "href=\"crvx-vl-style-Page-1.css\"><link data-app-crvx-vl-created-style=\"data-app-crvx-vl-font-style\" "
            "href=\"crvx-vl-style-fonts.css\"></head><body></body></html>")));
        LogCapture log;
        // Called on the layout, but the results are read elsewhere: the CSS lands in the page, the
        // font sheet's path in the book.
        p->layout()->readCreatedStyleSheet(web.frame()->documentElement());
        QCOMPARE(*p->pageLevelCss(), QStringLiteral("b {}"));
        QCOMPARE(m_book->fontsCssPath(), m_html + QStringLiteral("/crvx-vl-style-fonts.css"));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Obtained book level font CSS path from HTML")));
        for (const QString& line : log.lines())
            QVERIFY2(line.contains(QStringLiteral("FixedLayoutBook.Layout")), qPrintable(line));
    }
};

// A class with Q_OBJECT in a .cpp file needs its moc code included in the same file, after the
// class, or linking fails.
SL_TEST_MAIN(PageTest)
#include "tst_page.moc"
