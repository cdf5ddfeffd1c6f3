/*
 * Runs MetricsUploadThread against a local HTTP server and checks which entries it sends, in what
 * order and how often. A test hands entries over with logMetric(), before or after start(), and
 * then judges by the requests the server recorded, the captured log lines and waitingEntryCount().
 * init() gives each test cleared settings and a new server that answers 200; tests that need
 * failures or delays replace its handler. Settings have to be in place before the thread object is
 * made, since a bad server address is already reported by then.
 */
#include "TestMain.h"

#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "MetricEntry.h"
#include "MetricVocabulary.h"
#include "MetricsUploadThread.h"

#include <QRegularExpression>
#include <QSemaphore>
#include <QUrlQuery>

#include <atomic>
#include <memory>

using namespace Pellix::Metrics;

namespace {

const QByteArray servicePath = "/1/zt4/1/OE/zt4/action/";
// Milliseconds between upload ticks. Handlers that hold back an answer wait a multiple of it, so
// that several ticks pass meanwhile.
const int interval = 150;

// The entry texts a request carried, in order.
QStringList segmentsOf(const LocalHttpServer::Request& request)
{
    // A wrong path comes back as a single odd segment, so the comparison in the test fails and
    // prints the path.
    const QString path = request.url().path();
    if (!path.startsWith(QString::fromLatin1(servicePath)))
        return {QStringLiteral("<wrong path: %1>").arg(path)};
    // The path ends with a slash, which would otherwise give an empty last segment.
    return path.mid(servicePath.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

LocalHttpServer::Response answer(int status)
{
    LocalHttpServer::Response response;
    response.status = status;
    return response;
}

// Gives the segment "manga:user-save@v=7:u=ms" for ("manga", 7). The number tells entries apart
// when a test checks their order. The tests do not delete an entry once logMetric() has it.
MetricEntry* timing(const QString& bookType, int ms)
{
    return new MetricEntry(bookType, &userSaveMetric, QString::number(ms));
}

} // namespace

class MetricsUploadTest : public QObject
{
    Q_OBJECT

    LocalHttpServer* m_server = nullptr;

    // Needs m_server, whose address it stores. A test that wants another interval calls it again
    // before making its thread.
    void configure(int uploadInterval = interval)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("metrics/server"), m_server->url().toString());
        settings.setValue(QStringLiteral("metrics/marketplaceid"), QStringLiteral("TESTMARKET"));
        settings.setValue(QStringLiteral("metrics/uploadinterval"), uploadInterval);
        settings.sync();
    }

    // A QThread must not be destroyed while it runs, so tests that start one call this before it
    // goes out of scope. The result is false if the thread has not ended within 30 seconds.
    static bool stop(MetricsUploadThread& thread)
    {
        thread.quit();
        return thread.wait(30000);
    }

    bool waitForRequests(int count) { return m_server->waitForRequests(count); }
    // The server sees a request before the thread has dealt with the answer. This log line shows
    // that the reply was handled, so tests wait for it, not just for the request, before they
    // expect the queue to be empty.
    static bool waitForSuccesses(const LogCapture& log, int count = 1)
    {
        return log.waitFor(QStringLiteral("INFO"), QStringLiteral("reply was successful and removing entries"), count);
    }

private slots:
    void init()
    {
        // Removes what the previous test stored, such as the unusable addresses of
        // serverSetting().
        QSettings().clear();
        m_server = new LocalHttpServer();
        QVERIFY(m_server->start());
        m_server->setHandler([](const LocalHttpServer::Request&) { return answer(200); });
        configure();
    }
    // Qt Test runs this after a failed test as well, so the next one does not meet the old server.
    void cleanup()
    {
        delete m_server;
        m_server = nullptr;
    }

