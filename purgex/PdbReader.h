#pragma once

#include "String.h"

class WinFile;

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// Read access to the records of a PalmDB file. Record i runs from its offset to
// the next record's offset (the last one to the end of the file); nothing is
// ever read outside the file or outside the entry list. The reader keeps one
// record buffer: reading a record frees the previous one.
class PdbReader
{
public:
    static constexpr uint64_t NoSize = 0xFFFFFFFF;

    PdbReader() = default;
    ~PdbReader();
    PdbReader(const PdbReader&) = delete;
    PdbReader& operator=(const PdbReader&) = delete;

    bool open(const String& path, bool readOnly);
    void close();

    uint16_t recordCount() const { return m_count; }
    uint64_t fileSize() const { return m_fileSize; }
    const char* type() const { return m_type; }
    const char* creator() const { return m_creator; }
    uint32_t recordOffset(uint16_t index) const;

    // NoSize for an index not below the count or a record whose end lies before
    // its start.
    uint64_t recordSize(uint32_t index) const;
    const uint8_t* readRecord(uint32_t index, uint32_t& size);
    // The first bytes of a record that can be read (at most length of them);
    // false when the record cannot be read.
    bool peekRecord(uint32_t index, uint8_t* buffer, uint32_t length, uint32_t& size);
    // Copies the record from offset on into the file, in bounded chunks; returns
    // the number of bytes written.
    uint64_t copyRecordTo(uint32_t index, uint32_t offset, WinFile& file);
    // Writes a record back at its place, with its own size (read-write only).
    bool rewriteRecord(uint32_t index, const uint8_t* data, uint32_t size);

    // Offset and size of a record that lies within the file; false for one that
    // cannot be read.
    bool locate(uint32_t index, uint64_t& offset, uint64_t& size) const;
    int handle() const;

private:
    std::unique_ptr<uint8_t[]> takeRecord(uint32_t index, uint32_t& size);

    FILE* m_file = nullptr;
    uint64_t m_fileSize = 0;
    uint16_t m_count = 0;
    char m_type[5] = {};
    char m_creator[5] = {};
    std::vector<uint8_t> m_entries;
    std::unique_ptr<uint8_t[]> m_buffer;
    uint32_t m_bufferSize = 0;
    uint32_t m_bufferIndex = 0;
};
