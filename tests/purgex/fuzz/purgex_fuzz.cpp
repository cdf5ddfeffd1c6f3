// Feeds arbitrary files to purgex's reader, its EXTH writer, its database loader
// and the whole strip pipeline, into an output folder whose names are taken by
// links to a file that must stay as it is.

#include "ExthList.h"
#include "FileSystem.h"
#include "InputGuard.h"
#include "PdbDatabase.h"
#include "SourceStrip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string workFolder;

bool writeAll(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

bool hasContent(const std::string& path, const char* text)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buffer[64] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    return n == std::strlen(text) && std::memcmp(buffer, text, n) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/purgex-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    workFolder = pattern;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = workFolder + "/in";
    const std::string book = in + "/book.pebo";
    const std::string out = workFolder + "/out";
    const std::string scratch = workFolder + "/scratch.pebo";
    const std::string victim = workFolder + "/victim";
    static const char victimText[] = "not purgex's to write";
    ::mkdir(in.c_str(), 0700);
    if (!writeAll(book, data, size) || !writeAll(scratch, data, size)
        || !writeAll(victim, reinterpret_cast<const uint8_t*>(victimText), sizeof victimText - 1))
        std::abort();

    InputGuard::clear();
    InputGuard::protect(book);
    // The names purgex writes are taken by links to a file outside the output
    // folder: they are replaced, never written through.
    ::mkdir(out.c_str(), 0700);
    for (const char* name : {"/book.pebo", "/book.zip", "/book.epub"})
        ::symlink(victim.c_str(), (out + name).c_str());
    StripOptions options;
    const String outText = String::fromNative(out);
    stripBook(options, String::fromNative(book), &outText);
    if (!hasContent(victim, victimText))
        std::abort();
    deletePath(String::fromNative(out));
    stripBook(options, String::fromNative(book), nullptr);

    // The EXTH writer and the record-0 growth on the file as it is.
    ExthList list;
    loadExth(String::fromNative(scratch), list);
    const uint8_t value[4] = {0, 0, 0, 1};
    setExthEntry(list, ExthVt9Boundary, value, 4, false);
    const int64_t d = writeExth(String::fromNative(scratch), list);
    if (d != 0 && growRecord0(String::fromNative(scratch), d < 0 ? 0xFFFFFFFFu : uint64_t(d)) == 0)
        writeExth(String::fromNative(scratch), list);

    int error = 0;
    std::unique_ptr<PdbDatabase> db = openPdbDatabase(String::fromNative(scratch), nullptr, nullptr, error,
                                                      PdbDatabase::OpenLoad);
    if (db)
        db->discard();

    deletePath(String::fromNative(in));
    return 0;
}
