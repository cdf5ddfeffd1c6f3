#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

namespace Pellix {
namespace Metrics {

class CounterMetric;
class MetricEntry;
class MetricTimer;
class MetricsBridge;
class MetricsUploadThread;
class TimerMetric;

// Times and counts what users do. Every finished measurement is logged; while
// reporting is enabled it is also handed to the upload thread. One per
// process, made on first use from any thread; it always lives on the main
// thread, and its upload thread is stopped when the application object goes.
class MetricManager : public QObject
{
    Q_OBJECT
public:
    // Made on first use; null when that first use comes after the application
    // object has been destroyed. A manager made earlier stays, without uploads.
    static MetricManager* instance();

    MetricTimer* startTimerMetric(TimerMetric* metric);
    // Makes the timing's entry and frees the handle.
    void stopTimerMetric(MetricTimer* timer);
    void logCounterMetric(CounterMetric* metric);
    // Stores the choice; switching off also drops the entries not yet sent.
    void setEnabled(bool enabled);
    void setBookType(const QString& bookType);
    // Deletes the current bridge; the new one is kept by the manager.
    MetricsBridge* resetBridge();

signals:
    // The receiving upload owns the entry; other receivers must not keep it.
    void logMetric(Pellix::Metrics::MetricEntry* entry);

private:
    MetricManager();
    ~MetricManager() override;
    void handOn(MetricEntry* entry);
    static void shutDown();

    MetricsUploadThread* m_uploadThread = nullptr;
    MetricsBridge* m_bridge = nullptr;
    QHash<MetricTimer*, QElapsedTimer> m_startTimes;
    QString m_bookType;
    bool m_enabled = true;
    QMutex m_mutex;
};

} // namespace Metrics
} // namespace Pellix
