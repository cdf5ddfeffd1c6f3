/*
 * Checks that a zip archive lying in a byte range of a file agrees with itself: end records,
 * central directory, local headers and descriptors must match, and each entry's data must give the
 * declared size and CRC. begin() reads the structure and sorts the entries by where their data
 * starts. take() then gets the archive's bytes in order and runs them through startData(),
 * passData() and finishData(). end() demands that the whole length was passed and no entry is left
 * open. isHonest() runs that sequence with its own reads. A failure in any of these steps sticks
 * in m_failed, so later steps fail too.
 */
#include "ZipEntryCheck.h"

#include "Crc32.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

namespace {

constexpr uint32_t LocalSignature = 0x04034b50;
constexpr uint32_t CentralSignature = 0x02014b50;
constexpr uint32_t EndSignature = 0x06054b50;
constexpr uint32_t End64Signature = 0x06064b50;
constexpr uint32_t Locator64Signature = 0x07064b50;
constexpr uint32_t DescriptorSignature = 0x08074b50;

constexpr uint64_t EndSize = 22;
constexpr uint64_t Locator64Size = 20;
constexpr uint64_t End64Size = 56;
constexpr uint64_t CentralSize = 46;
constexpr uint64_t LocalSize = 30;
constexpr uint64_t MaxComment = 0xFFFF;

constexpr uint16_t FlagEncrypted = 0x0001;
constexpr uint16_t FlagDescriptor = 0x0008;
constexpr uint16_t FlagStrongEncryption = 0x0040;
constexpr uint16_t Stored = 0;
constexpr uint16_t Deflated = 8;
constexpr uint16_t Zip64ExtraId = 0x0001;
// All bits set means that the real value stands in the zip64 extra field or the zip64 end record.
constexpr uint32_t Wide32 = 0xFFFFFFFF;
constexpr uint16_t Wide16 = 0xFFFF;

// Reads when the check reads data itself; what inflating gives at a time.
constexpr size_t Chunk = 256u << 10;

// Zip numbers are little-endian.
uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t le64(const uint8_t* p)
{
    return uint64_t(le32(p)) | (uint64_t(le32(p + 4)) << 32);
}

// Fills the fields that a header marked as too wide for it from the header's
// zip64 extra field, in the format's order (sizes and offset of 8 bytes, the
// disk number of 4); false when the field lacks one.
bool widen(const uint8_t* extra, size_t length, uint64_t* const* fields, const bool* wanted, int count)
{
    size_t at = 0;
    while (at + 4 <= length) {
        const uint16_t id = le16(extra + at);
        const size_t size = le16(extra + at + 2);
        // A block that claims more bytes than the extra field has left fails the whole header,
        // even if it is not the zip64 block.
        if (at + 4 + size > length)
            return false;
        if (id == Zip64ExtraId) {
            // Only the marked fields are present, packed without gaps. With the size and the
            // offset marked but not the compressed size, the size is at byte 0 of the block's data
            // and the offset at byte 8.
            size_t field = at + 4;
            for (int i = 0; i < count; ++i) {
                if (!wanted[i])
                    continue;
                const size_t width = i < 3 ? 8 : 4;
                if (field + width > at + 4 + size)
                    return false;
                *fields[i] = width == 8 ? le64(extra + field) : le32(extra + field);
                field += width;
            }
            return true;
        }
        at += 4 + size;
    }
    // Without a zip64 block the header passes only if no field was marked as needing one.
    for (int i = 0; i < count; ++i) {
        if (wanted[i])
            return false;
    }
    return true;
}

// A block size that runs past the end just ends the loop, since the next block's 4 header bytes
// must fit within length before they are read.
bool hasZip64Field(const uint8_t* extra, size_t length)
{
    for (size_t at = 0; at + 4 <= length; at += 4 + le16(extra + at + 2)) {
        if (le16(extra + at) == Zip64ExtraId)
            return true;
    }
    return false;
}

// d points at the CRC, behind any signature. The caller must have 12 readable bytes there (CRC and
// two 4-byte sizes), or 20 when wide.
bool descriptorMatches(const uint8_t* d, uint32_t crc, uint64_t compressedSize, uint64_t size, bool wide)
{
    if (le32(d) != crc)
        return false;
    if (wide)
        return le64(d + 4) == compressedSize && le64(d + 12) == size;
    return le32(d + 4) == compressedSize && le32(d + 8) == size;
}

} // namespace

