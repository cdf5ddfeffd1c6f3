/*
 * Wraps the system's file calls: tests on paths, making and removing folders and files, unique
 * names, free space, and copying between open files. Failures come back as false, 0, an empty
 * String or a short byte count. A copy has two stages: copyInKernel moves what it can, and
 * copyThroughBuffer goes on at the byte where that stopped. The two calls that tests may replace
 * sit in pointers shared by the whole process.
 */
#include "FileSystem.h"

#include "InputGuard.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

bool isReservedDeviceName(const String& path)
{
    String name(path);
    name.selectBaseName(false);
    static const char16_t* const reserved[] = {
        u"CON",  u"PRN",  u"AUX",  u"NUL",  u"COM1", u"COM2", u"COM3", u"COM4", u"COM5", u"COM6", u"COM7",
        u"COM8", u"COM9", u"LPT1", u"LPT2", u"LPT3", u"LPT4", u"LPT5", u"LPT6", u"LPT7", u"LPT8", u"LPT9",
    };
    for (const char16_t* r : reserved) {
        if (name.compareText(r) == 0)
            return true;
    }
    return false;
}

bool fileExists(const String& path, uint64_t& size)
{
    size = 0;
    struct stat st;
    if (::stat(path.toNative().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size = uint64_t(st.st_size);
    return size > 0;
}

// stat follows links, so a link to a folder counts as a folder here, while deletePath uses lstat
// and sees the link itself.
bool isFolder(const String& path)
{
    struct stat st;
    return ::stat(path.toNative().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool folderExists(const String& path)
{
    String folder(path);
    // The length test keeps "/" whole; stripped to nothing, it would be taken for the current
    // folder below.
    if (folder.length() > 1)
        folder.dropTrailingSeparator();
    if (folder.isEmpty())
        folder = String::fromNative(".");
    return isFolder(folder);
}

bool createFolderPath(const String& path)
{
    if (folderExists(path))
        return true;
    std::string p = path.toNative();
    if (p.size() > 1 && p.back() == '/')
        p.pop_back();
    p.push_back('/');
    // With the separator added, "a/b" becomes "a/b/" and gives the prefixes "a" and "a/b", so
    // parents are made first. For "/a" the first prefix is empty and skipped.
    for (size_t at = p.find('/'); at != std::string::npos; at = p.find('/', at + 1)) {
        const std::string prefix = p.substr(0, at);
        if (prefix.empty() || isFolder(String::fromNative(prefix)))
            continue;
        // EEXIST passes because another process may make the folder between the test and this
        // call.
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool deletePath(const String& path)
{
    const std::string native = path.toNative();
    struct stat st;
    if (native.empty() || ::lstat(native.c_str(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode)) {
        std::error_code ec;
        std::filesystem::remove_all(native, ec);
        return !ec;
    }
    // Only a regular file is checked: a link that leads to a book is removed as a link, and the
    // book stays.
    if (S_ISREG(st.st_mode) && InputGuard::isProtectedPath(native))
        return false;
    return ::unlink(native.c_str()) == 0;
}

bool createTempFolder(String& path)
{
    const char* env = std::getenv("TMPDIR");
    std::string base = (env && *env) ? env : "/tmp";
    if (base.size() > 1024)
        return false;
    if (base.size() > 1 && base.back() == '/')
        base.pop_back();
    // mkdtemp writes its own characters over the XXXXXX, so the path is taken from pattern after
    // the call.
    std::string pattern = base + "/tvq_" + makeUniqueName().toNative() + "_XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return false;
    path = String::fromNative(pattern);
    return true;
}

String makeUniqueName()
{
    // The archive is written on a thread of its own.
    static std::atomic<unsigned> next{0};
    // Incremented and read in one atomic step, so threads that meet in the same millisecond still
    // get different numbers.
    const unsigned counter = ++next;
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct tm local;
    ::localtime_r(&now.tv_sec, &local);
    const uint64_t parts[] = {
        uint64_t(local.tm_year + 1900), uint64_t(local.tm_mon + 1),      uint64_t(local.tm_mday),
        uint64_t(local.tm_hour),        uint64_t(local.tm_min),          uint64_t(now.tv_nsec / 1000000),
        uint64_t(::getpid()),           uint64_t(::syscall(SYS_gettid)),
    };
    String name = String::fromBytes("", 0, String::CodePageAscii);
    for (uint64_t part : parts) {
        name.appendNumber(part, 16);
        name.appendChar('_');
    }
    name.appendNumber(counter, 16);
    name.convert(String::MultiByte, String::CodePageUtf8);
    return name;
}

namespace {

ssize_t systemCopyRange(int from, loff_t* fromOffset, int to, loff_t* toOffset, size_t length, unsigned flags)
{
    return ::copy_file_range(from, fromOffset, to, toOffset, length, flags);
}

CopyRangeCall copyRangeCall = &systemCopyRange;

// One call copies at most a little under 2 GiB.
constexpr uint64_t KernelStepLimit = 1u << 30;
constexpr uint64_t KernelPage = 4096;
// What the kernel's own copy moves per round between the two files.
constexpr uint64_t KernelBatch = 64u << 10;

uint64_t systemFreeSpace(const char* folder)
{
    struct statvfs st;
    if (::statvfs(folder, &st) != 0)
        return 0;
    // f_bavail counts the blocks open to ordinary users, without those reserved for root, in units
    // of f_frsize.
    return uint64_t(st.f_bavail) * st.f_frsize;
}

FreeSpaceCall freeSpaceCall = &systemFreeSpace;

} // namespace

uint64_t freeSpace(const String& folder)
{
    String path(folder);
    if (path.isEmpty())
        path = String::fromNative(".");
    return freeSpaceCall(path.toNative().c_str());
}

void setFreeSpaceCallForTests(FreeSpaceCall call)
{
    freeSpaceCall = call ? call : &systemFreeSpace;
}

void setCopyRangeCallForTests(CopyRangeCall call)
{
    copyRangeCall = call ? call : &systemCopyRange;
}

// The page test works on an unsigned difference. From offset 100 to position 4196 it wraps, but
// 4096 divides 2^64, so the remainder is still 0 and the copy goes ahead.
uint64_t copyInKernel(int from, uint64_t offset, uint64_t length, int to, uint64_t* toOffset, bool& kernel)
{
    if (!kernel || length == 0)
        return 0;
    loff_t out = 0;
    if (toOffset) {
        out = loff_t(*toOffset);
    } else {
        out = ::lseek(to, 0, SEEK_CUR);
        if (out < 0)
            return 0;
    }
    // The kernel moves whole pages only where both places lie at the same
    // offset within a page; elsewhere it shifts every byte in small batches,
    // which is slower than the caller's own large writes.
    if ((offset - uint64_t(out)) % KernelPage != 0)
        return 0;
    uint64_t done = 0;
    while (kernel && done < length) {
        loff_t in = loff_t(offset + done);
        // The first call runs up to a batch boundary of the output, so that
        // each later batch fills whole pages.
        const uint64_t toBoundary = KernelBatch - uint64_t(out) % KernelBatch;
        // At output position 100000, 31072 bytes remain to the boundary at 131072, so the first
        // step is at most that long. From the boundary on, steps may reach KernelStepLimit, itself
        // a multiple of the batch.
        uint64_t step = std::min(length - done, KernelStepLimit);
        if (toBoundary != KernelBatch)
            step = std::min(step, toBoundary);
        // The call moves the offset it is given, so it gets a copy; out advances below by the
        // bytes really copied.
        loff_t at = out;
        const ssize_t n = copyRangeCall(from, &in, to, toOffset ? &at : nullptr, size_t(step), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // These errors concern the pair of files or the system, not this range, so the caller's
        // flag is cleared for later ranges too. Other errors end only this copy.
        if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            kernel = false;
        // Stopped short or failed: the caller's own writes go on from here,
        // and meet any real failure themselves.
        if (n <= 0)
            break;
        done += uint64_t(n);
        out += n;
        if (toOffset)
            *toOffset += uint64_t(n);
    }
    return done;
}

uint64_t copyFileRange(int from, uint64_t offset, uint64_t length, int to)
{
    bool kernel = true;
    const uint64_t done = copyInKernel(from, offset, length, to, nullptr, kernel);
    // The kernel's copy has moved the position of to, so the buffered writes join on without a
    // seek.
    return done + copyThroughBuffer(from, offset + done, length - done, to);
}

uint64_t copyThroughBuffer(int from, uint64_t offset, uint64_t length, int to)
{
    std::unique_ptr<char[]> buffer;
    uint64_t done = 0;
    while (done < length) {
        // Allocated on the first round, so a call with nothing left to copy costs no memory.
        if (!buffer)
            buffer.reset(new (std::nothrow) char[CopyBufferSize]);
        if (!buffer)
            break;
        const size_t step = size_t(std::min<uint64_t>(length - done, CopyBufferSize));
        const ssize_t n = ::pread(from, buffer.get(), step, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means the source ended early; the caller sees it as a count below length.
        if (n <= 0)
            break;
        size_t written = 0;
        while (written < size_t(n)) {
            const ssize_t w = ::write(to, buffer.get() + written, size_t(n) - written);
            if (w < 0 && errno == EINTR)
                continue;
            // Bytes of this block that were already written count too, so the result matches what
            // reached the output.
            if (w <= 0)
                return done + written;
            written += size_t(w);
        }
        done += uint64_t(n);
    }
    return done;
}

String childPath(const String& folder, const String& name)
{
    // One component only: nothing joined here may lead out of the folder.
    const std::string component = name.selectedBytes();
    // A refused name gives an empty String, which callers must test for before using the path.
    if (component.empty() || component == "." || component == ".." || component.find('/') != std::string::npos)
        return String();
    String path(folder);
    if (!path.isEmpty()) {
        if (path.toNative().back() != '/')
            path.appendChar('/');
    }
    path.append(name);
    return path;
}
