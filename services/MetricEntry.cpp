/*
 * Carries one measurement as book type, metric and value, and renders it as an upload segment or a
 * log line. Both renderings ask the metric for its unit at the time of the call and take an empty
 * one to mean a counter. The metric is only pointed at, so it must outlive the entry.
 */
#include "MetricEntry.h"

#include "Metric.h"

namespace Pellix {
namespace Metrics {

MetricEntry::MetricEntry(const QString& bookType, Metric* metric, const QString& value)
    : m_bookType(bookType)
    , m_metric(metric)
    , m_value(value)
{}

QString MetricEntry::bookType() const
{
    return m_bookType;
}

Metric* MetricEntry::metric() const
{
    return m_metric;
}

QString MetricEntry::value() const
{
    return m_value;
}

QString MetricEntry::toUrlSegment() const
{
    const QString unit = m_metric->unit();
    // Without a unit the segment ends at the name, even if a value was stored.
    if (unit.isEmpty())
        return m_bookType + QLatin1Char(':') + m_metric->name();
    return m_bookType + QLatin1Char(':') + m_metric->name() + QStringLiteral("@v=") + m_value + QStringLiteral(":u=")
           + unit;
}

QString MetricEntry::toLogString() const
{
    const QString unit = m_metric->unit();
    if (unit.isEmpty())
        return QStringLiteral("CounterMetricEntry : ") + m_bookType + m_metric->name() + QStringLiteral(" incremented");
    return QStringLiteral("TimerMetricEntry : ") + m_bookType + m_metric->name() + QLatin1Char(':') + m_value + unit;
}

} // namespace Metrics
} // namespace Pellix
