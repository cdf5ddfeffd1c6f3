/*
 * Forwards the book model's measurements to the metric manager, which is asked for anew on each
 * call and whose absence turns the call into nothing.
 */
#include "ModelUsageMetrics.h"

#include "MetricManager.h"
#include "MetricTimer.h"
#include "MetricVocabulary.h"

namespace Pellix {
namespace Metrics {

void ModelUsageMetrics::ensureStarted()
{
    MetricManager::instance();
}

UsageMetrics::Timer ModelUsageMetrics::startTimer(const QString& metricName)
{
    MetricManager* manager = MetricManager::instance();
    TimerMetric* metric = lookupTimerMetric(metricName);
    // A null timer means that nothing is measured; stopTimer() ignores it.
    if (!manager || !metric)
        return nullptr;
    return manager->startTimerMetric(metric);
}

void ModelUsageMetrics::stopTimer(Timer timer)
{
    MetricManager* manager = MetricManager::instance();
    if (manager && timer)
        manager->stopTimerMetric(static_cast<MetricTimer*>(timer));
}

void ModelUsageMetrics::setBookType(const QString& bookType)
{
    if (MetricManager* manager = MetricManager::instance())
        manager->setBookType(bookType);
}

void ModelUsageMetrics::install()
{
    // Built on the first call and kept until exit, so the registered pointer stays valid.
    static ModelUsageMetrics metrics;
    UsageMetrics::setInstance(&metrics);
}

} // namespace Metrics
} // namespace Pellix
