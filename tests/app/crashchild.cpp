// A program that installs the crash-dump handler for the folder it is given
// and then dies in the way it is told: "segv", "abort" or "throw".
#include "CrashDumpHandler.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    CrashDumpHandler handler(QString::fromLocal8Bit(argv[1]));
    if (!handler.isActive())
        return 3;
    std::printf("%s\n", handler.dumpPath().toLocal8Bit().constData());
    std::fflush(stdout);
    const QByteArray how = argv[2];
    if (how == "segv")
        std::raise(SIGSEGV);
    else if (how == "abort")
        std::abort();
    else if (how == "throw")
        throw std::runtime_error("nobody catches this");
    return 0;
}
