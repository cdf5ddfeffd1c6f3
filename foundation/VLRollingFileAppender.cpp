#include "VLRollingFileAppender.h"

#include <log4cplus/thread/syncprims.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::atomic<int> g_holds{0};

constexpr int heldCapacity = 16384;
constexpr int slotCount = 8;
constexpr int pathCapacity = 4096;

// Taken while a slot changes hands and while the end of a hold writes out.
std::mutex g_slotsMutex;

} // namespace

// Where an appender keeps its held lines. The slots live as long as the
// process, so the crash handler reads only memory that stays valid.
struct VLRollingFileAppender::Held
{
    // Read by the crash handler; set once the path is in place.
    std::atomic<bool> taken{false};
    // The appender whose lines the end of a hold writes out (g_slotsMutex).
    VLRollingFileAppender* owner = nullptr;
    char path[pathCapacity];
    char bytes[heldCapacity];
    // The bytes held, published after they are copied; 0 once written out.
    std::atomic<int> size{0};
};

VLRollingFileAppender::Held* VLRollingFileAppender::heldSlots()
{
    static Held theSlots[slotCount];
    return theSlots;
}

VLRollingFileAppender::VLRollingFileAppender(const log4cplus::tstring& filename, long maxFileSize, int maxBackupIndex)
    : log4cplus::RollingFileAppender(filename, maxFileSize, maxBackupIndex, true, true)
{
    // Without a slot (too many files, or a path too long) lines are written
    // out at once, as ever.
    if (filename.size() >= size_t(pathCapacity))
        return;
    std::lock_guard<std::mutex> lock(g_slotsMutex);
    Held* slots = heldSlots();
    for (int i = 0; i < slotCount; ++i) {
        if (slots[i].taken)
            continue;
        std::memcpy(slots[i].path, filename.c_str(), filename.size() + 1);
        slots[i].size = 0;
        slots[i].owner = this;
        slots[i].taken = true;
        m_held = &slots[i];
        return;
    }
}

VLRollingFileAppender::~VLRollingFileAppender()
{
    if (m_held) {
        std::lock_guard<std::mutex> lock(g_slotsMutex);
        m_held->owner = nullptr;
    }
    // Closed here, while close() is still this class's: what is held goes first.
    destructorImpl();
    if (m_held)
        m_held->taken = false;
}

void VLRollingFileAppender::hold()
{
    g_holds.fetch_add(1);
}

void VLRollingFileAppender::release()
{
    if (g_holds.fetch_sub(1) != 1)
        return;
    std::lock_guard<std::mutex> lock(g_slotsMutex);
    Held* slots = heldSlots();
    for (int i = 0; i < slotCount; ++i) {
        VLRollingFileAppender* appender = slots[i].owner;
        if (!appender)
            continue;
        log4cplus::thread::MutexGuard guard(appender->access_mutex);
        appender->writeOut();
        appender->m_size = -1;
    }
}

void VLRollingFileAppender::writeOutAfterCrash()
{
    // Once: an uncaught exception's abort() raises a signal after it.
    static std::atomic<bool> done{false};
    if (done.exchange(true))
        return;
    Held* slots = heldSlots();
    for (int i = 0; i < slotCount; ++i) {
        if (!slots[i].taken)
            continue;
        const int size = slots[i].size;
        if (size <= 0 || size > heldCapacity)
            continue;
        const int file = ::open(slots[i].path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (file < 0)
            continue;
        for (int written = 0; written < size;) {
            const ssize_t n = ::write(file, slots[i].bytes + written, size_t(size - written));
            if (n <= 0)
                break;
            written += int(n);
        }
        ::close(file);
    }
}

void VLRollingFileAppender::close()
{
    log4cplus::thread::MutexGuard guard(access_mutex);
    writeOut();
    log4cplus::RollingFileAppender::close();
}

void VLRollingFileAppender::writeOut()
{
    if (!m_held)
        return;
    const int size = m_held->size;
    if (size > 0 && !closed && out.good()) {
        out.write(m_held->bytes, size);
        out.flush();
    }
    // Published last: a crash in between writes the lines twice rather than not at all.
    m_held->size = 0;
}

void VLRollingFileAppender::append(const log4cplus::spi::InternalLoggingEvent& event)
{
    if (g_holds.load() == 0 || !m_held || useLockFile || !out.good()) {
        // Written out at once, after anything still held.
        writeOut();
        m_size = -1;
        log4cplus::RollingFileAppender::append(event);
        return;
    }
    if (m_size < 0) {
        m_size = long(out.tellp());
        if (m_size > maxFileSize) {
            rollover(true);
            m_size = long(out.tellp());
        }
        if (m_size < 0) {
            log4cplus::RollingFileAppender::append(event);
            return;
        }
    }
    const log4cplus::tstring& line = formatEvent(event);
    const int lineSize = int(line.size());
    int held = m_held->size;
    if (held + lineSize > heldCapacity) {
        writeOut();
        held = 0;
    }
    const auto now = std::chrono::steady_clock::now();
    if (lineSize > heldCapacity) {
        out.write(line.data(), lineSize);
        out.flush();
    } else {
        if (held == 0)
            m_heldSince = now;
        std::memcpy(m_held->bytes + held, line.data(), size_t(lineSize));
        m_held->size = held + lineSize;
    }
    m_size += lineSize;
    if (m_size > maxFileSize) {
        // The full file gets its lines before it is rolled over.
        writeOut();
        rollover(true);
        m_size = long(out.tellp());
    } else if (now - m_heldSince >= std::chrono::milliseconds(heldLinesMs)) {
        writeOut();
    }
}
