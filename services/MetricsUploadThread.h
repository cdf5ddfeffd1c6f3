#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Pellix {
namespace Metrics {

class MetricEntry;

// Collects the metric entries handed on while reporting is enabled and sends
// them, as path segments of one GET request, to the metrics service: once at
// start, then every upload interval, whenever entries wait. Entries stay until
// a request carrying them succeeds.
//
// Configuration (INI settings): "metrics/server" (https://host[:port]; plain
// http only for a loopback host; none configured means nothing is uploaded),
// "metrics/marketplaceid", "metrics/uploadinterval" (milliseconds).
//
// One request at a time: a tick while a request is under way sends nothing.
//
// The timer, the network access manager and the replies live on this thread:
// run() makes them, and uploads and replies are handled here.
class MetricsUploadThread : public QThread
{
    Q_OBJECT
public:
    // requestTimeoutMs: how long a request may go without progress before it
    // is given up and its entries sent again; 0 for the default.
    explicit MetricsUploadThread(QObject* parent = nullptr, int requestTimeoutMs = 0);
    // Stops the thread if it still runs and frees the waiting entries.
    ~MetricsUploadThread() override;

    // Frees every waiting entry, so none is sent: reporting was switched off.
    void discardEntries();
    // Entries that no successful request has carried yet. Safe from any thread.
    int waitingEntryCount() const;

    static const int defaultUploadInterval = 120000;
    // A request is given up after two upload intervals without progress, but
    // never sooner than this: the service may count what a slow reply
    // carried, and a request given up too early sends it twice.
    static const int minimumRequestTimeout = 60000;
    // Bounds of one request's URL and of the entries kept while uploads fail.
    static const int maxEntriesPerRequest = 100;
    static const int maxWaitingEntries = 5000;

public slots:
    // Takes ownership of the entry. Safe from any thread.
    void logMetric(Pellix::Metrics::MetricEntry* entry);

protected:
    void run() override;

private slots:
    void uploadMetrics();
    void removeEntries(QNetworkReply* reply);

private:
    struct Waiting
    {
        quint64 serial;
        MetricEntry* entry;
    };

    QList<Waiting> m_entries;
    mutable QMutex m_listMutex;
    QTimer* m_uploadTimer = nullptr;
    QString m_session;
    QString m_query;
    QNetworkAccessManager* m_networkAccessManager = nullptr;
    QString m_baseUrl; // empty when no usable server is configured
    int m_uploadInterval = defaultUploadInterval;
    int m_requestTimeout = minimumRequestTimeout;
    quint64 m_nextSerial = 1;         // guarded by the list mutex
    QNetworkReply* m_reply = nullptr; // the upload in flight; upload thread only
};

} // namespace Metrics
} // namespace Pellix
