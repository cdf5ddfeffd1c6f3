#include "MetricManager.h"

#include "ClassLogger.h"
#include "CounterMetric.h"
#include "MetricEntry.h"
#include "MetricTimer.h"
#include "MetricsBridge.h"
#include "MetricsUploadThread.h"
#include "TimerMetric.h"
#include "VLSettings.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace Pellix {
namespace Metrics {

namespace {

VL_CLASS_LOGGER(log, "MetricManager")

QMutex creationMutex;
MetricManager* theManager = nullptr;
bool shutDownDone = false;

} // namespace

MetricManager* MetricManager::instance()
{
    QMutexLocker lock(&creationMutex);
    if (!theManager && !shutDownDone)
        theManager = new MetricManager();
    return theManager;
}

MetricManager::MetricManager()
    : m_bookType(QStringLiteral("kids"))
{
    qRegisterMetaType<MetricEntry*>();
    m_uploadThread = new MetricsUploadThread(this);
    m_uploadThread->start();
    m_bridge = new MetricsBridge();
    m_enabled = VLSettings::instance()->reportMetrics();
    // Direct: the slot is thread-safe, and an entry is either queued for upload
    // or dropped under the manager's mutex, so switching off cannot race it.
    connect(this, &MetricManager::logMetric, m_uploadThread, &MetricsUploadThread::logMetric, Qt::DirectConnection);

    // The first caller may be a worker thread that ends soon; the manager and
    // the bridge belong with the user interface.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        moveToThread(app->thread());
        m_bridge->moveToThread(app->thread());
        qAddPostRoutine(&MetricManager::shutDown);
    }
}

MetricManager::~MetricManager()
{
    delete m_bridge;
    qDeleteAll(m_startTimes.keys());
}

// Runs when the application object is destroyed: stop the upload thread while
// Qt is still there. The manager itself stays for late callers.
void MetricManager::shutDown()
{
    MetricManager* manager = nullptr;
    {
        QMutexLocker lock(&creationMutex);
        manager = theManager;
        shutDownDone = true;
    }
    if (!manager)
        return;
    MetricsUploadThread* thread = nullptr;
    {
        QMutexLocker lock(&manager->m_mutex);
        thread = manager->m_uploadThread;
        manager->m_uploadThread = nullptr;
    }
    if (!thread)
        return;
    thread->quit();
    if (thread->wait(5000)) {
        delete thread;
    } else {
        log().error(QStringLiteral("Metrics upload thread did not stop"));
    }
}

MetricTimer* MetricManager::startTimerMetric(TimerMetric* metric)
{
    QMutexLocker lock(&m_mutex);
    auto* timer = new MetricTimer(metric);
    QElapsedTimer start;
    start.start();
    m_startTimes.insert(timer, start);
    return timer;
}

void MetricManager::stopTimerMetric(MetricTimer* timer)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_startTimes.find(timer);
    if (it == m_startTimes.end())
        return;
    const qint64 elapsed = it.value().elapsed();
    m_startTimes.erase(it);
    TimerMetric* metric = timer->metric();
    delete timer;
    if (!metric)
        return;
    handOn(new MetricEntry(m_bookType, metric, QString::number(elapsed)));
}

void MetricManager::logCounterMetric(CounterMetric* metric)
{
    if (!metric)
        return;
    QMutexLocker lock(&m_mutex);
    handOn(new MetricEntry(m_bookType, metric, QString()));
}

// Called with the mutex held.
void MetricManager::handOn(MetricEntry* entry)
{
    log().info(entry->toLogString());
    if (m_enabled && m_uploadThread)
        emit logMetric(entry);
    else
        delete entry;
}

void MetricManager::setEnabled(bool enabled)
{
    QMutexLocker lock(&m_mutex);
    m_enabled = enabled;
    VLSettings::instance()->setReportMetrics(enabled);
    if (!enabled && m_uploadThread)
        m_uploadThread->discardEntries();
}

void MetricManager::setBookType(const QString& bookType)
{
    QMutexLocker lock(&m_mutex);
    m_bookType = bookType;
}

MetricsBridge* MetricManager::resetBridge()
{
    delete m_bridge;
    m_bridge = new MetricsBridge();
    return m_bridge;
}

} // namespace Metrics
} // namespace Pellix
