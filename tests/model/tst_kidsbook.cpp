#include "TestMain.h"

#include "BookFactory.h"
#include "BookFixtures.h"
#include "FakeKidsProcessor.h"
#include "ImageElement.h"
#include "KidsBook.h"
#include "KidsBookPage.h"
#include "KidsBookPageLayout.h"
#include "LogCapture.h"
#include "OPFDocument.h"
#include "ProgressHandler.h"
#include "QFileUtils.h"
#include "WebTestHarness.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

using Pellix::KidsBook;
using Pellix::KidsBookPage;
using Pellix::Page;

namespace {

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
    QString m_sources;

    BookMetadata metadata(LayoutType layout) const
    {
        BookMetadata m;
        m.setTitle(QStringLiteral("The Moon"));
        m.setLanguage(QStringLiteral("en"));
        m.setBookType(BookType::Kids);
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
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_sources = m_temp->filePath(QStringLiteral("sources"));
        QVERIFY(QDir().mkpath(m_sources));
        FakeKidsProcessor::install();
    }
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
        QCOMPARE(book->templateCssPath(), sheet);
        const QString text = QFileUtils::readHtmlFile(sheet);
        QCOMPARE(text, QFileUtils::readHtmlFile(QStringLiteral(":/css/css/template-kids-style.css")));
        QCOMPARE(book->opfDocument()->metadataValue(QStringLiteral("book-type"), true), QStringLiteral("children"));

        book->createPage(1, 0);
        book->createPage(1, 1);
        book->createPage(1, 0);
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2", "Page-3"}));
        QVERIFY(qobject_cast<KidsBookPage*>(book->page(2)));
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
        const QStringList selectors{"div.fs {", "div.singlePage, div.leftPage, div.rightPage {", "div.target-mag {",
                                    "a.app-crvx-magnify {", ".fs div.txt {",
                                    "a[data-app-crvx-vl-tap-target] > div.txt {"};
        int at = 0;
        for (const QString& selector : selectors) {
            const int found = text.indexOf(QLatin1Char('\n') + selector + QLatin1Char('\n'), at);
            QVERIFY2(found > at, qPrintable(selector));
            at = found;
        }
        const int mag = text.indexOf(QStringLiteral("div.target-mag {"));
        const QString magRule = text.mid(mag, text.indexOf(QLatin1Char('}'), mag) - mag);
        QVERIFY(magRule.indexOf(QStringLiteral("\tfont-size: 150%;\n")) < magRule.indexOf(QStringLiteral("\tfont-size: 44px;\n")));
        QVERIFY(magRule.contains(QStringLiteral("\tz-index: 12000;\n")));
        QVERIFY(text.contains(QStringLiteral("\tborder: 1px solid transparent;\n")));

        // The engine takes it as it is.
        WebTestHarness harness;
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
        Page* first = book->page(0);
        Page* third = book->page(2);
        Page* fourth = book->page(3);
        book->deletePage(book->page(1), true);
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2", "Page-3"}));
        QCOMPARE(book->page(1), third);

        book->movePages({fourth}, 0);
        QCOMPARE(book->page(0), fourth);
        QCOMPARE(book->page(1), first);
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2", "Page-3"}));