    // Entries waiting at start go out at once, in one request, oldest first.
    void oneRequestCarriesTheWaitingEntries()
    {
        LogCapture log;
        MetricsUploadThread thread;
        // A value shows up as "@v=1532:u=ms"; the entry with an empty value is sent as its bare
        // name. The third entry has another book type and still travels in the same request.
        thread.logMetric(new MetricEntry(QStringLiteral("kids"), &bookOpenMetric, QStringLiteral("1532")));
        thread.logMetric(new MetricEntry(QStringLiteral("kids"), &bookPreviewMetric, QString()));
        thread.logMetric(timing(QStringLiteral("manga"), 7));
        thread.start();
        QVERIFY(waitForSuccesses(log));

        const LocalHttpServer::Request request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // Compares the raw target, because the order of the segments and parameters and the
        // encoding matter here: %7B is the opening brace of the session id.
        QVERIFY2(request.target.startsWith(servicePath
                                           + "kids:book-open@v=1532:u=ms/kids:book-preview/"
                                             "manga:user-save@v=7:u=ms/?marketplaceId=TESTMARKET"
                                             "&requestId=zt4-request-id&session=%7B"),
                 request.target.constData());
        // Exactly three parameters, so an added one fails the test even if these three are right.
        const QUrlQuery query(request.url());
        QCOMPARE(query.queryItems().size(), 3);
        QCOMPARE(query.queryItemValue(QStringLiteral("marketplaceId")), QStringLiteral("TESTMARKET"));
        QCOMPARE(query.queryItemValue(QStringLiteral("requestId")), QStringLiteral("zt4-request-id"));
        const QString session = query.queryItemValue(QStringLiteral("session"), QUrl::FullyDecoded);
        // A lower-case UUID in braces. The query value is fully decoded first, or the braces would
        // still be %7B and %7D.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\}$"))
                     .match(session)
                     .hasMatch(),
                 qPrintable(session));
        // No agent of our own: the library's default.
        QVERIFY(!request.headers.value("user-agent").contains("TZRA"));
        QVERIFY(log.contains("INFO", QStringLiteral("/1/zt4/1/OE/zt4/action/kids:book-open@v=1532:u=ms/")));

