#pragma once

#include <log4cplus/fileappender.h>

#include <chrono>

// The program's rolling log file: every line is written out as it comes,
// except while lines are held (VLLogger::HeldLines). Held lines are written
// in batches, at most heldLinesMs after the first of a batch (at the next
// line), when the stream's buffer fills, at a roll-over and when the last
// hold ends: a loop that logs for every page of a long book does not pay two
// system calls for each line. The file's content is the same either way.
class VLRollingFileAppender : public log4cplus::RollingFileAppender
{
public:
    static constexpr int heldLinesMs = 25;

    VLRollingFileAppender(const log4cplus::tstring& filename, long maxFileSize, int maxBackupIndex);
    ~VLRollingFileAppender() override;
    VLRollingFileAppender(const VLRollingFileAppender&) = delete;
    VLRollingFileAppender& operator=(const VLRollingFileAppender&) = delete;

    // Holds are counted across threads; the end of the last one writes out
    // the lines of every appender.
    static void hold();
    static void release();

protected:
    void append(const log4cplus::spi::InternalLoggingEvent& event) override;

private:
    // Called with access_mutex held.
    void writeOut();

    // The file's size with the lines held, -1 until a held line needs it:
    // the roll-over is decided without asking the file for its position.
    long m_size = -1;
    bool m_pending = false;
    std::chrono::steady_clock::time_point m_pendingSince;
};
