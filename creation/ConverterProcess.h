#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

class QByteArray;
class QProcess;

// Runs the outside programs of the importers. The wait happens on the thread
// that started the program, in short slices, so that a cancel request made on
// another thread, or a time limit, ends it by killing the program there:
// a QProcess may only be touched by its own thread.
class ConverterProcess
{
public:
    enum Outcome {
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
    // errorText (when given) receives the reason.
    static Outcome run(QProcess& process, const QString& program, const QStringList& arguments,
                       const std::atomic<bool>* cancel, int limitMs, QString* errorText = nullptr);

    // Converter output as the rich-text console shows it: escaped, carriage
    // returns removed, and text that ends with a line feed kept in its line
    // layout between <pre> and </pre> (that last line feed dropped).
    static QString consoleText(const QByteArray& output);
};
