#include "WinFile.h"

#include "FileSystem.h"
#include "InputGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether the name may be replaced: nothing there, a file that is not a book
// being read, or a link (replaced itself) that does not lead to one.
bool replaceable(const std::string& native)
{
    struct stat st;
    if (::lstat(native.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return false;
    return !InputGuard::isProtectedPath(native);
}

std::string folderOf(const std::string& native)
{
    const size_t slash = native.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : native.substr(0, slash);
}

} // namespace

WinFile::~WinFile()
{
    discard();
}

bool WinFile::open(const String& path, unsigned flags)
{
    close();
    if (isReservedDeviceName(path))
        return false;
    int oflags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (flags & 3) {
    case Read:
        oflags |= O_RDONLY;
        break;
    case Write:
        oflags |= O_WRONLY;
        break;
    case Read | Write:
        oflags |= O_RDWR;
        break;
    default:
        oflags |= O_RDONLY;
        break;
    }
    bool truncate = false;
    switch (flags & 0x1C) {
    case CreateNew:
        oflags |= O_CREAT | O_EXCL;
        break;
    case OpenExisting:
        break;
    case OpenOrCreate:
        oflags |= O_CREAT;
        break;
    case TruncateExisting:
        truncate = true;
        break;
    case CreateOrReplace:
        oflags |= O_CREAT;
        truncate = true;
        break;
    default:
        return false;
    }
    const std::string native = path.toNative();
    const bool writing = (flags & Write) != 0;
    // A link in the way is never followed when writing.
    if (writing)
        oflags |= O_NOFOLLOW;
    if (writing && (flags & 0x1C) == CreateOrReplace)
        return openReplacing(native, oflags);
    // Truncation waits until the file is known to be a plain file that is not a
    // book being read. An empty file is not truncated: on some file systems that
    // would make closing it wait for its data to be written out.
    const int fd = ::open(native.c_str(), oflags, 0666);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (writing && InputGuard::isProtected(fd))
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
        || (truncate && writing && st.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_deleteOnClose = (flags & DeleteOnClose) != 0;
    m_path = native;
    return true;
}

size_t WinFile::read(void* buffer, size_t length)
{
    size_t done = 0;
    while (m_fd >= 0 && done < length) {
        const ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done;
}

size_t WinFile::write(const void* bytes, size_t length)
{
    size_t done = 0;
    while (m_fd >= 0 && done < length) {
        const ssize_t n = ::write(m_fd, static_cast<const char*>(bytes) + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += size_t(n);
    }
    return done;
}

bool WinFile::seek(uint64_t offset)
{
    return m_fd >= 0 && ::lseek(m_fd, off_t(offset), SEEK_SET) == off_t(offset);
}

uint64_t WinFile::size() const
{
    struct stat st;
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        return 0;
    return uint64_t(st.st_size);
}

bool WinFile::setLength(uint64_t length)
{
    return m_fd >= 0 && ::ftruncate(m_fd, off_t(length)) == 0;
}

bool WinFile::flush()
{
    // Writes go straight to the system; there is no buffer of our own.
    return m_fd >= 0;
}

bool WinFile::openReplacing(const std::string& native, int oflags)
{
    if (!replaceable(native))
        return false;
    const int access = oflags & O_ACCMODE;
    const int flags = access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    const std::string folder = folderOf(native);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string candidate = folder + "/.tvq_" + makeUniqueName().toNative();
        const int fd = ::open(candidate.c_str(), flags, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        m_fd = fd;
        m_deleteOnClose = false;
        m_path = native;
        m_replacing = candidate;
        return true;
    }
    return false;
}

bool WinFile::close()
{
    if (m_fd < 0)
        return false;
    bool ok = ::close(m_fd) == 0;
    m_fd = -1;
    if (!m_replacing.empty()) {
        // Checked again: the name may have changed since the file was opened.
        ok = ok && replaceable(m_path) && ::rename(m_replacing.c_str(), m_path.c_str()) == 0;
        if (!ok)
            ::unlink(m_replacing.c_str());
        m_replacing.clear();
    }
    if (m_deleteOnClose)
        ::unlink(m_path.c_str());
    m_deleteOnClose = false;
    m_path.clear();
    return ok;
}

void WinFile::discard()
{
    if (m_fd >= 0 && !m_replacing.empty()) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_replacing.c_str());
        m_replacing.clear();
        m_path.clear();
        return;
    }
    close();
}
