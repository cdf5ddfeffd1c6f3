#pragma once

// One panel found on a page image, in pixels of the whole image file (any
// margins left out of the detection included), with its position in the
// detector's result.
struct DetectedRegion
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int index = 0;
};
