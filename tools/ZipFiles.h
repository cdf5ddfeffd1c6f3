#pragma once

#include <string>
#include <utility>
#include <vector>

// Small zip helpers for the stand-in compiler and the tests.
class ZipFiles
{
public:
    using Entry = std::pair<std::string, std::vector<uint8_t>>;

    // Writes the entries in order; stored entries are not compressed.
    static bool write(const std::string& path, const std::vector<Entry>& entries, bool stored = false);
    static std::vector<uint8_t> build(const std::vector<Entry>& entries, bool stored = false);
    // Every entry with its bytes, in archive order; false when the archive or an
    // entry cannot be read.
    static bool read(const std::string& path, std::vector<Entry>& entries);
    // Makes the archive's first entry declare the size in its local and
    // central headers (a lie, for the tests and fuzz seeds); false when the
    // archive has no such headers.
    static bool declareSize(std::vector<uint8_t>& archive, uint32_t size);
};
