/*
 * Runs the update check thread against a local HTTP server and observes it through its offers, its
 * log lines and the requests the server saw. init() starts the server and points the settings at
 * its port before a test starts the thread, which would otherwise have no address to ask. Offers
 * are collected in m_offers on the test's own thread, so a test has to let events run before it
 * can conclude that none came. Tests stop the thread first when they need a final request count.
 */
#include "TestMain.h"

#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "SignalWait.h"
#include "UpdateCheckThread.h"
#include "UpdateInfo.h"
#include "UpdateUtils.h"

#include <QSettings>
#include <QTextCodec>

#include <memory>

using Pellix::Update::UpdateCheckThread;
using Pellix::Update::UpdateInfo;
namespace UpdateUtils = Pellix::Update::UpdateUtils;

namespace {

// Describes version 1.4 for Windows, offered to major version 1 with any minor version. Most tests
// serve it, also with failing statuses, so that a wrongly accepted answer would show up as an
// offer.
const QByteArray offer14 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<updates><update major=\"1\" minor=\"any\">"
                           "<windows major=\"1\" minor=\"4\" minOSVersionRequired=\"48\">"
                           "<url>https://dl.example.com/setup.exe</url>"
                           "<hash>0123456789abcdef0123456789abcdef</hash>"
                           "<notes locale=\"en\">Fixes</notes></windows></update></updates>\n";

LocalHttpServer::Response answer(int status, const QByteArray& body)
{
    LocalHttpServer::Response response;
    response.status = status;
    response.body = body;
    return response;
}

} // namespace

class UpdateCheckThreadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpServer> m_server;
    // Offers arrive as raw pointers and belong to the test from then on; cleanup() deletes them.
    QList<UpdateInfo*> m_offers;

    // The thread's offers, collected on this thread as the update manager would.
    std::unique_ptr<UpdateCheckThread> startThread(int intervalMs = 3600000, int timeoutMs = 30000)
    {
        auto thread = std::make_unique<UpdateCheckThread>(intervalMs, timeoutMs);
        // Connected before start() so that a very early offer is not missed. With this object as
        // context, a signal from the worker is delivered through this thread's event loop, so the
        // list needs no lock.
        connect(thread.get(), &UpdateCheckThread::updateFound, this, [this](UpdateInfo* offer) { m_offers << offer; });
        thread->start();
        return thread;
    }

    // Waits until the thread made this many offers in all.
    bool waitForOffers(UpdateCheckThread* thread, int count)
    {
        SignalWait wait;
        wait.on(thread, &UpdateCheckThread::updateFound);
        // The count covers the offers since init(), not just new ones, so offers that came before
        // this call count too.
        return wait.until([this, count] { return m_offers.size() >= count; });
    }

    bool stop(UpdateCheckThread* thread)
    {
        // The call is queued by method name and must be carried out by the worker, because this
        // thread blocks in wait() right after. The result is false when the thread has not ended
        // within ten seconds.
        QMetaObject::invokeMethod(thread, "stopThread", Qt::QueuedConnection);
        return thread->wait(10000);
    }

    void serve(int status, const QByteArray& body)
    {
        m_server->setHandler([status, body](const LocalHttpServer::Request&) { return answer(status, body); });
    }

