#include "MetricsUploadThread.h"

#include "ClassLogger.h"
#include "MetricEntry.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <climits>

namespace Pellix {
namespace Metrics {

namespace {

VL_CLASS_LOGGER(log, "MetricsUploadThread")

const QString serverKey = QStringLiteral("metrics/server");
const QString marketplaceIdKey = QStringLiteral("metrics/marketplaceid");
const QString uploadIntervalKey = QStringLiteral("metrics/uploadinterval");
const QString servicePath = QStringLiteral("/1/zt4/1/OE/zt4/action/");
const QString requestId = QStringLiteral("zt4-request-id");
const char lastSerialProperty[] = "sl_lastSerial";
const char fullBatchProperty[] = "sl_fullBatch";

// The service's base URL from the configured server, or empty when there is
// none or it is not HTTPS (plain HTTP is accepted for this machine only).
QString serviceBaseUrl(const QString& server)
{
    if (server.isEmpty()) {
        log().info(QStringLiteral("No metrics server configured: usage metrics are not uploaded"));
        return QString();
    }
    const QUrl url(server, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host();
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    if (!url.isValid() || host.isEmpty()
        || !(scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback))) {
        log().error(QStringLiteral("Metrics server \"%1\" is not an HTTPS address: usage metrics are not uploaded")
                        .arg(server));
        return QString();
    }
    QUrl base = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    base.setPath(servicePath);
    return base.toString(QUrl::FullyEncoded);
}

} // namespace

MetricsUploadThread::MetricsUploadThread(QObject* parent, int requestTimeoutMs)
    : QThread(parent)
    , m_session(QUuid::createUuid().toString())
{
    setObjectName(QStringLiteral("MetricsUploadThread"));
    QSettings settings;
    m_baseUrl = serviceBaseUrl(settings.value(serverKey).toString().trimmed());
    m_query = QStringLiteral("?marketplaceId=") + settings.value(marketplaceIdKey).toString()
              + QStringLiteral("&requestId=") + requestId + QStringLiteral("&session=") + m_session;
    bool ok = false;
    const int interval = settings.value(uploadIntervalKey).toInt(&ok);
    m_uploadInterval = ok && interval > 0 ? interval : defaultUploadInterval;
    if (requestTimeoutMs > 0)
        m_requestTimeout = requestTimeoutMs;
    else
        m_requestTimeout = m_uploadInterval > INT_MAX / 2 ? INT_MAX
                                                          : std::max(2 * m_uploadInterval, int(minimumRequestTimeout));
}

MetricsUploadThread::~MetricsUploadThread()
{
    if (isRunning()) {
        quit();
        wait();
    }
    discardEntries();
}

void MetricsUploadThread::discardEntries()
{
    QMutexLocker lock(&m_listMutex);
    for (const Waiting& waiting : qAsConst(m_entries))
        delete waiting.entry;
    m_entries.clear();
}

int MetricsUploadThread::waitingEntryCount() const
{
    QMutexLocker lock(&m_listMutex);
    return m_entries.size();
}

void MetricsUploadThread::logMetric(MetricEntry* entry)
{
    if (!entry)
        return;
    if (m_baseUrl.isEmpty()) {
        delete entry;
        return;
    }
    QMutexLocker lock(&m_listMutex);
    if (m_entries.size() >= maxWaitingEntries) {
        delete m_entries.takeFirst().entry;
        log().warn(QStringLiteral("Too many metric entries waiting for upload: the oldest is dropped"));
    }
    m_entries.append(Waiting{m_nextSerial++, entry});
}

void MetricsUploadThread::run()
{
    QNetworkAccessManager networkAccessManager;
    QTimer uploadTimer;
    m_networkAccessManager = &networkAccessManager;
    m_uploadTimer = &uploadTimer;
    // Direct: the slots run here, on the thread that owns the timer and the replies.
    connect(&networkAccessManager, &QNetworkAccessManager::finished, this, &MetricsUploadThread::removeEntries,
            Qt::DirectConnection);
    connect(&uploadTimer, &QTimer::timeout, this, &MetricsUploadThread::uploadMetrics, Qt::DirectConnection);

    uploadMetrics();
    uploadTimer.start(m_uploadInterval);
    exec();

    uploadTimer.stop();
    networkAccessManager.disconnect(this);
    m_reply = nullptr;
    m_uploadTimer = nullptr;
    m_networkAccessManager = nullptr;
}

void MetricsUploadThread::uploadMetrics()
{
    // One upload at a time; one that makes no progress for its time-out is
    // given up, so a stalled connection cannot hold the entries for good.
    if (m_reply || !m_networkAccessManager)
        return;
    // Held until the request is handed over, so entries discarded because
    // reporting was switched off cannot go out afterwards. Replies never
    // finish inside get(), so removeEntries() cannot run under this lock.
    QMutexLocker lock(&m_listMutex);
    if (m_entries.isEmpty())
        return;
    const int count = qMin(m_entries.size(), int(maxEntriesPerRequest));
    QString text = m_baseUrl;
    for (int i = 0; i < count; ++i)
        text += m_entries.at(i).entry->toUrlSegment() + QLatin1Char('/');
    text += m_query;
    const QUrl url(text, QUrl::TolerantMode);
    log().info(url.toString());

    QNetworkRequest request(url);
    request.setTransferTimeout(m_requestTimeout);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (m_networkAccessManager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        return;
    QT_WARNING_POP
    m_reply = m_networkAccessManager->get(request);
    m_reply->setProperty(lastSerialProperty, m_entries.at(count - 1).serial);
    m_reply->setProperty(fullBatchProperty, count == maxEntriesPerRequest);
}

void MetricsUploadThread::removeEntries(QNetworkReply* reply)
{
    if (!reply)
        return;
    if (reply == m_reply)
        m_reply = nullptr;
    bool more = false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An unfollowed redirect is no error to the network library, but the
    // entries did not arrive.
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        const quint64 lastSerial = reply->property(lastSerialProperty).toULongLong();
        {
            QMutexLocker lock(&m_listMutex);
            // Only what this request carried: entries that came later stay.
            while (!m_entries.isEmpty() && m_entries.first().serial <= lastSerial)
                delete m_entries.takeFirst().entry;
            more = reply->property(fullBatchProperty).toBool() && !m_entries.isEmpty();
        }
        // Logged once the entries are gone, so that whoever reads the log
        // finds them gone.
        log().info(QStringLiteral("reply was successful and removing entries"));
    }
    reply->deleteLater();
    if (more)
        uploadMetrics();
}

} // namespace Metrics
} // namespace Pellix
