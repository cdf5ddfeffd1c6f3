#pragma once

#include "DetectedRegion.h"

#include <string>
#include <vector>

namespace RegionDetection {

// Finds the panels of one comic page image: the areas of drawn content that
// lie between stretches of page background. A detector serves one page: make
// it, set its margins, call detectRegions once.
class RegionDetector
{
public:
    RegionDetector();
    virtual ~RegionDetector();

    // Pixels cut off each edge before detection. Note the order: right first.
    void setMargins(int right, int left, int top, int bottom);

    // Panels of the image at imagePath, in the order found, in pixels of the
    // whole image. red, green and blue give the page's background colour; any
    // of them below 0 means the colour is unknown. An unreadable image, or
    // margins that leave nothing, give an empty list.
    std::vector<DetectedRegion> detectRegions(std::string imagePath, int red, int green, int blue) const;

private:
    int rightMargin;
    int leftMargin;
    int topMargin;
    int bottomMargin;
};

} // namespace RegionDetection
