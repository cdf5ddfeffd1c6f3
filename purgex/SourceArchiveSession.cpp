#include "SourceArchiveSession.h"

#include "BigEndian.h"
#include "FileSystem.h"
#include "PdbReader.h"
#include "StripOptions.h"
#include "WinFile.h"

#include <ctime>
#include <sys/stat.h>
#include <unzip.h>
#include <zip.h>

namespace {

constexpr uint32_t EpubKind = 48;
constexpr size_t CopyChunk = 1u << 20;

String fileNameOf(const String& path)
{
    String name(path);
    name.selectBaseName(true);
    return String(name);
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

// Copies every entry of the archive as it is stored (no recompression), in
// bounded chunks, whatever sizes the archive claims.
bool copyEntries(unzFile in, zipFile out, std::vector<char>& buffer)
{
    unz_global_info64 global;
    if (unzGetGlobalInfo64(in, &global) != UNZ_OK)
        return false;
    std::vector<char> name(65536);
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        if ((i == 0 ? unzGoToFirstFile(in) : unzGoToNextFile(in)) != UNZ_OK)
            return false;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(in, &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
            return false;
        // Encrypted entries cannot be carried over without their password.
        if (info.flag & 1)
            return false;
        int method = 0;
        int level = 0;
        if (unzOpenCurrentFile2(in, &method, &level, 1) != UNZ_OK)
            return false;
        zip_fileinfo zi = {};
        zi.tmz_date.tm_sec = info.tmu_date.tm_sec;
        zi.tmz_date.tm_min = info.tmu_date.tm_min;
        zi.tmz_date.tm_hour = info.tmu_date.tm_hour;
        zi.tmz_date.tm_mday = info.tmu_date.tm_mday;
        zi.tmz_date.tm_mon = info.tmu_date.tm_mon;
        zi.tmz_date.tm_year = info.tmu_date.tm_year;
        zi.internal_fa = info.internal_fa;
        zi.external_fa = info.external_fa;
        const int zip64 = info.uncompressed_size >= 0xFFFFFFFFu || info.compressed_size >= 0xFFFFFFFFu;
        bool ok = zipOpenNewFileInZip2_64(out, name.data(), &zi, nullptr, 0, nullptr, 0, nullptr, method,
                                          level, 1, zip64) == ZIP_OK;
        while (ok) {
            const int n = unzReadCurrentFile(in, buffer.data(), unsigned(buffer.size()));
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            ok = zipWriteInFileInZip(out, buffer.data(), unsigned(n)) == ZIP_OK;
        }
        ok = (unzCloseCurrentFile(in) == UNZ_OK) && ok;
        ok = ok && zipCloseFileInZipRaw64(out, info.uncompressed_size, info.crc) == ZIP_OK;
        if (!ok)
            return false;
    }
    return true;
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
    if (zipOpenNewFileInZip64(out, entryName.toNative().c_str(), &zi, nullptr, 0, nullptr, 0, nullptr, 0,
                              0, zip64) != ZIP_OK)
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

} // namespace

SourceArchiveSession::~SourceArchiveSession()
{
    if (!m_tempFolder.isEmpty())
        deletePath(m_tempFolder);
}

int SourceArchiveSession::begin()
{
    if (m_sourceIndex == 0)
        return StripOk;
    m_active = true;
    return createTempFolder(m_tempFolder) ? StripOk : StripZipFailed;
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
    if (m_mediaPaths.empty()) {
        writeSourceArchive(baseName, m_outputFolder, *m_options, *m_reader, m_sourceIndex);
        return m_options->result;
    }
    const String temporary = writeSourceArchive(baseName, m_tempFolder, *m_options, *m_reader, m_sourceIndex);
    if (temporary.isEmpty())
        return StripZipFailed;
    return rebuildWithMedia(temporary, childPath(m_outputFolder, fileNameOf(temporary)));
}

int SourceArchiveSession::rebuildWithMedia(const String& temporary, const String& finalPath)
{
    unzFile in = unzOpen64(temporary.toNative().c_str());
    if (!in)
        return StripZipFailed;
    // Created through WinFile first, so that no book being read is replaced.
    WinFile probe;
    if (finalPath.isEmpty() || !probe.open(finalPath, WinFile::CreateForWriting)) {
        unzClose(in);
        return StripZipFailed;
    }
    probe.close();
    zipFile out = zipOpen64(finalPath.toNative().c_str(), APPEND_STATUS_CREATE);
    if (!out) {
        unzClose(in);
        deletePath(finalPath);
        return StripZipFailed;
    }
    std::vector<char> buffer(CopyChunk);
    bool ok = copyEntries(in, out, buffer);
    ok = (unzClose(in) == UNZ_OK) && ok;
    for (const String& media : m_mediaPaths) {
        if (!ok)
            break;
        String entryName = String::fromNative("media/");
        entryName.append(fileNameOf(media));
        ok = addFile(out, entryName, media, buffer);
        if (ok)
            deletePath(media);
    }
    ok = (zipClose(out, nullptr) == ZIP_OK) && ok;
    if (!ok) {
        // A half-written archive must not pass for the book's source.
        deletePath(finalPath);
        return StripZipFailed;
    }
    return StripOk;
}

String writeSourceArchive(const String& baseName, const String& folder, StripOptions& options,
                          PdbReader& reader, uint32_t sourceIndex)
{
    if (!folderExists(folder)) {
        options.result = StripNoOutputFolder;
        return String();
    }
    uint32_t size = 0;
    const uint8_t* record = reader.readRecord(sourceIndex, size);
    if (!record || size < 12 || be32(record + 4) > size) {
        options.result = StripRecordUnreadable;
        return String();
    }
    const uint32_t headerLength = be32(record + 4);
    String name(baseName);
    name.append(String::fromNative(be32(record + 8) == EpubKind ? ".epub" : ".zip"));
    const String path = childPath(folder, name);
    WinFile file;
    if (path.isEmpty() || !file.open(path, WinFile::CreateForWriting)) {
        options.result = StripCannotCreateFile;
        return path;
    }
    const size_t payload = size - headerLength;
    if (file.write(record + headerLength, payload) != payload)
        options.result = StripShortWrite;
    file.close();
    return path;
}
