#include "TestMain.h"

#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MetricManager.h"
#include "MetricTimer.h"
#include "MetricVocabulary.h"
#include "MetricsBridge.h"
#include "SignalWait.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>
#include <QWebFrame>
#include <QWebPage>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

using namespace Pellix::Metrics;

namespace {

const QString servicePath = QStringLiteral("/1/zt4/1/OE/zt4/action/");
const int interval = 150;

QStringList segmentsOf(const LocalHttpServer::Request& request)
{
    return request.url().path().mid(servicePath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

// One manager per process: the functions run in order and share it.
class MetricManagerTest : public QObject
{
    Q_OBJECT

    LocalHttpServer m_server;
    std::atomic<int> m_status{200};

    MetricManager* manager() { return MetricManager::instance(); }

    // Every entry text uploaded so far, in order.
    QStringList uploaded()
    {
        QStringList all;
        for (const auto& request : m_server.requests())
            all += segmentsOf(request);
        return all;
    }

    // Waits until a request carried an entry that passes the test.
    bool waitForUpload(const std::function<bool(const QString&)>& matches)
    {
        SignalWait wait;
        wait.on(&m_server, &LocalHttpServer::requestReceived);
        return wait.until([this, &matches] {
            const QStringList all = uploaded();
            return std::any_of(all.begin(), all.end(), matches);
        });
    }
    bool waitForUpload(const QString& segment)
    {
        return waitForUpload([&segment](const QString& s) { return s == segment; });
    }

    // Values of the "TimerMetricEntry : <prefix>:<n>ms" log lines.
    static QList<int> loggedTimings(const LogCapture& log, const QString& prefix)
    {
        QList<int> values;
        const QRegularExpression line(QStringLiteral("^INFO MetricManager - TimerMetricEntry : %1:(\\d+)ms$")
                                          .arg(QRegularExpression::escape(prefix)));
        for (const QString& l : log.lines()) {
            const auto match = line.match(l);
            if (match.hasMatch())
                values << match.captured(1).toInt();
        }
        return values;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.setHandler([this](const LocalHttpServer::Request&) {
            LocalHttpServer::Response response;
            response.status = m_status;
            return response;
        });
        QSettings settings;
        settings.setValue(QStringLiteral("metrics/server"), m_server.url().toString());
        settings.setValue(QStringLiteral("metrics/marketplaceid"), QStringLiteral("TESTMARKET"));
        settings.setValue(QStringLiteral("metrics/uploadinterval"), interval);
        settings.sync();
    }

    void init()
    {
        m_status = 200;
        m_server.clearRequests();
    }

    // Must run first: the first callers are worker threads that end at once,
    // yet the manager stays with the main thread and its uploads keep running.
    void madeOnceFromWorkerThreads()
    {
        QVector<MetricManager*> seen(8, nullptr);
        QList<QThread*> threads;
        for (int i = 0; i < seen.size(); ++i)
            threads << QThread::create([&seen, i] { seen[i] = MetricManager::instance(); });
        for (QThread* t : threads)
            t->start();
        for (QThread* t : threads) {
            QVERIFY(t->wait(30000));
            delete t;
        }
        QVERIFY(seen.first());
        for (MetricManager* m : seen)
            QCOMPARE(m, seen.first());
        QCOMPARE(seen.first()->thread(), qApp->thread());

        manager()->logCounterMetric(&bookPreviewMetric);
        QVERIFY(waitForUpload(QStringLiteral("kids:book-preview")));
        manager()->logCounterMetric(&previewHtmlMetric);
        QVERIFY(waitForUpload(QStringLiteral("kids:preview-html"))); // the timer keeps firing
        // Sent once: the later request carries only what came later.
        QCOMPARE(uploaded().count(QStringLiteral("kids:book-preview")), 1);
    }

    // Each timing gives its own entry with its own milliseconds.
    void timingsAreLoggedAndUploaded()
    {
        LogCapture log;
        MetricTimer* outer = manager()->startTimerMetric(&userSaveMetric);
        QTest::qSleep(100);
        MetricTimer* inner = manager()->startTimerMetric(&userSaveMetric);
        QTest::qSleep(100);
        manager()->stopTimerMetric(inner);
        manager()->stopTimerMetric(outer);

        const QList<int> values = loggedTimings(log, QStringLiteral("kidsuser-save"));
        QCOMPARE(values.size(), 2);
        QVERIFY2(values.at(0) >= 99, qPrintable(QString::number(values.at(0))));
        QVERIFY2(values.at(1) >= values.at(0) + 99, qPrintable(log.lines().join('\n')));
        const QString innerSegment = QStringLiteral("kids:user-save@v=%1:u=ms").arg(values.at(0));
        const QString outerSegment = QStringLiteral("kids:user-save@v=%1:u=ms").arg(values.at(1));
        QVERIFY(waitForUpload(outerSegment));
        QCOMPARE(uploaded().mid(uploaded().indexOf(innerSegment), 2), (QStringList{innerSegment, outerSegment}));

        // Stopping again, or stopping nothing, makes no entry.
        log.clear();
        manager()->stopTimerMetric(nullptr);
        QCOMPARE(log.lines(), QStringList());
    }

    // Timings may start and stop on a worker thread, as opening a book does.
    void timingOnWorkerThread()
    {
        QThread* worker = QThread::create([] {
            MetricTimer* timer = MetricManager::instance()->startTimerMetric(&testMetric);
            MetricManager::instance()->stopTimerMetric(timer);
        });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        QVERIFY(waitForUpload([](const QString& s) { return s.startsWith(QStringLiteral("kids:test-metric@v=")); }));
        QCOMPARE(uploaded().filter(QRegularExpression(QStringLiteral("^kids:test-metric@v=\\d+:u=ms$"))).size(), 1);
    }

    void bookTypePrefixesLaterEntries()
    {
        LogCapture log;
        manager()->setBookType(QStringLiteral("manga"));
        manager()->stopTimerMetric(manager()->startTimerMetric(&userSaveMetric));
        manager()->setBookType(QStringLiteral("comic"));
        manager()->logCounterMetric(&metadataEditMetric);
        manager()->setBookType(QStringLiteral("kids"));
        manager()->logCounterMetric(&bookPreviewMetric);

        QCOMPARE(loggedTimings(log, QStringLiteral("mangauser-save")).size(), 1);
        QVERIFY(log.contains("INFO", "CounterMetricEntry : comicmetadata-edit incremented"));
        QVERIFY(waitForUpload(QStringLiteral("kids:book-preview")));
        const QStringList all = uploaded();
        QCOMPARE(all.size(), 3);
        QVERIFY2(all.at(0).startsWith(QStringLiteral("manga:user-save@v=")), qPrintable(all.at(0)));
        QCOMPARE(all.mid(1), (QStringList{"comic:metadata-edit", "kids:book-preview"}));
    }

    // What the kids' page scripts count, as they call it.
    void bridgeFromPageScript()
    {
        LogCapture log;
        QPointer<MetricsBridge> first = manager()->resetBridge();
        MetricsBridge* bridge = manager()->resetBridge();
        QVERIFY(first.isNull()); // the previous bridge goes at once
        QCOMPARE(bridge->thread(), qApp->thread());

        QWebPage page;
        page.mainFrame()->addToJavaScriptWindowObject(QStringLiteral("metricsBridge"), bridge);
        const QVariant result = page.mainFrame()->evaluateJavaScript(
            QStringLiteral("metricsBridge.logCounterMetric('text-popup-create');"
                           "metricsBridge.logCounterMetric('not-a-metric');"
                           "'done';"));
        QCOMPARE(result.toString(), QStringLiteral("done"));
        QVERIFY(log.contains("ERROR", "Trying to lookup an undefined CounterMetric"));
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidserror incremented"));
        QVERIFY(waitForUpload(QStringLiteral("kids:error")));
        QCOMPARE(uploaded(), (QStringList{"kids:text-popup-create", "kids:error"}));
    }

    // Switched off: still logged, never uploaded, not even after switching on.
    void nothingSentWhileReportingIsOff()
    {
        manager()->setEnabled(false);
        QCOMPARE(QSettings().value(QStringLiteral("metrics/reportmetrics")).toBool(), false);
        LogCapture log;
        manager()->logCounterMetric(&metadataEditMetric);
        manager()->stopTimerMetric(manager()->startTimerMetric(&bookOpenMetric));
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidsmetadata-edit incremented"));
        QCOMPARE(loggedTimings(log, QStringLiteral("kidsbook-open")).size(), 1);

        manager()->setEnabled(true);
        QCOMPARE(QSettings().value(QStringLiteral("metrics/reportmetrics")).toBool(), true);
        manager()->logCounterMetric(&bookPreviewMetric);
        QVERIFY(waitForUpload(QStringLiteral("kids:book-preview")));
        // Entries kept from before would have gone out first, or with it.
        QCOMPARE(uploaded(), QStringList{"kids:book-preview"});
    }

    // Entries still waiting (their upload failed) when the user says no are
    // never sent.
    void waitingEntriesDroppedWhenSwitchedOff()
    {
        // The first try fails; the second is held at the service until the
        // user has said no, and fails too.
        auto retried = std::make_shared<QSemaphore>();
        auto proceed = std::make_shared<QSemaphore>();
        auto count = std::make_shared<std::atomic<int>>(0);
        m_server.setHandler([=](const LocalHttpServer::Request&) {
            LocalHttpServer::Response response;
            response.status = m_status;
            if (++*count == 2) {
                retried->release();
                proceed->tryAcquire(1, 30000);
            }
            return response;
        });
        m_status = 500;
        manager()->logCounterMetric(&previewHtmlMetric);
        QVERIFY(retried->tryAcquire(1, 30000));
        manager()->setEnabled(false);
        m_server.clearRequests();
        proceed->release();

        // Were it still waiting, the next request would carry it.
        m_status = 200;
        manager()->setEnabled(true);
        manager()->logCounterMetric(&bookPreviewMetric);
        QVERIFY(waitForUpload(QStringLiteral("kids:book-preview")));
        QCOMPARE(uploaded(), QStringList{"kids:book-preview"});
    }
};

SL_TEST_MAIN(MetricManagerTest)
#include "tst_metricmanager.moc"
