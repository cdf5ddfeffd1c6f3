#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Composes a compiled book (PalmDB "BOOK"/"PEBO"): record 0 with its PEBO header,
// EXTH block and full name, then the records in the order they were added. The
// stand-in compiler writes books with it, and the tests and the fuzz seeds make
// valid and malformed books with it (every header field can be set, and record
// 0 can be patched after it is laid out).
class CompiledBookWriter
{
public:
    enum RecordKind
    {
        Text,
        Resource,
        Source
    };
    struct ExthEntry
    {
        uint32_t type;
        std::vector<uint8_t> data;
    };
    static constexpr uint32_t None = 0xFFFFFFFF;
    static constexpr uint32_t EpubKind = 48;
    static constexpr uint32_t ZipKind = 0;

    std::string type = "BOOK";
    std::string creator = "PEBO";
    uint16_t encryption = 0;
    uint32_t headerLength = 248;
    uint32_t version = 6;
    uint32_t uniqueId = 7;
    uint32_t flags = 0x40; // EXTH present
    std::string fullName = "Untitled";
    // Zero bytes behind the full name: room for the EXTH block to grow in place.
    uint32_t record0Padding = 1024;
    std::vector<ExthEntry> exth = creatorEntries(201, 2, 0, 1);
    // Derived from the records added unless set (None = absent).
    int64_t firstResource = -1;
    int64_t sourceFirst = -1;
    int64_t sourceCount = -1;
    // Runs on record 0 after it is laid out.
    std::function<void(std::vector<uint8_t>&)> patchRecord0;

    static std::vector<ExthEntry> creatorEntries(uint32_t creator, uint32_t major, uint32_t minor, uint32_t build);
    static ExthEntry wordEntry(uint32_t type, uint32_t value);
    static std::vector<uint8_t> mediaRecord(bool video, uint32_t code, const std::vector<uint8_t>& payload);
    static std::vector<uint8_t> sourceRecord(uint32_t kind, const std::vector<uint8_t>& payload);

    // Returns the record's index (record 0 is the header, so the first is 1).
    uint32_t addRecord(std::vector<uint8_t> bytes, RecordKind kind = Text);
    // Marks the book as having a VT9 part starting at this record (flag and EXTH 121).
    void setVt9Boundary(uint32_t index);
    uint32_t recordCount() const { return uint32_t(m_records.size()) + 1; }

    std::vector<uint8_t> record0() const;
    bool write(const std::string& path) const;

private:
    std::vector<std::vector<uint8_t>> m_records;
    std::vector<RecordKind> m_kinds;
};
