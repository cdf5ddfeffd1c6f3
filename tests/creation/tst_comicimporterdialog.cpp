/*
 * Drives ComicImporterDialog with simulated mouse, menu and button input and checks the page
 * rectangles it returns. A test writes its images into the temporary directory made by init(),
 * opens the dialog on them through open(), and then acts through the ComicImportDriver it gets
 * back. Expected positions are in scene units, which match image pixels, with the image's top-left
 * corner at (0,0). Rectangles are read in two places: from the driver for the image on show, and
 * from the dialog's pageRects() map, where an image's entry appears once the user has moved on
 * from it.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "ScriptedDialogs.h"
#include "SharedConstants.h"

#include "ComicImportDriver.h"

#include <QAction>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using Pellix::ComicImportPageRectItem;

namespace {

using Rects = QList<QRectF>;

// Lets a test look at the dialog while its context menu is up, and answer
// with an action of some other menu.
class MenuProbe : public ScriptedDialogs
{
public:
    // Runs before the menu's answer is looked up, so it sees the dialog as it is while the user is
    // still choosing. Left empty, it is skipped.
    std::function<void()> whileShown;
    // Handed back only when the scripted answer gives no action. Not owned: the test keeps the
    // action alive for as long as the probe may return it.
    QAction* otherAction = nullptr;

    QAction* execMenu(QMenu* menu, const QPoint& globalPos) override
    {
        if (whileShown)
            whileShown();
        // The base class still records the menu and picks the scripted answer, so count() and
        // last() work on a probe just as they do on a plain ScriptedDialogs.
        QAction* chosen = ScriptedDialogs::execMenu(menu, globalPos);
        // With no scripted choice and no otherAction this returns null, which is how a dismissed
        // menu looks to the caller.
        return chosen ? chosen : otherAction;
    }
};

// Reads the highlight from the brush the item is painted with, so a change of the highlight's
// pattern or colour has to be made here as well.
bool highlighted(const ComicImportPageRectItem* page)
{
    return page->brush().style() == Qt::Dense6Pattern && page->brush().color() == QColor(Qt::gray);
}

// True for an empty list too, so a caller that needs pages to exist must check their number
// separately.
bool inside(const Rects& rects, const QRectF& bounds)
{
    for (const QRectF& rect : rects) {
        // QRectF::contains counts shared edges as inside: a page from x = 700 to 800 passes in an
        // image 800 wide.
        if (!bounds.contains(rect))
            return false;
    }
    return true;
}

} // namespace

// Each test function, and each row of a data-driven one, runs between its own init() and
// cleanup(), so no image file or dialog carries over from one row to the next.
class ComicImporterDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Owned here rather than by the test function, because the driver that open() returns works on
    // a plain pointer to it and needs it alive until the test ends.
    std::unique_ptr<ComicImporterDialog> m_dialog;

    // Gives the full path of the saved file, which is also the key of that image in pageRects(),
    // or an empty string if saving failed. PNG names keep the fill colour exact.
    QString image(const QString& name, int width, int height, const QColor& colour = QColor(240, 236, 220))
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = m_temp->filePath(name);
        return picture.save(path) ? path : QString();
    }

    // Shown, large enough for every image of these tests to fit the view.
    ComicImportDriver open(const QStringList& paths)
    {
        // A second call within one test would destroy the earlier dialog, leaving drivers made for
        // it pointing at nothing.
        m_dialog = std::make_unique<ComicImporterDialog>(paths);
        m_dialog->resize(1300, 1100);
        m_dialog->show();
        return ComicImportDriver(m_dialog.get());
    }

    // A new page through the image's context menu.
    static void newPage(const ComicImportDriver& driver, ScriptedDialogs& dialogs, const QPointF& at)
    {
        // The answer has to be queued first, since the menu is asked for and answered inside the
        // contextMenu() call.
        dialogs.answerMenu(QStringLiteral("New Page"));
        driver.contextMenu(at);
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        // A failed check in init() makes Qt Test skip the test function, so no test runs without a
        // place for its images.
        QVERIFY(m_temp->isValid());
    }
    void cleanup()
    {
        // The dialog goes before the directory, so the image files outlive the window that shows
        // them. Qt Test calls cleanup() after a failed test as well, which is why nothing is torn
        // down in the tests themselves.
        m_dialog.reset();
        m_temp.reset();
    }

    void singleImageShowsOkAtOnce()
    {
        ScriptedDialogs dialogs;
        const QString scan = image(QStringLiteral("scan.png"), 400, 300);
        ComicImportDriver driver = open({scan});
        QCOMPARE(m_dialog->windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(!(m_dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(m_dialog->isModal());
        QCOMPARE(driver.button("pbNextOK")->text(), QStringLiteral("OK"));
        QVERIFY(!driver.button("pbBack")->isVisible());
        QVERIFY(!driver.button("pbBack")->isEnabled());
        QCOMPARE(driver.scene()->sceneRect(), QRectF(0, 0, 400, 300));

        newPage(driver, dialogs, QPointF(20, 30));
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Menu).text, QStringLiteral("New Page"));
        // The page exists in the scene by now, but the map is filled only on leaving the image,
        // here through OK.
        QCOMPARE(m_dialog->pageRects(), (QMap<QString, Rects>()));

        driver.click("pbNextOK");
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(!m_dialog->isCancelled());
        // A new page is 100 x 100 with its top-left corner at the clicked point, as long as the
        // image has room for it.
        QCOMPARE(m_dialog->pageRects(), (QMap<QString, Rects>{{scan, {QRectF(20, 30, 100, 100)}}}));
    }

    // No caller passes an empty list; the dialog still comes up and OK
    // gives nothing.
    void emptyListGivesNothing()
    {
        ComicImportDriver driver = open({});
        QCOMPARE(driver.button("pbNextOK")->text(), QStringLiteral("OK"));
        driver.click("pbNextOK");
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(m_dialog->pageRects().isEmpty());
    }

    // A page that would cross the right or bottom edge is shifted back, not cut: at x = 970 in a
    // width of 1000 it would end at 1070, so it moves 70 to the left and starts at 900. Only where
    // the image itself is smaller than 100 does the page shrink, as with the height of 80, which
    // gives top 0 and height 80.
    void newPageIsClampedToTheImage_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("room for it") << QSize(1000, 800) << QPointF(200, 300) << QRectF(200, 300, 100, 100);
        QTest::newRow("30 px from the right edge")
            << QSize(1000, 800) << QPointF(970, 300) << QRectF(900, 300, 100, 100);
        QTest::newRow("image 80 px high") << QSize(1000, 80) << QPointF(200, 40) << QRectF(200, 0, 100, 80);
        QTest::newRow("near the bottom-right corner")
            << QSize(1000, 800) << QPointF(995, 795) << QRectF(900, 700, 100, 100);
        QTest::newRow("image under 100 px both ways") << QSize(60, 80) << QPointF(30, 40) << QRectF(0, 0, 60, 80);
        // The image is exactly one page in size, so even a click on its last pixel must shift the
        // page all the way back to (0,0).
        QTest::newRow("last pixel of a 100 px image") << QSize(100, 100) << QPointF(99, 99) << QRectF(0, 0, 100, 100);
    }
    // Goes through the context menu, so the clicked point itself is what gets clamped.
    void newPageIsClampedToTheImage()
    {
        QFETCH(QSize, imageSize);
        QFETCH(QPointF, at);
        QFETCH(QRectF, expected);
        ScriptedDialogs dialogs;
        ComicImportDriver driver = open({image(QStringLiteral("scan.png"), imageSize.width(), imageSize.height())});
        newPage(driver, dialogs, at);
        QCOMPARE(driver.pageRects(), Rects{expected});
        QVERIFY(!highlighted(driver.lastPage()));
    }

    // The cursor tells which edge a drag would move: bands 3 units wide
    // inside the rectangle, left and right before top and bottom.
    void edgeBandsShowResizeCursors_data()
    {
        QTest::addColumn<QPointF>("local");
        QTest::addColumn<int>("cursor");
        const int horizontal = Qt::SizeHorCursor;
        const int vertical = Qt::SizeVerCursor;
        const int arrow = Qt::ArrowCursor;
        QTest::newRow("left, outer column") << QPointF(0, 50) << horizontal;
        QTest::newRow("left, inner column") << QPointF(2, 50) << horizontal;
        QTest::newRow("just inside the left band") << QPointF(3, 50) << arrow;
        QTest::newRow("just inside the right band") << QPointF(96, 50) << arrow;
        QTest::newRow("right, inner column") << QPointF(97, 50) << horizontal;
        QTest::newRow("right, outer column") << QPointF(99, 50) << horizontal;
        QTest::newRow("top") << QPointF(50, 0) << vertical;
        QTest::newRow("top, inner row") << QPointF(50, 2) << vertical;
        QTest::newRow("below the top band") << QPointF(50, 3) << arrow;
        QTest::newRow("bottom, inner row") << QPointF(50, 97) << vertical;
        QTest::newRow("bottom") << QPointF(50, 99) << vertical;
        QTest::newRow("top-left corner: left wins") << QPointF(1, 1) << horizontal;
        QTest::newRow("bottom-right corner: right wins") << QPointF(98, 98) << horizontal;
        QTest::newRow("middle") << QPointF(50, 50) << arrow;
    }
    void edgeBandsShowResizeCursors()
    {
        QFETCH(QPointF, local);
        QFETCH(int, cursor);
        ComicImportDriver driver = open({image(QStringLiteral("scan.png"), 400, 300)});
        driver.createNewPage(QPointF(100, 100));
        ComicImportPageRectItem* page = driver.lastPage();
        // Pins the page's origin, which the next steps rely on to turn the row's local point into
        // a scene point.
        QCOMPARE(driver.sceneRect(page), QRectF(100, 100, 100, 100));
        // From the middle, so that every row starts from the default cursor.
        driver.hover(QPointF(150, 150));
        QCOMPARE(int(page->cursor().shape()), int(Qt::ArrowCursor));
        // Local (97,50), for example, is hovered at scene (197,150), the first column of the right
        // band, as the page ends at 200.
        driver.hover(QPointF(100, 100) + local);
        QCOMPARE(int(page->cursor().shape()), cursor);
    }

    // Drags on a 100 x 100 page at (100,100) of a 400 x 300 image, pressed
    // at a point of the page and moved through scene points.
    void dragsMoveAndResize_data()
    {
        QTest::addColumn<QPointF>("local");
        QTest::addColumn<QList<QPointF>>("path");
        QTest::addColumn<QRectF>("expected");
        using Path = QList<QPointF>;
        // A move keeps the grip: pressed 50 in from the corner and dragged to (200,180), the
        // page's corner lands at (150,130).
        QTest::newRow("move") << QPointF(50, 50) << Path{{200, 180}} << QRectF(150, 130, 100, 100);
        QTest::newRow("move stops at 0") << QPointF(50, 50) << Path{{120, 120}, {10, 20}} << QRectF(0, 0, 100, 100);
        // At (390,290) the corner would be at (340,240), but a 100 x 100 page can start no further
        // than (300,200) in a 400 x 300 image. Going on to (600,500) changes nothing more.
        QTest::newRow("move stops at the right and bottom edges")
            << QPointF(50, 50) << Path{{390, 290}, {600, 500}} << QRectF(300, 200, 100, 100);

        // Only the dragged side moves. The right side stays at x = 200, so a left side at 60 gives
        // a width of 140.
        QTest::newRow("left edge") << QPointF(1, 50) << Path{{60, 150}} << QRectF(60, 100, 140, 100);
        QTest::newRow("left edge to 0, then beyond")
            << QPointF(1, 50) << Path{{0, 150}, {-20, 150}} << QRectF(0, 100, 200, 100);
        // At 199 one unit is left before the fixed right side at 200. The pointer then goes on to
        // 200 and 260, where the width would be zero or negative, and the rectangle stays as it
        // was.
        QTest::newRow("left edge past the right edge keeps a width")
            << QPointF(1, 50) << Path{{199, 150}, {200, 150}, {260, 150}} << QRectF(199, 100, 1, 100);
        // The right side lies one past the pointer: 250 - 100 + 1 = 151. That is what lets a drag
        // to column 399 reach the full image width of 400, whereas the left side takes the
        // pointer's position as it is.
        QTest::newRow("right edge takes in the pointer's pixel")
            << QPointF(98, 50) << Path{{250, 150}} << QRectF(100, 100, 151, 100);
        QTest::newRow("right edge to the image's last column, then beyond")
            << QPointF(98, 50) << Path{{399, 150}, {400, 150}, {450, 150}} << QRectF(100, 100, 300, 100);
        // The pointer at 101 gives 101 - 100 + 1 = 2. The moves to 100 and 40 are then ignored, so
        // the smallest width reached from this side is 2, against 1 from the left.
        QTest::newRow("right edge past the left edge keeps a width")
            << QPointF(98, 50) << Path{{101, 150}, {100, 150}, {40, 150}} << QRectF(100, 100, 2, 100);

        QTest::newRow("top edge") << QPointF(50, 1) << Path{{150, 40}} << QRectF(100, 40, 100, 160);
        QTest::newRow("top edge to 0, then beyond")
            << QPointF(50, 1) << Path{{150, 0}, {150, -10}} << QRectF(100, 0, 100, 200);
        QTest::newRow("top edge past the bottom edge keeps a height")
            << QPointF(50, 1) << Path{{150, 199}, {150, 260}} << QRectF(100, 199, 100, 1);
        QTest::newRow("bottom edge takes in the pointer's pixel")
            << QPointF(50, 98) << Path{{150, 250}} << QRectF(100, 100, 100, 151);
        // Row 299 gives 299 - 100 + 1 = 200, which puts the bottom at 300, the image's height. The
        // two points below that add nothing.
        QTest::newRow("bottom edge to the image's last row, then beyond")
            << QPointF(50, 98) << Path{{150, 299}, {150, 300}, {150, 400}} << QRectF(100, 100, 100, 200);
    }
    void dragsMoveAndResize()
    {
        QFETCH(QPointF, local);
        QFETCH(QList<QPointF>, path);
        QFETCH(QRectF, expected);
        ComicImportDriver driver = open({image(QStringLiteral("scan.png"), 400, 300)});
        driver.createNewPage(QPointF(100, 100));
        ComicImportPageRectItem* page = driver.lastPage();

        const QPointF from = QPointF(100, 100) + local;
        // The pointer arrives before the button goes down, as with a real mouse, so the page has
        // had its hover events when the press comes.
        driver.hover(from);
        driver.press(from);
        // The highlight lasts from press to release: it is checked here, again after the moves,
        // and must be gone once the button is up.
        QVERIFY(highlighted(page));
        for (const QPointF& point : path)
            driver.moveTo(point);
        QVERIFY(highlighted(page));
        driver.release(path.last());
        QVERIFY(!highlighted(page));
        QCOMPARE(driver.sceneRect(page), expected);

        // The drag has ended: moving on changes nothing.
        driver.hover(QPointF(5, 5));
        QCOMPARE(driver.sceneRect(page), expected);
    }

    // Right-clicks only ever reach the pointer's item: a page offers Delete
    // Page (highlighted meanwhile), the image New Page, outside nothing.
    void contextMenus_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("otherAction");
        QTest::addColumn<int>("pagesLeft");
        QTest::newRow("Delete Page") << QStringLiteral("Delete Page") << false << 1;
        QTest::newRow("dismissed") << QString() << false << 2;
        // The probe returns an action that is not in the menu and whose text, "Delete Pages",
        // differs by one letter, so both pages must survive it.
        QTest::newRow("some other action") << QString() << true << 2;
    }
    void contextMenus()
    {
        QFETCH(QString, answer);
        QFETCH(bool, otherAction);
        QFETCH(int, pagesLeft);
        MenuProbe dialogs;
        QAction other(QStringLiteral("Delete Pages"));
        if (otherAction)
            dialogs.otherAction = &other;
        ComicImportDriver driver = open({image(QStringLiteral("scan.png"), 400, 300)});
        driver.createNewPage(QPointF(10, 10));
        driver.createNewPage(QPointF(200, 150));
        ComicImportPageRectItem* first = driver.pages().at(0);
        ComicImportPageRectItem* second = driver.pages().at(1);

        bool highlightedWhileShown = false;
        // Captures locals by reference, which is sound because it runs only inside the
        // contextMenu() call below, while they still exist.
        dialogs.whileShown = [&] { highlightedWhileShown = highlighted(second) && !highlighted(first); };
        dialogs.answerMenu(answer);
        // The centre of the second page, which covers (200,150) to (300,250), well clear of the
        // first.
        driver.contextMenu(QPointF(250, 200));
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Menu).text, QStringLiteral("Delete Page"));
        QVERIFY(highlightedWhileShown);
        QCOMPARE(driver.pages().size(), pagesLeft);
        // Only the first page is compared by pointer. The second may be gone after Delete Page, so
        // its pointer is not used again.
        QCOMPARE(driver.pages().first(), first);
        for (const ComicImportPageRectItem* page : driver.pages())
            QVERIFY(!highlighted(page));
    }

    void noMenuOutsideTheImage()
    {
        ScriptedDialogs dialogs;
        ComicImportDriver driver = open({image(QStringLiteral("scan.png"), 400, 300)});
        // The view is larger than the image, which it centres.
        QVERIFY(driver.viewportPoint(QPointF(0, 0)).x() > 20);
        // Ten units left of, right of and below the image. The margin checked above is wider than
        // that, so the clicks still land in the view and not outside the widget.
        for (const QPointF& outside : {QPointF(-10, 100), QPointF(410, 100), QPointF(200, 310)})
            driver.contextMenu(outside);
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 0);
        QVERIFY(driver.pages().isEmpty());

        // On the image, dismissing the menu makes nothing.
        driver.contextMenu(QPointF(200, 100));
        // The count going from 0 to 1 also shows that menus are being recorded, so the zero above
        // means that none was asked for.
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Menu).text, QStringLiteral("New Page"));
        QVERIFY(driver.pages().isEmpty());
    }

    // The bounds of a large image shown before must not let pages of a
    // smaller one reach beyond its edges: not new, moved or resized ones.
    void smallerImageAfterLargerKeepsItsBounds()
    {
        ScriptedDialogs dialogs;
        const QString large = image(QStringLiteral("large.png"), 2000, 1400);
        const QString small = image(QStringLiteral("small.png"), 800, 600);
        ComicImportDriver driver = open({large, small});
        driver.createNewPage(QPointF(1950, 1350));
        // Sets up the larger bounds: this corner position is valid only in the 2000 x 1400 image.
        QCOMPARE(driver.pageRects(), Rects{QRectF(1900, 1300, 100, 100)});
        driver.click("pbNextOK");

        const QRectF bounds(0, 0, 800, 600);
        // With the larger image's bounds still in force the page would stay at (790,590). Clamped
        // to 800 x 600 it starts at (700,500).
        newPage(driver, dialogs, QPointF(790, 590));
        QCOMPARE(driver.pageRects(), Rects{QRectF(700, 500, 100, 100)});
        newPage(driver, dialogs, QPointF(300, 200));
        ComicImportPageRectItem* moved = driver.lastPage();
        // The drag asks for a corner at (1450,1150), which would fit the large image but must stop
        // at (700,500) in this one.
        driver.drag(QPointF(350, 250), {QPointF(1500, 1200)});
        QCOMPARE(driver.sceneRect(moved), QRectF(700, 500, 100, 100));

        newPage(driver, dialogs, QPointF(100, 100));
        ComicImportPageRectItem* widened = driver.lastPage();
        // Two drags, one for each side: column 799 gives a width of 799 - 100 + 1 = 700 and row
        // 599 a height of 500. The second point of each path goes past the small image but stays
        // within the large one's bounds.
        driver.drag(QPointF(198, 150), {QPointF(799, 150), QPointF(1200, 150)});
        driver.drag(QPointF(150, 198), {QPointF(150, 599), QPointF(150, 900)});
        QCOMPARE(driver.sceneRect(widened), QRectF(100, 100, 700, 500));
        QVERIFY(inside(driver.pageRects(), bounds));
        QCOMPARE(driver.scene()->sceneRect(), bounds);

        driver.click("pbNextOK");
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        QVERIFY(inside(m_dialog->pageRects().value(small), bounds));
        // The first page and the moved one now have the same rectangle, and both are returned:
        // equal pages are not merged.
        QCOMPARE(m_dialog->pageRects().value(small).size(), 3);
    }

    void nextAndBackRestoreEachImagesPages()
    {
        const QString a = image(QStringLiteral("a.png"), 400, 300);
        const QString b = image(QStringLiteral("b.png"), 300, 400);
        const QString c = image(QStringLiteral("c.png"), 200, 200);
        ComicImportDriver driver = open({a, b, c});
        QCOMPARE(driver.button("pbNextOK")->text(), QStringLiteral("Next"));
        QVERIFY(!driver.button("pbBack")->isVisible());

        driver.createNewPage(QPointF(0, 0));
        driver.createNewPage(QPointF(200, 0));
        // Resizes the second page to 349 - 200 + 1 = 150 wide, so that coming back must restore a
        // changed size and not just a new page's default one.
        driver.drag(QPointF(298, 50), {QPointF(349, 50)});
        const Rects onA{QRectF(0, 0, 100, 100), QRectF(200, 0, 150, 100)};
        QCOMPARE(driver.pageRects(), onA);

        driver.click("pbNextOK");
        QVERIFY(driver.button("pbBack")->isVisible());
        QVERIFY(driver.button("pbBack")->isEnabled());
        QCOMPARE(driver.button("pbNextOK")->text(), QStringLiteral("Next"));
        QVERIFY(driver.pages().isEmpty());
        // Images not reached yet have no entry.
        QCOMPARE(m_dialog->pageRects().keys(), QStringList{a});
        driver.createNewPage(QPointF(50, 250));
        const Rects onB{QRectF(50, 250, 100, 100)};

        driver.click("pbBack");
        QVERIFY(!driver.button("pbBack")->isVisible());
        QCOMPARE(driver.pageRects(), onA);
        // Back stores the pages of the image being left just as Next does, so nothing marked on b
        // is lost.
        QCOMPARE(m_dialog->pageRects().value(b), onB);

        driver.click("pbNextOK");
        QCOMPARE(driver.pageRects(), onB);
        driver.click("pbNextOK");
        QCOMPARE(driver.button("pbNextOK")->text(), QStringLiteral("OK"));
        QVERIFY(driver.pages().isEmpty());
        driver.click("pbBack");
        QCOMPARE(driver.pageRects(), onB);
        driver.click("pbNextOK");
        driver.click("pbNextOK");

        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // An image that was shown but left unmarked has an entry with an empty list, unlike one
        // not reached yet, which has none.
        QCOMPARE(m_dialog->pageRects(), (QMap<QString, Rects>{{a, onA}, {b, onB}, {c, Rects()}}));
    }

    void cancelEmptiesTheResult_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void cancelEmptiesTheResult()
    {
        QFETCH(int, how);
        const QString a = image(QStringLiteral("a.png"), 400, 300);
        const QString b = image(QStringLiteral("b.png"), 400, 300);
        ComicImportDriver driver = open({a, b, image(QStringLiteral("c.png"), 400, 300)});
        driver.createNewPage(QPointF(10, 10));
        driver.click("pbNextOK");
        driver.createNewPage(QPointF(10, 10));
        driver.click("pbNextOK");
        // Proves there is something to discard, so that the empty result at the end comes from
        // cancelling.
        QCOMPARE(m_dialog->pageRects().size(), 2);
        QVERIFY(!m_dialog->isCancelled());

        if (how == 0)
            driver.click("pbCancel");
        else if (how == 1)
            QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        else
            m_dialog->close();
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        // Rejected is also the result a QDialog starts with, so result() alone would not tell a
        // cancelled dialog from one still open. This flag does, having been false before.
        QVERIFY(m_dialog->isCancelled());
        QVERIFY(m_dialog->pageRects().isEmpty());
    }

    // Pages marked on an image that can no longer be read are kept and
    // returned; no new page can be made on it.
    void unreadableImageKeepsItsPages()
    {
        ScriptedDialogs dialogs;
        const QString a = image(QStringLiteral("a.png"), 400, 300);
        const QString b = image(QStringLiteral("b.png"), 400, 300);
        ComicImportDriver driver = open({a, b});
        driver.createNewPage(QPointF(10, 10));
        driver.createNewPage(QPointF(200, 150));
        const Rects onA{QRectF(10, 10, 100, 100), QRectF(200, 150, 100, 100)};
        // Leaving the image stores its pages, so they no longer depend on the file that is
        // overwritten next.
        driver.click("pbNextOK");

        QFile file(a);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("no longer an image");
        // Closing flushes the new content to disk, so that Back finds the text there and not an
        // empty or half-written file.
        file.close();

        driver.click("pbBack");
        QCOMPARE(driver.pageRects(), onA);
        // Tries both ways to make a page, directly and through the context menu, at points clear
        // of the two existing pages.
        driver.createNewPage(QPointF(50, 200));
        driver.contextMenu(QPointF(350, 50));
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 0);
        // Nothing to fit them to: they stay where they were.
        driver.drag(QPointF(60, 60), {QPointF(300, 250)});
        QCOMPARE(driver.pageRects(), onA);

        driver.click("pbNextOK");
        driver.click("pbNextOK");
        QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
        // The rectangles of the unreadable image come back under its path like those of the other
        // one, so a caller can receive pages for a file it cannot load.
        QCOMPARE(m_dialog->pageRects(), (QMap<QString, Rects>{{a, onA}, {b, Rects()}}));
    }

    void pagesComeInReadingOrder_data()
    {
        QTest::addColumn<Rects>("marked");
        QTest::addColumn<Rects>("expected");
        const QRectF left(50, 10, 200, 400);
        const QRectF right(300, 0, 200, 400);
        // Sorting by top alone would put the right page first, as it starts at 0 and the left one
        // at 10. Tops this close count as one row, which is read from left to right.
        QTest::newRow("side by side, tops 10 apart") << Rects{right, left} << Rects{left, right};
        const QRectF upper(50, 0, 200, 400);
        const QRectF lower(60, 300, 200, 400);
        // These two overlap in height, from 300 to 400, and still count as separate rows, so an
        // overlap alone does not make a row.
        QTest::newRow("stacked, tops 300 apart") << Rects{lower, upper} << Rects{upper, lower};
        // Listed in the expected order. In the lower row the right page starts higher, at 310
        // against 320, yet must come after the left one.
        const Rects grid{QRectF(0, 0, 400, 300), QRectF(420, 5, 380, 300), QRectF(10, 320, 400, 280),
                         QRectF(430, 310, 360, 290)};
        QTest::newRow("2 x 2 grid marked in shuffled order")
            << Rects{grid.at(3), grid.at(0), grid.at(2), grid.at(1)} << grid;
    }
    void pagesComeInReadingOrder()
    {
        QFETCH(Rects, marked);
        QFETCH(Rects, expected);
        const QString scan = image(QStringLiteral("scan.png"), 1000, 1000);
        ComicImportDriver driver = open({scan});
        // Items go straight into the scene, since pages made through the dialog start at 100 x 100
        // and would each need several drags. The rectangle is given at the item's own origin and
        // placed with setPos(). The scene takes ownership of the item.
        for (const QRectF& rect : marked) {
            auto* page = new ComicImportPageRectItem(0, 0, rect.width(), rect.height());
            page->setPos(rect.topLeft());
            driver.scene()->addItem(page);
        }
        driver.click("pbNextOK");
        // The order is checked on the returned map, after the image has been left, and not on the
        // scene, where the pages were added in marking order.
        QCOMPARE(m_dialog->pageRects().value(scan), expected);
    }

    void comicImportScreenshot()
    {
        const QString scan = m_temp->filePath(QStringLiteral("scan.png"));
        QVERIFY(twoPageScan(600, 400, QColor(250, 244, 228), QColor(228, 240, 250)).save(scan));
        ComicImportDriver driver = open({scan});
        m_dialog->resize(965, 721);
        driver.createNewPage(QPointF(40, 40));
        // Each page takes two drags, one for its right side and one for its bottom: 289 - 40 + 1 =
        // 250 wide and 359 - 40 + 1 = 320 high.
        driver.drag(QPointF(138, 90), {QPointF(289, 90)});
        driver.drag(QPointF(90, 138), {QPointF(90, 359)});
        driver.createNewPage(QPointF(310, 40));
        driver.drag(QPointF(408, 90), {QPointF(559, 90)});
        driver.drag(QPointF(360, 138), {QPointF(360, 359)});
        QCOMPARE(driver.pageRects(), (Rects{QRectF(40, 40, 250, 320), QRectF(310, 40, 250, 320)}));
        // Highlighted directly, as a drag would drop the highlight on release. The picture then
        // shows one plain and one highlighted page.
        driver.pages().last()->setHighlighted(true);
        // Let the view settle its scroll bars (laid out through posted events).
        QCoreApplication::processEvents();
        QVERIFY(!Artefacts::save(m_dialog.get()).isEmpty());
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below for the program to link.
SL_TEST_MAIN(ComicImporterDialogTest)
#include "tst_comicimporterdialog.moc"
