/*
 * Runs a local HTTP server, fetches from it with a QNetworkAccessManager and checks both ends:
 * what the client received and what the server recorded. Each test starts the server, installs a
 * handler that builds the response, then waits up to 30 seconds for the reply's finished signal,
 * which runs the event loop that drives the client.
 */
#include "TestMain.h"

#include "LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

// The test server itself: the service tests rely on its recording and its
// broken and stalled transfers.
class LocalHttpServerTest : public QObject
{
    Q_OBJECT

private slots:
    void recordsAndAnswers()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setHandler([](const LocalHttpServer::Request& r) {
            LocalHttpServer::Response response;
            // The target keeps its query string, so the body for this request is "hello /a/b?x=1".
            response.body = "hello " + r.target;
            return response;
        });
        QNetworkAccessManager nam;
        QNetworkRequest request(server.url(QStringLiteral("/a/b?x=1")));
        request.setRawHeader("Range", "bytes=5-");
        QNetworkReply* reply = nam.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(30000));
        QCOMPARE(reply->readAll(), QByteArray("hello /a/b?x=1"));
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(server.requests().first().requestLine(), QByteArray("GET /a/b?x=1"));
        // The client set this header as "Range", so the recorded headers must answer to the
        // lower-case name.
        QCOMPARE(server.requests().first().headers.value("range"), QByteArray("bytes=5-"));
        delete reply;
    }

    void brokenTransferEndsEarly()
    {
        LocalHttpServer server;
        QVERIFY(server.start());
        server.setHandler([](const LocalHttpServer::Request&) {
            LocalHttpServer::Response response;
            response.body = QByteArray(1000, 'x');
            // The body has 1000 bytes but the transfer breaks after 100, which the client must
            // report as an error, not as a short success.
            response.breakAfter = 100;
            return response;
        });
        QNetworkAccessManager nam;
        QNetworkReply* reply = nam.get(QNetworkRequest(server.url(QStringLiteral("/f"))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(30000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        delete reply;
    }
};

SL_TEST_MAIN(LocalHttpServerTest)
#include "tst_localhttpserver.moc"
