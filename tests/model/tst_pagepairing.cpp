/*
 * Checks the rules that turn two pages into a left and right pair, and the one that turns an
 * insert position into a page index. Before a test function runs, and again before each data row,
 * init() builds a fresh book with two pages, so flags set by one row never reach the next. The
 * marking rows set flags through setPairFlags() and read them back through the query functions,
 * while the insert rows work on plain numbers and touch no page.
 */
#include "TestMain.h"

#include "FakeBookFixture.h"
#include "MangaBook.h"
#include "PagePairing.h"
#include "TestBooks.h"

#include <QTemporaryDir>

#include <memory>

using namespace Pellix;

namespace {

// A kind the program does not handle.
class OtherBook : public OpenedBook
{
public:
    using OpenedBook::OpenedBook;
    int bookType() const override { return int(BookType::Other); }
};

} // namespace

class PagePairingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared before the pages so that it outlives them: members are destroyed in reverse order,
    // and both pages were built with a raw pointer to this book.
    std::unique_ptr<FakeBook> m_book;
    std::unique_ptr<TestPage> m_first;
    std::unique_ptr<TestPage> m_second;

private slots:
    void init()
    {
        // The old pages were given the old book's raw pointer, so they go before that book is
        // replaced below.
        m_first.reset();
        m_second.reset();
        m_temp = std::make_unique<QTemporaryDir>();
        m_book = std::make_unique<FakeBook>(m_temp->path());
        m_first = std::make_unique<TestPage>(m_temp->filePath(QStringLiteral("Page-4.html")), m_book.get());
        m_second = std::make_unique<TestPage>(m_temp->filePath(QStringLiteral("Page-5.html")), m_book.get());
    }

    void supportedBookTypes()
    {
        QVERIFY(!isSupportedBookType(nullptr));
        MangaBook manga(BookMetadata(), m_temp->filePath(QStringLiteral("manga")));
        QVERIFY(isSupportedBookType(&manga));
        OtherBook other(m_temp->filePath(QStringLiteral("other/content.opf")));
        QVERIFY(!isSupportedBookType(&other));
    }

    void pageProgression_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("leftToRight");
        // Modes 0 and 2 run left to right, 1 and 3 right to left, so horizontal or vertical has no
        // say here.
        QTest::newRow("horizontal-lr") << 0 << true;
        QTest::newRow("horizontal-rl") << 1 << false;
        QTest::newRow("vertical-lr") << 2 << true;
        QTest::newRow("vertical-rl") << 3 << false;
    }
    void pageProgression()
    {
        QFETCH(int, mode);
        QFETCH(bool, leftToRight);
        QCOMPARE(isLeftToRightMode(mode), leftToRight);
    }

    // Marking a pair sets the left and right marks by page progression,
    // replaces other pair bits and keeps the blank bit; the pair is then
    // recognised in reading order only, and only as its own kind.
    void marking_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("spread");
        QTest::addColumn<int>("firstBefore");
        QTest::addColumn<int>("firstFlags");
        QTest::addColumn<int>("secondFlags");
        QTest::newRow("facing, left to right") << 0 << false << 0 << int(FacingPageLeft) << int(FacingPageRight);
        // In a right to left mode the page read first is the right one, so the marks swap sides
        // compared with the row above.
        QTest::newRow("spread, right to left") << 1 << true << 0 << int(PageSpreadRight) << int(PageSpreadLeft);
        QTest::newRow("spread, vertical right to left")
            << 3 << true << 0 << int(PageSpreadRight) << int(PageSpreadLeft);
        // The first page goes in as blank plus facing right and comes out as blank plus spread
        // left: the old pair bit must go, not just be joined by the new one.
        QTest::newRow("old marks replaced, blank kept") << 0 << true << int(LayoutBlank | FacingPageRight)
                                                        << int(LayoutBlank | PageSpreadLeft) << int(PageSpreadRight);
    }
    void marking()
    {
        QFETCH(int, mode);
        QFETCH(bool, spread);
        QFETCH(int, firstBefore);
        QFETCH(int, firstFlags);
        QFETCH(int, secondFlags);
        m_first->setSpreadFlags(firstBefore);
        setPairFlags(m_first.get(), m_second.get(), mode, spread);
        QCOMPARE(m_first->spreadFlags(), firstFlags);
        QCOMPARE(m_second->spreadFlags(), secondFlags);
        QVERIFY(isPaired(m_first.get()));
        QVERIFY(isPaired(m_second.get()));
        QVERIFY(canFormPair(m_first.get(), m_second.get(), mode, spread));
        QVERIFY(!canFormPair(m_first.get(), m_second.get(), mode, !spread));
        QVERIFY(!canFormPair(m_second.get(), m_first.get(), mode, spread));
        QCOMPARE(isSpreadPair(m_first.get(), m_second.get(), mode), spread);
        QCOMPARE(isFacingPair(m_first.get(), m_second.get(), mode), !spread);
    }

    void unpairedPages()
    {
        // A blank page has a flag set yet no pair bit, so a plain test for non-zero flags would
        // wrongly call it paired.
        m_first->setSpreadFlags(LayoutBlank);
        QVERIFY(!isPaired(m_first.get()));
        QVERIFY(!isPaired(nullptr));
        // With no second page nothing is marked: the first keeps exactly the flags it had.
        setPairFlags(m_first.get(), nullptr, 0, true);
        QCOMPARE(m_first->spreadFlags(), int(LayoutBlank));
        QVERIFY(!canFormPair(m_first.get(), nullptr, 0, false));
        QVERIFY(!isFacingPair(nullptr, m_second.get(), 1));
    }

    void insertIndex_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("index");
        // Ten pages throughout.
        QTest::newRow("current") << 0 << 4 << 7 << 4;
        // Goes after the current page, 4 + 1 = 5, and ignores the chosen 7.
        QTest::newRow("none chosen") << int(INSERT_NONE_CHOSEN) << 4 << 7 << 5;
        QTest::newRow("at end") << int(INSERT_AT_END) << 2 << -1 << 10;
        QTest::newRow("at beginning") << int(INSERT_AT_BEGINNING) << 2 << 6 << 0;
        QTest::newRow("before the chosen page") << int(INSERT_BEFORE_PAGE) << 2 << 6 << 6;
        // With neither page known, both at -1, the result falls back to 0 rather than a negative
        // index.
        QTest::newRow("before, nothing chosen or selected") << int(INSERT_BEFORE_PAGE) << -1 << -1 << 0;
        // Without a chosen page (-1) the selected page 2 stands in for it, giving 2 + 1 = 3; in
        // the next row the chosen 8 wins and gives 9.
        QTest::newRow("after the selected page") << int(INSERT_AFTER_PAGE) << 2 << -1 << 3;
        QTest::newRow("after the chosen page") << int(INSERT_AFTER_PAGE) << 2 << 8 << 9;
        QTest::newRow("between the sides") << int(INSERT_BETWEEN_SIDES) << 2 << 4 << 5;
        QTest::newRow("unknown gives the choice") << 9 << 2 << 4 << 4;
        QTest::newRow("unknown without choice") << 9 << 2 << -1 << 0;
    }
    void insertIndex()
    {
        QFETCH(int, position);
        QFETCH(int, current);
        QFETCH(int, chosen);
        QFETCH(int, index);
        QCOMPARE(insertIndexForPosition(position, 10, current, chosen), index);
    }
};

SL_TEST_MAIN(PagePairingTest)
#include "tst_pagepairing.moc"
