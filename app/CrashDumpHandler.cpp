#include "CrashDumpHandler.h"

#include "VLRollingFileAppender.h"

#include <QDir>
#include <QUuid>

#include <boost/stacktrace.hpp>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int signalCount = sizeof(handledSignals) / sizeof(handledSignals[0]);

// Everything the handlers touch is prepared beforehand and lives for the
// whole process: a signal handler may only write.
char dumpFile[4096];
std::atomic<bool> dumped{false};
std::atomic<bool> installed{false};
struct sigaction previousActions[signalCount];
std::terminate_handler previousTerminate = nullptr;
// Room to run on when the crash was a stack overflow.
alignas(16) char alternateStack[256 * 1024];

void writeDump()
{
    if (!dumped.exchange(true))
        boost::stacktrace::safe_dump_to(0, 256, dumpFile);
    // The log lines held for a batch belong in the log that goes with the dump.
    VLRollingFileAppender::writeOutAfterCrash();
}

void onFatalSignal(int signalNumber)
{
    writeDump();
    // The action was reset on entry: once this handler returns, the signal
    // ends the process as it would have without us.
    raise(signalNumber);
}

[[noreturn]] void onTerminate()
{
    writeDump();
    std::abort();
}

} // namespace

CrashDumpHandler::CrashDumpHandler(const QString& dumpFolder)
{
    if (installed.exchange(true))
        return;
    const QByteArray path = QFile::encodeName(
        QDir(dumpFolder).absoluteFilePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".dmp")));
    if (path.size() >= int(sizeof(dumpFile))) {
        installed = false;
        return;
    }
    std::memcpy(dumpFile, path.constData(), size_t(path.size()) + 1);
    dumped = false;

    stack_t stack;
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int i = 0; i < signalCount; ++i)
        sigaction(handledSignals[i], &action, &previousActions[i]);
    previousTerminate = std::set_terminate(onTerminate);
    m_active = true;
}

CrashDumpHandler::~CrashDumpHandler()
{
    if (!m_active)
        return;
    std::set_terminate(previousTerminate);
    for (int i = 0; i < signalCount; ++i)
        sigaction(handledSignals[i], &previousActions[i], nullptr);
    installed = false;
}

QString CrashDumpHandler::dumpPath() const
{
    return m_active ? QFile::decodeName(dumpFile) : QString();
}
