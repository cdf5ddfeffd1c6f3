#include "ZipAppender.h"

#include "Crc32.h"
#include "FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint32_t LocalSignature = 0x04034b50;
constexpr uint32_t CentralSignature = 0x02014b50;
constexpr uint32_t EndSignature = 0x06054b50;
constexpr uint64_t EndSize = 22;
// The library looks this far back from the end for the end records.
constexpr uint64_t SearchWindow = 0x10000;
// What an added entry costs beyond its data, at most (headers and a name).
constexpr uint64_t EntryOverhead = 4096;

uint16_t le16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}
void set32(uint8_t* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
    at[2] = uint8_t(value >> 16);
    at[3] = uint8_t(value >> 24);
}

bool hasSignature(const uint8_t* bytes, size_t from, size_t to, uint8_t third, uint8_t fourth)
{
    for (size_t i = from; i + 4 <= to; ++i) {
        if (bytes[i] == 'P' && bytes[i + 1] == 'K' && bytes[i + 2] == third && bytes[i + 3] == fourth)
            return true;
    }
    return false;
}

// Runs transfer (pread or pwrite) until count bytes at offset at are done.
template<typename Byte, typename Transfer>
bool transferAt(int fd, Byte* bytes, size_t count, uint64_t at, Transfer transfer)
{
    size_t done = 0;
    while (done < count) {
        const ssize_t n = transfer(fd, bytes + done, count - done, off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool readAt(int fd, uint8_t* into, size_t count, uint64_t at)
{
    return transferAt(fd, into, count, at, ::pread);
}

bool writeAt(int fd, const uint8_t* bytes, size_t count, uint64_t at)
{
    return transferAt(fd, bytes, count, at, ::pwrite);
}

// The file's time as the library stores it: local time in the old DOS form,
// the year counted from 1980 (or 80), the sum taken in 64 bits and cut to 32.
uint32_t dosTime(time_t when)
{
    struct tm local;
    ::localtime_r(&when, &local);
    uint64_t year = uint64_t(unsigned(local.tm_year + 1900));
    if (year >= 1980)
        year -= 1980;
    else if (year >= 80)
        year -= 80;
    const uint64_t date = uint64_t(unsigned(local.tm_mday)) + 32 * uint64_t(unsigned(local.tm_mon + 1)) + 512 * year;
    const uint64_t time = uint64_t(unsigned(local.tm_sec)) / 2 + 32 * uint64_t(unsigned(local.tm_min))
                          + 2048 * uint64_t(unsigned(local.tm_hour));
    return uint32_t((date << 16) | time);
}

} // namespace

bool ZipAppender::open(const String& archive, const std::vector<String>& files)
{
    if (!m_archive.open(archive, WinFile::Read | WinFile::Write | WinFile::OpenExisting))
        return false;
    const int fd = m_archive.handle();
    const uint64_t size = m_archive.size();
    if (size < EndSize) {
        m_archive.close();
        return false;
    }
    const size_t tailSize = size_t(std::min(size, SearchWindow));
    std::vector<uint8_t> tail(tailSize);
    if (!readAt(fd, tail.data(), tailSize, size - tailSize)) {
        m_archive.close();
        return false;
    }
    const uint8_t* end = tail.data() + tailSize - EndSize;
    const uint32_t directorySize = le32(end + 12);
    const uint32_t directoryOffset = le32(end + 16);
    uint64_t added = 0;
    for (const String& file : files) {
        struct stat st;
        if (::stat(file.toNative().c_str(), &st) != 0) {
            m_archive.close();
            return false;
        }
        added += uint64_t(st.st_size) + EntryOverhead;
    }
    // The library would find another end record, or zip64 records, or be
    // past the limits of the plain form: it adds the files itself.
    const bool plain = le32(end) == EndSignature && le16(end + 4) == 0 && le16(end + 6) == 0
                       && le16(end + 8) == le16(end + 10) && le16(end + 20) == 0
                       && !hasSignature(tail.data(), tailSize - EndSize + 1, tailSize, 5, 6)
                       && !hasSignature(tail.data(), 0, tailSize, 6, 7)
                       && uint64_t(directoryOffset) + directorySize == size - EndSize
                       && le16(end + 10) + files.size() < 0xFFFF && size + added < 0xFFFFFFFFu;
    if (!plain) {
        m_archive.close();
        return false;
    }
    try {
        m_directory.resize(directorySize);
    } catch (const std::bad_alloc&) {
        m_archive.close();
        return false;
    }
    if (!readAt(fd, m_directory.data(), directorySize, directoryOffset)) {
        m_archive.close();
        return false;
    }
    // The new entries go where the central directory was.
    m_position = directoryOffset;
    m_count = le16(end + 10);
    return true;
}

bool ZipAppender::add(const String& entryName, const String& path)
{
    if (m_failed || !m_archive.isOpen())
        return false;
    m_failed = true;
    WinFile file;
    if (!file.open(path, WinFile::Read | WinFile::OpenExisting))
        return false;
    struct stat st;
    const uint32_t when = dosTime(::stat(path.toNative().c_str(), &st) == 0 ? st.st_mtime : ::time(nullptr));
    const std::string name = entryName.toNative();
    const uint64_t length = file.size();
    if (name.size() > 0xFFFF || length >= 0xFFFFFFFFu)
        return false;

    // The local header, its checksum and sizes written once the data is in.
    std::vector<uint8_t> local;
    put32(local, LocalSignature);
    put16(local, 20); // version needed
    put16(local, 0);  // flags
    put16(local, 0);  // stored
    put32(local, when);
    put32(local, 0);
    put32(local, 0);
    put32(local, 0);
    put16(local, uint32_t(name.size()));
    put16(local, 0);
    local.insert(local.end(), name.begin(), name.end());
    const int out = m_archive.handle();
    const uint64_t header = m_position;
    if (!writeAt(out, local.data(), local.size(), header))
        return false;
    uint64_t at = header + local.size();

    // Each step is read once, into a buffer that stays in the processor's
    // cache, summed there, and then copied by the kernel where it moves whole
    // pages between the two files; the rest is written from the buffer.
    uint32_t crc = 0;
    if (length > 0) {
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[CopyBufferSize]);
        if (!buffer)
            return false;
        bool kernel = true;
        for (uint64_t done = 0; done < length;) {
            const size_t step = size_t(std::min<uint64_t>(length - done, CopyBufferSize));
            if (!readAt(file.handle(), buffer.get(), step, done))
                return false;
            crc = Crc32::update(crc, buffer.get(), step);
            uint64_t to = at;
            const uint64_t copied = copyInKernel(file.handle(), done, step, out, &to, kernel);
            if (!writeAt(out, buffer.get() + copied, size_t(step - copied), at + copied))
                return false;
            done += step;
            at += step;
        }
    }
    uint8_t fields[12];
    set32(fields, crc);
    set32(fields + 4, uint32_t(length));
    set32(fields + 8, uint32_t(length));
    if (!writeAt(out, fields, sizeof fields, header + 14))
        return false;

    try {
        put32(m_directory, CentralSignature);
        put16(m_directory, 0);  // made by
        put16(m_directory, 20); // version needed
        put16(m_directory, 0);  // flags
        put16(m_directory, 0);  // stored
        put32(m_directory, when);
        put32(m_directory, crc);
        put32(m_directory, uint32_t(length));
        put32(m_directory, uint32_t(length));
        put16(m_directory, uint32_t(name.size()));
        put16(m_directory, 0); // extra field
        put16(m_directory, 0); // comment
        put16(m_directory, 0); // disk
        put16(m_directory, 0); // internal attributes
        put32(m_directory, 0); // external attributes
        put32(m_directory, uint32_t(header));
        m_directory.insert(m_directory.end(), name.begin(), name.end());
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_position = at;
    ++m_count;
    m_failed = false;
    return true;
}

bool ZipAppender::close()
{
    if (!m_archive.isOpen())
        return false;
    bool ok = !m_failed;
    if (ok) {
        std::vector<uint8_t> end;
        put32(end, EndSignature);
        put16(end, 0);
        put16(end, 0);
        put16(end, m_count);
        put16(end, m_count);
        put32(end, uint32_t(m_directory.size()));
        put32(end, uint32_t(m_position));
        put16(end, 0); // comment
        ok = writeAt(m_archive.handle(), m_directory.data(), m_directory.size(), m_position)
             && writeAt(m_archive.handle(), end.data(), end.size(), m_position + m_directory.size());
    }
    return m_archive.close() && ok;
}
