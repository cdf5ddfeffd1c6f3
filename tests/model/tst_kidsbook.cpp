/*
 * Tests children's books as a whole: new books and their style sheet, page titles, saving and
 * reopening, and moving content between the sides of spreads. init() gives each test an empty
 * temporary folder and installs a fake page processor, which the shift tests steer through its
 * static switches and counters; cleanup() removes it again. The reopening tests build and save a
 * book in an inner scope, let it be destroyed, and then open the package, so that what they see
 * comes from disk. The shift tests record the sides of the pages, make the processor fail at a
 * chosen page, and compare the sides again.
 */
#include "TestMain.h"

#include "BookFactory.h"
#include "FakeBookFixture.h"
#include "FakeKidsProcessor.h"
#include "ImageElement.h"
#include "KidsBook.h"
#include "KidsBookPage.h"
#include "KidsBookPageLayout.h"
#include "LogCapture.h"
#include "OPFDocument.h"
#include "ProgressHandler.h"
#include "QFileUtils.h"
#include "ReadingView.h"
#include "WebTestHarness.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

using Pellix::KidsBook;
using Pellix::KidsBookPage;
using Pellix::Page;

namespace {

// Reads the titles in page order, so one comparison checks both the count and the numbering.
QStringList titles(const KidsBook& book)
{
    QStringList result;
    for (int i = 0; i < book.pageCount(); ++i)
        result << book.page(i)->title();
    return result;
}

using Side = FakeKidsProcessor::Side;

} // namespace

class KidsBookTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Folder for original pictures, kept apart from the book folders so that a path into it cannot
    // be mistaken for a copy inside a book.
    QString m_sources;

    BookMetadata metadata(LayoutType layout) const
    {
        BookMetadata m;
        m.setTitle(QStringLiteral("The Moon"));
        m.setLanguage(QStringLiteral("en"));
        m.setBookType(BookType::Kids);
        // A spread is given twice the width of a single page at the same height.
        m.setResolutionWidth(layout == LayoutType::DoublePageSpread ? 2048 : 1024);
        m.setResolutionHeight(768);
        m.setLayoutType(layout);
        return m;
    }
    // A new book; setMetadata gives it back the settings its new package
    // does not hold yet, as the book factory does.
    std::unique_ptr<KidsBook> newBook(LayoutType layout, const QString& name = QStringLiteral("book"))
    {
        auto book = std::make_unique<KidsBook>(metadata(layout), m_temp->filePath(name));
        book->setMetadata(metadata(layout));
        return book;
    }
    // Returns the path of a picture with this name and draws it on first use. A repeated name
    // gives the same file, so tests can ask for it again without keeping the path.
    QString source(const QString& name)
    {
        const QString path = m_sources + QLatin1Char('/') + name;
        if (!QFileInfo::exists(path))
            plainImage(400, 600).save(path);
        return path;
    }
    // A spread page with the given images and texts on each side; "" for none.
    KidsBookPage* spreadPage(KidsBook& book, const QString& left, const QString& right)
    {
        return FakeKidsProcessor::addSpreadPage(book, m_sources, left, right);
    }
    static Side side(KidsBookPage* page, int index) { return FakeKidsProcessor::side(page, index); }
    static Side sideOf(const KidsBook& book, const QString& name) { return FakeKidsProcessor::sideOf(book, name); }

