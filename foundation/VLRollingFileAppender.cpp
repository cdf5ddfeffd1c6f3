#include "VLRollingFileAppender.h"

#include <log4cplus/thread/syncprims.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

std::atomic<int> g_holds{0};

// The appenders alive, for the end of a hold to write out.
struct Appenders
{
    std::mutex mutex;
    std::vector<VLRollingFileAppender*> all;
};

Appenders& appenders()
{
    static Appenders theAppenders;
    return theAppenders;
}

} // namespace

VLRollingFileAppender::VLRollingFileAppender(const log4cplus::tstring& filename, long maxFileSize, int maxBackupIndex)
    : log4cplus::RollingFileAppender(filename, maxFileSize, maxBackupIndex, true, true)
{
    Appenders& known = appenders();
    std::lock_guard<std::mutex> lock(known.mutex);
    known.all.push_back(this);
}

VLRollingFileAppender::~VLRollingFileAppender()
{
    {
        Appenders& known = appenders();
        std::lock_guard<std::mutex> lock(known.mutex);
        known.all.erase(std::remove(known.all.begin(), known.all.end(), this), known.all.end());
    }
    // The base class closes the file, writing out what is held.
    destructorImpl();
}

void VLRollingFileAppender::hold()
{
    g_holds.fetch_add(1);
}

void VLRollingFileAppender::release()
{
    if (g_holds.fetch_sub(1) != 1)
        return;
    Appenders& known = appenders();
    std::lock_guard<std::mutex> lock(known.mutex);
    for (VLRollingFileAppender* appender : known.all) {
        log4cplus::thread::MutexGuard guard(appender->access_mutex);
        appender->writeOut();
        appender->m_size = -1;
    }
}

void VLRollingFileAppender::writeOut()
{
    if (m_pending && !closed)
        out.flush();
    m_pending = false;
}

void VLRollingFileAppender::append(const log4cplus::spi::InternalLoggingEvent& event)
{
    if (g_holds.load() == 0 || useLockFile || !out.good()) {
        // Written out at once, with anything still held before it.
        m_size = -1;
        m_pending = false;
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
    out.write(line.data(), std::streamsize(line.size()));
    m_size += long(line.size());
    const auto now = std::chrono::steady_clock::now();
    if (!m_pending) {
        m_pending = true;
        m_pendingSince = now;
    }
    if (m_size > maxFileSize) {
        // Closing the full file writes out its lines.
        rollover(true);
        m_pending = false;
        m_size = long(out.tellp());
    } else if (now - m_pendingSince >= std::chrono::milliseconds(heldLinesMs)) {
        writeOut();
    }
}
