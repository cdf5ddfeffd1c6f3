#pragma once

#include "String.h"
#include "WinFile.h"

#include <cstdint>
#include <memory>
#include <vector>

class PdbDatabase;

// A handle on one record of a PdbDatabase. The data belongs to the database;
// hand the handle back with PdbDatabase::releaseRecord.
class PdbRecord
{
public:
    uint8_t* data() { return m_data; }
    uint32_t size() const { return m_size; }
    uint16_t index() const { return m_index; }
    // Copies into the record; offset + length must stay within its size.
    bool write(uint32_t offset, const void* bytes, uint32_t length);

private:
    friend class PdbDatabase;
    PdbRecord(PdbDatabase* db, uint16_t index, uint8_t* data, uint32_t size)
        : m_db(db)
        , m_index(index)
        , m_data(data)
        , m_size(size)
    {}

    PdbDatabase* m_db;
    uint16_t m_index;
    uint8_t* m_data;
    uint32_t m_size;
};

// A whole PalmDB database held in memory on top of an open file, written back as
// one image by save(). Records keep their order; new ones get unique IDs 0, 2,
// 4, ...
class PdbDatabase
{
public:
    enum Error
    {
        NoError = 0,
        NotLoadable = 10,
        NoMemory = 12,
        CannotOpen = 14
    };
    enum Flags : unsigned
    {
        Load = 0x8,
        NoFile = 0x80,
        // Read/write, create or replace, no sharing: a new database.
        CreateReplace = 23,
        // Read/write, open an existing file and load it.
        OpenLoad = 11,
    };
    static constexpr uint64_t MaxImageSize = 681574400; // 650 MiB
    static constexpr uint16_t Append = 0xFFFF;

    ~PdbDatabase();
    PdbDatabase(const PdbDatabase&) = delete;
    PdbDatabase& operator=(const PdbDatabase&) = delete;

    bool save();
    // The database will not be saved when it is destroyed.
    void discard() { m_notToBeSaved = true; }

    std::unique_ptr<PdbRecord> getRecord(uint16_t index, bool writable);
    std::unique_ptr<PdbRecord> newRecord(uint16_t index, uint32_t size);
    // Like newRecord, with the bytes left in another open file until they are
    // needed: save() copies them from there. The file must stay open until the
    // database is saved or discarded.
    bool referRecord(uint16_t index, int file, uint64_t offset, uint32_t size);
    void releaseRecord(std::unique_ptr<PdbRecord> record, bool changed);
    bool resizeRecord(uint16_t index, uint32_t size);
    bool recordSize(uint16_t index, uint32_t& size) const;
    uint16_t recordCount() const { return uint16_t(m_records.size()); }
    uint32_t uniqueIdSeed() const { return m_seed; }

private:
    friend std::unique_ptr<PdbDatabase> openPdbDatabase(const String&, const char*, const char*, int&, unsigned);
    friend class PdbRecord;
    PdbDatabase() = default;
    // Inserts a record with a new unique ID at index (or at the end); at is
    // where it went.
    bool insertRecord(uint16_t index, std::unique_ptr<uint8_t[]> data, int file, uint64_t offset, uint32_t size,
                      size_t& at);
    // Reads a referred record into memory.
    bool loadReferred(size_t index);
    bool load(const char* creator, const char* type, int& error);
    void newHeader(const char* creator, const char* type);

    struct Record
    {
        uint32_t offset = 0;
        uint8_t attributes = 0;
        uint32_t uniqueId = 0;
        std::unique_ptr<uint8_t[]> data;
        uint32_t size = 0;
        // Where the bytes are while data is empty.
        int sourceFile = -1;
        uint64_t sourceOffset = 0;
    };

    uint8_t m_name[32] = {};
    uint16_t m_attributes = 0;
    uint16_t m_version = 0;
    uint32_t m_creationDate = 0;
    uint32_t m_modificationDate = 0;
    uint32_t m_backupDate = 0;
    uint32_t m_modificationNumber = 0;
    uint32_t m_appInfo = 0;
    uint32_t m_sortInfo = 0;
    char m_type[4] = {};
    char m_creator[4] = {};
    uint32_t m_seed = 0;
    std::vector<Record> m_records;

    WinFile m_file;
    std::string m_path;
    bool m_readOnly = false;
    bool m_notToBeSaved = false;
    bool m_memoryOnly = false;
    // Changed since the last save: closing saves only then.
    bool m_modified = false;
};

// Opens or creates a database. creator and type are four characters, or null for
// none (then a loaded file's are not compared). error receives 0, 10, 12 or 14.
std::unique_ptr<PdbDatabase> openPdbDatabase(const String& path, const char* creator, const char* type, int& error,
                                             unsigned flags);
