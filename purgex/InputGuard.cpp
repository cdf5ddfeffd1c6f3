/*
 * Keeps one set of device and inode pairs for the whole process: protect adds to it, and the two
 * tests look files up in it by descriptor or by path.
 */
#include "InputGuard.h"

#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

using FileId = std::pair<dev_t, ino_t>;

std::set<FileId>& protectedFiles()
{
    static std::set<FileId> files;
    return files;
}

} // namespace

void InputGuard::protect(const std::string& path)
{
    struct stat st;
    // The file must exist by now; a path that stat cannot reach adds nothing.
    if (::stat(path.c_str(), &st) == 0)
        protectedFiles().insert({st.st_dev, st.st_ino});
}

void InputGuard::clear()
{
    protectedFiles().clear();
}

bool InputGuard::isProtected(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    return protectedFiles().count({st.st_dev, st.st_ino}) != 0;
}

bool InputGuard::isProtectedPath(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return protectedFiles().count({st.st_dev, st.st_ino}) != 0;
}
