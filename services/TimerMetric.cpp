/*
 * Enters a timer metric in the timer registry on construction and takes it out on destruction,
 * with milliseconds as its unit.
 */
#include "TimerMetric.h"

#include "MetricRegistry.h"
#include "MetricVocabulary.h"

namespace Pellix {
namespace Metrics {

TimerMetric::TimerMetric(const QString& name)
    : Metric(name)
{
    timerMetricRegistry().insert(this);
}

TimerMetric::~TimerMetric()
{
    timerMetricRegistry().remove(this);
}

QString TimerMetric::unit() const
{
    return QStringLiteral("ms");
}

} // namespace Metrics
} // namespace Pellix
