#pragma once

#include <cstddef>
#include <cstdint>

// The zip CRC-32, as zlib's crc32() computes it, several times faster on
// processors with carry-less multiplication: checking an archive sums every
// byte it holds.
class Crc32
{
public:
    // The CRC of the bytes that follow those summed into crc (0 to start).
    static uint32_t update(uint32_t crc, const uint8_t* bytes, size_t length);
};
