/*
 * Maps names to metrics, with one mutex held through each operation. It stores bare pointers and
 * never deletes a metric, so a metric must be removed before it dies.
 */
#include "MetricRegistry.h"

#include "Metric.h"

#include <QMutexLocker>

namespace Pellix {
namespace Metrics {

void MetricRegistry::insert(Metric* metric)
{
    QMutexLocker lock(&m_mutex);
    m_metrics.insert(metric->name(), metric);
}

void MetricRegistry::remove(Metric* metric)
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_metrics.find(metric->name());
    // A later metric of the same name may hold this slot by now; the earlier one's removal must
    // leave it there.
    if (it != m_metrics.end() && it.value() == metric)
        m_metrics.erase(it);
}

Metric* MetricRegistry::value(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    return m_metrics.value(name, nullptr);
}

} // namespace Metrics
} // namespace Pellix