        book->deletePagePermanently(book->page(0));
        QCOMPARE(titles(*book), (QStringList{"Page-1", "Page-2"}));
        QCOMPARE(book->page(0)->displayName(), QStringLiteral("Page-1"));
    }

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
        QTest::addColumn<int>("layout");
        QTest::newRow("single page") << 1;
        QTest::newRow("spread") << 2;
    }
    void savedAndOpened()
    {
        QFETCH(int, layout);
        QString opfPath;
        {
            auto book = newBook(LayoutType(layout));
            auto* one = static_cast<KidsBookPage*>(book->createPage(1, 0));
            one->setImage(0, source(QStringLiteral("one.png")), QString(), QRect());
            auto* two = static_cast<KidsBookPage*>(book->createPage(1, 1));
            two->setImage(layout == 2 ? 1 : 0, source(QStringLiteral("two.png")), QString(), QRect());
            QVERIFY(book->generateOpf());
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
        QCOMPARE(one->imagePath(0), book.scaledImagesDir() + QStringLiteral("/one.png"));
        QCOMPARE(two->imagePath(layout == 2 ? 1 : 0), book.scaledImagesDir() + QStringLiteral("/two.png"));
        QVERIFY(one->isGeneratedByApp());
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
        const int sides = layout == 2 ? 2 : 1;
        QString opfPath;
        {
            auto book = newBook(LayoutType(layout));
            for (int i = 0; i < 2; ++i) {
                auto* page = static_cast<KidsBookPage*>(book->createPage(1, i));
                for (int side = 0; side < sides; ++side)
                    page->setImage(side, source(QStringLiteral("p%1s%2.png").arg(i).arg(side)), QString(), QRect());
            }
            QVERIFY(book->generateOpf());
            opfPath = book->opfPath();
        }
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

    void outputPathOfOpenedBook()
    {
        const QString folder = m_temp->filePath(QStringLiteral("B"));
        QVERIFY(QDir().mkpath(folder));
        {
            auto book = std::make_unique<KidsBook>(metadata(LayoutType::SinglePage), folder);
            QVERIFY(book->generateOpf());
        }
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
        QVERIFY(text.contains(QStringLiteral("href=\"crvx-vl-style-template.css\"")));
        text.replace(QStringLiteral("href=\"crvx-vl-style-template.css\""), QStringLiteral("href=\"../content.opf\""));
        QVERIFY(QFileUtils::writeUtf8TemplateFile(pageFile, text, {}));
        const QByteArray package = QFileUtils::readFile(opfPath);

        KidsBook book(opfPath);
        QCOMPARE(book.templateCssPath(), opfPath);
        QSignalSpy console(&book, &KidsBook::emitConsoleMessage);
        LogCapture logs;
        book.updateStyleSheet();
        QCOMPARE(QFileUtils::readFile(opfPath), package);
        QCOMPARE(console.count(), 1);
        QVERIFY(logs.contains(QStringLiteral("ERROR"), QStringLiteral("Failed to write the book style sheet")));
    }

    // --- moving spread content ---

    // Images inserted before the right side of page 1: every side from
    // there moves one side toward the front.
    void shiftAfterInsertion_data()
    {
        QTest::addColumn<int>("partial");
        QTest::addColumn<QStringList>("after");
        // Pages: (A|B) (C|D) (E|F); left|right after the shift.
        QTest::newRow("full") << 0 << QStringList{"A", "B", "D", "E", "F", ""};
        QTest::newRow("start page keeps its left") << 1 << QStringList{"A", "B", "C", "E", "F", ""};
    }
    void shiftAfterInsertion()
    {
        QFETCH(int, partial);
        QFETCH(QStringList, after);
        auto book = newBook(LayoutType::DoublePageSpread);
        spreadPage(*book, QStringLiteral("A"), QStringLiteral("B"));
        KidsBookPage* start = spreadPage(*book, QStringLiteral("C"), QStringLiteral("D"));
        spreadPage(*book, QStringLiteral("E"), QStringLiteral("F"));
        QVERIFY(book->generateOpf());
        ProgressHandler progress;
        QSignalSpy maximum(&progress, &ProgressHandler::updateMaximumSignal);
        QSignalSpy values(&progress, &ProgressHandler::updateProgressSignal);

        book->shiftContentAfterInsertion(start, partial, &progress);

        QCOMPARE(book->pageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            auto* page = static_cast<KidsBookPage*>(book->page(i));
            QCOMPARE(side(page, 0), sideOf(*book, after.at(2 * i)));
            QCOMPARE(side(page, 1), sideOf(*book, after.at(2 * i + 1)));
        }
        QCOMPARE(maximum.count(), 1);
        QCOMPARE(maximum.first().first().toInt(), 1);
        QCOMPARE(values.count(), 2);
        // Shown last to first, stopping at the start page; the last page keeps
        // an image, so it is not asked whether it is blank.
        QCOMPARE(FakeKidsProcessor::events, (QStringList{"show 2", "save 2", "show 1", "save 1", "show none"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(FakeKidsProcessor::destroyed, FakeKidsProcessor::created);
        // Nothing was written: the page files still hold the old content.
        QVERIFY(QFileUtils::readHtmlFile(book->page(2)->filePath()).contains(QStringLiteral(">E<")));
    }

    // A last page left without image and text goes, with its file.
    void blankLastPageRemoved()
    {
        auto book = newBook(LayoutType::DoublePageSpread);
        KidsBookPage* start = spreadPage(*book, QStringLiteral("A"), QStringLiteral("B"));
        spreadPage(*book, QStringLiteral("C"), QString());
        QVERIFY(book->generateOpf());
        const QString lastFile = book->page(1)->filePath();
        QVERIFY(QFileInfo::exists(lastFile));

        book->shiftContentAfterInsertion(start, 0, nullptr);

        QCOMPARE(book->pageCount(), 1);
        QVERIFY(!QFileInfo::exists(lastFile));
        QCOMPARE(titles(*book), QStringList{"Page-1"});
        auto* page = static_cast<KidsBookPage*>(book->page(0));
        QCOMPARE(side(page, 0), sideOf(*book, QStringLiteral("B")));
        QCOMPARE(side(page, 1), sideOf(*book, QStringLiteral("C")));
        // The removal saved the book.
        QVERIFY(QFileUtils::readHtmlFile(page->filePath()).contains(QStringLiteral(">C<")));
    }

    // The right side of the first page travels to the right of the page at
    // endIndex; the sides between move one toward the front.
    void shiftPageContent()
    {
        auto book = newBook(LayoutType::DoublePageSpread);
        KidsBookPage* first = spreadPage(*book, QStringLiteral("A"), QStringLiteral("B"));
        spreadPage(*book, QStringLiteral("C"), QStringLiteral("D"));
        spreadPage(*book, QStringLiteral("E"), QStringLiteral("F"));
        spreadPage(*book, QStringLiteral("G"), QStringLiteral("H"));

        book->shiftPageContent(first, 0, 2, 1, nullptr);

        const QStringList after{"B", "C", "D", "E", "F", "B", "G", "H"};
        for (int i = 0; i < 4; ++i) {
            auto* page = static_cast<KidsBookPage*>(book->page(i));
            QCOMPARE(side(page, 0), sideOf(*book, after.at(2 * i)));
            QCOMPARE(side(page, 1), sideOf(*book, after.at(2 * i + 1)));
        }
        QCOMPARE(book->pageCount(), 4);
    }

    void walkOrder_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("maximum");
        QTest::newRow("range") << 2 << 4 << 1 << QStringList{"show 4", "show 3", "show 2"} << 2;
        QTest::newRow("end beyond the book") << 3 << 9 << 1 << QStringList{"show 4", "show 3"} << 1;
        QTest::newRow("start not in the book") << -1 << -1 << 1
                                               << QStringList{"show 4", "show 3", "show 2", "show 1", "show 0"} << 5;
        QTest::newRow("left side asked") << 4 << -1 << 0 << QStringList{"show 4"} << 0;
    }
    void walkOrder()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, side);
        QFETCH(QStringList, shown);
        QFETCH(int, maximum);
        auto book = newBook(LayoutType::DoublePageSpread);
        for (int i = 0; i < 5; ++i)
            spreadPage(*book, QString::number(2 * i), QString::number(2 * i + 1));
        ProgressHandler progress;
        QSignalSpy maximumSpy(&progress, &ProgressHandler::updateMaximumSignal);
        QSignalSpy values(&progress, &ProgressHandler::updateProgressSignal);
        if (side != 1)
            QTest::ignoreMessage(QtWarningMsg, "LEFT PAGE is not supported. Will assume right page");

        QVERIFY(book->shiftPagesLeft(start, 0, &progress, end, side, QString(), QVariant()));

        QStringList actual;
        for (const QString& event : FakeKidsProcessor::events) {
            if (event.startsWith(QStringLiteral("show ")) && event != QStringLiteral("show none"))
                actual << event;
        }
        QCOMPARE(actual, shown);
        QCOMPARE(maximumSpy.first().first().toInt(), maximum);
        QList<int> reported;
        for (const auto& call : values)
            reported << call.first().toInt();
        QList<int> counted;
        for (int n = 0; n < shown.size(); ++n)
            counted << n;
        QCOMPARE(reported, counted);
        QCOMPARE(FakeKidsProcessor::created, 1);
        QCOMPARE(FakeKidsProcessor::events.last(), QStringLiteral("show none"));
    }

    // The data handed in reaches the last page's right side; one page's
    // partial shift keeps its left.
    void carriedSideOnOnePage()
    {
        auto book = newBook(LayoutType::DoublePageSpread);
        KidsBookPage* page = spreadPage(*book, QStringLiteral("A"), QStringLiteral("B"));
        const QString image = book->scaledImagesDir() + QStringLiteral("/Z.png");
        QVERIFY(QFile::copy(source(QStringLiteral("Z.png")), image));
        QVERIFY(book->shiftPagesLeft(0, 1, nullptr, -1, 1, image, QVariantList{"Z"}));
        QCOMPARE(side(page, 0), sideOf(*book, QStringLiteral("A")));
        QCOMPARE(side(page, 1), sideOf(*book, QStringLiteral("Z")));
    }

    void withoutProcessor()
    {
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

    // Single-page books have no sides to move.
    void singlePageBookNotShifted()
    {
        auto book = newBook(LayoutType::SinglePage);
        Page* page = book->createPage(1, 0);
        QVERIFY(!book->shiftPagesLeft(0, 0, nullptr, -1, 1, QString(), QVariant()));
        book->shiftPageContent(page, 0, -1, 1, nullptr);
        QCOMPARE(FakeKidsProcessor::created, 0);
    }
};

SL_TEST_MAIN(KidsBookTest)
#include "tst_kidsbook.moc"