private slots:
    // Runs before each test function and each data row, so no book folder or picture is carried
    // over. The new folder replaces the old one, which is deleted with its content.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_sources = m_temp->filePath(QStringLiteral("sources"));
        QVERIFY(QDir().mkpath(m_sources));
        FakeKidsProcessor::install();
    }
    // The factory is shared by the whole program and must not outlive the test. Objects passed to
    // deleteLater() wait for an event loop, so their deletion is forced here instead of happening
    // during the next test.
    void cleanup()
    {
        Pellix::KidsPageProcessor::setFactory({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void newBook()
    {
        auto book = newBook(LayoutType::SinglePage);
        QCOMPARE(book->bookType(), 1);
        const QString sheet = m_temp->filePath(QStringLiteral("book/html/crvx-vl-style-template.css"));
        // The sheet lies in the html folder of the book and must exist right after construction,
        // as a copy of the resource.
        QCOMPARE(book->templateCssPath(), sheet);
        const QString text = QFileUtils::readHtmlFile(sheet);
        QCOMPARE(text, QFileUtils::readHtmlFile(QStringLiteral(":/css/css/template-kids-style.css")));
        QCOMPARE(book->opfDocument()->metadataValue(QStringLiteral("book-type"), true), QStringLiteral("children"));

        // The third call inserts at index 0, yet the titles read 1, 2, 3: they follow the position
        // and not the order of creation.
        book->createPage(1, 0);
        book->createPage(1, 1);
        book->createPage(1, 0);
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2", "Page-3"}));
        QVERIFY(qobject_cast<KidsBookPage*>(book->page(2)));
        // The first argument has to be 1 here; 0 and 2 yield a null pointer and add no page, so
        // callers must check the result.
        QVERIFY(!book->createPage(0, 0));
        QVERIFY(!book->createPage(2, 0));
        QCOMPARE(book->pageCount(), 3);
    }

    // The kids' template: header, the CSS reset on one line, the book's
    // rules, and none of the comic template's placeholders.
    void styleSheetTemplate()
    {
        const QString text = QFileUtils::readHtmlFile(QStringLiteral(":/css/css/template-kids-style.css"));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("/* Children's Book Styles v0.11 */"));
        QCOMPARE(lines.at(1), QStringLiteral("/*"));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("YUI 3.")));
        QCOMPARE(lines.at(6), QStringLiteral("*/"));
        QVERIFY(lines.at(7).startsWith(QStringLiteral("html{")));
        QVERIFY(lines.at(7).contains(QStringLiteral("body,div,dl,dt,dd,ul,ol,li,")));
        QVERIFY(!text.contains(QStringLiteral("%%vl-border")));

        // Rules in order, each declaration on a line of its own.
        const QStringList selectors{"div.fs {",         "div.singlePage, div.leftPage, div.rightPage {",
                                    "div.target-mag {", "a.app-crvx-magnify {",
                                    ".fs div.txt {",    "a[data-app-crvx-vl-tap-target] > div.txt {"};
        // Each search starts at the previous match, so a rule out of order is not found and gives
        // -1, which fails the check as well. The line feeds around a selector keep it from
        // matching inside a longer one.
        int at = 0;
        for (const QString& selector : selectors) {
            const int found = text.indexOf(QLatin1Char('\n') + selector + QLatin1Char('\n'), at);
            QVERIFY2(found > at, qPrintable(selector));
            at = found;
        }
        const int mag = text.indexOf(QStringLiteral("div.target-mag {"));
        // Cuts the rule out up to its closing brace, so the declarations checked next cannot come
        // from another rule.
        const QString magRule = text.mid(mag, text.indexOf(QLatin1Char('}'), mag) - mag);
        // The order matters: of two declarations of one property in a rule the later one wins, so
        // 44px takes effect wherever it is understood. The computed style below confirms this.
        QVERIFY(magRule.indexOf(QStringLiteral("\tfont-size: 150%;\n"))
                < magRule.indexOf(QStringLiteral("\tfont-size: 44px;\n")));
        QVERIFY(magRule.contains(QStringLiteral("\tz-index: 12000;\n")));
        QVERIFY(text.contains(QStringLiteral("\tborder: 1px solid transparent;\n")));

        // The engine takes it as it is.
        WebTestHarness harness;
        // The sheet is embedded in the page, so the result does not depend on a file being found
        // and loaded.
        QVERIFY(harness.loadAndWait(QStringLiteral("<html><head><style>%1</style></head><body><div class=\"fs\">"
                                                   "<div class=\"target-mag\" id=\"m\">x</div></div></body></html>")
                                        .arg(text)));
        const QWebElement m = harness.frame()->findFirstElement(QStringLiteral("#m"));
        QCOMPARE(m.styleProperty(QStringLiteral("font-size"), QWebElement::ComputedStyle), QStringLiteral("44px"));
        QCOMPARE(m.styleProperty(QStringLiteral("z-index"), QWebElement::ComputedStyle), QStringLiteral("12000"));
    }

    void titlesRenumbered()
    {
        auto book = newBook(LayoutType::SinglePage);
        for (int i = 0; i < 4; ++i)
            book->createPage(1, i);
        // Pages are remembered by pointer because their indexes change with each step below.
        Page* first = book->page(0);
        Page* third = book->page(2);
        Page* fourth = book->page(3);
        book->deletePage(book->page(1), true);
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2", "Page-3"}));
        QCOMPARE(book->page(1), third);

        // The order was first, third, fourth; moving the last to index 0 makes it fourth, first,
        // third.
        book->movePages({fourth}, 0);
        QCOMPARE(book->page(0), fourth);
        QCOMPARE(book->page(1), first);
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2", "Page-3"}));

        book->deletePagePermanently(book->page(0));
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2"}));
        // The display name has to follow the renumbering too, not just the title.
        QCOMPARE(book->page(0)->displayName(), QStringLiteral("Page-1"));
    }

    // The label has no influence on the file name: index 4 gives "Page-5" even when the label says
    // "Page-9".
    void pageFileBaseName_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("no label") << "" << 0 << "Page-1";
        QTest::newRow("any label") << "Chapter One" << 0 << "Page-1";
        QTest::newRow("later page") << "Page-9" << 4 << "Page-5";
    }
    void pageFileBaseName()
    {
        QFETCH(QString, label);
        QFETCH(int, index);
        QFETCH(QString, name);
        auto book = newBook(LayoutType::SinglePage);
        QCOMPARE(book->pageFileBaseName(label, index), name);
    }

    // A saved book opens again with its pages, titles and images.
    void savedAndOpened_data()
    {
        // The numbers are cast to LayoutType: 1 is the single page, 2 the spread.
        QTest::addColumn<int>("layout");
        QTest::newRow("single page") << 1;
        QTest::newRow("spread") << 2;
    }
    void savedAndOpened()
    {
        QFETCH(int, layout);
        QString opfPath;
        {
            // The book lives in this inner block alone, so the one opened afterwards shares no
            // memory with it.
            auto book = newBook(LayoutType(layout));
            auto* one = static_cast<KidsBookPage*>(book->createPage(1, 0));
            one->setImage(0, source(QStringLiteral("one.png")), QString(), QRect());
            auto* two = static_cast<KidsBookPage*>(book->createPage(1, 1));
            // In a spread the second picture goes to side 1 and side 0 stays empty. Reading the
            // page back must keep the picture on its side and not move it to the first free one.
            two->setImage(layout == 2 ? 1 : 0, source(QStringLiteral("two.png")), QString(), QRect());
            QVERIFY(book->generateOpf());
            // Writing the package counts as saving and clears the modified mark.
            QVERIFY(!book->isModified());
            opfPath = book->opfPath();
        }
        KidsBook book(opfPath);
        QCOMPARE(book.bookType(), 1);
        QCOMPARE(book.metadata().bookType(), BookType::Kids);
        QCOMPARE(book.metadata().layoutType(), LayoutType(layout));
        QCOMPARE(book.metadata().title(), QStringLiteral("The Moon"));
        QCOMPARE(book.pageCount(), 2);
        QCOMPARE(titles(book), (QStringList{"Page-1", "Page-2"}));
        auto* one = qobject_cast<KidsBookPage*>(book.page(0));
        auto* two = qobject_cast<KidsBookPage*>(book.page(1));
        QVERIFY(one && two);
        // The reopened page points to the copy in the book's folder for scaled images and no
        // longer to the source picture.
        QCOMPARE(one->imagePath(0), book.scaledImagesDir() + QStringLiteral("/one.png"));
        QCOMPARE(two->imagePath(layout == 2 ? 1 : 0), book.scaledImagesDir() + QStringLiteral("/two.png"));
        QVERIFY(one->isGeneratedByApp());
        // The output lies beside the package and takes over its name: content.opf gives
        // content.pebo.
        QCOMPARE(book.outputPath(), QFileInfo(opfPath).absolutePath() + QStringLiteral("/content.pebo"));
    }

    // Opening marks every image of a saved page scaled, both sides of a
    // spread included, so nothing that waits for the pages hangs.
    void reopenedPagesSettled_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("single page") << 1;
        QTest::newRow("spread") << 2;
    }
    void reopenedPagesSettled()
    {
        QFETCH(int, layout);
        // Pages of a spread have two elements to settle, others one.
        const int sides = layout == 2 ? 2 : 1;
        QString opfPath;
        {
            auto book = newBook(LayoutType(layout));
            for (int i = 0; i < 2; ++i) {
                auto* page = static_cast<KidsBookPage*>(book->createPage(1, i));
                // Each side gets a picture of its own, p0s0.png up to p1s1.png, so a mix-up of
                // pages or sides cannot hide behind equal names.
                for (int side = 0; side < sides; ++side)
                    page->setImage(side, source(QStringLiteral("p%1s%2.png").arg(i).arg(side)), QString(), QRect());
            }
            QVERIFY(book->generateOpf());
            opfPath = book->opfPath();
        }
        // The caller owns the book that the factory returns.
        std::unique_ptr<Pellix::FixedLayoutBook> book(Pellix::BookFactory::instance()->openBook(opfPath));
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 2);
        for (int i = 0; i < book->pageCount(); ++i) {
            Page* page = book->page(i);
            QCOMPARE(page->layout()->elementCount(), sides);
            for (int side = 0; side < sides; ++side) {
                QVERIFY(!page->layout()->imagePath(side).isEmpty());
                QCOMPARE(page->layout()->scalingState(side), Pellix::ImageScalingState::Done);
                // Returns at once; before, it waited for a scaling never queued.
                page->layout()->imageElement(side)->waitUntilProcessed();
            }
            QVERIFY(page->isImageProcessingDone());
        }
        QVERIFY(book->isImageProcessingIdle());
    }

    // Pages read one after another in one view each find their own picture,
    // or none, also when a page is read while another one's reading waits.
    void pagesReadInOneSession()
    {
        QString opfPath;
        QStringList images;
        {
            auto book = newBook(LayoutType::SinglePage);
            // The second page is left without a picture on purpose: in a shared view it must not
            // show that of the page read before it.
            const QStringList sources{QStringLiteral("a.png"), QString(), QStringLiteral("c.png"),
                                      QStringLiteral("d.png")};
            for (int i = 0; i < sources.size(); ++i) {
                auto* page = static_cast<KidsBookPage*>(book->createPage(1, i));
                if (!sources.at(i).isEmpty())
                    page->setImage(0, source(sources.at(i)), QString(), QRect());
                // Notes the path each page reports before saving; for the page without a picture
                // this is an empty string.
                images << page->imagePath(0);
            }
            QVERIFY(book->generateOpf());
            opfPath = book->opfPath();
        }
        QVERIFY(images.at(1).isEmpty());
        // Opened as the program opens books, on a worker thread, where the
        // pages are not read yet.
        std::unique_ptr<Pellix::FixedLayoutBook> book;
        // The book is handed to the main thread from inside the worker, because a QObject can be
        // moved only by the thread it lives in. Moving it after the worker has ended would fail.
        std::unique_ptr<QThread> opening(QThread::create([&] {
            book.reset(Pellix::BookFactory::instance()->openBook(opfPath));
            if (book)
                book->moveAllToThread(QCoreApplication::instance()->thread());
        }));
        opening->start();
        // Waiting for the thread makes it safe to touch the pointer that the worker has set; the
        // limit turns a hang into a failure.
        QVERIFY(opening->wait(120000));
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 4);
        // Confirms the starting point: reading has been put off, so the parse() calls below do the
        // real work.
        QVERIFY(!book->page(2)->layout()->isLoaded());

        // Held until the end of the test, so the pages below are read in one session.
        const Pellix::ReadingView::Session session;
        book->page(0)->parse();
        book->page(1)->parse();
        bool nested = false;
        // Runs while the reading of page 2 waits for its style sheets.
        QTimer::singleShot(0, this, [&] {
            // Set only if page 2 is still unfinished at this moment. If the timer came too late,
            // or never, the check after parse() fails instead of passing without having tested the
            // nesting.
            nested = !book->page(2)->layout()->isLoaded();
            book->page(3)->parse();
        });
        book->page(2)->parse();
        QVERIFY(nested);
        for (int i = 0; i < book->pageCount(); ++i) {
            QVERIFY(book->page(i)->layout()->isLoaded());
            // Page 3, read inside the wait of page 2, must neither lend it its picture nor take
            // the other's.
            QCOMPARE(book->page(i)->imagePath(), images.at(i));
        }
    }

    void outputPathOfOpenedBook()
    {
        const QString folder = m_temp->filePath(QStringLiteral("B"));
        QVERIFY(QDir().mkpath(folder));
        {
            auto book = std::make_unique<KidsBook>(metadata(LayoutType::SinglePage), folder);
            QVERIFY(book->generateOpf());
        }
        // The rename happens after the first book is gone. The new name has two dots, and the
        // output keeps the part before the first one: story.v2.opf gives story.pebo.
        QVERIFY(QFile::rename(folder + QStringLiteral("/content.opf"), folder + QStringLiteral("/story.v2.opf")));
        KidsBook book(folder + QStringLiteral("/story.v2.opf"));
        QCOMPARE(book.outputPath(), folder + QStringLiteral("/story.pebo"));
    }

    // A page file cannot make the book write its style sheet over another
    // file of the book; the refusal is reported.
    void styleSheetOnlyOverStyleSheets()
    {
        QString opfPath;
        QString pageFile;
        {
            auto book = newBook(LayoutType::SinglePage);
            book->createPage(1, 0);
            QVERIFY(book->generateOpf());
            opfPath = book->opfPath();
            pageFile = book->page(0)->filePath();
        }
        QString text = QFileUtils::readHtmlFile(pageFile);
        // Makes sure the link is there in this very form; otherwise the replacement would change
        // nothing.
        QVERIFY(text.contains(QStringLiteral("href=\"crvx-vl-style-template.css\"")));
        // Seen from the html folder, this link leads to the package of the book itself.
        text.replace(QStringLiteral("href=\"crvx-vl-style-template.css\""), QStringLiteral("href=\"../content.opf\""));
        QVERIFY(QFileUtils::writeUtf8TemplateFile(pageFile, text, {}));
        const QByteArray package = QFileUtils::readFile(opfPath);

        KidsBook book(opfPath);
        // The book takes its style sheet path from the page's link without objecting; the refusal
        // comes later, when it is about to write.
        QCOMPARE(book.templateCssPath(), opfPath);
        QSignalSpy console(&book, &KidsBook::emitConsoleMessage);
        LogCapture logs;
        book.updateStyleSheet();
        // The package is compared byte by byte with the copy taken before the book was opened.
        QCOMPARE(QFileUtils::readFile(opfPath), package);
        QCOMPARE(console.count(), 1);
        QVERIFY(logs.contains(QStringLiteral("ERROR"), QStringLiteral("Failed to write the book style sheet")));
    }

    // --- moving spread content ---

    void withoutProcessor()
    {
        // Takes away the fake that init() installed. Without a processor, moving content must
        // leave both sides as they are and tell the user once.
        Pellix::KidsPageProcessor::setFactory({});
        auto book = newBook(LayoutType::DoublePageSpread);
        KidsBookPage* page = spreadPage(*book, QStringLiteral("A"), QStringLiteral("B"));
        QSignalSpy console(book.get(), &KidsBook::emitConsoleMessage);
        book->shiftContentAfterInsertion(page, 0, nullptr);
        QCOMPARE(console.count(), 1);
        QCOMPARE(book->pageCount(), 1);
        QCOMPARE(side(page, 0), sideOf(*book, QStringLiteral("A")));
        QCOMPARE(side(page, 1), sideOf(*book, QStringLiteral("B")));
    }

    // A page that never reports it is loaded stops the walk; no page is
    // shifted with its scripts missing.
    void pageThatNeverLoads()
    {
        // With no report of loading, the wait can end only by its limit, so that is cut to 200 ms
        // for this one call.
        FakeKidsProcessor::reportLoaded = false;
        Pellix::KidsPageProcessor::setLoadTimeoutMs(200);
        auto book = newBook(LayoutType::DoublePageSpread);
        KidsBookPage* page = spreadPage(*book, QStringLiteral("A"), QStringLiteral("B"));
        QSignalSpy console(book.get(), &KidsBook::emitConsoleMessage);
        QVERIFY(!book->shiftPagesLeft(0, 0, nullptr, -1, 1, QString(), QVariant()));
        Pellix::KidsPageProcessor::setLoadTimeoutMs(60000);
        QCOMPARE(console.count(), 1);
        QCOMPARE(side(page, 0), sideOf(*book, QStringLiteral("A")));
        QCOMPARE(side(page, 1), sideOf(*book, QStringLiteral("B")));
    }

    // A walk that cannot go on, because a page never reports that it is
    // loaded or its script throws, puts back every page it had already
    // changed: no side taken off a page is lost. The user is told where it
    // stopped, and that the pages were put back when there were any.
    void stoppedShiftPutsContentBack_data()
    {
        // "failAt" is the index of the failing page, counted from 0. The walk begins at the last
        // page, so with four pages 3 fails before anything has changed, while 1 fails after pages
        // 3 and 2. In the rows with "partial" 1 the start page keeps its left side, and "handedIn"
        // brings a side from outside into the walk.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("partial");
        QTest::addColumn<bool>("handedIn");
        QTest::addColumn<QString>("reason");
        const QString unloaded = QStringLiteral("the page could not be loaded.");
        const QString unchanged = QStringLiteral("the page could not be changed.");
        QTest::newRow("never loads: first page walked") << "load" << 3 << 0 << 0 << false << unloaded;
        QTest::newRow("never loads: half-way") << "load" << 1 << 0 << 0 << false << unloaded;
        QTest::newRow("never loads: start page that keeps its left") << "load" << 1 << 1 << 1 << false << unloaded;
        QTest::newRow("never loads: side handed in") << "load" << 2 << -1 << 0 << true << unloaded;
        QTest::newRow("script throws: first page walked") << "throw" << 3 << 0 << 0 << false << unchanged;
        QTest::newRow("script throws: half-way") << "throw" << 2 << -1 << 0 << false << unchanged;
        QTest::newRow("script throws: start page that keeps its left") << "throw" << 1 << 1 << 1 << false << unchanged;
        QTest::newRow("script throws: side handed in") << "throw" << 1 << 0 << 0 << true << unchanged;
    }
    void stoppedShiftPutsContentBack()
    {
        QFETCH(QString, failure);
        QFETCH(int, failAt);
        QFETCH(int, start);
        QFETCH(int, partial);
        QFETCH(bool, handedIn);
        QFETCH(QString, reason);
        auto book = newBook(LayoutType::DoublePageSpread);
        // Eight names make four spreads: A and B on the first, G and H on the last.
        const QStringList names{"A", "B", "C", "D", "E", "F", "G", "H"};
        for (int i = 0; i < names.size(); i += 2)
            spreadPage(*book, names.at(i), names.at(i + 1));
        // One entry for each side in page order, so a later comparison shows a lost side, a
        // doubled one and two swapped ones alike.
        QList<Side> before;
        for (int i = 0; i < book->pageCount(); ++i) {
            for (int index = 0; index < 2; ++index)
                before << side(static_cast<KidsBookPage*>(book->page(i)), index);
        }
        // The two ways to fail use separate switches of the fake. The short limit is needed for a
        // page that stays silent; a script that throws does not wait.
        if (failure == QLatin1String("load")) {
            FakeKidsProcessor::silentAt = failAt;
            Pellix::KidsPageProcessor::setLoadTimeoutMs(200);
        } else {
            FakeKidsProcessor::throwAt = failAt;
        }
        // A side from outside consists of a picture and its texts; both are left empty when the
        // row has none.
        const QString image = handedIn ? source(QStringLiteral("Z.png")) : QString();
        const QVariant data = handedIn ? QVariant(QVariantList{QStringLiteral("Z")}) : QVariant();
        QSignalSpy console(book.get(), &KidsBook::emitConsoleMessage);

        // The result is stored and checked later, so the long limit is restored first. A failing
        // check leaves the function at once and would pass the short limit on to the tests that
        // follow.
        const bool complete = book->shiftPagesLeft(start, partial, nullptr, -1, 1, image, data);
        Pellix::KidsPageProcessor::setLoadTimeoutMs(60000);

        QVERIFY(!complete);
        QList<Side> after;
        for (int i = 0; i < book->pageCount(); ++i) {
            for (int index = 0; index < 2; ++index)
                after << side(static_cast<KidsBookPage*>(book->page(i)), index);
        }
        QCOMPARE(after, before);
        QStringList told;
        // qAsConst keeps the loop from detaching, and so copying, the list inside the spy.
        for (const QList<QVariant>& message : qAsConst(console))
            told << message.first().toString();
        // Pages are counted from 1 in messages to the user, so index 1 reads "page 2".
        QStringList expected{QStringLiteral("Moving the page content stopped at page %1: ").arg(failAt + 1) + reason};
        // When the last page fails nothing had been changed yet, and the second message would be
        // wrong. For index 1 the pages 3 and 2 had been, so both messages are expected in this
        // order.
        if (failAt < book->pageCount() - 1)
            expected << QStringLiteral("The pages whose content had been moved were put back as they were.");
        QCOMPARE(told, expected);
        // Processors may be waiting for their deferred deletion. Once it is forced, as many must
        // be gone as were made, also on the paths that stopped early or put content back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(FakeKidsProcessor::destroyed, FakeKidsProcessor::created);
    }

    // Single-page books have no sides to move.
    void singlePageBookNotShifted()
    {
        auto book = newBook(LayoutType::SinglePage);
        Page* page = book->createPage(1, 0);
        // Both entry points are tried. The first answers false, the second has no result to check,
        // and the counter shows that neither went as far as creating a processor.
        QVERIFY(!book->shiftPagesLeft(0, 0, nullptr, -1, 1, QString(), QVariant()));
        book->shiftPageContent(page, 0, -1, 1, nullptr);
        QCOMPARE(FakeKidsProcessor::created, 0);
    }
};

SL_TEST_MAIN(KidsBookTest)
#include "tst_kidsbook.moc"
