/*
 * Checks how FlowLayout places boxes of known size in rows, wrapping when the width runs out. Most
 * cases use the parent, layout and three boxes that init builds anew for each run, while
 * inAParentLayout builds its own window to test the layout nested in a QVBoxLayout. The boxes are
 * 40, 60 and 50 pixels wide with one pixel between them, so the expected rectangles can be worked
 * out by hand. Heights are asked for first, then geometry is set and the boxes' positions are
 * read.
 */
#include "TestMain.h"

#include "FlowLayout.h"

#include <QWidget>

#include <memory>

namespace {

// A widget that asks for a fixed size, as a tool button asks for its text's.
class Box : public QWidget
{
public:
    Box(const QSize& size, QWidget* parent)
        : QWidget(parent)
        , m_size(size)
    {}
    // Hint and minimum hint are the same, so a layout has no reason to squeeze a box and the
    // expected sizes stay exact.
    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

private:
    QSize m_size;
};

// One rectangle per box, in the order of m_boxes; a hidden box has an empty entry to keep the
// indexes aligned.
typedef QList<QRect> Rects;

// Three boxes of 40, 60 and 50 pixels (the middle one lower), one pixel apart.
FlowLayout* threeBoxes(QWidget* parent, QList<Box*>* boxes)
{
    auto* layout = new FlowLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    *boxes = {new Box(QSize(40, 30), parent), new Box(QSize(60, 20), parent), new Box(QSize(50, 30), parent)};
    // qAsConst keeps the loop from detaching the shared list, which would copy it.
    for (Box* box : qAsConst(*boxes))
        layout->addWidget(box);
    return layout;
}

} // namespace

class FlowLayoutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_parent;
    // A raw pointer into what m_parent holds, replaced by the next init().
    FlowLayout* m_layout = nullptr;
    QList<Box*> m_boxes;

