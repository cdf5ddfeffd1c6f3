/*
 * Reads a record database into memory, lets its records be changed, and writes the whole image
 * back. A record either holds its bytes in data or refers to a range of another open file;
 * loadReferred turns the second kind into the first when the bytes are needed. Changes set
 * m_modified, and the destructor then saves unless the database is read-only, memory-only or
 * marked not to be saved. save lays out header, record list and records in order and passes them
 * to ImageWriter, which gathers pieces from memory and copies referred ranges from file to file.
 */
#include "PdbDatabase.h"

#include "BigEndian.h"
#include "FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>
#include <sys/uio.h>
#include <unistd.h>

namespace {

uint32_t nowSeconds()
{
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    // Rounds to the nearest second: half a second or more counts as the next one.
    return uint32_t(ts.tv_sec + (ts.tv_nsec >= 500000000 ? 1 : 0));
}

// Writes the pieces of a database image in order, gathered into few calls.
class ImageWriter
{
public:
    explicit ImageWriter(int fd)
        : m_fd(fd)
    {}

    // Only pointers are queued, so the bytes must stay in place until flush. With an empty queue
    // at position 100, adding 300000 bytes queues 262044 up to the 256 KiB boundary, flushes, and
    // leaves 37956 pending.
    bool add(const void* bytes, size_t length)
    {
        // Each batch ends on a multiple of Batch in the file.
        const auto* at = static_cast<const uint8_t*>(bytes);
        while (length > 0) {
            const size_t room = Batch - size_t((m_position + m_pending) % Batch);
            const size_t step = std::min(length, room);
            m_pieces.push_back({const_cast<uint8_t*>(at), step});
            m_pending += step;
            at += step;
            length -= step;
            if ((step == room || m_pieces.size() >= MaxPieces) && !flush())
                return false;
        }
        return true;
    }

