#pragma once

#include "DetectedRegion.h"

#include <string>
#include <vector>

namespace Pellix {
namespace Comic {

// Finds the panels of a comic page image. The book model only knows this
// interface; book creation provides the detector and registers it at
// start-up with setInstance. Comic pages call it on the panel detection
// thread.
class PanelDetector
{
public:
    virtual ~PanelDetector();

    // The panels of the image file at imagePath (an 8-bit path), in pixels
    // of the whole image, in the order found. The margins are the pixels
    // left out at each edge; red, green and blue the page's background
    // colour. Runs on the calling thread; an image it cannot read gives an
    // empty list.
    virtual std::vector<DetectedRegion> detectRegions(const std::string& imagePath, int rightMargin, int leftMargin,
                                                      int topMargin, int bottomMargin, int red, int green,
                                                      int blue) = 0;

    // The registered detector (not owned); null unregisters. Register before
    // any detection runs and keep it alive while detections may run.
    static void setInstance(PanelDetector* detector);
    static PanelDetector* instance();
};

} // namespace Comic
} // namespace Pellix
