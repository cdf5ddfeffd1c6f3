#pragma once

#include "ErrorState.h"

#include <string>
#include <vector>

// Conversions between code pages, always through UTF-16. Code pages without a
// conversion of their own go through iconv.
class CodePageConverter
{
public:
    static bool toUtf16(const std::vector<uint8_t>& bytes, int codePage, std::u16string& out, ErrorState& state);
    static bool fromUtf16(const std::u16string& text, int codePage, std::vector<uint8_t>& out, ErrorState& state);
};