    bool flush()
    {
        size_t i = 0;
        while (i < m_pieces.size()) {
            const ssize_t n = ::writev(m_fd, &m_pieces[i], int(std::min(m_pieces.size() - i, MaxPieces)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            // writev may stop inside a piece. With pieces of 80 and 1000 bytes and 200 written,
            // the first is done and the second moves on by 120, leaving 880 for the next call.
            for (size_t left = size_t(n); left > 0;) {
                iovec& piece = m_pieces[i];
                if (left < piece.iov_len) {
                    piece.iov_base = static_cast<uint8_t*>(piece.iov_base) + left;
                    piece.iov_len -= left;
                    break;
                }
                left -= piece.iov_len;
                ++i;
            }
        }
        const bool done = i == m_pieces.size();
        m_position += m_pending;
        m_pieces.clear();
        m_pending = 0;
        return done;
    }

    // Writes the bytes [offset, offset + length) of another open file, which
    // go unchanged: copied by the kernel where it moves whole pages between
    // the two files, else (and from where the kernel stopped) through a buffer.
    bool copy(int fd, uint64_t offset, uint64_t length)
    {
        // Queued pieces come earlier in the image, so they must reach the file before the copy
        // moves its position.
        if (!flush())
            return false;
        uint64_t done = copyInKernel(fd, offset, length, m_fd, nullptr, m_kernel);
        done += copyThroughBuffer(fd, offset + done, length - done, m_fd);
        m_position += done;
        return done == length;
    }

private:
    static constexpr size_t MaxPieces = 512;
    static constexpr size_t Batch = 256u << 10;

    int m_fd;
    std::vector<iovec> m_pieces;
    size_t m_pending = 0;
    uint64_t m_position = 0;
    // Cleared once the kernel refuses to copy between the files.
    bool m_kernel = true;
};

// A null tag or one of four zero bytes matches whatever is stored; otherwise all four bytes must
// agree.
bool sameTag(const char* given, const char* stored)
{
    return !given || std::memcmp(given, "\0\0\0\0", 4) == 0 || std::memcmp(given, stored, 4) == 0;
}

} // namespace

bool PdbRecord::write(uint32_t offset, const void* bytes, uint32_t length)
{
    // The sum is taken in 64 bits, so a large offset cannot wrap round and pass the test.
    if (uint64_t(offset) + length > m_size)
        return false;
    if (length)
        std::memcpy(m_data + offset, bytes, length);
    m_db->m_modified = true;
    return true;
}

std::unique_ptr<PdbDatabase> openPdbDatabase(const String& path, const char* creator, const char* type, int& error,
                                             unsigned flags)
{
    error = PdbDatabase::NoError;
    std::unique_ptr<PdbDatabase> db(new (std::nothrow) PdbDatabase());
    if (!db) {
        error = PdbDatabase::NoMemory;
        return nullptr;
    }
    db->m_readOnly = (flags & WinFile::Write) == 0;
    if (flags & PdbDatabase::NoFile) {
        db->m_memoryOnly = true;
        db->newHeader(creator, type);
        return db;
    }
    // Bits 0-6 mean the same to the file; bit 7 here is "no file", not
    // "delete when closed".
    if (!db->m_file.open(path, flags & 0x7F)) {
        error = PdbDatabase::CannotOpen;
        return nullptr;
    }
    db->m_path = path.toNative();
    if (flags & PdbDatabase::Load) {
        if (!db->load(creator, type, error)) {
            // When the caller asked for a new or emptied file, content that does not load is no
            // error: the records read so far are dropped and an empty database takes their place.
            // Running out of memory is still reported.
            if ((flags & (WinFile::CreateNew | WinFile::TruncateExisting)) && error != PdbDatabase::NoMemory) {
                error = PdbDatabase::NoError;
                db->m_records.clear();
                db->newHeader(creator, type);
                db->m_notToBeSaved = false;
                db->m_modified = true;
                return db;
            }
            // Set before db is destroyed on return, so that its destructor discards the file
            // instead of saving.
            db->m_notToBeSaved = true;
            return nullptr;
        }
        return db;
    }
    // Marked as modified at once, so a writable database is saved with its header even if no
    // record is added.
    db->newHeader(creator, type);
    db->m_modified = true;
    return db;
}

void PdbDatabase::newHeader(const char* creator, const char* type)
{
    std::memset(m_name, 0, sizeof m_name);
    m_attributes = m_version = 0;
    m_creationDate = m_modificationDate = nowSeconds();
    m_backupDate = m_modificationNumber = m_appInfo = m_sortInfo = 0;
    std::memcpy(m_type, type ? type : "\0\0\0\0", 4);
    std::memcpy(m_creator, creator ? creator : "\0\0\0\0", 4);
    m_seed = 0;
}

bool PdbDatabase::load(const char* creator, const char* type, int& error)
{
    // Preset for the early returns below; only a failed allocation changes it to NoMemory.
    error = NotLoadable;
    const uint64_t fileSize = m_file.size();
    uint8_t header[78];
    if (!m_file.seek(0) || m_file.read(header, sizeof header) != sizeof header)
        return false;
    std::memcpy(m_name, header, 32);
    m_attributes = be16(header + 32);
    m_version = be16(header + 34);
    m_creationDate = be32(header + 36);
    m_modificationDate = be32(header + 40);
    m_backupDate = be32(header + 44);
    m_modificationNumber = be32(header + 48);
    m_appInfo = be32(header + 52);
    m_sortInfo = be32(header + 56);
    std::memcpy(m_type, header + 60, 4);
    std::memcpy(m_creator, header + 64, 4);
    m_seed = be32(header + 68);
    if (!sameTag(type, m_type) || !sameTag(creator, m_creator))
        return false;
    const uint16_t n = be16(header + 76);
    std::vector<uint8_t> entries(size_t(n) * 8);
    if (m_file.read(entries.data(), entries.size()) != entries.size())
        return false;
    try {
        m_records.resize(n);
    } catch (const std::bad_alloc&) {
        error = NoMemory;
        return false;
    }
    for (uint16_t i = 0; i < n; ++i) {
        Record& r = m_records[i];
        r.offset = be32(&entries[size_t(i) * 8]);
        r.attributes = entries[size_t(i) * 8 + 4];
        r.uniqueId = be24(&entries[size_t(i) * 8 + 5]);
        // Keeps the seed above each ID in the list, even where the header holds a lower one.
        if (r.uniqueId + 1 > m_seed)
            m_seed = r.uniqueId + 1;
    }
    for (uint16_t i = 0; i < n; ++i) {
        Record& r = m_records[i];
        // A record ends where the next one starts, and the last ends with the file: offsets 100
        // and 250 in a file of 400 bytes give two records of 150. Offsets that go down or pass the
        // end are refused.
        const uint64_t end = i + 1 < n ? m_records[i + 1].offset : fileSize;
        if (r.offset > end || end > fileSize)
            return false;
        r.size = uint32_t(end - r.offset);
        // At least one byte is allocated, because a non-null data is what marks a record as held
        // in memory.
        r.data.reset(new (std::nothrow) uint8_t[r.size ? r.size : 1]);
        if (!r.data) {
            error = NoMemory;
            return false;
        }
        if (!m_file.seek(r.offset) || m_file.read(r.data.get(), r.size) != r.size)
            return false;
    }
    error = NoError;
    return true;
}

PdbDatabase::~PdbDatabase()
{
    if (!m_readOnly && !m_notToBeSaved && !m_memoryOnly && m_modified)
        save();
    // A new database that is not to be saved never takes the name.
    if (m_notToBeSaved)
        m_file.discard();
    else
        m_file.close();
}

bool PdbDatabase::save()
{
    if (m_memoryOnly || m_readOnly || !m_file.isOpen())
        return false;
    const uint64_t n = m_records.size();
    // 78 bytes of header, 8 for each record and 2 zero bytes. With three records the entries start
    // at 78, 86 and 94, and the first record's bytes at 104.
    uint64_t total = 80 + 8 * n;
    for (const Record& r : m_records)
        total += r.size;
    // Checked before the file's length or content is touched, so an image that is too large leaves
    // the file as it was.
    if (total > MaxImageSize)
        return false;
    // A new file grows as the image is written: writing into a length set
    // beforehand makes the system look for blocks that are not there.
    if (!(m_file.size() == 0 || m_file.setLength(total)) || !m_file.seek(0))
        return false;

    m_modificationDate = nowSeconds();
    std::vector<uint8_t> head(size_t(80 + 8 * n), 0);
    std::memcpy(head.data(), m_name, 32);
    putBe16(&head[32], m_attributes);
    putBe16(&head[34], m_version);
    putBe32(&head[36], m_creationDate);
    putBe32(&head[40], m_modificationDate);
    putBe32(&head[44], m_backupDate);
    putBe32(&head[48], m_modificationNumber);
    putBe32(&head[52], m_appInfo);
    putBe32(&head[56], m_sortInfo);
    std::memcpy(&head[60], m_type, 4);
    std::memcpy(&head[64], m_creator, 4);
    putBe32(&head[68], m_seed);
    putBe16(&head[76], uint16_t(n));
    uint64_t offset = 80 + 8 * n;
    for (size_t i = 0; i < n; ++i) {
        uint8_t* e = &head[78 + 8 * i];
        putBe32(e, uint32_t(offset));
        e[4] = m_records[i].attributes;
        putBe24(e + 5, m_records[i].uniqueId);
        offset += m_records[i].size;
    }

    // The pieces this database holds go to the system a batch at a time; the
    // referred records that lie one after another in their file go in one
    // copy.
    ImageWriter image(m_file.handle());
    bool ok = image.add(head.data(), head.size());
    for (size_t i = 0; ok && i < m_records.size();) {
        const Record& r = m_records[i++];
        if (r.data) {
            ok = image.add(r.data.get(), r.size);
            continue;
        }
        uint64_t length = r.size;
        // Joins neighbours: a record of 500 bytes at 1000 and one of 200 at 1500 in the same file
        // become one copy of 700 bytes from 1000.
        for (; i < m_records.size(); ++i) {
            const Record& next = m_records[i];
            if (next.data || next.sourceFile != r.sourceFile || next.sourceOffset != r.sourceOffset + length)
                break;
            length += next.size;
        }
        ok = image.copy(r.sourceFile, r.sourceOffset, length);
    }
    ok = ok && image.flush();
    ok = ok && m_file.flush();
    // After a failure the flag stays set, so the destructor tries to save once more.
    if (ok)
        m_modified = false;
    return ok;
}

std::unique_ptr<PdbRecord> PdbDatabase::getRecord(uint16_t index, bool writable)
{
    if (index >= m_records.size() || (writable && m_readOnly) || !loadReferred(index))
        return nullptr;
    Record& r = m_records[index];
    // The handle points into the record's own buffer. Inserting other records does not move that
    // buffer, but resizeRecord replaces it.
    return std::unique_ptr<PdbRecord>(new PdbRecord(this, index, r.data.get(), r.size));
}

bool PdbDatabase::insertRecord(uint16_t index, std::unique_ptr<uint8_t[]> data, int file, uint64_t offset,
                               uint32_t size, size_t& at)
{
    // The record count is stored in 16 bits, hence the limit. The last test also catches a failed
    // allocation in newRecord, which arrives as null data with file -1.
    if (m_readOnly || m_records.size() >= 0xFFFF || (!data && file < 0))
        return false;
    Record r;
    r.data = std::move(data);
    r.sourceFile = file;
    r.sourceOffset = offset;
    r.size = size;
    // The seed goes up before use and again after it: starting from an empty database the IDs are
    // 0, 2 and 4. The mask keeps them within the 24 bits that the record list stores.
    ++m_seed;
    if (m_records.empty())
        m_seed = 0;
    r.uniqueId = m_seed & 0xFFFFFF;
    m_seed = r.uniqueId + 1;
    // An index past the end appends.
    at = index < m_records.size() ? index : m_records.size();
    try {
        m_records.insert(m_records.begin() + long(at), std::move(r));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_modified = true;
    return true;
}

std::unique_ptr<PdbRecord> PdbDatabase::newRecord(uint16_t index, uint32_t size)
{
    size_t at = 0;
    // The new bytes are not initialised, so the caller must fill the whole record before it is
    // saved.
    if (!insertRecord(index, std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[size ? size : 1]), -1, 0, size, at))
        return nullptr;
    Record& stored = m_records[at];
    return std::unique_ptr<PdbRecord>(new PdbRecord(this, uint16_t(at), stored.data.get(), size));
}

// Only the descriptor and range are kept, so the file must stay open and unchanged there until the
// record is loaded or saved.
bool PdbDatabase::referRecord(uint16_t index, int file, uint64_t offset, uint32_t size)
{
    size_t at = 0;
    return file >= 0 && insertRecord(index, nullptr, file, offset, size, at);
}

bool PdbDatabase::loadReferred(size_t index)
{
    Record& r = m_records[index];
    if (r.data)
        return true;
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[r.size ? r.size : 1]);
    size_t done = 0;
    while (data && done < r.size) {
        // pread leaves the source's file position alone. The record changes only once all bytes
        // are in, so after a failure it is still a valid reference.
        const ssize_t n = ::pread(r.sourceFile, data.get() + done, r.size - done, off_t(r.sourceOffset + done));
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    if (!data)
        return false;
    r.data = std::move(data);
    r.sourceFile = -1;
    return true;
}

void PdbDatabase::releaseRecord(std::unique_ptr<PdbRecord> record, bool changed)
{
    // The handle itself is destroyed on return, whether or not changed is set.
    if (record && changed)
        m_modified = true;
}

bool PdbDatabase::resizeRecord(uint16_t index, uint32_t size)
{
    if (index >= m_records.size() || m_readOnly || !loadReferred(index))
        return false;
    Record& r = m_records[index];
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size ? size : 1]);
    if (!data)
        return false;
    // Growing from 100 to 160 bytes keeps the first 100 and leaves the last 60 unset; shrinking
    // cuts the end off.
    std::memcpy(data.get(), r.data.get(), r.size < size ? r.size : size);
    // This frees the old buffer, so a PdbRecord obtained earlier must not be used any more.
    r.data = std::move(data);
    r.size = size;
    m_modified = true;
    return true;
}

bool PdbDatabase::recordSize(uint16_t index, uint32_t& size) const
{
    if (index >= m_records.size())
        return false;
    // Known without reading the bytes, so a referred record stays a reference.
    size = m_records[index].size;
    return true;
}
