#pragma once

// How code outside the services measures: a TimedOperation times, countEvent()
// counts.
namespace Pellix {
namespace Metrics {

class CounterMetric;
class MetricTimer;
class TimerMetric;

// Counts one event for the usage metrics, when the metrics run.
void countEvent(CounterMetric& metric);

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
