#pragma once

#include "CounterMetric.h"
#include "TimerMetric.h"

#include <QString>

// The fixed vocabulary of metric names: global metrics made at start-up,
// counters first, then timers, and the registries that turn names into them.
namespace Pellix {
namespace Metrics {

class MetricRegistry;

MetricRegistry& timerMetricRegistry();
MetricRegistry& counterMetricRegistry();

// The counter of that name; an unknown name is logged and counted as "error".
CounterMetric* lookupCounterMetric(const QString& name);
// The timer of that name, or null (logged) when there is none.
TimerMetric* lookupTimerMetric(const QString& name);

extern CounterMetric textPopupCreateMetric;   // "text-popup-create"
extern CounterMetric textPopupDeleteMetric;   // "text-popup-delete"
extern CounterMetric baseTextDeleteMetric;    // "base-text-delete"
extern CounterMetric textPopupStyleMetric;    // "text-popup-style"
extern CounterMetric textPopupBoxStyleMetric; // "text-popup-box-style"
extern CounterMetric baseTextStyleMetric;     // "base-text-style"
extern CounterMetric baseTextBoxStyleMetric;  // "base-text-box-style"
extern CounterMetric baseTextResizeMetric;    // "base-text-resize"
extern CounterMetric baseTextMoveMetric;      // "base-text-move"
extern CounterMetric metadataEditMetric;      // "metadata-edit"
extern CounterMetric previewHtmlMetric;       // "preview-html"
extern CounterMetric bookPreviewMetric;       // "book-preview"
extern CounterMetric textPopupRenumberMetric; // "text-popup-renumber"
extern CounterMetric textPopupUnlinkMetric;   // "text-popup-unlink"

extern TimerMetric bookOpenMetric;     // "book-open"
extern TimerMetric bookCreateMetric;   // "book-create"
extern TimerMetric importImagesMetric; // "import-images"
extern TimerMetric importImageMetric;  // "import-image"
extern TimerMetric importPdfMetric;    // "import-pdf"
extern TimerMetric importTiffMetric;   // "import-tiff"
extern TimerMetric pageUiLoadMetric;   // "page-ui-load"
extern TimerMetric viewDeleteMetric;   // "view-delete"
extern TimerMetric pageDeleteMetric;   // "page-delete"
extern TimerMetric exportVt9Metric;    // "export-vt9"
extern TimerMetric userSaveMetric;     // "user-save"
extern TimerMetric diskWriteMetric;    // "disk-write"
extern TimerMetric pageReorderMetric;  // "page-reorder"
extern TimerMetric undoMetric;         // "undo"
extern TimerMetric redoMetric;         // "redo"
extern TimerMetric viewReorderMetric;  // "view-reorder"
extern TimerMetric testMetric;         // "test-metric"

} // namespace Metrics
} // namespace Pellix
