#pragma once

#include "Metric.h"

namespace Pellix {
namespace Metrics {

// How long an operation took, in milliseconds. Constructing one registers it
// under its name in the timer registry.
class TimerMetric : public Metric
{
public:
    explicit TimerMetric(const QString& name);
    ~TimerMetric() override;

    QString unit() const override;
};

} // namespace Metrics
} // namespace Pellix
