#pragma once

#include "UsageMetrics.h"

namespace Pellix {
namespace Metrics {

// The book model's measurements, recorded by the metric manager. Call
// install() once at start-up, before any book is opened or created.
class ModelUsageMetrics : public UsageMetrics
{
public:
    void ensureStarted() override;
    Timer startTimer(const QString& metricName) override;
    void stopTimer(Timer timer) override;
    void setBookType(const QString& bookType) override;

    // Registers the one process-wide instance.
    static void install();
};

} // namespace Metrics
} // namespace Pellix
