/*
 * Resolves the metric name a script passes to its counter and has the metric manager log it, doing
 * nothing without a manager.
 */
#include "MetricsBridge.h"

#include "MetricManager.h"
#include "MetricVocabulary.h"

namespace Pellix {
namespace Metrics {

MetricsBridge::MetricsBridge(QObject* parent)
    : QObject(parent)
{}

void MetricsBridge::logCounterMetric(const QString& name)
{
    if (MetricManager* manager = MetricManager::instance())
        manager->logCounterMetric(lookupCounterMetric(name));
}

} // namespace Metrics
} // namespace Pellix