        // Sent entries are gone: no later tick has anything to send.
        QCOMPARE(thread.waitingEntryCount(), 0);
        QCOMPARE(m_server->requestCount(), 1);
        QVERIFY(stop(thread));
    }

    void failedUploadIsKeptForTheNextTry_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("breakAfter");
        QTest::addColumn<int>("stallAfter");
        // In the columns breakAfter and stallAfter, -1 turns that fault off.
        QTest::newRow("server error") << 500 << -1 << -1;
        QTest::newRow("not found") << 404 << -1 << -1;
        QTest::newRow("redirect not followed") << 302 << -1 << -1;
        // This row and the next answer with status 200, so the status alone must not count as
        // success: the transfer has to finish too.
        QTest::newRow("broken transfer") << 200 << 2 << -1;
        QTest::newRow("stalled transfer") << 200 << -1 << 2;
    }
    void failedUploadIsKeptForTheNextTry()
    {
        QFETCH(int, status);
        QFETCH(int, breakAfter);
        QFETCH(int, stallAfter);
        // Fails every request until one carries the two newer entries too.
        m_server->setHandler([=](const LocalHttpServer::Request& request) {
            // Three entries wait at the start and two are added later, so only a request with all
            // five gets a good answer.
            if (segmentsOf(request).size() >= 5)
                return answer(200);
            LocalHttpServer::Response response = answer(status);
            // Gives the broken and stalled transfers a body to stop in.
            response.body = "0123456789";
            response.breakAfter = breakAfter;
            response.stallAfter = stallAfter;
            // If the redirect were followed, a request for the new path would reach this server,
            // and the segment comparison below would fail on it.
            if (status == 302)
                response.headers << qMakePair(QByteArray("Location"), QByteArray("/elsewhere"));
            return response;
        });
        LogCapture log;
        // A stalled request is given up after its time-out.
        MetricsUploadThread thread(nullptr, stallAfter >= 0 ? 1000 : 0);
        for (int i = 1; i <= 3; ++i)
            thread.logMetric(timing(QStringLiteral("kids"), i));
        thread.start();
        // Only after the first request has arrived are the two newer entries added, so it carries
        // just the first three.
        QVERIFY(waitForRequests(1));
        thread.logMetric(timing(QStringLiteral("comic"), 4));
        thread.logMetric(new MetricEntry(QStringLiteral("comic"), &bookPreviewMetric, QString()));

        const QStringList all = {"kids:user-save@v=1:u=ms", "kids:user-save@v=2:u=ms", "kids:user-save@v=3:u=ms",
                                 "comic:user-save@v=4:u=ms", "comic:book-preview"};
        QVERIFY(waitForSuccesses(log));
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        QVERIFY(requests.size() >= 2);
        // How many tries fail depends on timing, and one of them may already carry a newer entry.
        // So only the first three segments are compared: they must stay in front and in order.
        for (int i = 0; i < requests.size() - 1; ++i)
            QCOMPARE(segmentsOf(requests.at(i)).mid(0, 3), all.mid(0, 3));
        // Entries that failed keep their place ahead of those added later.
        QCOMPARE(segmentsOf(requests.last()), all);
        // Exactly one, so no failed try was logged as a success.
        QCOMPARE(log.count("INFO", "reply was successful"), 1);
        // Nothing is left to send again.
        QCOMPARE(thread.waitingEntryCount(), 0);
        QVERIFY(stop(thread));
    }

    // Entries handed on while a request is under way are not taken by its
    // reply, and no tick sends them while it is under way.
    void successRemovesOnlyWhatItCarried()
    {
        // Shared and captured by copy, because the server and its handler live until cleanup(),
        // after the locals of this function are gone.
        auto arrived = std::make_shared<QSemaphore>();
        auto first = std::make_shared<std::atomic<bool>>(true);
        m_server->setHandler([=](const LocalHttpServer::Request&) {
            // exchange() returns true once, so only the first request is held back, for 4 * 150 =
            // 600 ms. Waiting on a semaphore that has nothing to give serves as a sleep.
            if (first->exchange(false)) {
                arrived->release();
                // The answer comes after a few ticks.
                QSemaphore().tryAcquire(1, 4 * interval);
            }
            return answer(200);
        });
        LogCapture log;
        MetricsUploadThread thread;
        thread.logMetric(timing(QStringLiteral("kids"), 1));
        thread.start();
        // Blocks until the first request is at the server, so the second entry is certain to be
        // handed over while that request is unanswered.
        QVERIFY(arrived->tryAcquire(1, 30000));
        thread.logMetric(timing(QStringLiteral("kids"), 2));
        QVERIFY(waitForSuccesses(log, 2));
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        // A tick that sent during the wait would show up as a third request, or as the first entry
        // in the second one.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(segmentsOf(requests.at(0)), QStringList{"kids:user-save@v=1:u=ms"});
        QCOMPARE(segmentsOf(requests.at(1)), QStringList{"kids:user-save@v=2:u=ms"});
        QCOMPARE(thread.waitingEntryCount(), 0);
        QVERIFY(stop(thread));
    }

    // A reply that takes several upload intervals is waited for: the
    // request is not given up and sent again, which the service would count
    // twice.
    void slowReplyIsNotSentTwice()
    {
        m_server->setHandler([](const LocalHttpServer::Request&) {
            // 8 * 150 = 1200 ms. The thread below is made with its default time-out, which must be
            // longer than this.
            QSemaphore().tryAcquire(1, 8 * interval);
            return answer(200);
        });
        LogCapture log;
        MetricsUploadThread thread;
        thread.logMetric(timing(QStringLiteral("kids"), 1));
        thread.start();
        QVERIFY(waitForSuccesses(log));
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(thread.waitingEntryCount(), 0);
        QVERIFY(stop(thread));
        // Counted once more after the stop, when the thread can log nothing further.
        QCOMPARE(log.count("INFO", "reply was successful"), 1);
    }

    void sessionIsOnePerRun()
    {
        auto sessionOf = [](const LocalHttpServer::Request& request) {
            return QUrlQuery(request.url()).queryItemValue(QStringLiteral("session"), QUrl::FullyDecoded);
        };
        MetricsUploadThread run1;
        run1.logMetric(timing(QStringLiteral("kids"), 1));
        run1.start();
        // Waiting here keeps the two entries in separate requests; together they would leave only
        // one session value to look at.
        QVERIFY(waitForRequests(1));
        run1.logMetric(timing(QStringLiteral("kids"), 2));
        QVERIFY(waitForRequests(2));
        // The first thread ends before the second starts, so the third request can only come from
        // the second.
        QVERIFY(stop(run1));

        MetricsUploadThread run2;
        run2.logMetric(timing(QStringLiteral("kids"), 3));
        run2.start();
        QVERIFY(waitForRequests(3));
        QVERIFY(stop(run2));

        const QList<LocalHttpServer::Request> requests = m_server->requests();
        // 36 characters of UUID and two braces. Without this, two missing sessions would compare
        // as equal below.
        QCOMPARE(sessionOf(requests.at(0)).size(), 38);
        QCOMPARE(sessionOf(requests.at(1)), sessionOf(requests.at(0)));
        QVERIFY(sessionOf(requests.at(2)) != sessionOf(requests.at(0)));
    }

    // A long outage keeps the newest entries; a backlog drains in bounded
    // requests, one after another, without waiting for the timer.
    void queueAndRequestAreBounded()
    {
        // One tick a minute: requests that follow each other quickly must then be set off by the
        // previous reply, not by the timer.
        configure(60000);
        LogCapture log;
        MetricsUploadThread thread;
        // Three more than fit, so the entries 0, 1 and 2 are dropped, each with its own warning,
        // before the thread has even started.
        const int handed = MetricsUploadThread::maxWaitingEntries + 3;
        for (int i = 0; i < handed; ++i)
            thread.logMetric(timing(QStringLiteral("kids"), i));
        QCOMPARE(log.count("WARN", "Too many metric entries waiting for upload: the oldest is dropped"), 3);

        thread.start();
        // The division has to come out even. With a remainder the last entries would need one
        // request more than is expected here.
        const int expectedRequests = MetricsUploadThread::maxWaitingEntries / MetricsUploadThread::maxEntriesPerRequest;
        QVERIFY(log.waitFor(QStringLiteral("INFO"), QStringLiteral("reply was successful"), expectedRequests, 60000));
        QCOMPARE(thread.waitingEntryCount(), 0);
        const QList<LocalHttpServer::Request> requests = m_server->requests();
        QCOMPARE(requests.size(), expectedRequests);
        QStringList sent;
        for (const auto& request : requests) {
            const QStringList segments = segmentsOf(request);
            QVERIFY(segments.size() <= MetricsUploadThread::maxEntriesPerRequest);
            sent += segments;
        }
        QCOMPARE(sent.size(), MetricsUploadThread::maxWaitingEntries);
        QCOMPARE(sent.first(), QStringLiteral("kids:user-save@v=3:u=ms"));
        QCOMPARE(sent.last(), QStringLiteral("kids:user-save@v=%1:u=ms").arg(handed - 1));
        // Position i holds entry i + 3 because of the three dropped ones, so this finds a gap, a
        // repeat or a swap anywhere between two requests.
        for (int i = 1; i < sent.size(); ++i)
            QVERIFY(sent.at(i) == QStringLiteral("kids:user-save@v=%1:u=ms").arg(i + 3));
        QVERIFY(stop(thread));
    }

    // An empty level stands for an address that is accepted without a word; the others name the
    // log line expected.
    void serverSetting_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QString() << "INFO"
                              << "No metrics server configured: usage metrics are not uploaded";
        QTest::newRow("https") << "https://metrics.example.com" << QString() << QString();
        QTest::newRow("https with port") << "https://metrics.example.com:8443" << QString() << QString();
        // Plain http is accepted for the loopback address only; the next row has it refused for
        // another host.
        QTest::newRow("http on this machine, IPv6") << "http://[::1]:8080" << QString() << QString();
        QTest::newRow("http elsewhere") << "http://203.0.113.5"
                                        << "ERROR"
                                        << "Metrics server \"http://203.0.113.5\" is not an HTTPS address";
        // A loopback address as well, so it is the scheme that gets this one refused.
        QTest::newRow("other scheme") << "ftp://127.0.0.1"
                                      << "ERROR"
                                      << "Metrics server \"ftp://127.0.0.1\" is not an HTTPS address";
        QTest::newRow("no host") << "https://"
                                 << "ERROR"
                                 << "is not an HTTPS address";
    }
    void serverSetting()
    {
        QFETCH(QString, server);
        QFETCH(QString, level);
        QFETCH(QString, message);
        // Replaces the address stored by init(), and has to come before the thread is made, as the
        // constructor is what logs the complaint.
        QSettings().setValue(QStringLiteral("metrics/server"), server);
        LogCapture log;
        MetricsUploadThread thread; // not started: nothing is sent anywhere
        if (level.isEmpty())
            QCOMPARE(log.lines(), QStringList());
        else
            QVERIFY2(log.contains(level, message), qPrintable(log.lines().join('\n')));
    }

    // Without a usable server nothing is kept, so nothing piles up.
    void entriesDroppedWithoutServer()
    {
        QSettings().setValue(QStringLiteral("metrics/server"), QStringLiteral("ftp://127.0.0.1"));
        LogCapture log;
        MetricsUploadThread thread;
        // One more than the queue holds. If entries were kept, the last would push out the first
        // and log the warning counted below.
        for (int i = 0; i < MetricsUploadThread::maxWaitingEntries + 1; ++i)
            thread.logMetric(timing(QStringLiteral("kids"), i));
        QCOMPARE(log.count("WARN", "Too many metric entries"), 0);
        QCOMPARE(thread.waitingEntryCount(), 0);
        thread.start();
        QVERIFY(stop(thread));
        QCOMPARE(m_server->requestCount(), 0);
    }

    void discardedEntriesAreNotSent()
    {
        MetricsUploadThread thread;
        thread.logMetric(timing(QStringLiteral("kids"), 1));
        thread.discardEntries();
        QCOMPARE(thread.waitingEntryCount(), 0);
        thread.start();
        // Discarding empties the queue but does not close it: entries handed over afterwards are
        // sent as usual.
        thread.logMetric(timing(QStringLiteral("kids"), 2));
        QVERIFY(waitForRequests(1));
        // The discarded entry would have gone out first.
        QCOMPARE(segmentsOf(m_server->requests().first()), QStringList{"kids:user-save@v=2:u=ms"});
        QVERIFY(stop(thread));
    }
};

SL_TEST_MAIN(MetricsUploadTest)
#include "tst_metricsupload.moc"
