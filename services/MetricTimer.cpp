/*
 * Ties a running timing to its metric; the start time is kept in the manager, under this handle's
 * address.
 */
#include "MetricTimer.h"

namespace Pellix {
namespace Metrics {

MetricTimer::MetricTimer(TimerMetric* metric)
    : m_metric(metric)
{}

TimerMetric* MetricTimer::metric() const
{
    return m_metric;
}

} // namespace Metrics
} // namespace Pellix
