/*
 * Writes and reads zip archives through minizip and can falsify the size an archive in memory
 * declares. write and read work on a path; build wraps write with a temporary file to get the
 * archive as bytes. Both carry one success flag through their steps and still close the handle
 * after a failure.
 */
#include "ZipFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <unzip.h>
#include <zip.h>

bool ZipFiles::write(const std::string& path, const std::vector<Entry>& entries, bool stored)
{
    zipFile out = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!out)
        return false;
    bool ok = true;
    for (const Entry& e : entries) {
        // A fixed timestamp instead of the clock keeps the output the same for the same entries.
        zip_fileinfo info = {};
        info.tmz_date.tm_year = 2012;
        info.tmz_date.tm_mday = 1;
        const int method = stored ? 0 : Z_DEFLATED;
        const int level = stored ? 0 : Z_DEFAULT_COMPRESSION;
        ok = ok
             && zipOpenNewFileInZip64(out, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method, level,
                                      e.second.size() >= 0xFFFFFFFFu)
                    == ZIP_OK;
        ok = ok && zipWriteInFileInZip(out, e.second.data(), unsigned(e.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(out) == ZIP_OK;
    }
    // zipClose stands first so that it runs even when an entry has failed.
    return zipClose(out, nullptr) == ZIP_OK && ok;
}

// An empty result means failure, as even an archive without entries has an end record.
std::vector<uint8_t> ZipFiles::build(const std::vector<Entry>& entries, bool stored)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zipfiles-XXXXXX";
    // mkstemp creates the file and replaces the X characters inside pattern, which then holds the
    // real name. The descriptor is not needed, since write opens the file by name.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return {};
    ::close(fd);
    std::vector<uint8_t> bytes;
    if (write(pattern, entries, stored)) {
        std::ifstream in(pattern, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Removes the file after a failed write too.
    std::remove(pattern.c_str());
    return bytes;
}

bool ZipFiles::read(const std::string& path, std::vector<Entry>& entries)
{
    // After a false result, entries may hold what was read so far, including the entry that
    // failed.
    entries.clear();
    unzFile in = unzOpen64(path.c_str());
    if (!in)
        return false;
    bool ok = true;
    for (int rc = unzGoToFirstFile(in); ok && rc == UNZ_OK; rc = unzGoToNextFile(in)) {
        unz_file_info64 info;
        char name[4096];
        ok = unzGetCurrentFileInfo64(in, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK
             && unzOpenCurrentFile(in) == UNZ_OK;
        if (!ok)
            break;
        std::vector<uint8_t> data(size_t(info.uncompressed_size));
        // An empty entry needs no read. A short read or a negative error code fails the comparison
        // below.
        const int n = data.empty() ? 0 : unzReadCurrentFile(in, data.data(), unsigned(data.size()));
        ok = n == int(data.size());
        // The close comes before ok so that it also runs after a short read.
        ok = unzCloseCurrentFile(in) == UNZ_OK && ok; // checks the CRC
        entries.emplace_back(name, std::move(data));
    }
    return unzClose(in) == UNZ_OK && ok;
}

// Only the header fields change, not the data. Bytes go in little-endian order: 0x01020304 is
// stored as 04 03 02 01.
bool ZipFiles::declareSize(std::vector<uint8_t>& archive, uint32_t size)
{
    static const uint8_t local[] = {'P', 'K', 3, 4};
    static const uint8_t central[] = {'P', 'K', 1, 2};
    const auto put = [&archive, size](const uint8_t* signature, size_t field) {
        const auto at = std::search(archive.begin(), archive.end(), signature, signature + 4);
        // The whole four-byte field must lie inside the archive, or nothing is written to that
        // header.
        if (at == archive.end() || size_t(archive.end() - at) < field + 4)
            return false;
        for (size_t i = 0; i < 4; ++i)
            at[ptrdiff_t(field + i)] = uint8_t(size >> (8 * i));
        return true;
    };
    // The uncompressed size sits at offset 22 in a local header and 24 in a central one. If only
    // the second step fails, the local header has already been changed.
    return put(local, 22) && put(central, 24);
}
