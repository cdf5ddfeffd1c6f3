#pragma once

#include "String.h"
#include "WinFile.h"

#include <cstdint>
#include <vector>

// Adds files, stored, behind the entries of a zip archive, writing exactly
// the bytes that the zip library writes when it adds them: the same local
// headers, the old central directory followed by the new entries, the same end
// record. It copies each file's bytes in one pass, where the library moves
// them byte by byte and reads them twice. It takes only archives whose end the
// library is sure to read as it does (a plain end record at the very end, no
// comment, no zip64 records, well under the format's limits); open() refuses
// any other, untouched, and the library adds the files to those.
class ZipAppender
{
public:
    // files are the paths that will be added, for the limits.
    bool open(const String& archive, const std::vector<String>& files);
    // Adds the file under the entry name.
    bool add(const String& entryName, const String& path);
    // Writes the central directory and the end record.
    bool close();

private:
    WinFile m_archive;
    std::vector<uint8_t> m_directory; // the old entries, then the new ones
    uint64_t m_position = 0;          // where the next entry goes
    uint32_t m_count = 0;
    bool m_failed = false;
};
