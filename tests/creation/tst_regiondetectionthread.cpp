#include "TestMain.h"

#include "ComicBook.h"
#include "ComicPage.h"
#include "ComicPageLayout.h"
#include "PanelDetector.h"
#include "PanelImages.h"
#include "RegionDetectionThread.h"
#include "RegionPanelDetector.h"
#include "ScaleImageThread.h"
#include "SignalWait.h"
#include "TestFiles.h"

#include "PanelDetectorFixture.h"
#include "ScalingWait.h"

#include <QPainter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

using Pellix::ComicBook;
using Pellix::ComicPage;

namespace {

// The panels of a page of 600 x 800 (or any multiple of it), in percent, in
// reading order.
const QList<QRectF> panelsInPercent{QRectF(10, 5, 35, 40), QRectF(55, 5, 35, 40), QRectF(10, 52.5, 80, 42.5)};

QList<QRect> panelsOn(const QSize& size)
{
    QList<QRect> panels;
    // Drawn out of reading order, to see the sorting.
    for (const QRectF& r : {panelsInPercent[2], panelsInPercent[1], panelsInPercent[0]}) {
        panels << QRect(qRound(r.x() * size.width() / 100), qRound(r.y() * size.height() / 100),
                        qRound(r.width() * size.width() / 100), qRound(r.height() * size.height() / 100));
    }
    return panels;
}

bool near(const QList<QRectF>& actual, const QList<QRectF>& expected, double tolerance)
{
    if (actual.size() != expected.size())
        return false;
    for (int i = 0; i < actual.size(); ++i) {
        const QRectF& a = actual.at(i);
        const QRectF& e = expected.at(i);
        if (qAbs(a.left() - e.left()) > tolerance || qAbs(a.top() - e.top()) > tolerance
            || qAbs(a.right() - e.right()) > tolerance || qAbs(a.bottom() - e.bottom()) > tolerance)
            return false;
    }
    return true;
}

QString describe(const QList<QRectF>& rects)
{
    QStringList parts;
    for (const QRectF& r : rects)
        parts << QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QLatin1Char(' '));
}

// Takes its time, so that a test can act while a detection runs. On a busy
// machine the test may act only after it ended; the outcome is the same.
class SlowDetector : public Pellix::Comic::PanelDetector
{
public:
    std::vector<DetectedRegion> detectRegions(const std::string&, int, int, int, int, int, int, int) override
    {
        entered.release();
        QThread::msleep(400);
        finished = true;
        DetectedRegion region;
        region.width = 100;
        region.height = 100;
        return {region};
    }

    QSemaphore entered;
    std::atomic<bool> finished{false};
};

} // namespace

class RegionDetectionThreadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;

    std::unique_ptr<ComicBook> makeBook(const QSize& canvas = QSize(600, 800))
    {
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        BookMetadata metadata;
        metadata.setResolutionWidth(canvas.width());
        metadata.setResolutionHeight(canvas.height());
        metadata.setBookType(BookType::Comic);
        metadata.setFolder(folder);
        return std::make_unique<ComicBook>(metadata, folder);
    }

    ComicPage* addPage(ComicBook* book, const QImage& image, const QString& name = QStringLiteral("scan.png"))
    {
        const QString source = m_temp->filePath(name);
        image.save(source);
        auto* page = qobject_cast<ComicPage*>(book->createPage(int(BookType::Comic), book->pageCount()));
        page->setImage(source, QString(), QRect());
        return page;
    }

    // Starts the thread and processes events until it has ended, told by a
    // queued connection as the callers under their progress dialogs are.
    static bool runToEnd(RegionDetectionThread& thread)
    {
        SignalWait ended;
        ended.on(&thread, &QThread::finished);
        thread.start();
        return ended.until([&thread] { return thread.isFinished(); }, 60000) && thread.wait(60000);
    }

    static bool runDetection(ComicPage* page)
    {
        RegionDetectionThread thread(page);
        return runToEnd(thread);
    }

