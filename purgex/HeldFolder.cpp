#include "HeldFolder.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

HeldFolder::~HeldFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool HeldFolder::open(const String& path)
{
    if (m_fd >= 0)
        return false;
    std::string native = path.toNative();
    if (native.size() > 1 && native.back() == '/')
        native.pop_back();
    const int fd = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_fd = fd;
    // Paths through the descriptor lead to the folder opened, whatever its name
    // leads to by then; where the system offers no such path, the name checked.
    const std::string held = "/proc/self/fd/" + std::to_string(fd);
    struct stat through;
    const bool same = ::stat(held.c_str(), &through) == 0 && through.st_dev == st.st_dev && through.st_ino == st.st_ino;
    m_path = same ? String::fromNative(held) : path;
    return true;
}
