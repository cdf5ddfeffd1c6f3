#pragma once

#include <QString>

namespace Pellix {
namespace Metrics {

// A named usage metric. Metrics are long-lived objects (the global vocabulary);
// entries and handles point at them.
class Metric
{
public:
    explicit Metric(const QString& name);
    virtual ~Metric();
    Metric(const Metric&) = delete;
    Metric& operator=(const Metric&) = delete;

    // Unit of an entry's value; empty when entries carry no value.
    virtual QString unit() const = 0;
    virtual QString name() const;

private:
    QString m_name;
};

} // namespace Metrics
} // namespace Pellix
