#pragma once

#include "String.h"

// A folder that is a folder of its own, not a link, held open while files are
// written into it. Its path() reaches the folder that was opened even when its
// name is later swapped for a link.
class HeldFolder
{
public:
    HeldFolder() = default;
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // False when the name is a link, or anything but a folder.
    bool open(const String& path);
    const String& path() const { return m_path; }

private:
    int m_fd = -1;
    String m_path;
};
