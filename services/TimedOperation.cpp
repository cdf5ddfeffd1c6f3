/*
 * Starts a timer when a TimedOperation is made and stops it when it is destroyed; without a metric
 * manager nothing is measured, and the timer stays null for the destructor to skip.
 */
#include "TimedOperation.h"

#include "MetricManager.h"

namespace Pellix {
namespace Metrics {

void countEvent(CounterMetric& metric)
{
    if (MetricManager* manager = MetricManager::instance())
        manager->logCounterMetric(&metric);
}

TimedOperation::TimedOperation(TimerMetric& metric)
{
    if (MetricManager* manager = MetricManager::instance())
        m_timer = manager->startTimerMetric(&metric);
}

TimedOperation::~TimedOperation()
{
    if (!m_timer)
        return;
    if (MetricManager* manager = MetricManager::instance())
        manager->stopTimerMetric(m_timer);
}

} // namespace Metrics
} // namespace Pellix
