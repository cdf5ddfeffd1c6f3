#include "SourceArchiveSession.h"

#include "BigEndian.h"
#include "FileSystem.h"
#include "PdbReader.h"
#include "StripOptions.h"
#include "WinFile.h"
#include "ZipAppender.h"
#include "ZipEntryCheck.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

constexpr uint32_t EpubKind = 48;
// A step of adding media files through the zip library.
constexpr size_t CopyChunk = 256u << 10;

// media/ and the file's name.
String mediaEntryName(const String& path)
{
    String name(path);
    name.selectBaseName(true);
    String entry = String::fromNative("media/");
    entry.append(String(name));
    return entry;
}

void setZipTime(zip_fileinfo& info, time_t when)
{
    struct tm local;
    ::localtime_r(&when, &local);
    info.tmz_date.tm_sec = uInt(local.tm_sec);
    info.tmz_date.tm_min = uInt(local.tm_min);
    info.tmz_date.tm_hour = uInt(local.tm_hour);
    info.tmz_date.tm_mday = uInt(local.tm_mday);
    info.tmz_date.tm_mon = uInt(local.tm_mon);
    info.tmz_date.tm_year = uInt(local.tm_year + 1900);
}

// Media files are already compressed: they are stored.
bool addFile(zipFile out, const String& entryName, const String& path, std::vector<char>& buffer)
{
    WinFile file;
    if (!file.open(path, WinFile::Read | WinFile::OpenExisting))
        return false;
    zip_fileinfo zi = {};
    struct stat st;
    setZipTime(zi, ::stat(path.toNative().c_str(), &st) == 0 ? st.st_mtime : ::time(nullptr));
    const int zip64 = file.size() >= 0xFFFFFFFFu;
    if (zipOpenNewFileInZip64(out, entryName.toNative().c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, 0, 0, zip64)
        != ZIP_OK)
        return false;
    bool ok = true;
    for (;;) {
        const size_t n = file.read(buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (zipWriteInFileInZip(out, buffer.data(), unsigned(n)) != ZIP_OK) {
            ok = false;
            break;
        }
    }
    return (zipCloseFileInZip(out) == ZIP_OK) && ok;
}

// Copies the archive held in the book into the file, checking its entries on
// the way: an archive whose entries claim sizes or checksums their data does
// not have would hand the lie on to whoever unpacks it. False for such an
// archive, found out before all of it is written or after; written tells
// whether every byte went into the file. The payload may be most of the book:
// each step is read once, into a buffer that stays in the processor's cache,
// checked there, and then written from the buffer, or copied by the kernel
// from the book where it moves whole pages.
bool copyHonestArchive(int from, uint64_t offset, uint64_t length, WinFile& to, bool& written)
{
    ZipEntryCheck check(from, offset, length);
    if (!check.begin())
        return false;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[CopyBufferSize]);
    if (!buffer)
        return false;
    bool kernel = true;
    for (uint64_t done = 0; done < length;) {
        const size_t wanted = size_t(std::min<uint64_t>(length - done, CopyBufferSize));
        const ssize_t n = ::pread(from, buffer.get(), wanted, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || !check.take(buffer.get(), size_t(n)))
            return false;
        const size_t step = size_t(n);
        // After a failed write the rest is still read: whether the archive
        // lies decides what the book's result is.
        if (written) {
            const uint64_t copied = copyInKernel(from, offset + done, step, to.handle(), nullptr, kernel);
            written = copied == step || to.write(buffer.get() + copied, step - copied) == step - copied;
        }
        done += step;
    }
    return check.end();
}

} // namespace

SourceArchiveSession::~SourceArchiveSession() = default;

int SourceArchiveSession::begin()
{
    if (m_sourceIndex != 0)
        m_active = true;
    return StripOk;
}

int SourceArchiveSession::addMedia(const String& path)
{
    if (m_active)
        m_mediaPaths.push_back(path);
    return StripOk;
}

int SourceArchiveSession::finish()
{
    if (!m_active)
        return StripOk;
    String baseName(m_bookPath);
    baseName.selectBaseName(false);
    const String archive = writeSourceArchive(baseName, m_outputFolder, *m_options, *m_reader, m_sourceIndex);
    if (m_mediaPaths.empty())
        return m_options->result;
    // The media files join the archive behind its own entries, which stay as
    // they are: the payload needs neither a second copy nor recompression.
    const int code = m_options->result == StripOk ? addMediaFiles(archive) : StripZipFailed;
    if (code != StripOk && !archive.isEmpty())
        deletePath(archive); // a half-made archive must not pass for the book's source
    return code;
}

int SourceArchiveSession::addMediaFiles(const String& archive)
{
    ZipAppender appender;
    if (appender.open(archive, m_mediaPaths)) {
        bool ok = true;
        for (const String& media : m_mediaPaths) {
            ok = appender.add(mediaEntryName(media), media);
            if (!ok)
                break;
            deletePath(media);
        }
        ok = appender.close() && ok;
        return ok ? StripOk : StripZipFailed;
    }
    zipFile out = zipOpen64(archive.toNative().c_str(), APPEND_STATUS_ADDINZIP);
    if (!out)
        return StripZipFailed;
    std::vector<char> buffer(CopyChunk);
    bool ok = true;
    for (const String& media : m_mediaPaths) {
        ok = addFile(out, mediaEntryName(media), media, buffer);
        if (!ok)
            break;
        deletePath(media);
    }
    ok = (zipClose(out, nullptr) == ZIP_OK) && ok;
    return ok ? StripOk : StripZipFailed;
}

String writeSourceArchive(const String& baseName, const String& folder, StripOptions& options, PdbReader& reader,
                          uint32_t sourceIndex)
{
    if (!folderExists(folder)) {
        options.result = StripNoOutputFolder;
        return String();
    }
    uint8_t record[12];
    uint32_t size = 0;
    if (!reader.peekRecord(sourceIndex, record, sizeof record, size) || size < 12 || be32(record + 4) > size) {
        options.result = StripRecordUnreadable;
        return String();
    }
    const uint32_t headerLength = be32(record + 4);
    uint64_t recordOffset = 0;
    uint64_t recordSize = 0;
    if (!reader.locate(sourceIndex, recordOffset, recordSize)) {
        options.result = StripRecordUnreadable;
        return String();
    }
    String name(baseName);
    name.append(String::fromNative(be32(record + 8) == EpubKind ? ".epub" : ".zip"));
    const String path = childPath(folder, name);
    WinFile file;
    if (path.isEmpty() || !file.open(path, WinFile::CreateForWriting)) {
        options.result = StripCannotCreateFile;
        return path;
    }
    bool written = true;
    if (!copyHonestArchive(reader.handle(), recordOffset + headerLength, recordSize - headerLength, file, written)) {
        // It must not pass for the book's source: the name keeps what it held.
        file.discard();
        options.result = StripZipFailed;
        return String();
    }
    if (!written)
        options.result = StripShortWrite;
    file.close();
    return path;
}
