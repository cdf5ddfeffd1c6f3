/*
 * Reports how much memory is still available by parsing the text of /proc/meminfo.
 * availableMemory() asks a replacement source first when one is set; otherwise it passes the
 * file's text to availableMemoryFrom(), which looks each figure up by its label. A figure that
 * cannot be read comes out as 0.
 */
#include "SystemUtils.h"

#include "ClassLogger.h"

#include <QFile>
#include <QList>

namespace {

VL_CLASS_LOGGER(log, "SystemUtils")

// "MemAvailable:   123456 kB" -> bytes; 0 when the line is absent or malformed.
quint64 fieldBytes(const QByteArray& meminfo, const QByteArray& name)
{
    for (const QByteArray& line : meminfo.split('\n')) {
        if (!line.startsWith(name + ':'))
            continue;
        // For "MemTotal:   2048 kB" the parts are "2048" and "kB", which gives 2048 * 1024 =
        // 2097152 bytes.
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const quint64 value = parts.value(0).toULongLong(&ok);
        if (!ok)
            return 0;
        // value(1) is empty when the line has no unit; the number then counts as bytes.
        const QByteArray unit = parts.value(1).toLower();
        if (unit.isEmpty())
            return value;
        if (unit == "kb")
            return value * 1024;
        return 0;
    }
    return 0;
}

std::function<quint64()>& memorySource()
{
    static std::function<quint64()> source;
    return source;
}

} // namespace

void SystemUtils::setAvailableMemorySource(std::function<quint64()> source)
{
    memorySource() = std::move(source);
}

quint64 SystemUtils::availableMemoryFrom(const QByteArray& meminfo, quint64* total)
{
    if (total)
        *total = fieldBytes(meminfo, "MemTotal");
    return fieldBytes(meminfo, "MemAvailable");
}

quint64 SystemUtils::availableMemory()
{
    // An empty std::function tests false, which is how the system's own figure comes back.
    if (memorySource())
        return memorySource()();
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    quint64 total = 0;
    const quint64 available = availableMemoryFrom(file.readAll(), &total);
    if (available == 0)
        return 0;
    log().info(QStringLiteral("Available Memory (RAM): %1 (Total) and %2 (Available)").arg(total).arg(available));
    return available;
}
