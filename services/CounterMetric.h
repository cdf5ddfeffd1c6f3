#pragma once

#include "Metric.h"

namespace Pellix {
namespace Metrics {

// That something happened; its entries carry no value. Constructing one
// registers it under its name in the counter registry.
class CounterMetric : public Metric
{
public:
    explicit CounterMetric(const QString& name);
    ~CounterMetric() override;

    QString unit() const override;
};

} // namespace Metrics
} // namespace Pellix
