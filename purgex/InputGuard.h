#pragma once

#include <string>

// The books purgex was asked to read. No file that purgex writes, truncates or
// deletes may be one of them, whatever path leads there (the same file through
// another name, a link or a relative path): files are told apart by device and
// inode.
class InputGuard
{
public:
    static void protect(const std::string& path);
    static void clear();
    // True when the open file is a protected one.
    static bool isProtected(int fd);
    // True when the path (following links) names a protected file.
    static bool isProtectedPath(const std::string& path);
};
