#pragma once

#include <QMetaType>
#include <QString>

namespace Pellix {
namespace Metrics {

class Metric;

// One finished measurement waiting for upload.
class MetricEntry
{
public:
    MetricEntry(const QString& bookType, Metric* metric, const QString& value);

    QString bookType() const;
    Metric* metric() const;
    QString value() const;

    // Path segment of the upload: "kids:book-preview", "kids:book-open@v=1532:u=ms".
    QString toUrlSegment() const;
    // Log form: "CounterMetricEntry : kidsbook-preview incremented",
    // "TimerMetricEntry : kidsbook-open:1532ms".
    QString toLogString() const;

private:
    QString m_bookType;
    Metric* m_metric;
    QString m_value;
};

} // namespace Metrics
} // namespace Pellix

Q_DECLARE_METATYPE(Pellix::Metrics::MetricEntry*)
