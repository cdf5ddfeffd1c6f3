#pragma once

namespace Pellix {
namespace Metrics {

class TimerMetric;

// The handle of one running timing; the metric manager hands it out when a
// timing starts and frees it when the timing stops.
class MetricTimer
{
public:
    explicit MetricTimer(TimerMetric* metric);

    TimerMetric* metric() const;

private:
    TimerMetric* m_metric;
};

} // namespace Metrics
} // namespace Pellix
