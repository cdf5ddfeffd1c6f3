/*
 * Defines the global metrics and finds metrics again by name. Each counter enters itself in the
 * counter registry while it is constructed, and the lookup reads that registry, so a counter can
 * be found only once its object exists. Both lookups log an unknown name, but the counter lookup
 * then returns a shared "error" counter where the timer lookup returns null.
 */
#include "MetricVocabulary.h"

#include "ClassLogger.h"
#include "MetricRegistry.h"

namespace Pellix {
namespace Metrics {

namespace {

VL_CLASS_LOGGER(log, "CounterMetric")

} // namespace

// Function-local registries exist before the first global metric registers.
MetricRegistry& timerMetricRegistry()
{
    static MetricRegistry registry;
    return registry;
}

MetricRegistry& counterMetricRegistry()
{
    // A counter's constructor calls this, so the registry is complete before the first global
    // counter is. Statics are destroyed in reverse order, so it also outlives them and their
    // destructors can still remove themselves.
    static MetricRegistry registry;
    return registry;
}

CounterMetric* lookupCounterMetric(const QString& name)
{
    // The cast is not checked at run time; it relies on this registry holding nothing but
    // CounterMetric objects.
    if (Metric* metric = counterMetricRegistry().value(name))
        return static_cast<CounterMetric*>(metric);
    log().error(QStringLiteral("Trying to lookup an undefined CounterMetric"));
    // Made once: it registers "error" and stays for the whole process.
    static CounterMetric errorMetric(QStringLiteral("error"));
    // Callers always get a usable counter, and misses of different names are all counted under
    // "error".
    return &errorMetric;
}

TimerMetric* lookupTimerMetric(const QString& name)
{
    if (Metric* metric = timerMetricRegistry().value(name))
        return static_cast<TimerMetric*>(metric);
    log().error(QStringLiteral("Trying to use an undefined TimerMetric"));
    // A timing started with this null still runs, but the manager drops it on stop without making
    // an entry.
    return nullptr;
}

// Definition order is construction order: counters, then timers.
CounterMetric textPopupCreateMetric(QStringLiteral("text-popup-create"));
// Names must differ among the counters: a second object of the same name would take the first
// one's place in the registry and be the one lookups return.
CounterMetric textPopupDeleteMetric(QStringLiteral("text-popup-delete"));
CounterMetric baseTextDeleteMetric(QStringLiteral("base-text-delete"));
CounterMetric textPopupStyleMetric(QStringLiteral("text-popup-style"));
CounterMetric textPopupBoxStyleMetric(QStringLiteral("text-popup-box-style"));
CounterMetric baseTextStyleMetric(QStringLiteral("base-text-style"));
CounterMetric baseTextBoxStyleMetric(QStringLiteral("base-text-box-style"));
CounterMetric baseTextResizeMetric(QStringLiteral("base-text-resize"));
CounterMetric baseTextMoveMetric(QStringLiteral("base-text-move"));
CounterMetric metadataEditMetric(QStringLiteral("metadata-edit"));
CounterMetric previewHtmlMetric(QStringLiteral("preview-html"));
CounterMetric bookPreviewMetric(QStringLiteral("book-preview"));
CounterMetric textPopupRenumberMetric(QStringLiteral("text-popup-renumber"));
CounterMetric textPopupUnlinkMetric(QStringLiteral("text-popup-unlink"));

// Timers are looked up in a registry of their own, apart from the counters. The name goes into the
// upload text, so changing it changes what is reported.
TimerMetric bookOpenMetric(QStringLiteral("book-open"));
TimerMetric bookCreateMetric(QStringLiteral("book-create"));
TimerMetric importImagesMetric(QStringLiteral("import-images"));
TimerMetric importImageMetric(QStringLiteral("import-image"));
TimerMetric importPdfMetric(QStringLiteral("import-pdf"));
TimerMetric importTiffMetric(QStringLiteral("import-tiff"));
TimerMetric pageUiLoadMetric(QStringLiteral("page-ui-load"));
TimerMetric viewDeleteMetric(QStringLiteral("view-delete"));
TimerMetric pageDeleteMetric(QStringLiteral("page-delete"));
TimerMetric exportVt9Metric(QStringLiteral("export-vt9"));
TimerMetric userSaveMetric(QStringLiteral("user-save"));
TimerMetric diskWriteMetric(QStringLiteral("disk-write"));
TimerMetric pageReorderMetric(QStringLiteral("page-reorder"));
TimerMetric undoMetric(QStringLiteral("undo"));
TimerMetric redoMetric(QStringLiteral("redo"));
TimerMetric viewReorderMetric(QStringLiteral("view-reorder"));
TimerMetric testMetric(QStringLiteral("test-metric"));

} // namespace Metrics
} // namespace Pellix
