#pragma once

#include <log4cplus/fileappender.h>

#include <chrono>

// The program's rolling log file: every line is written out as it comes,
// except while lines are held (VLLogger::HeldLines). Held lines are kept in a
// buffer of the appender and written out in batches: at the next line once
// the first of a batch waited heldLinesMs, when the buffer is full, before a
// roll-over, when the file is closed and when the last hold ends. A loop that
// logs for every page of a long book does not pay two system calls a line.
// The file's content is the same either way, and a crash loses nothing: the
// crash handler writes out what is held (writeOutAfterCrash).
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

    // Appends the held lines of every appender to its file with nothing but
    // system calls that are safe in a signal handler. For the crash handler:
    // the program ends right after.
    static void writeOutAfterCrash();

    void close() override;

protected:
    void append(const log4cplus::spi::InternalLoggingEvent& event) override;

private:
    struct Held;
    static Held* heldSlots();

    // Called with access_mutex held.
    void writeOut();

    Held* m_held = nullptr;
    // The file's size with the lines held, -1 until a held line needs it:
    // the roll-over is decided without asking the file for its position.
    long m_size = -1;
    std::chrono::steady_clock::time_point m_heldSince;
};