ZipEntryCheck::ZipEntryCheck(int fd, uint64_t offset, uint64_t length)
    : m_fd(fd)
    , m_offset(offset)
    , m_length(length)
{
    // Zeroed allocator fields make zlib use its default allocation functions.
    std::memset(&m_stream, 0, sizeof m_stream);
}

ZipEntryCheck::~ZipEntryCheck()
{
    // m_inflating is true only after inflateInit2 succeeded, so inflateEnd gets a stream that zlib
    // has set up.
    if (m_inflating)
        inflateEnd(&m_stream);
}

bool ZipEntryCheck::isHonest(int fd, uint64_t offset, uint64_t length)
{
    ZipEntryCheck check(fd, offset, length);
    if (!check.begin())
        return false;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[Chunk]);
    if (!buffer)
        return false;
    // The offsets count from the start of the archive, not of the file, and must rise without gaps
    // because take() keeps its own position. A length of 600 KiB gives steps of 256, 256 and 88
    // KiB.
    for (uint64_t at = 0; at < length;) {
        const size_t step = size_t(std::min<uint64_t>(length - at, Chunk));
        if (!check.read(at, buffer.get(), step) || !check.take(buffer.get(), step))
            return false;
        at += step;
    }
    return check.end();
}

bool ZipEntryCheck::fail()
{
    m_failed = true;
    return false;
}

// Positions are relative to m_offset. The range test subtracts instead of adding, so a huge count
// from a header cannot wrap past it. Short reads are continued; an early end of the file counts as
// failure. pread leaves the descriptor's own file position alone.
bool ZipEntryCheck::read(uint64_t at, void* into, uint64_t count) const
{
    if (at > m_length || count > m_length - at)
        return false;
    auto* bytes = static_cast<uint8_t*>(into);
    uint64_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(m_fd, bytes + done, size_t(count - done), off_t(m_offset + at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += uint64_t(n);
    }
    return true;
}

bool ZipEntryCheck::begin()
{
    // The check runs once per object: a second begin() fails and spoils the check for the later
    // calls.
    if (m_begun || m_failed)
        return fail();
    m_begun = true;
    try {
        uint64_t directoryOffset = 0;
        uint64_t directorySize = 0;
        uint64_t count = 0;
        if (!readDirectory(directoryOffset, directorySize, count)
            || !readEntries(directoryOffset, directorySize, count))
            return fail();
        // Entry data lies before the central directory.
        for (Entry& entry : m_entries) {
            if (!checkHeaders(entry, directoryOffset))
                return fail();
        }
        // The equal-start rule puts an entry without data before one with data at the same place.
        // Starts of 100 with sizes 0 and 50 then pass the overlap test, as 100 + 0 is not above
        // 100; the other way round 150 would be.
        std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return a.dataStart != b.dataStart ? a.dataStart < b.dataStart : a.compressedSize < b.compressedSize;
        });
        // Comparing neighbours is enough: if each entry ends before the next one starts, it also
        // ends before all later ones.
        for (size_t i = 1; i < m_entries.size(); ++i) {
            const Entry& before = m_entries[i - 1];
            if (before.dataStart + before.compressedSize > m_entries[i].dataStart)
                return checkApart() || fail();
        }
        return true;
    } catch (const std::bad_alloc&) {
        return fail();
    }
}

// Entries whose data overlaps cannot be followed in one pass; no archive that
// an archiver writes has them, so reading their data once more costs nothing
// that matters.
bool ZipEntryCheck::checkApart()
{
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[Chunk]);
    if (!buffer)
        return false;
    for (const Entry& entry : m_entries) {
        if (!startData(entry))
            return false;
        uint64_t at = entry.dataStart;
        for (uint64_t left = entry.compressedSize; left > 0;) {
            const size_t step = size_t(std::min<uint64_t>(left, Chunk));
            if (!read(at, buffer.get(), step) || !passData(entry, buffer.get(), step))
                return false;
            at += step;
            left -= step;
        }
        if (!finishData(entry))
            return false;
    }
    // Nothing is left for the pass.
    m_entries.clear();
    // With an empty list take() only advances m_position, and end() finds m_next, still 0, equal
    // to the number of entries.
    return true;
}

