#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class SystemUtils
{
public:
    // Free physical memory in bytes (MemAvailable); 0 when it cannot be found.
    static quint64 availableMemory();
    // Tests put their own figure in place of the system's; an empty function
    // brings the system's back.
    static void setAvailableMemorySource(std::function<quint64()> source);

    // Reads the figures out of text in the form of /proc/meminfo.
    static quint64 availableMemoryFrom(const QByteArray& meminfo, quint64* total = nullptr);
};