private slots:
    void init()
    {
        m_parent = std::make_unique<QWidget>();
        m_layout = threeBoxes(m_parent.get(), &m_boxes);
    }
    void cleanup()
    {
        // The boxes are children of m_parent and die with it, so the list lets go of its pointers
        // first.
        m_boxes.clear();
        m_parent.reset();
    }

    void placing_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("hidden"); // the box hidden, or -1
        QTest::addColumn<Rects>("expected");
        QTest::addColumn<int>("height");
        QTest::newRow("one row") << 200 << false << -1 << Rects{{0, 0, 40, 30}, {41, 0, 60, 20}, {102, 0, 50, 30}}
                                 << 30;
        // 40 + 1 + 60 + 1 + 50 = 152, so the row fits with nothing to spare; the next row of the
        // table is one pixel narrower and wraps. The second row then starts at 30 + 1 = 31 and
        // ends at 61.
        QTest::newRow("exactly one row") << 152 << false << -1
                                         << Rects{{0, 0, 40, 30}, {41, 0, 60, 20}, {102, 0, 50, 30}} << 30;
        QTest::newRow("the last wraps") << 151 << false << -1 << Rects{{0, 0, 40, 30}, {41, 0, 60, 20}, {0, 31, 50, 30}}
                                        << 61;
        // A box wider than the row still takes its own width.
        QTest::newRow("one a row") << 50 << false << -1 << Rects{{0, 0, 40, 30}, {0, 31, 60, 20}, {0, 52, 50, 30}}
                                   << 82;
        // Neither the hidden box nor its spacing counts: 40 + 1 + 50 = 91 is just enough for one
        // row.
        QTest::newRow("a hidden box takes no room")
            << 91 << false << 1 << Rects{{0, 0, 40, 30}, {}, {41, 0, 50, 30}} << 30;
        // Positions are counted from the right edge: 200 - 40 = 160, then 160 - 1 - 60 = 99, then
        // 99 - 1 - 50 = 48.
        QTest::newRow("right to left") << 200 << true << -1 << Rects{{160, 0, 40, 30}, {99, 0, 60, 20}, {48, 0, 50, 30}}
                                       << 30;
        QTest::newRow("right to left, wrapped")
            << 120 << true << -1 << Rects{{80, 0, 40, 30}, {19, 0, 60, 20}, {70, 31, 50, 30}} << 61;
    }
    void placing()
    {
        QFETCH(int, width);
        QFETCH(bool, rightToLeft);
        QFETCH(int, hidden);
        QFETCH(Rects, expected);
        QFETCH(int, height);
        m_parent->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The parent is not shown, so no box is visible anyway; the explicit hide() is what sets
        // this one apart. It comes before the height is asked for, which depends on it.
        if (hidden >= 0)
            m_boxes.at(hidden)->hide();
        QCOMPARE(m_layout->heightForWidth(width), height);
        m_layout->setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < m_boxes.size(); ++i)
            if (i != hidden)
                QCOMPARE(m_boxes.at(i)->geometry(), expected.at(i));
    }

    // In one row when there is room; never narrower than the widest box.
    void sizes()
    {
        QVERIFY(m_layout->hasHeightForWidth());
        QCOMPARE(m_layout->sizeHint(), QSize(152, 30));
        // Width of the widest box and height of the highest, which need not be the same box: 60
        // from the second, 30 from the others.
        QCOMPARE(m_layout->minimumSize(), QSize(60, 30));
        m_boxes.at(1)->hide();
        QCOMPARE(m_layout->sizeHint(), QSize(91, 30));
        QCOMPARE(m_layout->minimumSize(), QSize(50, 30));
        m_layout->setContentsMargins(4, 3, 2, 1);
        // The margins add 4 + 2 to the width of 91 and 3 + 1 to the height of 30.
        QCOMPARE(m_layout->sizeHint(), QSize(97, 34));
        // Inside the margins 54 pixels are left, too few for 91, so there are two rows: 30 + 1 +
        // 30 plus 4 of margins gives 65. The second row starts at 3 + 31 = 34.
        QCOMPARE(m_layout->heightForWidth(60), 65);
        m_layout->setGeometry(QRect(0, 0, 60, 65));
        QCOMPARE(m_boxes.at(2)->geometry(), QRect(4, 34, 50, 30));
    }

    // In a parent's layout the rows take the height they need at its width.
    void inAParentLayout()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* row = new QWidget(&window);
        QList<Box*> boxes;
        threeBoxes(row, &boxes);
        column->addWidget(row);
        auto* below = new QWidget(&window);
        below->setMinimumHeight(10);
        // This widget takes the height left over, so its top edge shows how much the flow rows
        // were given.
        below->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        column->addWidget(below);
        window.resize(120, 200);
        window.show();
        // Lays out at once instead of waiting for a posted layout request. At a width of 120 the
        // first two boxes take 101 and the third wraps.
        column->activate();
        QCOMPARE(boxes.at(2)->geometry(), QRect(0, 31, 50, 30));
        QCOMPARE(below->y(), 61);
        window.resize(200, 200);
        column->activate();
        QCOMPARE(boxes.at(2)->geometry(), QRect(102, 0, 50, 30));
        QCOMPARE(below->y(), 30);
    }

    void takingItems()
    {
        QCOMPARE(m_layout->count(), 3);
        QVERIFY(!m_layout->itemAt(3));
        QVERIFY(!m_layout->takeAt(-1));
        // takeAt hands the item to the caller, who must delete it. Deleting the item leaves its
        // widget alive, still a child of m_parent. The remaining width is 60 + 1 + 50 = 111.
        delete m_layout->takeAt(0);
        QCOMPARE(m_layout->count(), 2);
        QCOMPARE(m_layout->itemAt(0)->widget(), m_boxes.at(1));
        QCOMPARE(m_layout->sizeHint(), QSize(111, 30));
    }
};

SL_TEST_MAIN(FlowLayoutTest)
#include "tst_flowlayout.moc"
