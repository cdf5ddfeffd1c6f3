#pragma once

#include <QObject>
#include <QString>

namespace Pellix {
namespace Metrics {

// Exposed to the kids' page scripts as "metricsBridge": they count their own
// editing events through it, by metric name.
class MetricsBridge : public QObject
{
    Q_OBJECT
public:
    explicit MetricsBridge(QObject* parent = nullptr);

public slots:
    void logCounterMetric(const QString& name);
};

} // namespace Metrics
} // namespace Pellix
