#pragma once

#include <QString>
#include <QtGlobal>

class SystemUtils
{
public:
    // Free physical memory in bytes (MemAvailable); 0 when it cannot be found.
    static quint64 availableMemory();

    // Reads the figures out of text in the form of /proc/meminfo.
    static quint64 availableMemoryFrom(const QByteArray& meminfo, quint64* total = nullptr);
};
