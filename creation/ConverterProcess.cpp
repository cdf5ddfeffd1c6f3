/*
 * Starts an outside program, waits for it in short slices with a look at the cancel flag and the
 * time limit in between, and turns program output into text for the console. The outcome tells
 * only how the run ended; the process object stays with the caller, who can still read the exit
 * code and the remaining output from it.
 */
#include "ConverterProcess.h"

#include "ExternalProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

namespace {

// How often a waiting thread looks at the cancel flag; also the longest
// delay between a cancel and the kill.
constexpr int waitSliceMs = 50;
constexpr int startLimitMs = 30000;
constexpr int reapLimitMs = 10000;

void killAndReap(QProcess& process)
{
    // Blocked first, so that no connected handler runs while the killed process is being waited
    // for.
    process.blockSignals(true);
    process.kill();
    process.waitForFinished(reapLimitMs);
}

} // namespace

ConverterProcess::Outcome ConverterProcess::run(QProcess& process, const QString& program, const QStringList& arguments,
                                                const std::atomic<bool>* cancel, int limitMs, QString* errorText,
                                                const std::function<void()>& eachSlice)
{
    if (cancel && cancel->load())
        return Cancelled;
    if (program.isEmpty() || !QDir::isAbsolutePath(program)) {
        if (errorText)
            *errorText = QCoreApplication::translate("ConverterProcess", "Program not found: %1").arg(program);
        return NotStarted;
    }

    process.start(program, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(startLimitMs)) {
        // When the start limit runs out, the process may still be starting and has to be ended
        // before this call returns.
        if (process.state() != QProcess::NotRunning)
            killAndReap(process);
        if (errorText)
            *errorText = process.errorString();
        return NotStarted;
    }
    // Nothing is ever written to a converter; a closed input keeps one that
    // would read it from waiting forever.
    process.closeWriteChannel();

    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        if (cancel && cancel->load()) {
            killAndReap(process);
            return Cancelled;
        }
        // waitForFinished() also returns false for a process that has already ended, so the state
        // is checked too; otherwise the loop would keep waiting.
        if (process.waitForFinished(waitSliceMs) || process.state() == QProcess::NotRunning)
            break;
        if (eachSlice)
            eachSlice();
        // Checked only after a slice, so even a limit of 0 leaves the program up to 50 ms to
        // finish.
        if (limitMs >= 0 && elapsed.elapsed() >= limitMs) {
            killAndReap(process);
            return TimedOut;
        }
    }
    return process.exitStatus() == QProcess::NormalExit ? Finished : Crashed;
}

QString ConverterProcess::programPath(const QString& name)
{
    const QString path = ExternalProgram::resolve(name);
    return path.isEmpty() ? name : path;
}

QString ConverterProcess::takeConsoleText(QProcess* process)
{
    if (!process)
        return QString();
    // Reading empties the buffer, so each call returns only what has arrived since the one before.
    const QByteArray output = process->readAllStandardOutput();
    return output.isEmpty() ? QString() : consoleText(output);
}

QString ConverterProcess::firstLine(const QByteArray& output)
{
    const QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString text = line.trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

QString ConverterProcess::consoleText(const QByteArray& output)
{
    QString text = QString::fromLocal8Bit(output);
    text.remove(QLatin1Char('\r'));
    // Escaping comes before the pre tags are added, or they would be escaped as well.
    text = text.toHtmlEscaped();
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
        text = QStringLiteral("<pre>") + text + QStringLiteral("</pre>");
    }
    return text;
}