bool ZipEntryCheck::take(const uint8_t* bytes, size_t count)
{
    // m_position never exceeds m_length, so the subtraction cannot wrap. Bytes beyond the declared
    // length fail the check.
    if (!m_begun || m_failed || count > m_length - m_position)
        return fail();
    try {
        const uint64_t from = m_position;
        const uint64_t to = m_position + count;
        while (m_next < m_entries.size()) {
            const Entry& entry = m_entries[m_next];
            const uint64_t dataEnd = entry.dataStart + entry.compressedSize;
            if (entry.dataStart > to)
                break;
            // An entry can span several calls. m_inEntry keeps its CRC, output count and inflate
            // state from being reset when the next bytes arrive.
            if (!m_inEntry) {
                if (!startData(entry))
                    return fail();
                m_inEntry = true;
            }
            // Cuts the entry's data to the bytes at hand. With bytes 1000 to 2000 given and data
            // from 900 to 1500, the first 500 bytes are passed on, the entry is finished, and the
            // loop looks at the next one.
            const uint64_t first = std::max(entry.dataStart, from);
            const uint64_t last = std::min(dataEnd, to);
            if (last > first && !passData(entry, bytes + (first - from), size_t(last - first)))
                return fail();
            if (dataEnd > to)
                break; // goes on in the next bytes
            m_inEntry = false;
            ++m_next;
            if (!finishData(entry))
                return fail();
        }
        m_position = to;
        return true;
    } catch (const std::bad_alloc&) {
        return fail();
    }
}

bool ZipEntryCheck::end()
{
    // Entries without data right at the end are finished by taking nothing.
    if (!take(nullptr, 0))
        return false;
    if (m_position != m_length || m_next != m_entries.size())
        return fail();
    return true;
}

