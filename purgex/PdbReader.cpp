/*
 * Opens a PalmDB file, keeps its header fields and record entries in memory, and reads, copies or
 * overwrites single records by index. open() fills the entry list; recordSize() derives a length
 * from two neighbouring offsets, and locate() adds the check against the end of the file that
 * takeRecord(), peekRecord() and copyRecordTo() pass before they touch any bytes. Whole-record
 * reads and rewrites move the position of m_file, while peeks and copies give an explicit offset.
 */
#include "PdbReader.h"

#include "BigEndian.h"
#include "FileSystem.h"
#include "InputGuard.h"
#include "WinFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

PdbReader::~PdbReader()
{
    close();
}

bool PdbReader::open(const String& path, bool readOnly)
{
    close();
    // Only plain files: a pipe or a device under a book's name must not block.
    // A link in the way is never followed when writing.
    const int fd = ::open(path.toNative().c_str(),
                          (readOnly ? O_RDONLY : O_RDWR | O_NOFOLLOW) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st;
    // O_NONBLOCK only keeps the open from waiting on a pipe, so it is cleared once the file is
    // known to be a regular one. A protected file is refused for writing only.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (!readOnly && InputGuard::isProtected(fd))
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    // On success the stream owns the descriptor and fclose() ends both; ::close() is right only
    // while no stream exists.
    m_file = ::fdopen(fd, readOnly ? "rb" : "r+b");
    if (!m_file) {
        ::close(fd);
        return false;
    }
    uint8_t header[78];
    bool ok = ::fseeko(m_file, 0, SEEK_END) == 0;
    const off_t end = ok ? ::ftello(m_file) : -1;
    ok = ok && end >= 78 && ::fseeko(m_file, 0, SEEK_SET) == 0
         && std::fread(header, 1, sizeof header, m_file) == sizeof header;
    if (ok) {
        m_fileSize = uint64_t(end);
        std::memcpy(m_type, header + 60, 4);
        std::memcpy(m_creator, header + 64, 4);
        m_count = be16(header + 76);
        try {
            // Each entry takes eight bytes: a count of 3 needs 24. The 16-bit count keeps the list
            // below 512 KiB.
            m_entries.resize(size_t(m_count) * 8);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
        ok = ok && std::fread(m_entries.data(), 1, m_entries.size(), m_file) == m_entries.size();
    }
    if (!ok)
        close();
    return ok;
}

void PdbReader::close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_fileSize = 0;
    m_count = 0;
    std::memset(m_type, 0, sizeof m_type);
    std::memset(m_creator, 0, sizeof m_creator);
    m_entries.clear();
    m_buffer.reset();
    m_bufferSize = 0;
}

uint32_t PdbReader::recordOffset(uint16_t index) const
{
    return index < m_count ? be32(&m_entries[size_t(index) * 8]) : 0xFFFFFFFF;
}

uint64_t PdbReader::recordSize(uint32_t index) const
{
    if (index >= m_count)
        return NoSize;
    const uint64_t start = be32(&m_entries[size_t(index) * 8]);
    // With offsets 100 and 250 in a file of 400 bytes both records are 150 long. Equal offsets
    // give a valid size of 0.
    const uint64_t end = index + 1 < m_count ? be32(&m_entries[size_t(index + 1) * 8]) : m_fileSize;
    if (end < start)
        return NoSize;
    return end - start;
}

bool PdbReader::locate(uint32_t index, uint64_t& offset, uint64_t& size) const
{
    size = recordSize(index);
    // Passing also means that the size fits 32 bits, which the casts in takeRecord() and
    // peekRecord() rely on.
    if (!m_file || size >= NoSize)
        return false;
    offset = be32(&m_entries[size_t(index) * 8]);
    return offset + size <= m_fileSize;
}

std::unique_ptr<uint8_t[]> PdbReader::takeRecord(uint32_t index, uint32_t& size)
{
    size = 0;
    uint64_t offset = 0;
    uint64_t length = 0;
    if (!locate(index, offset, length))
        return nullptr;
    // An empty record gets a one-byte buffer and succeeds with size 0, so null means failure
    // alone.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[length ? length : 1]);
    if (!buffer || ::fseeko(m_file, off_t(offset), SEEK_SET) != 0
        || std::fread(buffer.get(), 1, size_t(length), m_file) != length)
        return nullptr;
    size = uint32_t(length);
    return buffer;
}

const uint8_t* PdbReader::readRecord(uint32_t index, uint32_t& size)
{
    std::unique_ptr<uint8_t[]> buffer = takeRecord(index, size);
    if (!buffer)
        return nullptr;
    // Replaced only after a successful read: a failed one leaves the earlier record's pointer
    // valid.
    m_buffer = std::move(buffer);
    m_bufferSize = size;
    m_bufferIndex = index;
    return m_buffer.get();
}

// size receives the record's full length, not the bytes delivered: with length 12, a record of 5
// fills 5 bytes, one of 900 fills 12 and reports 900.
bool PdbReader::peekRecord(uint32_t index, uint8_t* buffer, uint32_t length, uint32_t& size)
{
    size = 0;
    uint64_t offset = 0;
    uint64_t total = 0;
    if (!locate(index, offset, total))
        return false;
    // Read where it lies: a buffered read would fetch a whole block for the
    // few bytes of every record's head.
    const size_t wanted = size_t(total < length ? total : length);
    size_t done = 0;
    while (done < wanted) {
        const ssize_t n = ::pread(handle(), buffer + done, wanted - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    size = uint32_t(total);
    return true;
}

uint64_t PdbReader::copyRecordTo(uint32_t index, uint32_t from, WinFile& file)
{
    uint64_t offset = 0;
    uint64_t total = 0;
    if (!locate(index, offset, total) || from > total)
        return 0;
    // The bytes go unchanged: the kernel copies them where it moves whole
    // pages, without a pass through this process.
    return copyFileRange(handle(), offset + from, total - from, file.handle());
}

int PdbReader::handle() const
{
    return m_file ? ::fileno(m_file) : -1;
}

bool PdbReader::rewriteRecord(uint32_t index, const uint8_t* data, uint32_t size)
{
    // The size must match exactly, since the next record starts where this one ends.
    if (!m_file || recordSize(index) != size)
        return false;
    const uint64_t offset = be32(&m_entries[size_t(index) * 8]);
    return ::fseeko(m_file, off_t(offset), SEEK_SET) == 0 && std::fwrite(data, 1, size, m_file) == size
           && std::fflush(m_file) == 0;
}
