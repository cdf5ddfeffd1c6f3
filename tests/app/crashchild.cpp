// A program that installs the crash-dump handler for the folder it is given
// and then dies in the way it is told: "segv", "abort" or "throw". Given a
// log file too, it dies while lines for that file are held.
#include "CrashDumpHandler.h"
#include "VLLogger.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4)
        return 2;
    CrashDumpHandler handler(QString::fromLocal8Bit(argv[1]));
    if (!handler.isActive())
        return 3;
    std::printf("%s\n", handler.dumpPath().toLocal8Bit().constData());
    std::fflush(stdout);
    std::unique_ptr<VLLogger::HeldLines> held;
    if (argc == 4) {
        log4cplus::Logger::getRoot().addAppender(
            VLLogger::makeRollingFileAppender(QString::fromLocal8Bit(argv[3]), 1048576, 1, QStringLiteral("crash")));
        held = std::make_unique<VLLogger::HeldLines>();
        const VLLogger log(QStringLiteral("CrashChild"));
        for (int i = 1; i <= 3; ++i)
            log.warn(QStringLiteral("held line %1").arg(i));
    }
    const QByteArray how = argv[2];
    if (how == "segv")
        std::raise(SIGSEGV);
    else if (how == "abort")
        std::abort();
    else if (how == "throw")
        throw std::runtime_error("nobody catches this");
    return 0;
}
