#pragma once

#include <QString>

// What the book model reports to the usage metrics. The metric manager lives
// with the services, which register their implementation at start-up; until
// then nothing is measured. Callable from any thread.
class UsageMetrics
{
public:
    // One running timing; only the implementation knows what it is.
    using Timer = void*;

    virtual ~UsageMetrics();

    // Makes sure the metric manager exists.
    virtual void ensureStarted() = 0;
    // Starts timing under the named timer metric; null for an unknown name.
    virtual Timer startTimer(const QString& metricName) = 0;
    // Ends the timing and records it; a timing never stopped records nothing.
    virtual void stopTimer(Timer timer) = 0;
    // The kind of book later measurements are recorded for.
    virtual void setBookType(const QString& bookType) = 0;

    // The registered implementation (not owned); null unregisters.
    static void setInstance(UsageMetrics* metrics);
    static UsageMetrics* instance();
};