private slots:
    void initTestCase() { RegionPanelDetector::install(); }

    void init() { m_temp = std::make_unique<QTemporaryDir>(); }

    void cleanup()
    {
        RegionPanelDetector::install();
        QVERIFY(waitForScalingIdle());
        QCoreApplication::processEvents();
    }

    void nullPage()
    {
        RegionDetectionThread thread(nullptr);
        thread.start();
        QVERIFY(thread.wait(60000));
    }

    // The page's panels, found by the real detector on a private copy of the
    // page image, in percent and in reading order.
    void detectsPanels()
    {
        std::unique_ptr<ComicBook> book = makeBook();
        ComicPage* page = addPage(book.get(), panelImage(QSize(600, 800), panelsOn(QSize(600, 800))));
        Pellix::Comic::PaneDetectionParams params;
        params.leftMargin = 20;
        params.topMargin = 10;
        page->setPaneDetectionParams(params);
        QVERIFY(runDetection(page));
        QVERIFY2(near(page->regions(), panelsInPercent, 1.5), qPrintable(describe(page->regions())));
        QVERIFY(page->regionsSorted());
        QVERIFY(page->layout()->isImageChanged());
        // The next generation writes them.
        QVERIFY(page->toHtml().contains(QStringLiteral("mag-reg-3-txt")));
    }

    // A page image still waiting to be scaled: the detection scales or waits
    // for it and detects on the written image, never on a file not written
    // yet.
    void waitsForScaling()
    {
        std::unique_ptr<ComicBook> book = makeBook(QSize(1200, 1600));
        const QSize large(2400, 3200);
        ComicPage* page = addPage(book.get(), panelImage(large, panelsOn(large)), QStringLiteral("large.png"));
        QVERIFY(runDetection(page));
        QCOMPARE(page->layout()->scalingState(0), Pellix::ImageScalingState::Done);
        QCOMPARE(page->layout()->imageSize(0), QSize(1440, 1920));
        QVERIFY2(near(page->regions(), panelsInPercent, 1.5), qPrintable(describe(page->regions())));
    }

    // Deleting a page, or closing its book, while its detection runs waits
    // for the detection to end.
    void pageOutlivesItsDetection_data()
    {
        QTest::addColumn<bool>("closeBook");
        QTest::newRow("page deleted") << false;
        QTest::newRow("book closed") << true;
    }
    void pageOutlivesItsDetection()
    {
        QFETCH(bool, closeBook);
        SlowDetector detector;
        Pellix::Comic::PanelDetector::setInstance(&detector);
        std::unique_ptr<ComicBook> book = makeBook();
        ComicPage* page = addPage(book.get(), panelImage(QSize(600, 800), panelsOn(QSize(600, 800))));

        RegionDetectionThread thread(page);
        thread.start();
        QVERIFY(detector.entered.tryAcquire(1, 60000));
        if (closeBook)
            book.reset();
        else
            book->deletePagePermanently(page);
        // Gone only once the detection was over.
        QVERIFY(detector.finished);
        QVERIFY(thread.wait(60000));
    }

    // The detection works from the page's image and settings as they were
    // when the thread was made, whatever the user changes meanwhile.
    void inputTakenWhenMade()
    {
        FakeDetector detector;
        Pellix::Comic::PanelDetector::setInstance(&detector);
        std::unique_ptr<ComicBook> book = makeBook();
        ComicPage* page = addPage(book.get(), panelImage(QSize(600, 800), panelsOn(QSize(600, 800))));
        QVERIFY(waitForScalingIdle());
        Pellix::Comic::PaneDetectionParams before;
        before.rightMargin = 1;
        before.leftMargin = 2;
        before.topMargin = 3;
        before.bottomMargin = 4;
        before.backgroundColor = QColor(10, 20, 30);
        page->setPaneDetectionParams(before);
        const QByteArray image = TestFiles::readAll(page->imagePath());
        QVERIFY(!image.isEmpty());

        RegionDetectionThread thread(page);
        Pellix::Comic::PaneDetectionParams after = before;
        after.leftMargin = 40;
        after.backgroundColor = QColor(200, 200, 200);
        page->setPaneDetectionParams(after);
        QVERIFY(runToEnd(thread));
        QCOMPARE(detector.calls, 1);
        QCOMPARE(detector.margins, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(detector.colour, (QList<int>{10, 20, 30}));
        QVERIFY(detector.bytesSeen == image);
    }

    // A thread made and never started gives the page back when it goes.
    void neverStarted()
    {
        std::unique_ptr<ComicBook> book = makeBook();
        ComicPage* page = addPage(book.get(), panelImage(QSize(600, 800), {}));
        {
            RegionDetectionThread thread(page);
        }
        // Would wait for ever if the page were still held.
        book->deletePagePermanently(page);
        QCOMPARE(book->pageCount(), 0);
    }

    // Destroying a running thread object waits for its run.
    void threadObjectWaitsForItsRun()
    {
        SlowDetector detector;
        Pellix::Comic::PanelDetector::setInstance(&detector);
        std::unique_ptr<ComicBook> book = makeBook();
        ComicPage* page = addPage(book.get(), panelImage(QSize(600, 800), {}));
        {
            RegionDetectionThread thread(page);
            thread.start();
            QVERIFY(detector.entered.tryAcquire(1, 60000));
        }
        QVERIFY(detector.finished);
        QCOMPARE(page->regions().size(), 1);
    }
};

SL_TEST_MAIN(RegionDetectionThreadTest)
#include "tst_regiondetectionthread.moc"
