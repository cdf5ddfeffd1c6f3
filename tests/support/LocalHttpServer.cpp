/*
 * Answers HTTP requests on a thread of its own, where a worker object owns the listening socket
 * and the connections. start() moves the worker to that thread and has it listen there before
 * returning. Received bytes collect per connection until a request is complete; it then goes to
 * handle(), which records it and asks the handler, and the answer is written back. The handler and
 * the request list are shared between threads, so both are touched only under the mutex once the
 * server runs.
 */
#include "LocalHttpServer.h"

#include "SignalWait.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

class LocalHttpServerWorker : public QObject
{
public:
    explicit LocalHttpServerWorker(LocalHttpServer* owner)
        : m_owner(owner)
    {}

    // Must run on the server thread, so that the listening socket and its connections belong to
    // that thread's event loop. Port 0 lets the system pick a free port; a return of 0 means that
    // listening failed.
    quint16 listen()
    {
        m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        QObject::connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection())
                serve(socket);
        });
        return m_server->serverPort();
    }

private:
    void serve(QTcpSocket* socket)
    {
        // Owned by the lambda below, so it lasts as long as the connection and keeps a partly
        // received request between reads.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // One read may bring several requests, or only part of one. For "GET /
            // HTTP/1.1\r\nHost: a\r\n\r\n" headerEnd is 23, so 27 bytes are removed and the loop
            // looks for the next request.
            for (;;) {
                const int headerEnd = buffer->indexOf("\r\n\r\n");
                if (headerEnd < 0)
                    return;
                LocalHttpServer::Request request;
                const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                request.method = first.value(0);
                request.target = first.value(1);
                for (int i = 1; i < lines.size(); ++i) {
                    const int colon = lines.at(i).indexOf(':');
                    if (colon > 0)
                        request.headers.insert(lines.at(i).left(colon).trimmed().toLower(),
                                               lines.at(i).mid(colon + 1).trimmed());
                }
                const int length = request.headers.value("content-length", "0").toInt();
                // The body is still incomplete: the buffer stays untouched, and the header is
                // parsed again when more bytes arrive.
                if (buffer->size() < headerEnd + 4 + length)
                    return;
                request.body = buffer->mid(headerEnd + 4, length);
                buffer->remove(0, headerEnd + 4 + length);
                respond(socket, m_owner->handle(request));
                // respond() may have closed the connection; requests still in the buffer are then
                // left unanswered.
                if (socket->state() != QAbstractSocket::ConnectedState)
                    return;
            }
        });
    }

    void respond(QTcpSocket* socket, const LocalHttpServer::Response& response)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
                          + "\r\n";
        bool hasLength = false;
        for (const auto& header : response.headers) {
            head += header.first + ": " + header.second + "\r\n";
            hasLength = hasLength || header.first.toLower() == "content-length";
        }
        // A length given by the handler is kept, so a test can declare one that differs from the
        // body.
        if (!hasLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "\r\n";
        socket->write(head);
        // The header still declares the full length. With a body of 1000 bytes and stallAfter 100,
        // the client is promised 1000 bytes and gets 100. If both limits are set, the smaller
        // decides how much is sent, and breakAfter still closes the connection.
        qint64 send = response.body.size();
        if (response.stallAfter >= 0)
            send = qMin(send, response.stallAfter);
        if (response.breakAfter >= 0)
            send = qMin(send, response.breakAfter);
        socket->write(response.body.left(int(send)));
        socket->flush();
        if (response.breakAfter >= 0) {
            socket->waitForBytesWritten(2000);
            socket->disconnectFromHost();
        }
    }

    LocalHttpServer* m_owner;
    QTcpServer* m_server = nullptr;
};

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent)
{
    // Until setHandler() is called, each request is answered with 404.
    m_handler = [](const Request&) {
        Response r;
        r.status = 404;
        return r;
    };
}

LocalHttpServer::~LocalHttpServer()
{
    if (m_thread) {
        // The worker is deleted on its own thread, along with its sockets, before the event loop
        // quits. The blocking call also waits for a running handler, which still uses this object.
        // It would deadlock if made from the server thread.
        QMetaObject::invokeMethod(
            m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

bool LocalHttpServer::start()
{
    // A repeated call starts nothing new and reports the first result, even if that was a failure.
    if (m_thread)
        return m_port != 0;
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("LocalHttpServer"));
    m_thread->start();
    auto* worker = new LocalHttpServerWorker(this);
    worker->moveToThread(m_thread);
    m_worker = worker;
    quint16 port = 0;
    QMetaObject::invokeMethod(
        worker, [worker, &port] { port = worker->listen(); }, Qt::BlockingQueuedConnection);
    m_port = port;
    return m_port != 0;
}

QUrl LocalHttpServer::url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery));
}

void LocalHttpServer::setHandler(Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int LocalHttpServer::requestCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests.size();
}

void LocalHttpServer::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

LocalHttpServer::Response LocalHttpServer::handle(const Request& request)
{
    // The handler is copied under the lock but called outside it, so it may itself call requests()
    // or setHandler() without deadlock. The request is recorded before the signal, so whoever the
    // signal wakes finds it counted.
    Handler handler;
    {
        QMutexLocker lock(&m_mutex);
        m_requests << request;
        handler = m_handler;
    }
    emit requestReceived(request.requestLine());
    return handler(request);
}

bool LocalHttpServer::waitForRequests(int count, int timeoutMs)
{
    SignalWait wait;
    wait.on(this, &LocalHttpServer::requestReceived);
    return wait.until([this, count] { return requestCount() >= count; }, timeoutMs);
}
