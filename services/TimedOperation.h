#pragma once

namespace Pellix {
namespace Metrics {

class MetricTimer;
class TimerMetric;

// Times one operation for the usage metrics, from construction to
// destruction, when the metrics run.
class TimedOperation
{
public:
    explicit TimedOperation(TimerMetric& metric);
    ~TimedOperation();
    TimedOperation(const TimedOperation&) = delete;
    TimedOperation& operator=(const TimedOperation&) = delete;

private:
    MetricTimer* m_timer = nullptr;
};

} // namespace Metrics
} // namespace Pellix
