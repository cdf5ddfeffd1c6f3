/*
 * Checks the comparison that decides which of two panels is read first, and the sort built on it.
 * Panels whose tops or bottoms lie close enough form one row, read from left to right; otherwise
 * the upper panel comes first. The comparison is not a strict ordering, so besides a fixed page
 * the sort gets random overlapping panels, where completeness and repeatability are checked, and
 * tidy grids, where the exact order is known.
 */
#include "TestMain.h"

#include "PanelReadingOrder.h"

#include <QRandomGenerator>

Q_DECLARE_METATYPE(QList<QRectF>)

class PanelReadingOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void lessThan_data()
    {
        QTest::addColumn<QRectF>("a");
        QTest::addColumn<QRectF>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
        QTest::newRow("tops within a quarter: one row")
            << QRectF(0, 10, 50, 100) << QRectF(60, 30, 50, 100) << true << false;
        // The tops are 30 apart, but both bottoms are at 110, and one matching edge is enough.
        QTest::newRow("bottoms agree: one row, left first")
            << QRectF(60, 10, 50, 100) << QRectF(0, 40, 50, 70) << false << true;
        QTest::newRow("no edge within a quarter: upper first")
            << QRectF(0, 0, 50, 100) << QRectF(0, 30, 50, 100) << true << false;
        // A distance of exactly 100 / 4 = 25 is outside the tolerance, so the upper panel wins
        // although the other lies further left.
        QTest::newRow("exactly a quarter is another row")
            << QRectF(100, 0, 50, 100) << QRectF(0, 25, 50, 100) << true << false;
        QTest::newRow("itself") << QRectF(5, 5, 10, 10) << QRectF(5, 5, 10, 10) << false << false;
        QTest::newRow("one row, same left edge") << QRectF(5, 0, 10, 10) << QRectF(5, 1, 10, 10) << false << false;
        // The tolerance comes from the first argument only.
        QTest::newRow("tall beside small: each before the other")
            << QRectF(0, 100, 50, 400) << QRectF(100, 20, 50, 50) << true << true;
    }
    void lessThan()
    {
        QFETCH(QRectF, a);
        QFETCH(QRectF, b);
        QFETCH(bool, aFirst);
        QFETCH(bool, bFirst);
        // Both directions are asked since they need not be opposites. In the tall row the tops are
        // 80 apart: the tall panel as first argument allows 400 / 4 = 100 and sees one row, the
        // small one allows 50 / 4 = 12.5 and sees two.
        QCOMPARE(panelReadingOrderLessThan(a, b), aFirst);
        QCOMPARE(panelReadingOrderLessThan(b, a), bFirst);
    }

    void sortsAPage_data()
    {
        QTest::addColumn<QList<QRectF>>("input");
        QTest::addColumn<QList<QRectF>>("expected");
        // Three rows: a and b, then c, then d, e and f. The panel f starts highest in its row, at
        // 69, and still comes last, since the left edge decides there.
        const QRectF a(0, 0, 48, 30), b(52, 2, 48, 28), c(0, 35, 100, 30), d(0, 70, 30, 30), e(35, 72, 30, 26),
            f(70, 69, 30, 31);
        const QList<QRectF> order{a, b, c, d, e, f};
        QTest::newRow("already in order") << order << order;
        QTest::newRow("reversed") << QList<QRectF>{f, e, d, c, b, a} << order;
        QTest::newRow("shuffled") << QList<QRectF>{c, f, a, e, b, d} << order;
        QTest::newRow("one") << QList<QRectF>{c} << QList<QRectF>{c};
        QTest::newRow("none") << QList<QRectF>() << QList<QRectF>();
    }
    void sortsAPage()
    {
        QFETCH(QList<QRectF>, input);
        QFETCH(QList<QRectF>, expected);
        sortPanelsInReadingOrder(input);
        QCOMPARE(input, expected);
    }

    // Random panels overlap and break the row test's transitivity: the sort
    // must still end, keep every rectangle exactly once, and order what the
    // comparison orders consistently.
    void fuzzedPanels_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("extent");
        // Counts run from 3 (seed 16) to 48 (seed 31). Every third seed squeezes its panels into
        // an extent of 40, which makes overlaps and equal edges far more likely.
        for (quint32 seed = 1; seed <= 40; ++seed)
            QTest::addRow("seed %u", seed) << seed << int(2 + seed * 3 % 47) << int(seed % 3 == 0 ? 40 : 1000);
    }
    void fuzzedPanels()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        QFETCH(int, extent);
        QRandomGenerator random(seed);
        QList<QRectF> rects;
        for (int i = 0; i < count; ++i)
            rects << QRectF(random.bounded(extent), random.bounded(extent), 1 + random.bounded(extent),
                            1 + random.bounded(extent));
        // Duplicates are legal input too.
        rects << rects.first();

        QList<QRectF> sorted = rects;
        sortPanelsInReadingOrder(sorted);
        QCOMPARE(sorted.size(), rects.size());
        // QRectF has no ordering of its own, so the panels are compared as sorted texts: a lost,
        // doubled or altered panel shows as a difference.
        auto key = [](const QRectF& r) {
            return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QStringList before, after;
        for (const QRectF& r : rects)
            before << key(r);
        for (const QRectF& r : sorted)
            after << key(r);
        before.sort();
        after.sort();
        QCOMPARE(after, before);

        QList<QRectF> again = rects;
        sortPanelsInReadingOrder(again);
        QCOMPARE(again, sorted);
    }

    // Panels on a grid with clear gaps: every pair is consistent, so the
    // result is rows top to bottom, left to right.
    void fuzzedGrid()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 50; ++round) {
            const int rows = 1 + random.bounded(5);
            const int columns = 1 + random.bounded(5);
            QList<QRectF> expected;
            // Tops in a row differ by at most 9, below the smallest tolerance of 80 / 4 = 20,
            // while the tops and the bottoms of neighbouring rows are at least 87 apart.
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    expected << QRectF(c * 100 + random.bounded(10), r * 100 + random.bounded(10), 80,
                                       80 + random.bounded(5));
            QList<QRectF> shuffled = expected;
            // Fisher-Yates shuffle; i + 1 lets an item stay where it is, and a grid of one panel
            // skips the loop.
            for (int i = shuffled.size() - 1; i > 0; --i)
                shuffled.swapItemsAt(i, random.bounded(i + 1));
            sortPanelsInReadingOrder(shuffled);
            QCOMPARE(shuffled, expected);
        }
    }
};

SL_TEST_MAIN(PanelReadingOrderTest)
#include "tst_panelreadingorder.moc"
