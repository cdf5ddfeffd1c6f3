/*
 * Starts the detection settings at the whole image, with no margins, on opaque white.
 */
#include "PaneDetectionParams.h"

namespace Pellix {
namespace Comic {

PaneDetectionParams::PaneDetectionParams()
    : leftMargin(0)
    , rightMargin(0)
    , bottomMargin(0)
    , topMargin(0)
    , backgroundColor(255, 255, 255, 255)
    , mergeOverlappingRects(false)
    , overrideBookSetting(false)
{}

// Defined out of line, which anchors the class's vtable here.
PaneDetectionParams::~PaneDetectionParams() = default;

} // namespace Comic
} // namespace Pellix
