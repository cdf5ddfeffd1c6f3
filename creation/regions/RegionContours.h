#pragma once

#include "DetectedRegion.h"

#include <vector>

// A page as the panel search takes it: 8-bit RGB rows, the margins to cut off
// (none negative; right first, as the detector orders them) and the
// background colour, any part of which below 0 means unknown.
struct RegionImage
{
    const unsigned char* rgb = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    int right = 0;
    int left = 0;
    int top = 0;
    int bottom = 0;
    int red = -1;
    int green = -1;
    int blue = -1;
    // Called, when set, once the pixels are no longer read.
    void (*release)(void* context) = nullptr;
    void* context = nullptr;
};

// The OpenCV half of panel detection. It lives in a module of its own, so
// that OpenCV and the libraries it pulls in load with the first page
// detected rather than with every start of the program. False when OpenCV
// failed (an allocation, say); the regions are then empty.
extern "C" bool sl_findRegions(const RegionImage& page, std::vector<DetectedRegion>& regions);
using FindRegionsFunction = bool (*)(const RegionImage&, std::vector<DetectedRegion>&);
