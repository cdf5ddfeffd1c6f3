#pragma once

#include <QColor>

namespace Pellix {
namespace Comic {

// The panel detection settings of a comic book or of one comic page. They are
// never saved: books and pages start with the defaults whenever they are made
// or opened.
class PaneDetectionParams
{
public:
    PaneDetectionParams();
    PaneDetectionParams(const PaneDetectionParams&) = default;
    PaneDetectionParams& operator=(const PaneDetectionParams&) = default;
    virtual ~PaneDetectionParams();

    // Pixels of the page image left out at each edge.
    int leftMargin;
    int rightMargin;
    int bottomMargin;
    int topMargin;
    QColor backgroundColor;
    // Edited but not used by the detection.
    bool mergeOverlappingRects;
    // The page keeps its own values when the book-wide values change.
    bool overrideBookSetting;
};

} // namespace Comic
} // namespace Pellix
