/*
 * Holds the name a metric gets at construction; nothing here changes it afterwards.
 */
#include "Metric.h"

namespace Pellix {
namespace Metrics {

Metric::Metric(const QString& name)
    : m_name(name)
{}

Metric::~Metric() = default;

QString Metric::name() const
{
    return m_name;
}

} // namespace Metrics
} // namespace Pellix
