/*
 * Enters a counter metric in the counter registry on construction and takes it out on destruction.
 * Its empty unit makes an entry's text forms leave out the value.
 */
#include "CounterMetric.h"

#include "MetricRegistry.h"
#include "MetricVocabulary.h"

namespace Pellix {
namespace Metrics {

CounterMetric::CounterMetric(const QString& name)
    : Metric(name)
{
    counterMetricRegistry().insert(this);
}

CounterMetric::~CounterMetric()
{
    // The base part is destroyed after this body, so the name the registry looks up is still
    // there.
    counterMetricRegistry().remove(this);
}

QString CounterMetric::unit() const
{
    return QString();
}

} // namespace Metrics
} // namespace Pellix
