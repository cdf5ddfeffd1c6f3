#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

namespace Pellix {
namespace Metrics {

class Metric;

// Name to metric, for one kind of metric. A later metric of the same name
// replaces the earlier one. Safe to use from any thread.
class MetricRegistry
{
public:
    void insert(Metric* metric);
    // Forgets the metric if it is the one registered under its name.
    void remove(Metric* metric);
    Metric* value(const QString& name) const;

private:
    mutable QMutex m_mutex;
    QHash<QString, Metric*> m_metrics;
};

} // namespace Metrics
} // namespace Pellix
