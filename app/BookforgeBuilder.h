#pragma once

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QTextDecoder;

namespace Pellix {
namespace Bookforge {

// "&amp;" first, then "&lt;" and "&gt;", so that "&amp;lt;" ends up as "<".
void unescapeXmlEntities(QString& text);

// Runs the book compiler on a book's OPF, passes its output to the console as
// it arrives, records how it ended and copies the built file to a target
// when one was given. One run at a time; a new build forgets the old one.
class BookforgeBuilder : public QObject
{
    Q_OBJECT

public:
    BookforgeBuilder();
    ~BookforgeBuilder() override;

    // The last run's exit code: -1 before a run ended, 2 when it failed
    // (also when the compiler crashed, could not be started or wrote no
    // book).
    int exitCode() const { return m_exitCode; }
    // Where the compiler writes the book (native separators).
    QString builtFile() const { return m_builtFile; }
    bool isRunning() const;

    // The compiler started; by default bookforge as the application folder
    // or the system provides it.
    void setProgram(const QString& absolutePath) { m_program = absolutePath; }

signals:
    void buildFinished();
    void buildOutputReady(const QString& output);

public slots:
    void buildFile(const QString& filePath, const QString& outputFileName, const QString& tPath,
                   const QString& compressionType, bool verbose);
    void buildFile(const QString& filePath, const QString& outputFileName, const QString& tPath,
                   const QString& compressionType);
    void buildFile(const QString& filePath, const QString& outputFileName, const QString& tPath);
    void cancelBuild();
    void buildFinishedHandler(int exitCode, QProcess::ExitStatus status);
    void buildOutputHandler();

private:
    void copyToTarget();
    // Sends what was read so far; a trailing entity that may go on in the
    // next chunk waits for it unless this is the last.
    void sendOutput(const QString& decoded, bool last);
    void fail(const QString& message);

    QProcess* m_process = nullptr;
    int m_exitCode = -1;
    QString m_builtFile;
    // The built file before the run, to tell a new book from an earlier one.
    struct Stamp
    {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp& other) const
        {
            return exists == other.exists && size == other.size && modified == other.modified;
        }
    };
    static Stamp stampOf(const QString& path);
    Stamp m_builtBefore;
    QString m_target;
    QString m_program;
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_heldBack;
};

} // namespace Bookforge
} // namespace Pellix
