#pragma once

#include "PanelDetector.h"

// The comic pages' panel detector: a RegionDetection::RegionDetector per
// detection, behind the book model's PanelDetector interface. Call install()
// once at start-up, before any detection runs.
class RegionPanelDetector : public Pellix::Comic::PanelDetector
{
public:
    std::vector<DetectedRegion> detectRegions(const std::string& imagePath, int rightMargin, int leftMargin,
                                              int topMargin, int bottomMargin, int red, int green, int blue) override;

    // Registers the one process-wide instance.
    static void install();
};
