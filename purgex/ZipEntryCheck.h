#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <zlib.h>

// Checks that a zip archive held in a stretch of a file means what it says:
// every entry's sizes and CRC, in the central directory, its local header and
// its data descriptor, match the data the entry really holds. An archive whose
// entries lie would pass the lie on to whoever unpacks it (a buffer sized by a
// declared size, a failure late in the unpacking).
//
// Only what unpackers read is accepted: one disk, stored or deflated entries,
// none encrypted, the central directory right before its end records. Reads in
// bounded chunks; no size read from the archive sizes a buffer.
//
// The entries' data is checked in one pass over the archive's bytes, so that a
// caller that copies the archive checks it on the way: begin() reads what the
// archive says of itself (its end records, its directory and the entries'
// headers, a small part of it), take() is handed the archive's bytes in order
// from its first to its last, and end() gives the verdict. Each of them is
// false once a lie is known.
class ZipEntryCheck
{
public:
    // The archive is the length bytes of the open file fd from offset on.
    ZipEntryCheck(int fd, uint64_t offset, uint64_t length);
    ~ZipEntryCheck();
    ZipEntryCheck(const ZipEntryCheck&) = delete;
    ZipEntryCheck& operator=(const ZipEntryCheck&) = delete;

    bool begin();
    // The next count bytes of the archive.
    bool take(const uint8_t* bytes, size_t count);
    // After the last byte: whether every entry held what it declares.
    bool end();

    // The whole check, reading the archive from the file.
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
        // Where the data starts, from the local header.
        uint64_t dataStart = 0;
    };

    bool fail();
    bool read(uint64_t at, void* into, uint64_t count) const;
    bool readDirectory(uint64_t& directoryOffset, uint64_t& directorySize, uint64_t& count);
    bool readEntries(uint64_t directoryOffset, uint64_t directorySize, uint64_t count);
    bool checkHeaders(Entry& entry, uint64_t dataLimit) const;
    bool checkDescriptor(uint64_t at, const Entry& entry, bool wide, uint64_t dataLimit) const;
    // Data of entries that share bytes, read entry by entry.
    bool checkApart();

    // The data of one entry, passed in pieces between start and finish.
    bool startData(const Entry& entry);
    bool passData(const Entry& entry, const uint8_t* bytes, size_t count);
    bool finishData(const Entry& entry);
    bool inflateStep(const Entry& entry);

    int m_fd;
    uint64_t m_offset;
    uint64_t m_length;
    // In the order of their data.
    std::vector<Entry> m_entries;
    bool m_failed = false;
    bool m_begun = false;
    // Bytes taken so far.
    uint64_t m_position = 0;
    // The entry whose data comes next, and whether its data has begun.
    size_t m_next = 0;
    bool m_inEntry = false;

    uint32_t m_crc = 0;
    uint64_t m_produced = 0;
    bool m_streamEnded = false;
    bool m_inflating = false;
    z_stream m_stream;
    std::unique_ptr<uint8_t[]> m_out;
};
