/*
 * Asks a configured server for an update description at start and at a fixed interval, and emits
 * what it decodes. run() builds the timers and network objects on the thread itself, and its event
 * loop then drives the slots: checkUpdate() sends a request, processReply() handles the answer,
 * and accessTimeout() cuts off a slow one. A non-null m_reply marks a request under way and keeps
 * a second one from starting.
 */
#include "UpdateCheckThread.h"

#include "ClassLogger.h"
#include "GuardedXmlReader.h"
#include "UpdateInfo.h"
#include "UpdateUtils.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>

namespace Pellix {
namespace Update {

namespace {

VL_CLASS_LOGGER(log, "UpdateCheckThread")

} // namespace

UpdateCheckThread::UpdateCheckThread(int checkIntervalMs, int requestTimeoutMs)
    : m_checkIntervalMs(checkIntervalMs)
    , m_requestTimeoutMs(requestTimeoutMs)
{
    // Without this the slots would run on the creating thread, away from the timers and the
    // manager that run() makes.
    moveToThread(this);
}

UpdateCheckThread::~UpdateCheckThread()
{
    releaseNetwork();
}

// Objects of the check thread are let go on that thread when run() ends;
// this catches a thread that never ran.
void UpdateCheckThread::releaseNetwork()
{
    delete m_request;
    m_request = nullptr;
    delete m_manager;
    m_manager = nullptr;
    // Only nulled, since the manager is the reply's parent and deletes it. The nulled pointers let
    // the destructor call this again after run() did.
    m_reply = nullptr;
    delete m_timeoutTimer;
    m_timeoutTimer = nullptr;
    delete m_hourlyTimer;
    m_hourlyTimer = nullptr;
}

QUrl UpdateCheckThread::descriptionUrl()
{
    QSettings settings;
    const QString host = settings.value(UpdateUtils::hostKey).toString().trimmed();
    if (host.isEmpty())
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(host, QUrl::StrictMode);
    url.setPath(QStringLiteral("/update.xml"));
    // The host setting names a host and port, nothing more.
    if (!url.isValid() || url.authority().compare(host, Qt::CaseInsensitive) != 0)
        return QUrl();
    // Plain HTTP needs both this literal address and the setting; "localhost" by name stays on
    // HTTPS. The scheme is changed before isAllowedUrl() judges the final address.
    if (url.host() == QLatin1String("127.0.0.1") && settings.value(UpdateUtils::allowLocalHttpKey, false).toBool())
        url.setScheme(QStringLiteral("http"));
    return UpdateUtils::isAllowedUrl(url) ? url : QUrl();
}

void UpdateCheckThread::run()
{
    // Must exist before checkUpdate(), which starts it.
    m_timeoutTimer = new QTimer();
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &UpdateCheckThread::accessTimeout);
    initRequest();
    checkUpdate();
    m_hourlyTimer = new QTimer();
    connect(m_hourlyTimer, &QTimer::timeout, this, &UpdateCheckThread::checkUpdate);
    m_hourlyTimer->start(m_checkIntervalMs);
    exec();
    releaseNetwork();
}

void UpdateCheckThread::initRequest()
{
    m_manager = new QNetworkAccessManager();
    const QUrl url = descriptionUrl();
    if (url.isEmpty())
        log().warn(QStringLiteral("No secure update address configured; not checking for updates"));
    // An empty address is kept in the request and makes each checkUpdate() return early. The
    // settings are read once per run, so a changed host needs a new run.
    m_request = new QNetworkRequest(url);
    m_request->setRawHeader(
        "User-Agent",
        QStringLiteral("ZT4 v%1.%2").arg(UpdateInfo::programMajor).arg(UpdateInfo::programMinor).toLatin1());
}

void UpdateCheckThread::checkUpdate()
{
    if (!m_manager || m_request->url().isEmpty() || m_reply)
        return;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (m_manager->networkAccessible() == QNetworkAccessManager::NotAccessible)
        return;
    QT_WARNING_POP
    log().info(QStringLiteral("Checking for updates..."));
    m_reply = m_manager->get(*m_request);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheckThread::processReply);
    // A description is small: a body without end is not taken in whole.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > GuardedXmlReader::maxBytes && m_reply)
            m_reply->abort();
    });
    // Progress does not restart this timer, so it limits the whole request, 30 seconds by default.
    m_timeoutTimer->start(m_requestTimeoutMs);
}

void UpdateCheckThread::accessTimeout()
{
    // The abort makes processReply() run, which logs the error and clears m_reply for the next
    // check.
    if (m_reply)
        m_reply->abort();
    m_timeoutTimer->stop();
    log().info(QStringLiteral("Update request timed out"));
}

void UpdateCheckThread::processReply()
{
    QNetworkReply* reply = m_reply;
    if (!reply || sender() != reply)
        return;
    m_timeoutTimer->stop();
    log().info(QStringLiteral("Processing response"));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        log().warn(reply->errorString());
    } else if (status != 200) {
        log().warn(QStringLiteral("Unexpected answer from the update server: HTTP %1").arg(status));
    } else {
        // Nothing here frees the object: the receiver of the signal has to.
        auto* update = new UpdateInfo(UpdateInfo::decodeDescription(reply->readAll()));
        emit updateFound(update);
    }
    // Deleted later because the reply is still emitting the signal that led here.
    reply->deleteLater();
    m_reply = nullptr;
}

void UpdateCheckThread::stopThread()
{
    if (m_hourlyTimer)
        m_hourlyTimer->stop();
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    exit(0);
}

} // namespace Update
} // namespace Pellix
