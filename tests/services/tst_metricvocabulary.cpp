/*
 * Checks the metric registry and the text its entries produce. The first table pairs a name with
 * its kind and its global metric, and the test looks that name up in both kinds, so a wrong
 * pointer, unit or kind shows. The next tests pin how failed lookups end: a counter falls back to
 * one shared "error" metric, a timer to null, and both leave a log line. The last table builds
 * entries from a book type, a metric and a value and compares both output forms. Registration
 * outlives a single test, so test metrics must leave the registry when they are destroyed.
 */
#include "TestMain.h"

#include "LogCapture.h"
#include "MetricEntry.h"
#include "MetricVocabulary.h"

using namespace Pellix::Metrics;

class MetricVocabularyTest : public QObject
{
    Q_OBJECT

private slots:
    void vocabulary_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("timer");
        // The pointer travels as an integer because a table column needs a type Qt's meta-type
        // system knows; vocabulary() casts it back to Metric*.
        QTest::addColumn<quintptr>("global");
        const struct
        {
            const char* name;
            Metric* metric;
        } counters[] = {
            {"text-popup-create", &textPopupCreateMetric},
            {"text-popup-delete", &textPopupDeleteMetric},
            {"base-text-delete", &baseTextDeleteMetric},
            {"text-popup-style", &textPopupStyleMetric},
            {"text-popup-box-style", &textPopupBoxStyleMetric},
            {"base-text-style", &baseTextStyleMetric},
            {"base-text-box-style", &baseTextBoxStyleMetric},
            {"base-text-resize", &baseTextResizeMetric},
            {"base-text-move", &baseTextMoveMetric},
            {"metadata-edit", &metadataEditMetric},
            {"preview-html", &previewHtmlMetric},
            {"book-preview", &bookPreviewMetric},
            {"text-popup-renumber", &textPopupRenumberMetric},
            {"text-popup-unlink", &textPopupUnlinkMetric},
        };
        // Rows from this list get true in the timer column, which makes vocabulary() expect the
        // unit "ms" and a hit in the timer lookup instead of the counter lookup.
        const struct
        {
            const char* name;
            Metric* metric;
        } timers[] = {
            {"book-open", &bookOpenMetric},
            {"book-create", &bookCreateMetric},
            {"import-images", &importImagesMetric},
            {"import-image", &importImageMetric},
            {"import-pdf", &importPdfMetric},
            {"import-tiff", &importTiffMetric},
            {"page-ui-load", &pageUiLoadMetric},
            {"view-delete", &viewDeleteMetric},
            {"page-delete", &pageDeleteMetric},
            {"export-vt9", &exportVt9Metric},
            {"user-save", &userSaveMetric},
            {"disk-write", &diskWriteMetric},
            {"page-reorder", &pageReorderMetric},
            {"undo", &undoMetric},
            {"redo", &redoMetric},
            {"view-reorder", &viewReorderMetric},
            {"test-metric", &testMetric},
        };
        for (const auto& c : counters)
            QTest::newRow(c.name) << QString::fromLatin1(c.name) << false << quintptr(c.metric);
        for (const auto& t : timers)
            QTest::newRow(t.name) << QString::fromLatin1(t.name) << true << quintptr(t.metric);
    }
    // Every name resolves, in its own kind only, to its global metric.
    void vocabulary()
    {
        QFETCH(QString, name);
        QFETCH(bool, timer);
        QFETCH(quintptr, global);
        auto* metric = reinterpret_cast<Metric*>(global);
        QCOMPARE(metric->name(), name);
        QCOMPARE(metric->unit(), timer ? QStringLiteral("ms") : QString());
        // The capture starts after the name and unit checks, so the line count at the end covers
        // just the two lookups.
        LogCapture log;
        if (timer) {
            QCOMPARE(quintptr(lookupTimerMetric(name)), global);
            // A miss ends differently in the two kinds. An unknown counter still yields a usable
            // object named "error", while an unknown timer yields null, so callers of the timer
            // lookup have to test the result.
            QCOMPARE(lookupCounterMetric(name)->name(), QStringLiteral("error"));
        } else {
            QCOMPARE(quintptr(lookupCounterMetric(name)), global);
            QCOMPARE(lookupTimerMetric(name), nullptr);
        }
        QCOMPARE(log.lines().size(), 1); // only the lookup in the wrong kind complains
    }

    void unknownCounterCountsAsError()
    {
        LogCapture log;
        // A caller may count on the result without a null check, because the fallback is a real
        // CounterMetric with an empty unit.
        CounterMetric* first = lookupCounterMetric(QStringLiteral("no-such-metric"));
        QVERIFY(first);
        QCOMPARE(first->name(), QStringLiteral("error"));
        QCOMPARE(first->unit(), QString());
        QCOMPARE(log.lines(),
                 QStringList{QStringLiteral("ERROR CounterMetric - Trying to lookup an undefined CounterMetric")});
        // The same pointer for another unknown name shows that misses share one metric instead of
        // making one for each name.
        QCOMPARE(lookupCounterMetric(QStringLiteral("another-unknown")), first);
        // Once made, "error" is a registered name.
        log.clear();
        QCOMPARE(lookupCounterMetric(QStringLiteral("error")), first);
        QVERIFY(log.lines().isEmpty());
    }

    void unknownTimerIsNull()
    {
        // The null name is treated like any other unknown name. Both lookups log, so two misses
        // give exactly two lines and repeated messages are not merged.
        LogCapture log;
        QCOMPARE(lookupTimerMetric(QStringLiteral("no-such-timer")), nullptr);
        QCOMPARE(lookupTimerMetric(QString()), nullptr);
        QCOMPARE(log.count("ERROR", "Trying to use an undefined TimerMetric"), 2);
        QCOMPARE(log.lines().size(), 2);
    }

    // Two metrics of one name are alive at once here, and the lookup must return the newer. At the
    // end of the block they are destroyed in reverse order, the newer before the one it replaced,
    // and after that neither may be found.
    void laterMetricOfSameNameReplacesEarlier()
    {
        {
            CounterMetric earlier(QStringLiteral("scratch-counter"));
            CounterMetric later(QStringLiteral("scratch-counter"));
            QCOMPARE(lookupCounterMetric(QStringLiteral("scratch-counter")), &later);
            TimerMetric earlierTimer(QStringLiteral("scratch-timer"));
            TimerMetric laterTimer(QStringLiteral("scratch-timer"));
            QCOMPARE(lookupTimerMetric(QStringLiteral("scratch-timer")), &laterTimer);
        }
        // A destroyed metric is never handed out.
        LogCapture log;
        // Calling name() on the result at once would read a destroyed object if the registry still
        // held its pointer.
        QCOMPARE(lookupCounterMetric(QStringLiteral("scratch-counter"))->name(), QStringLiteral("error"));
        QCOMPARE(lookupTimerMetric(QStringLiteral("scratch-timer")), nullptr);
    }

    void entryTexts_data()
    {
        QTest::addColumn<QString>("bookType");
        QTest::addColumn<quintptr>("metric");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("logText");
        // The two forms join their parts differently: the URL segment puts a colon between book
        // type and name, while the log text runs them together, so "kids" and "book-preview" give
        // "kidsbook-preview".
        QTest::newRow("counter") << "kids" << quintptr(&bookPreviewMetric) << QString() << "kids:book-preview"
                                 << "CounterMetricEntry : kidsbook-preview incremented";
        QTest::newRow("timer") << "kids" << quintptr(&bookOpenMetric) << "1532"
                               << "kids:book-open@v=1532:u=ms"
                               << "TimerMetricEntry : kidsbook-open:1532ms";
        // Zero is a real timing and must still be written out as "@v=0:u=ms", unlike the empty
        // value of a counter, which adds no value part.
        QTest::newRow("manga, zero ms") << "manga" << quintptr(&userSaveMetric) << "0"
                                        << "manga:user-save@v=0:u=ms"
                                        << "TimerMetricEntry : mangauser-save:0ms";
        QTest::newRow("comic counter") << "comic" << quintptr(&metadataEditMetric) << QString() << "comic:metadata-edit"
                                       << "CounterMetricEntry : comicmetadata-edit incremented";
    }
    void entryTexts()
    {
        QFETCH(QString, bookType);
        QFETCH(quintptr, metric);
        QFETCH(QString, value);
        QFETCH(QString, segment);
        QFETCH(QString, logText);
        const MetricEntry entry(bookType, reinterpret_cast<Metric*>(metric), value);
        QCOMPARE(entry.toUrlSegment(), segment);
        QCOMPARE(entry.toLogString(), logText);
    }
};

SL_TEST_MAIN(MetricVocabularyTest)
#include "tst_metricvocabulary.moc"
