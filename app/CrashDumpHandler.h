#pragma once

#include <QString>

// Writes a stack dump "<id>.dmp" into the dump folder when the program dies
// of a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) or an
// uncaught exception, then lets the process end as it would have. The dump's
// path is prepared when the handler is installed, so the signal handler only
// writes. One handler at a time; it is active while the object lives.
class CrashDumpHandler
{
public:
    explicit CrashDumpHandler(const QString& dumpFolder);
    ~CrashDumpHandler();
    CrashDumpHandler(const CrashDumpHandler&) = delete;
    CrashDumpHandler& operator=(const CrashDumpHandler&) = delete;

    // Where a crash would be written; empty when the handler is not active.
    QString dumpPath() const;
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
};
