/*
 * Moves texts and images between the sides of kids' book pages and checks where they land, in the
 * model and in the saved files. Helpers build spread books whose sides carry one letter as both
 * image name and text, so a result can be written as a flat list of letters, two to a page. The
 * model obtains the processor that runs the editor's script from a shared factory, which some
 * tests replace and must put back. Disposed processors go by deferred deletion, so the tests
 * deliver those events by hand.
 */
#include "TestMain.h"

#include "KidsBookFixture.h"
#include "KidsBookProcessor.h"
#include "ProgressHandler.h"
#include "QFileUtils.h"
#include "VLQWebView.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

using Pellix::KidsBook;
using Pellix::KidsBookPage;

namespace {

// One side of a page: its image's name and its texts, in order.
struct Side
{
    QString image;
    QStringList texts;
    bool operator==(const Side& other) const { return image == other.image && texts == other.texts; }
};

} // namespace

namespace QTest {
// QCOMPARE uses this to print the two sides when they differ. The test library frees the result
// with delete[], so it has to be allocated by qstrdup.
template<> char* toString(const Side& side)
{
    return qstrdup(QStringLiteral("%1 %2").arg(side.image, side.texts.join(QLatin1Char('|'))).toUtf8().constData());
}
} // namespace QTest

// The book model's reading and moving of page text, through the real
// off-screen kids' editor on pages the real editor wrote.
class KidsBookProcessorTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;

    // A spread book whose page i shows the images named by names[2i] and
    // names[2i+1], each with one text of the same name ("" for neither).
    std::unique_ptr<KidsBook> spreadBook(const QStringList& names)
    {
        // The book starts without pages, so the page count comes from the list of names alone:
        // eight names give four pages.
        auto book = KidsBooks::make(m_temp->filePath(QStringLiteral("book")), m_temp->filePath(QStringLiteral("src")),
                                    true, 0);
        for (int i = 0; i < names.size() / 2; ++i) {
            auto* page = static_cast<KidsBookPage*>(book->createPage(1, i));
            for (int side = 0; side < 2; ++side) {
                const QString name = names.at(2 * i + side);
                if (name.isEmpty())
                    continue;
                const QString path = m_temp->filePath(QStringLiteral("src/%1.png").arg(name));
                // The hue comes from the first letter, which gives neighbouring letters different
                // pictures: A is 65, and 65 * 40 % 360 is 80, while B gives 120.
                KidsBooks::picture(QColor::fromHsv(name.at(0).unicode() * 40 % 360, 80, 220)).save(path);
                page->setImage(side, path, QString(), QRect());
            }
        }
        // Images are in place on all pages before the editor opens the first one to add text. An
        // empty name is passed on as an empty text, which write skips.
        for (int i = 0; i < names.size() / 2; ++i)
            write(KidsBooks::page(book.get(), i), {{names.at(2 * i)}, {names.at(2 * i + 1)}});
        book->generateOpf();
        return book;
    }

    // Texts made by the editor on each side of the page (left at x 100, right at x 600).
    static void write(KidsBookPage* page, const QList<QStringList>& sides)
    {
        // A failing QVERIFY in this helper leaves the helper and not the test that called it, so
        // the test goes on to its own checks.
        Pellix::KidsBookProcessor processor;
        QVERIFY(processor.showPage(page));
        for (int side = 0; side < 2; ++side) {
            // value() gives an empty list for a side that is not in the argument, so a caller may
            // pass fewer than two lists.
            for (int n = 0; n < sides.value(side).size(); ++n) {
                const QString text = sides.value(side).at(n);
                if (text.isEmpty())
                    continue;
                // Texts on a side are stacked 100 apart, the first at top 50 and the second at
                // 150. The text goes into a script string between single quotes, so it must not
                // contain an apostrophe or a line break.
                processor.designFrame()->evaluateJavaScript(
                    QStringLiteral("var a = VLKidsEdit.addBaseTextWithTextPopup({left: %1, top: %2}, 300, 60, true);"
                                   "getSourceElementFromAnchor(a).innerHTML = '%3';")
                        .arg(side == 0 ? 100 : 600)
                        .arg(50 + 100 * n)
                        .arg(text));
            }
        }
        // Saving has to come first, because the next call takes the page away from the processor
        // before it is destroyed.
        processor.save();
        processor.setPageAndReload(nullptr);
    }

    // Every kind of content the editor writes, on both sides: texts with and
    // without pop-up, styled text, a tap target, an unlinked pop-up, boxes
    // that overlap one another or the spread's edge.
    static void writeEverything(KidsBookPage* page, int number)
    {
        Pellix::KidsBookProcessor processor;
        QVERIFY(processor.showPage(page));
        // The spread is 1000 wide, 500 a side. The tap target at left 120, top 60 lies over the
        // first text, and the last text reaches from 700 to the right edge at 1000. The script
        // ends with an expression, whose value evaluateJavaScript returns.
        const QString script = QStringLiteral(
            "var n = %1;"
            "var a = VLKidsEdit.addBaseTextWithTextPopup({left: 40, top: 30}, 300, 80, true);"
            "getSourceElementFromAnchor(a).innerHTML = 'Page ' + n + ' <span style=\"color: red\">left</span>';"
            "VLKidsEdit.richTextCallback(getSourceElementFromAnchor(a),"
            "                            [{propName: 'font-size', propValue: '2'}], true);"
            "a = VLKidsEdit.addBaseTextWithTextPopup({left: 0, top: 200}, 200, 60, true);"
            "getSourceElementFromAnchor(a).innerHTML = 'Edge';"
            "VLKidsEdit.removeTextPopupOnly(a);"
            "a = VLKidsEdit.addTapTargetWithTextPopup({left: 120, top: 60}, 150, 50, true);"
            "getTargetFromAnchor(a).innerHTML = 'Tap ' + n;"
            "a = VLKidsEdit.addBaseTextWithTextPopup({left: 560, top: 380}, 300, 80, true);"
            "getSourceElementFromAnchor(a).innerHTML = 'Right ' + n;"
            "hybridTextHelper.unlinkSourceFromTarget(a);"
            "getTargetFromAnchor(a).innerHTML = 'Own pop-up ' + n;"
            "a = VLKidsEdit.addBaseTextWithTextPopup({left: 700, top: 520}, 300, 80, true);"
            "getSourceElementFromAnchor(a).innerHTML = 'Corner ' + n;"
            "$('a.app-crvx-magnify').length;");
        // Four base texts and one tap target make five anchors; the text that lost its pop-up and
        // the one that was unlinked still count.
        QCOMPARE(processor.designFrame()->evaluateJavaScript(script.arg(number)).toInt(), 5);
        processor.save();
        processor.setPageAndReload(nullptr);
    }

    // The book's saved files, with the book's own folder named alike.
    static QMap<QString, QString> savedFiles(const QString& folder)
    {
        QMap<QString, QString> files;
        const QStringList kinds{QStringLiteral("*.xhtml"), QStringLiteral("*.html"), QStringLiteral("*.css")};
        QDirIterator it(folder, kinds, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QString text = QFileUtils::readHtmlFile(path);
            // Absolute paths inside the files would differ between two books in different folders,
            // so the folder is replaced by a fixed word before comparing.
            text.replace(folder, QStringLiteral("BOOK"));
            // The key is the path relative to the book, which lets the files of two books be
            // matched with each other.
            files.insert(QDir(folder).relativeFilePath(path), text);
        }
        return files;
    }

    // Reads the texts through the model, which starts a processor for it. An invalid answer turns
    // into an empty list.
    static QStringList texts(KidsBookPage* page, int side)
    {
        QStringList result;
        for (const QVariant& entry : page->elementsData(side).toList())
            result << entry.toMap().value(QStringLiteral("content")).toString();
        return result;
    }

    // Just the first letter of the image's file name is kept, so names in these tests have to
    // differ in their first letter. A side without image gives an empty string, which matches the
    // default Side.
    static Side side(KidsBookPage* page, int index)
    {
        const QString image = page->imagePath(index);
        return Side{QFileInfo(image).completeBaseName().left(1), texts(page, index)};
    }

    // A letter stands for a side with that image and that one text, and an empty name for a side
    // with neither.
    static Side expected(const QString& name) { return name.isEmpty() ? Side() : Side{name, {name}}; }

    void compareSides(KidsBook* book, const QStringList& after)
    {
        // The count is checked first, and a mismatch returns from here, so the loop does not read
        // past the end of the expected list.
        QCOMPARE(book->pageCount(), after.size() / 2);
        for (int i = 0; i < book->pageCount(); ++i) {
            // Page i takes entries 2i and 2i+1, left before right.
            KidsBookPage* page = KidsBooks::page(book, i);
            QCOMPARE(side(page, 0), expected(after.at(2 * i)));
            QCOMPARE(side(page, 1), expected(after.at(2 * i + 1)));
        }
    }

