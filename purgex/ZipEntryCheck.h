#pragma once

#include <cstdint>
#include <vector>

// Checks that a zip archive held in a stretch of a file means what it says:
// every entry's sizes and CRC, in the central directory, its local header and
// its data descriptor, match the data the entry really holds. An archive whose
// entries lie would pass the lie on to whoever unpacks it (a buffer sized by a
// declared size, a failure late in the unpacking). Entries are checked on a
// few threads at once.
//
// Only what unpackers read is accepted: one disk, stored or deflated entries,
// none encrypted, the central directory right before its end records. Reads in
// bounded chunks; no size read from the archive sizes a buffer.
class ZipEntryCheck
{
public:
    // The archive is the length bytes of the open file fd from offset on.
    static bool isHonest(int fd, uint64_t offset, uint64_t length);

private:
    struct Entry
    {
        uint16_t flags = 0;
        uint16_t method = 0;
        uint32_t crc = 0;
        uint64_t compressedSize = 0;
        uint64_t size = 0;
        uint64_t localOffset = 0;
    };

    // What one checking thread reads into and inflates into.
    struct Buffers
    {
        std::vector<uint8_t> in;
        std::vector<uint8_t> out;
    };

    ZipEntryCheck(int fd, uint64_t offset, uint64_t length);

    bool run();
    bool checkEntries(uint64_t dataLimit);
    bool read(uint64_t at, void* into, uint64_t count) const;
    bool readDirectory(uint64_t& directoryOffset, uint64_t& directorySize, uint64_t& count);
    bool readEntries(uint64_t directoryOffset, uint64_t directorySize, uint64_t count);
    bool checkEntry(const Entry& entry, uint64_t dataLimit, Buffers& buffers) const;
    bool checkStored(uint64_t at, const Entry& entry, Buffers& buffers) const;
    bool checkDeflated(uint64_t at, const Entry& entry, Buffers& buffers) const;
    bool checkDescriptor(uint64_t at, const Entry& entry, bool wide, uint64_t dataLimit) const;

    int m_fd;
    uint64_t m_offset;
    uint64_t m_length;
    std::vector<Entry> m_entries;
};
