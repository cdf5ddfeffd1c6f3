/*
 * Starts and stops timings through the UsageMetrics interface once ModelUsageMetrics is installed
 * behind it, and reads the result from the log.
 */
#include "TestMain.h"

#include "LogCapture.h"
#include "ModelUsageMetrics.h"

using Pellix::Metrics::ModelUsageMetrics;

// The book model's timings and book type reach the metric manager.
class ModelUsageMetricsTest : public QObject
{
    Q_OBJECT

private slots:
    void timingsRecorded()
    {
        QVERIFY(!UsageMetrics::instance());
        ModelUsageMetrics::install();
        UsageMetrics* metrics = UsageMetrics::instance();
        QVERIFY(metrics);
        metrics->ensureStarted();

        LogCapture logs;
        UsageMetrics::Timer open = metrics->startTimer(QStringLiteral("test-metric"));
        QVERIFY(open);
        // The book type is set after the timer has started, yet the entry carries it, so "comic"
        // and "test-metric" give "comictest-metric:".
        metrics->setBookType(QStringLiteral("comic"));
        metrics->stopTimer(open);
        QCOMPARE(logs.count(QStringLiteral("INFO"), QStringLiteral("TimerMetricEntry : comictest-metric:")), 1);

        // A timing never stopped records nothing; unknown names time nothing.
        metrics->startTimer(QStringLiteral("test-metric"));
        QVERIFY(!metrics->startTimer(QStringLiteral("no-such-metric")));
        // Stopping a null timer must be harmless, since startTimer() returns null for unknown
        // names.
        metrics->stopTimer(nullptr);
        QCOMPARE(logs.count(QStringLiteral("INFO"), QStringLiteral("TimerMetricEntry")), 1);
    }
};

SL_TEST_MAIN(ModelUsageMetricsTest)
#include "tst_modelusagemetrics.moc"