private slots:
    void initTestCase()
    {
        // The model creates its processors through this factory. It is shared by the whole
        // program, so a test that replaces it has to set this one again.
        Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });
    }
    // Each test and data row gets a new folder; assigning it deletes the one before with its
    // books.
    void init() { m_temp = std::make_unique<QTemporaryDir>(); }
    // Disposed processors wait for a deferred delete event, which nothing else delivers between
    // tests. They are destroyed here, before init removes the folder their pages came from.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void blankPage_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        // An image alone or a text alone, here on the right side, is enough for the page not to be
        // blank.
        QTest::newRow("image") << true << "" << false;
        QTest::newRow("nothing") << false << "" << true;
        QTest::newRow("text") << false << "Once" << false;
    }
    void blankPage()
    {
        QFETCH(bool, image);
        QFETCH(QString, text);
        QFETCH(bool, blank);
        auto book = KidsBooks::make(m_temp->filePath(QStringLiteral("book")), m_temp->filePath(QStringLiteral("src")),
                                    true, 0);
        auto* page = static_cast<KidsBookPage*>(book->createPage(1, 0));
        if (image) {
            KidsBooks::picture(Qt::red).save(m_temp->filePath(QStringLiteral("a.png")));
            page->setImage(1, m_temp->filePath(QStringLiteral("a.png")), QString(), QRect());
        }
        if (!text.isEmpty())
            write(page, {{}, {text}});
        QCOMPARE(page->isBlankPage(), blank);
    }

    // The text containers of one side, in order, as the script gives them.
    void elementsData()
    {
        auto single = KidsBooks::make(m_temp->filePath(QStringLiteral("single")),
                                      m_temp->filePath(QStringLiteral("src")), false, 1);
        // A page of a book without spreads has no sides to read, so the answer is an invalid
        // variant and not an empty list.
        QVERIFY(!KidsBooks::page(single.get(), 0)->elementsData(0).isValid());

        auto book = KidsBooks::make(m_temp->filePath(QStringLiteral("book")), m_temp->filePath(QStringLiteral("src")),
                                    true, 1);
        KidsBookPage* page = KidsBooks::page(book.get(), 0);
        write(page, {{QStringLiteral("left")}, {QStringLiteral("right one"), QStringLiteral("right two")}});
        QCOMPARE(texts(page, 1), (QStringList{"right one", "right two"}));
        QCOMPARE(texts(page, 0), QStringList{"left"});
        const QVariantMap first = page->elementsData(1).toList().value(0).toMap();
        QCOMPARE(first.value(QStringLiteral("type")).toInt(), 2);
        // The text was written at 600 in the spread and comes back as 100: positions count from
        // the left edge of their own side, which begins at 500.
        QCOMPARE(first.value(QStringLiteral("left")).toInt(), 100);
        QCOMPARE(first.value(QStringLiteral("top")).toInt(), 50);
        QCOMPARE(first.value(QStringLiteral("target")).toMap().value(QStringLiteral("type")).toInt(), 5);
        // Sides are 0 and 1; another index gives an invalid variant.
        QVERIFY(!page->elementsData(2).isValid());
    }

    // The right side of the first page travels to the page at the end
    // index; the sides between move one toward the front.
    void shiftPageContent()
    {
        auto book = spreadBook({"A", "B", "C", "D", "E", "F", "G", "H"});
        // Pages 0 to 2 hold A B, C D, E F. A drops out, B to F move one side forward, and B also
        // fills the freed right side of page 2. Page 3 with G H lies outside the range and stays.
        book->shiftPageContent(book->page(0), 0, 2, 1, nullptr);
        compareSides(book.get(), {"B", "C", "D", "E", "F", "B", "G", "H"});
    }

    // Images inserted before the right side of page 1: every side from
    // there moves one side toward the front; the emptied last side stays
    // empty.
    void shiftAfterInsertion_data()
    {
        QTest::addColumn<int>("partial");
        QTest::addColumn<QStringList>("after");
        // The shift starts at page 1, which holds C D. A full shift overwrites C with D, while a
        // partial one keeps C and overwrites D with E; both leave the right side of page 2 empty.
        QTest::newRow("full") << 0 << QStringList{"A", "B", "D", "E", "F", ""};
        QTest::newRow("start page keeps its left") << 1 << QStringList{"A", "B", "C", "E", "F", ""};
    }
    void shiftAfterInsertion()
    {
        QFETCH(int, partial);
        QFETCH(QStringList, after);
        auto book = spreadBook({"A", "B", "C", "D", "E", "F"});
        ProgressHandler progress;
        QSignalSpy maximum(&progress, &ProgressHandler::updateMaximumSignal);
        QSignalSpy values(&progress, &ProgressHandler::updateProgressSignal);
        book->shiftContentAfterInsertion(book->page(1), partial, &progress);
        // The last page still has F on its left side, so it is not blank and the book keeps three
        // pages.
        compareSides(book.get(), after);
        // The range covers pages 1 and 2, so the maximum is 2 - 1 = 1 and the steps reported are 0
        // and 1.
        QCOMPARE(maximum.first().first().toInt(), 1);
        QCOMPARE(values.count(), 2);
        // Only the model moved: the page files still hold the old content.
        QVERIFY(QFileUtils::readHtmlFile(book->page(2)->filePath()).contains(QStringLiteral(">E<")));
    }

    // A last page left without image and text goes, with its file; the
    // removal saves the book.
    void blankLastPageRemoved()
    {
        auto book = spreadBook({"A", "B", "C", ""});
        const QString lastFile = book->page(1)->filePath();
        // Checked beforehand, so that the file's absence later proves a removal.
        QVERIFY(QFileInfo::exists(lastFile));
        book->shiftContentAfterInsertion(book->page(0), 0, nullptr);
        // B and C move to page 0 and nothing is left for page 1, which makes it blank and takes
        // the book down to one page.
        compareSides(book.get(), {"B", "C"});
        QVERIFY(!QFileInfo::exists(lastFile));
        QVERIFY(QFileUtils::readHtmlFile(book->page(0)->filePath()).contains(QStringLiteral(">C<")));
    }

    // The walk from the last page of the range down to its first, with progress.
    void walk_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("reported");
        QTest::addColumn<QStringList>("after");
        // Pages 2 to 4 hold E to J: E is overwritten, the rest moves up one side and the last side
        // is emptied. The maximum is 4 - 2 = 2.
        QTest::newRow("2 to 4") << 2 << 4 << 1 << 2 << QList<int>{0, 1, 2}
                                << QStringList{"A", "B", "C", "D", "F", "G", "H", "I", "J", ""};
        // An end past the last page counts as the last page, here 4, so the maximum is 4 - 3 = 1.
        QTest::newRow("end beyond the book")
            << 3 << 9 << 1 << 1 << QList<int>{0, 1} << QStringList{"A", "B", "C", "D", "E", "F", "H", "I", "J", ""};
        // A start of -1 shifts the book from its first page. The maximum is counted from the start
        // as given, 4 - (-1) = 5, while five pages are walked and reported as 0 to 4.
        QTest::newRow("start not in the book") << -1 << -1 << 1 << 5 << QList<int>{0, 1, 2, 3, 4}
                                               << QStringList{"B", "C", "D", "E", "F", "G", "H", "I", "J", ""};
        // An end of -1 stands for the last page, so the range is page 4 alone, with a maximum of 0
        // and one report.
        QTest::newRow("left side asked: shifted as the right")
            << 4 << -1 << 0 << 0 << QList<int>{0} << QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "J", ""};
    }
    void walk()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, side);
        QFETCH(int, maximum);
        QFETCH(QList<int>, reported);
        QFETCH(QStringList, after);
        auto book = spreadBook({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
        ProgressHandler progress;
        QSignalSpy maximumSpy(&progress, &ProgressHandler::updateMaximumSignal);
        QSignalSpy values(&progress, &ProgressHandler::updateProgressSignal);
        // This has to be set before the call. It also makes the test fail if the warning does not
        // come.
        if (side != 1)
            QTest::ignoreMessage(QtWarningMsg, "LEFT PAGE is not supported. Will assume right page");
        QVERIFY(book->shiftPagesLeft(start, 0, &progress, end, side, QString(), QVariant()));
        QCOMPARE(maximumSpy.first().first().toInt(), maximum);
        QList<int> actual;
        for (const auto& call : values)
            actual << call.first().toInt();
        // The whole list is compared, so a step that is missing, repeated or out of order shows
        // up.
        QCOMPARE(actual, reported);
        compareSides(book.get(), after);
    }

    // Data and image handed in reach the last page's right side; a partial
    // shift of that one page keeps its left side.
    void carriedSideOnOnePage()
    {
        auto book = spreadBook({"A", "B"});
        // The second book exists to produce element data in the form the model hands out, with a
        // text the first book does not have.
        auto other = KidsBooks::make(m_temp->filePath(QStringLiteral("other")),
                                     m_temp->filePath(QStringLiteral("src2")), true, 1);
        write(KidsBooks::page(other.get(), 0), {{}, {QStringLiteral("Z")}});
        const QVariant carried = KidsBooks::page(other.get(), 0)->elementsData(1);
        const QString image = m_temp->filePath(QStringLiteral("src/Z.png"));
        KidsBooks::picture(Qt::green).save(image);
        // Start 0 and end -1 make a range of one page. The partial shift keeps A on the left, and
        // the right side takes the image and text passed in place of B.
        QVERIFY(book->shiftPagesLeft(0, 1, nullptr, -1, 1, image, carried));
        compareSides(book.get(), {"A", "Z"});
    }

    // The editor's script failing on one page stops the walk; the pages it
    // had already changed get their texts, styles and images back, so that
    // what they are saved as is what they were.
    void failedShiftPutsPagesBack()
    {
        auto book = spreadBook({"A", "B", "C", "D", "E", "F", "G", "H"});
        const QStringList before{"A", "B", "C", "D", "E", "F", "G", "H"};
        // Taken before the failure, to be compared with what the book saves afterwards.
        const QMap<QString, QString> files = savedFiles(m_temp->filePath(QStringLiteral("book")));
        // A failing check returns from the test at once; the guard still puts the normal factory
        // back for the tests that follow.
        const auto restore = qScopeGuard(
            [] { Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; }); });
        Pellix::KidsPageProcessor::setFactory([] {
            auto* processor = new Pellix::KidsBookProcessor;
            // Before the model's own wait hears of the page.
            connect(processor, &DesignView::pageLoaded, processor, [processor] {
                // The walk runs from page 3 down, so pages 3 and 2 are already changed when page 1
                // fails, and page 0 has not been reached. The function is replaced inside the
                // loaded page, so other pages keep the real one.
                if (processor->getPage() && processor->getPage()->index() == 1)
                    processor->designFrame()->evaluateJavaScript(
                        QStringLiteral("VLKidsEdit.shiftPageLeft = function () { throw new Error('broken page'); };"));
            });
            return static_cast<Pellix::KidsPageProcessor*>(processor);
        });
        QSignalSpy console(book.get(), &KidsBook::emitConsoleMessage);
        QVERIFY(!book->shiftPagesLeft(-1, 0, nullptr, -1, 1, QString(), QVariant()));
        QCOMPARE(console.count(), 2);
        // The message counts pages from one, so index 1 appears as page 2.
        QCOMPARE(console.first().first().toString(),
                 QStringLiteral("Moving the page content stopped at page 2: the page could not be changed."));
        // Reading the texts below goes through the factory as well, so the normal processors are
        // set again first.
        Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });
        compareSides(book.get(), before);
        // The book is marked as modified and written out again, so that the comparison covers what
        // the restored model saves.
        book->setModified();
        QVERIFY(book->generateOpf());
        QCOMPARE(savedFiles(m_temp->filePath(QStringLiteral("book"))), files);
    }

    // A processor whose page is seen wires every text for editing by hand;
    // the model's own processor, unseen, leaves that out. What a shift saves
    // is the same either way.
    void shiftSavesAsWhenSeen_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("partial");
        QTest::addColumn<bool>("carried");
        QTest::newRow("whole book") << -1 << 0 << false;
        QTest::newRow("start page keeps its left") << 1 << 1 << false;
        QTest::newRow("content handed in") << 2 << 0 << true;
    }
    void shiftSavesAsWhenSeen()
    {
        QFETCH(int, start);
        QFETCH(int, partial);
        QFETCH(bool, carried);
        const auto seenProcessor = [] {
            auto* processor = new Pellix::KidsBookProcessor;
            // Visibility is set on the web page itself, so the processor takes the path for a seen
            // page without a window on screen.
            processor->webView()->page()->setVisibilityState(QWebPage::VisibilityStateVisible);
            return static_cast<Pellix::KidsPageProcessor*>(processor);
        };
        const auto restore = qScopeGuard(
            [] { Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; }); });
        // Indexed by the loop's bool: 0 holds the files of the unseen run and 1 those of the seen
        // run.
        QMap<QString, QString> saved[2];
        // The unseen run has to come first, as the second run replaces the factory and leaves it
        // so until the guard runs.
        for (const bool seen : {false, true}) {
            const QString folder = m_temp->filePath(seen ? QStringLiteral("seen") : QStringLiteral("unseen"));
            auto book = KidsBooks::make(folder, m_temp->filePath(QStringLiteral("src")), true, 3);
            for (int i = 0; i < book->pageCount(); ++i)
                writeEverything(KidsBooks::page(book.get(), i), i);
            QVariant data;
            // The left side of page 0 is handed in as content for the right side of the last page.
            // It is read before the factory changes, so both runs read it in the same way.
            if (carried)
                data = KidsBooks::page(book.get(), 0)->elementsData(0);
            if (seen)
                Pellix::KidsPageProcessor::setFactory(seenProcessor);
            // The two ways differ where it does not count.
            Pellix::KidsPageProcessor* processor = Pellix::KidsPageProcessor::create();
            QVERIFY(processor->showPage(book->page(0)));
            // All five items are wired for resizing when the page is seen, and none when it is
            // not. Without this check the test could compare two runs that took the same path and
            // still pass.
            QCOMPARE(processor->designFrame()->evaluateJavaScript(QStringLiteral("$('.ui-resizable').length")).toInt(),
                     seen ? 5 : 0);
            processor->dispose();
            QVERIFY(book->shiftPagesLeft(start, partial, nullptr, -1, 1, QString(), data));
            // The processors disposed of so far are destroyed before the book is written.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(book->generateOpf());
            saved[seen] = savedFiles(folder);
        }
        // Two empty maps would compare as equal, so a minimum of one file for each of the three
        // pages is required.
        QVERIFY(saved[0].size() >= 3);
        // With equal keys, the lookup in the loop below cannot miss a file.
        QCOMPARE(saved[0].keys(), saved[1].keys());
        for (auto it = saved[0].cbegin(); it != saved[0].cend(); ++it)
            QCOMPARE(it.value(), saved[1].value(it.key()));
    }

    // The processor is disposed of after each use.
    void processorDisposed()
    {
        auto book = spreadBook({"A", "B"});
        // A QPointer becomes null when its object is destroyed, which makes the deletion visible
        // without touching the object.
        QPointer<QObject> made;
        // The factory holds a reference to a local variable, so it has to be replaced before this
        // function ends.
        Pellix::KidsPageProcessor::setFactory([&made] {
            auto* processor = new Pellix::KidsBookProcessor;
            made = processor;
            return processor;
        });
        // Reading the texts is the use that makes the model create a processor.
        QCOMPARE(texts(KidsBooks::page(book.get(), 0), 1), QStringList{"B"});
        Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });
        // Disposal is deferred: the object still exists after the read and goes once the pending
        // delete event is delivered.
        QVERIFY(made);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!made);
    }
};

// As the Q_OBJECT class is declared in this source file, its moc output is included after it.
SL_TEST_MAIN(KidsBookProcessorTest)
#include "tst_kidsbookprocessor.moc"