// The end record closes the archive, after at most a comment; with zip64, its
// locator and the zip64 end record stand right before it, and the central
// directory right before those.
bool ZipEntryCheck::readDirectory(uint64_t& directoryOffset, uint64_t& directorySize, uint64_t& count)
{
    if (m_length < EndSize)
        return false;
    // The comment length is a 16-bit number, so an end record with the longest comment still fits
    // in the last 22 + 65535 = 65557 bytes.
    const uint64_t tailSize = std::min<uint64_t>(m_length, EndSize + MaxComment);
    std::vector<uint8_t> tail(tailSize);
    const uint64_t tailStart = m_length - tailSize;
    if (!read(tailStart, tail.data(), tailSize))
        return false;
    uint64_t end = 0;
    bool found = false;
    // Searches backwards from the last place where a record fits. A signature counts only if its
    // comment length reaches exactly to the end of the archive, which rules out most chance
    // matches in data or comments.
    for (uint64_t i = tailSize - EndSize + 1; i-- > 0;) {
        const uint8_t* p = tail.data() + i;
        if (le32(p) == EndSignature && i + EndSize + le16(p + 20) == tailSize) {
            end = tailStart + i;
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    const uint8_t* e = tail.data() + (end - tailStart);
    // Archives split over several disks are refused: both disk numbers must be 0, and the entry
    // count of this disk must equal the total.
    if (le16(e + 4) != 0 || le16(e + 6) != 0 || le16(e + 8) != le16(e + 10))
        return false;
    count = le16(e + 10);
    directorySize = le32(e + 12);
    directoryOffset = le32(e + 16);
    uint64_t directoryEnd = end;

    uint8_t locator[Locator64Size];
    if (end >= Locator64Size && read(end - Locator64Size, locator, Locator64Size)
        && le32(locator) == Locator64Signature) {
        const uint64_t at = le64(locator + 8);
        uint8_t record[End64Size];
        // The record's size field leaves out its first 12 bytes, and the record must end where the
        // locator starts. A record at 1000 with a size field of 44 ends at 1056; the locator then
        // fills 20 bytes and the end record starts at 1076.
        if (le32(locator + 4) != 0 || le32(locator + 16) != 1 || !read(at, record, End64Size)
            || le32(record) != End64Signature || le64(record + 4) + 12 != end - Locator64Size - at)
            return false;
        if (le32(record + 16) != 0 || le32(record + 20) != 0 || le64(record + 24) != le64(record + 32))
            return false;
        // The short record's fields are either its own or marked too wide.
        const uint64_t count64 = le64(record + 32);
        const uint64_t size64 = le64(record + 40);
        const uint64_t offset64 = le64(record + 48);
        if ((count != Wide16 && count != count64) || (directorySize != Wide32 && directorySize != size64)
            || (directoryOffset != Wide32 && directoryOffset != offset64))
            return false;
        count = count64;
        directorySize = size64;
        directoryOffset = offset64;
        directoryEnd = at;
    }
    // The directory must fill the space up to the record behind it exactly. The first comparison
    // keeps the subtraction from wrapping.
    return directoryOffset <= directoryEnd && directorySize == directoryEnd - directoryOffset;
}

bool ZipEntryCheck::readEntries(uint64_t directoryOffset, uint64_t directorySize, uint64_t count)
{
    // Every entry takes at least its fixed part: a count beyond that is a lie.
    if (count > directorySize / CentralSize)
        return false;
    // The size was held against the archive's length in readDirectory(), so a false header cannot
    // ask for more than that; begin() catches a failed allocation.
    std::vector<uint8_t> directory(directorySize);
    if (!read(directoryOffset, directory.data(), directorySize))
        return false;
    m_entries.reserve(size_t(count));
    uint64_t at = 0;
    for (uint64_t i = 0; i < count; ++i) {
        if (directorySize - at < CentralSize)
            return false;
        const uint8_t* c = directory.data() + at;
        if (le32(c) != CentralSignature)
            return false;
        // The lengths of the name, the extra field and the comment, which follow the fixed part in
        // that order.
        const uint64_t variable = uint64_t(le16(c + 28)) + le16(c + 30) + le16(c + 32);
        if (directorySize - at - CentralSize < variable)
            return false;
        Entry entry;
        entry.flags = le16(c + 8);
        entry.method = le16(c + 10);
        entry.crc = le32(c + 16);
        entry.compressedSize = le32(c + 20);
        entry.size = le32(c + 24);
        entry.localOffset = le32(c + 42);
        uint64_t disk = le16(c + 34);
        uint64_t* fields[] = {&entry.size, &entry.compressedSize, &entry.localOffset, &disk};
        const bool wanted[] = {entry.size == Wide32, entry.compressedSize == Wide32, entry.localOffset == Wide32,
                               disk == Wide16};
        if (!widen(c + CentralSize + le16(c + 28), le16(c + 30), fields, wanted, 4))
            return false;
        if (disk != 0)
            return false;
        m_entries.push_back(entry);
        at += CentralSize + variable;
    }
    // Bytes left over after the last entry mean that the count and the directory size disagree.
    return at == directorySize;
}

bool ZipEntryCheck::checkHeaders(Entry& entry, uint64_t dataLimit) const
{
    if ((entry.flags & (FlagEncrypted | FlagStrongEncryption)) != 0)
        return false;
    if (entry.method != Stored && entry.method != Deflated)
        return false;
    uint8_t local[LocalSize];
    if (entry.localOffset > dataLimit || dataLimit - entry.localOffset < LocalSize
        || !read(entry.localOffset, local, LocalSize) || le32(local) != LocalSignature)
        return false;
    const uint16_t nameLength = le16(local + 26);
    const uint16_t extraLength = le16(local + 28);
    // The data's start comes from the local header's own name and extra lengths, as the local
    // extra field may differ from the central one.
    const uint64_t dataStart = entry.localOffset + LocalSize + nameLength + extraLength;
    if (dataStart > dataLimit || dataLimit - dataStart < entry.compressedSize)
        return false;
    if (le16(local + 6) != entry.flags || le16(local + 8) != entry.method)
        return false;

    uint64_t size = le32(local + 22);
    uint64_t compressedSize = le32(local + 18);
    std::vector<uint8_t> extra(extraLength);
    if (!read(entry.localOffset + LocalSize + nameLength, extra.data(), extraLength))
        return false;
    // Only the two sizes can be marked here; a local header has no offset or disk number.
    uint64_t* fields[] = {&size, &compressedSize};
    const bool wanted[] = {size == Wide32, compressedSize == Wide32};
    if (!widen(extra.data(), extraLength, fields, wanted, 2))
        return false;
    // An entry in zip64 form has a descriptor with 8-byte sizes.
    const bool wide = hasZip64Field(extra.data(), extraLength);
    const uint32_t crc = le32(local + 14);
    if ((entry.flags & FlagDescriptor) != 0) {
        // The local header may leave the values to the descriptor behind the data.
        if ((crc != 0 && crc != entry.crc) || (size != 0 && size != entry.size)
            || (compressedSize != 0 && compressedSize != entry.compressedSize))
            return false;
    } else if (crc != entry.crc || size != entry.size || compressedSize != entry.compressedSize) {
        return false;
    }
    if (entry.method == Stored && entry.compressedSize != entry.size)
        return false;
    entry.dataStart = dataStart;
    return (entry.flags & FlagDescriptor) == 0
           || checkDescriptor(dataStart + entry.compressedSize, entry, wide, dataLimit);
}

bool ZipEntryCheck::startData(const Entry& entry)
{
    m_crc = 0;
    m_produced = 0;
    m_streamEnded = false;
    if (entry.method != Deflated)
        return true;
    if (!m_out) {
        m_out.reset(new (std::nothrow) uint8_t[Chunk]);
        if (!m_out)
            return false;
    }
    // One inflate stream serves all deflated entries; a reset keeps its memory and drops the state
    // of the entry before.
    if (m_inflating)
        return inflateReset(&m_stream) == Z_OK;
    std::memset(&m_stream, 0, sizeof m_stream);
    // Negative window bits select raw deflate data, which is how zip stores it, without a zlib
    // header or checksum.
    m_inflating = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK;
    return m_inflating;
}

bool ZipEntryCheck::passData(const Entry& entry, const uint8_t* bytes, size_t count)
{
    if (entry.method != Deflated) {
        m_crc = Crc32::update(m_crc, bytes, count);
        m_produced += count;
        return true;
    }
    // Nothing may follow the end of the deflate stream within the entry.
    if (m_streamEnded)
        return false;
    m_stream.next_in = const_cast<Bytef*>(bytes);
    // Pieces are fed in steps that the stream's counter can hold.
    while (count > 0) {
        const size_t step = std::min<size_t>(count, Chunk);
        m_stream.avail_in = uInt(step);
        // A step gives at most 256 KiB of output, so input that expands further takes several
        // rounds.
        while (m_stream.avail_in > 0) {
            if (!inflateStep(entry) || (m_streamEnded && m_stream.avail_in != 0))
                return false;
        }
        count -= step;
    }
    return true;
}

// The deflate stream must end exactly at the declared compressed size and give
// exactly the declared size; inflating stops as soon as it gives more.
bool ZipEntryCheck::finishData(const Entry& entry)
{
    if (entry.method == Deflated) {
        // What inflate still holds comes out without more input; a stream that
        // needs more runs on past its declared size.
        m_stream.avail_in = 0;
        while (!m_streamEnded) {
            const uint64_t before = m_produced;
            // A round that neither ends the stream nor gives output would repeat forever, so it
            // counts as a truncated stream.
            if (!inflateStep(entry) || (!m_streamEnded && m_produced == before))
                return false;
        }
    }
    return m_produced == entry.size && m_crc == entry.crc;
}

bool ZipEntryCheck::inflateStep(const Entry& entry)
{
    m_stream.next_out = m_out.get();
    m_stream.avail_out = uInt(Chunk);
    const int rc = inflate(&m_stream, Z_NO_FLUSH);
    const size_t n = Chunk - m_stream.avail_out;
    m_produced += n;
    // Tested after every step, so output runs past the declared size by at most one 256 KiB
    // buffer, however far the data would expand.
    if (m_produced > entry.size)
        return false;
    m_crc = Crc32::update(m_crc, m_out.get(), n);
    if (rc == Z_STREAM_END)
        m_streamEnded = true;
    else if (rc == Z_BUF_ERROR)
        return m_stream.avail_in == 0; // no progress: it needs more input
    else if (rc != Z_OK)
        return false;
    return true;
}

// The descriptor may start with its signature or not; a CRC that happens to
// look like the signature is read both ways.
bool ZipEntryCheck::checkDescriptor(uint64_t at, const Entry& entry, bool wide, uint64_t dataLimit) const
{
    uint8_t descriptor[24];
    const uint64_t fields = wide ? 20 : 12;
    if (at > dataLimit || dataLimit - at < fields)
        return false;
    // Reads 4 bytes more than the fields to leave room for a signature. Close to the directory
    // there may be fewer, for example just 12 for the narrow form, and then only the form without
    // a signature is tried.
    const uint64_t available = std::min<uint64_t>(dataLimit - at, fields + 4);
    if (!read(at, descriptor, available))
        return false;
    if (available == fields + 4 && le32(descriptor) == DescriptorSignature
        && descriptorMatches(descriptor + 4, entry.crc, entry.compressedSize, entry.size, wide))
        return true;
    return descriptorMatches(descriptor, entry.crc, entry.compressedSize, entry.size, wide);
}
