/*
 * Adapts RegionDetector to the program's PanelDetector instance, with a new detector per call so
 * that no margins carry over.
 */
#include "RegionPanelDetector.h"

#include "RegionDetector.h"

std::vector<DetectedRegion> RegionPanelDetector::detectRegions(const std::string& imagePath, int rightMargin,
                                                               int leftMargin, int topMargin, int bottomMargin, int red,
                                                               int green, int blue)
{
    RegionDetection::RegionDetector detector;
    detector.setMargins(rightMargin, leftMargin, topMargin, bottomMargin);
    return detector.detectRegions(imagePath, red, green, blue);
}

void RegionPanelDetector::install()
{
    // Static, so the address handed over stays valid after install() returns.
    static RegionPanelDetector detector;
    Pellix::Comic::PanelDetector::setInstance(&detector);
}
