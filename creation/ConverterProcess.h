#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QByteArray;

// Runs the outside programs of the importers. The wait happens on the thread
// that started the program, in short slices, so that a cancel request made on
// another thread, or a time limit, ends it by killing the program there:
// a QProcess may only be touched by its own thread.
class ConverterProcess
{
public:
    enum Outcome
    {
        Finished,   // ran to its end; the exit code is valid
        Crashed,    // ended by a signal
        NotStarted, // missing, not executable, or the program name was not absolute
        Cancelled,  // killed on request, or never started because of one
        TimedOut    // killed after the time limit
    };

    // Starts program with arguments and waits for it to end. The program
    // must be an absolute path; a bare name (a program that was not found)
    // is never looked up in the search path.
    // cancel may be null; a negative limitMs means no limit. Channels and
    // working folder are those the caller set on process. On NotStarted,
    // errorText (when given) receives the reason. eachSlice, when given, is
    // called on this thread every time the wait looks at the program.
    static Outcome run(QProcess& process, const QString& program, const QStringList& arguments,
                       const std::atomic<bool>* cancel, int limitMs, QString* errorText = nullptr,
                       const std::function<void()>& eachSlice = {});

    // The absolute path of an outside program, or its bare name when it was
    // not found, so that run() refuses it and names it in its error text.
    static QString programPath(const QString& name);

    // Runs a page converter in workingDir the way both conversion helpers do:
    // while it runs, current points to it and its readyRead() calls the
    // helper's conversionMessageHandler() on this thread; a start failure's
    // reason goes out as conversionMessageReady(). The exit code, or -1 when
    // it was cancelled, could not be started or crashed. errorLine (when
    // given) receives the first line the converter wrote to its error output.
    template<class Helper>
    static int runConverter(Helper* helper, QProcess*& current, const QString& program, const QStringList& arguments,
                            const QString& workingDir, const std::atomic<bool>& cancel,
                            const std::function<void()>& eachSlice = {}, QString* errorLine = nullptr)
    {
        std::unique_ptr<QProcess> running(new QProcess());
        running->setWorkingDirectory(workingDir);
        // Direct: the output is read on the thread that owns the process; the
        // text then reaches the console queued.
        QObject::connect(running.get(), &QProcess::readyRead, helper, &Helper::conversionMessageHandler,
                         Qt::DirectConnection);
        current = running.get();
        QString error;
        const Outcome outcome = run(*running, program, arguments, &cancel, -1, &error, eachSlice);
        if (outcome == NotStarted)
            emit helper->conversionMessageReady(error.toHtmlEscaped());
        if (errorLine)
            *errorLine = firstLine(running->readAllStandardError());
        const int result = outcome == Finished ? running->exitCode() : -1;
        current = nullptr;
        return result;
    }

    // The first line of a converter's output that holds more than blanks;
    // empty when there is none.
    static QString firstLine(const QByteArray& output);

    // What a converter has written to standard output so far, as console
    // text (see consoleText); empty when there is nothing.
    static QString takeConsoleText(QProcess* process);

    // Converter output as the rich-text console shows it: escaped, carriage
    // returns removed, and text that ends with a line feed kept in its line
    // layout between <pre> and </pre> (that last line feed dropped).
    static QString consoleText(const QByteArray& output);
};