private slots:
    void init()
    {
        // The server has to be listening before its port can go into the settings. The settings
        // are cleared first so that nothing from an earlier test takes part.
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->start());
        QSettings settings;
        settings.clear();
        settings.setValue(UpdateUtils::hostKey, QStringLiteral("127.0.0.1:%1").arg(m_server->port()));
        settings.setValue(UpdateUtils::allowLocalHttpKey, true);
        settings.sync();
    }

    void cleanup()
    {
        qDeleteAll(m_offers);
        m_offers.clear();
        m_server.reset();
    }

    void checksAtOnceAndReportsTheOffer()
    {
        serve(200, offer14);
        LogCapture log;
        auto thread = startThread();
        QVERIFY(waitForOffers(thread.get(), 1));
        QCOMPARE(m_offers.size(), 1);
        // value(0) gives an empty request instead of failing on an empty list, so a missing
        // request shows up as a plain comparison failure.
        const LocalHttpServer::Request request = m_server->requests().value(0);
        QCOMPARE(request.requestLine(), QByteArray("GET /update.xml"));
        QCOMPARE(request.headers.value("user-agent"), QByteArray("ZT4 v1.3"));
        QCOMPARE(m_offers.first()->major, 1);
        QCOMPARE(m_offers.first()->minor, 4);
        QCOMPARE(m_offers.first()->url, QStringLiteral("https://dl.example.com/setup.exe"));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Checking for updates...")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Processing response")));
        QVERIFY(stop(thread.get()));
        // The default interval is an hour, so a second request could only come from an unwanted
        // extra check.
        QCOMPARE(m_server->requestCount(), 1);
    }

    void checksAgainAtEveryInterval()
    {
        serve(200, offer14);
        auto thread = startThread(150);
        QVERIFY(waitForOffers(thread.get(), 3));
        QVERIFY(stop(thread.get()));
        // Each offer came from a request of its own; a request of a fourth
        // check may still be on its way, but none is made once stopped.
        QVERIFY(m_server->requestCount() >= 3);
        QVERIFY(thread->isFinished());
    }

    void descriptionWithoutMatchStillGivesAnOffer()
    {
        // The only update entry is for major version 2 and doesn't match. The offer then carries
        // 1.3, the version also sent in the user agent, and an empty url tells the receiver that
        // there is nothing to download.
        serve(200, "<updates><update major=\"2\" minor=\"0\"/></updates>");
        auto thread = startThread();
        QVERIFY(waitForOffers(thread.get(), 1));
        QCOMPARE(m_offers.size(), 1);
        QCOMPARE(m_offers.first()->major, 1);
        QCOMPARE(m_offers.first()->minor, 3);
        QVERIFY(m_offers.first()->url.isEmpty());
        QVERIFY(stop(thread.get()));
    }

    void releaseNotesInTheDeclaredEncoding()
    {
        const QString notes = QString::fromUtf8("Correctifs et am\xc3\xa9lioration");
        // The accented letter is one byte in ISO-8859-1 but two in UTF-8, so the notes come out
        // right only if the parser gets the raw bytes and follows the XML declaration.
        serve(200, QTextCodec::codecForName("ISO-8859-1")
                       ->fromUnicode(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                                    "<updates><update major=\"any\" minor=\"any\">"
                                                    "<windows major=\"1\" minor=\"4\" minOSVersionRequired=\"0\">"
                                                    "<notes locale=\"fr\">%1</notes></windows></update></updates>")
                                         .arg(notes)));
        auto thread = startThread();
        QVERIFY(waitForOffers(thread.get(), 1));
        QCOMPARE(m_offers.size(), 1);
        QCOMPARE(m_offers.first()->notes.value(QStringLiteral("fr")), notes);
        QVERIFY(stop(thread.get()));
    }

    void failedAnswersGiveNoOffer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logged");
        QTest::newRow("not found") << 404 << "Not Found";
        QTest::newRow("server error") << 500 << "Internal Server Error";
        QTest::newRow("redirect is not followed") << 302 << "Unexpected answer from the update server: HTTP 302";
        QTest::newRow("no content") << 204 << "Unexpected answer from the update server: HTTP 204";
    }
    void failedAnswersGiveNoOffer()
    {
        QFETCH(int, status);
        QFETCH(QString, logged);
        LocalHttpServer::Response response = answer(status, offer14);
        // The target is on the same server, so a followed redirect would be counted as a second
        // request.
        response.headers << qMakePair(QByteArray("Location"),
                                      m_server->url(QStringLiteral("/elsewhere.xml")).toEncoded());
        m_server->setHandler([response](const LocalHttpServer::Request&) { return response; });
        LogCapture log;
        auto thread = startThread();
        QVERIFY(log.waitFor(QStringLiteral("WARN"), logged));
        QVERIFY(stop(thread.get()));
        // The answer was dealt with before the thread stopped: an offer
        // made from it would be waiting for this thread's events.
        QCoreApplication::processEvents();
        QVERIFY(m_offers.isEmpty());
        QCOMPARE(m_server->requestCount(), 1);
    }

    void serverThatNeverAnswersTimesOut()
    {
        LocalHttpServer::Response response = answer(200, offer14);
        // The answer starts and then hangs after ten bytes, so the 300 ms time-out has to end a
        // request that is already under way.
        response.stallAfter = 10;
        m_server->setHandler([response](const LocalHttpServer::Request&) { return response; });
        LogCapture log;
        auto thread = startThread(3600000, 300);
        QVERIFY(log.waitFor(QStringLiteral("INFO"), QStringLiteral("Update request timed out")));
        const QStringList lines = log.lines();
        int warned = -1;
        int timedOut = -1;
        for (int i = 0; i < lines.size(); ++i) {
            // Takes the first warning of the thread but the last time-out line, then requires the
            // warning to come earlier.
            if (warned < 0 && lines.at(i).startsWith(QStringLiteral("WARN UpdateCheckThread")))
                warned = i;
            if (lines.at(i).contains(QStringLiteral("Update request timed out")))
                timedOut = i;
        }
        QVERIFY2(warned >= 0 && warned < timedOut, qPrintable(lines.join('\n')));
        QVERIFY(m_offers.isEmpty());
        QVERIFY(stop(thread.get()));
        QCOMPARE(m_server->requestCount(), 1);
    }

    void onlyAllowedAddressesAreAsked_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("localHttp");
        QTest::newRow("no host configured") << QString() << true;
        // The port isn't known yet, because QtTest runs the data function before init() starts a
        // server, so %1 holds its place until the test runs.
        QTest::newRow("host with a path") << QStringLiteral("127.0.0.1:%1/other") << true;
        QTest::newRow("plain http not allowed") << QStringLiteral("127.0.0.1:%1") << false;
    }
    void onlyAllowedAddressesAreAsked()
    {
        QFETCH(QString, host);
        QFETCH(bool, localHttp);
        serve(200, offer14);
        QSettings settings;
        // arg() is called only when there is a placeholder, since Qt prints a warning when it
        // finds none to replace.
        settings.setValue(UpdateUtils::hostKey, host.contains(QLatin1String("%1")) ? host.arg(m_server->port()) : host);
        settings.setValue(UpdateUtils::allowLocalHttpKey, localHttp);
        settings.sync();
        LogCapture log;
        // A short time-out: an HTTPS request to the plain server here is
        // never answered.
        auto thread = startThread(3600000, 300);
        // Either there is no address to ask, or the check at start asked
        // over HTTPS and gave up.
        SignalWait wait;
        wait.on(log.notifier(), &LogNotifier::logged);
        QVERIFY(wait.until([&log] {
            return log.contains(QStringLiteral("WARN"), QStringLiteral("not checking for updates"))
                   || log.contains(QStringLiteral("INFO"), QStringLiteral("Processing response"));
        }));
        QVERIFY(stop(thread.get()));
        QCoreApplication::processEvents();
        QVERIFY(m_offers.isEmpty());
        // With plain HTTP forbidden, a connection may reach the server's port, but nothing on it
        // may count as an HTTP request.
        QCOMPARE(m_server->requestCount(), 0);
    }
};

SL_TEST_MAIN(UpdateCheckThreadTest)
#include "tst_updatecheckthread.moc"
