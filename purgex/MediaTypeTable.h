#pragma once

#include <cstddef>
#include <cstdint>

// File extensions (without the dot) of the audio and video records' type codes.
// A code that no row has gets the first row's extension.
class MediaTypeTable
{
public:
    static const char* videoExtension(uint32_t code);
    static const char* audioExtension(uint32_t code);
};
