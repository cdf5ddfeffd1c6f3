#include "BoundedEventLoop.h"
#include "TestMain.h"

#include <QTimer>

class BoundedEventLoopTest : public QObject
{
    Q_OBJECT

private slots:
    void endsByQuitOrBound_data()
    {
        QTest::addColumn<int>("quitAfterMs");
        QTest::addColumn<int>("boundMs");
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("quit at once") << 0 << 60000 << false;
        QTest::newRow("quit later") << 30 << 60000 << false;
        QTest::newRow("nobody quits") << -1 << 20 << true;
    }
    void endsByQuitOrBound()
    {
        QFETCH(int, quitAfterMs);
        QFETCH(int, boundMs);
        QFETCH(bool, timedOut);
        BoundedEventLoop loop;
        if (quitAfterMs >= 0)
            QTimer::singleShot(quitAfterMs, &loop, &QEventLoop::quit);
        QCOMPARE(loop.execFor(boundMs), timedOut);
    }

    // One wait after another: an earlier wait's bound must not end a later one.
    // The first bound is long enough that a busy machine still quits the first
    // wait before it; the second wait outlasts it.
    void anEarlierBoundDoesNotEndTheNextWait()
    {
        BoundedEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        QVERIFY(!loop.execFor(2000));

        bool quitByUs = false;
        QTimer::singleShot(2600, &loop, [&] {
            quitByUs = true;
            loop.quit();
        });
        QVERIFY(!loop.execFor(60000));
        QVERIFY(quitByUs);
    }
};

SL_TEST_MAIN(BoundedEventLoopTest)
#include "tst_boundedeventloop.moc"
