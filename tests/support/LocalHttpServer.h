#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <functional>

class QThread;

// A small HTTP/1.1 server on 127.0.0.1 for tests of the network services.
// It runs on a thread of its own, so tests may block the main thread while a
// service talks to it. Every request is recorded; the handler (called on the
// server thread) decides the answer.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;                    // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QByteArray requestLine() const { return method + ' ' + target; }
        QUrl url() const { return QUrl::fromEncoded("http://127.0.0.1" + target); }
    };
    struct Response
    {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Send only this many body bytes, then hold the connection open without
        // sending more (a stalled transfer); -1 sends everything.
        qint64 stallAfter = -1;
        // Send this many body bytes, then close the connection (a broken transfer).
        qint64 breakAfter = -1;
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Starts listening on 127.0.0.1 on a free port; false when that fails.
    bool start();
    quint16 port() const { return m_port; }
    QUrl url(const QString& pathAndQuery = QString()) const;

    void setHandler(Handler handler);
    QList<Request> requests() const;
    int requestCount() const;
    void clearRequests();
    // Waits, with events processed, until count requests arrived in all;
    // false when timeoutMs passed first.
    bool waitForRequests(int count, int timeoutMs = 30000);

signals:
    void requestReceived(const QByteArray& requestLine);

private:
    friend class LocalHttpServerWorker;
    Response handle(const Request& request);

    QThread* m_thread = nullptr;
    QObject* m_worker = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    Handler m_handler;
    QList<Request> m_requests;
};
