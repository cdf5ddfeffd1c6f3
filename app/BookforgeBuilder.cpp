/*
 * Runs the compiler as a child process and reports through signals, without blocking once it has
 * started. buildFile prepares the run and starts it; output is decoded, unescaped and passed on as
 * it arrives; buildFinishedHandler then judges the result, copies the book and signals the end.
 * m_process stands for the current run, and late reports are checked against it. A run that can't
 * start ends with the same signals, sent from the event loop, whereas a cancelled run signals no
 * end.
 */
#include "BookforgeBuilder.h"

#include "ClassLogger.h"
#include "ExternalProgram.h"
#include "LocalizationUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextDecoder>

namespace {

VL_CLASS_LOGGER(log, "BookforgeBuilder")

const QString compilerName = QStringLiteral("bookforge");
const int cancelWaitMs = 30000;
const int failedExitCode = 2;

// What may still become an entity with the next chunk of output.
bool mayContinueAsEntity(const QString& tail)
{
    // The two longer forms are needed because unescaping turns "&amp;lt;" into "<". A chunk ending
    // in "&amp;" is thus held back as well: sent at once it would give "&", and the "lt;" of the
    // next chunk would stay as text.
    static const QStringList entities = {QStringLiteral("&amp;"), QStringLiteral("&lt;"), QStringLiteral("&gt;"),
                                         QStringLiteral("&amp;lt;"), QStringLiteral("&amp;gt;")};
    for (const QString& entity : entities) {
        // Only a shorter tail waits; a complete "&lt;" can go out.
        if (tail.size() < entity.size() && entity.startsWith(tail))
            return true;
    }
    return false;
}

} // namespace

namespace Pellix {
namespace Bookforge {

void unescapeXmlEntities(QString& text)
{
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
}

BookforgeBuilder::BookforgeBuilder()
    : QObject(nullptr)
{}

BookforgeBuilder::~BookforgeBuilder()
{
    if (m_process) {
        // Blocked first, because waitForFinished would otherwise deliver the end of the process to
        // an object being destroyed.
        m_process->blockSignals(true);
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(cancelWaitMs);
        }
        delete m_process;
    }
}

bool BookforgeBuilder::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

void BookforgeBuilder::buildFile(const QString& filePath, const QString& outputFileName, const QString& tPath,
                                 const QString& compressionType, bool verbose)
{
    // One compiler at a time: two would write the same book.
    if (isRunning())
        cancelBuild();
    // A process is still held here when the last run found no program, or when cancelBuild waited
    // in vain.
    if (m_process) {
        m_process->blockSignals(true);
        m_process->deleteLater();
    }
    m_process = new QProcess();
    m_exitCode = -1;
    m_target = tPath;
    // The decoder keeps the first bytes of a character split between two reads. Each run gets a
    // new one, so that no leftover of an earlier run gets into its text.
    m_decoder.reset(QTextCodec::codecForName("UTF-8")->makeDecoder());
    m_heldBack.clear();

    // Absolute, so that it can never be read as an option.
    const QFileInfo opf(filePath);
    // The output name is taken relative to the OPF's folder: /books/a/book.opf and "x.out" give
    // /books/a/x.out.
    m_builtFile = QDir::toNativeSeparators(opf.absoluteDir().absoluteFilePath(outputFileName));
    // Must be taken before the compiler starts, as buildFinishedHandler compares it with the file
    // found afterwards.
    m_builtBefore = stampOf(m_builtFile);
    QStringList arguments;
    if (verbose)
        arguments << QStringLiteral("-verbose");
    arguments << QStringLiteral("-locale") << LocalizationUtils::language();
    if (!compressionType.isEmpty())
        arguments << QLatin1Char('-') + compressionType;
    if (!outputFileName.isEmpty())
        arguments << QStringLiteral("-o") << outputFileName;
    arguments << QDir::toNativeSeparators(opf.absoluteFilePath());

    const QString program = m_program.isEmpty() ? ExternalProgram::resolve(compilerName) : m_program;
    if (program.isEmpty()) {
        fail(tr("Program not found: %1").arg(compilerName));
        return;
    }
    log().debug(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    // Nobody reads the error channel: it must not fill up memory.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardOutput, this, &BookforgeBuilder::buildOutputHandler);
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &BookforgeBuilder::buildFinishedHandler);
    m_process->start(program, arguments, QIODevice::ReadWrite);
    if (!m_process->waitForStarted(-1)) {
        const QString error = m_process->errorString();
        m_process->blockSignals(true);
        m_process->deleteLater();
        // Cleared before fail, which remembers the pointer it finds as the mark of this run.
        m_process = nullptr;
        fail(error);
    }
}

void BookforgeBuilder::buildFile(const QString& filePath, const QString& outputFileName, const QString& tPath,
                                 const QString& compressionType)
{
    buildFile(filePath, outputFileName, tPath, compressionType, true);
}

void BookforgeBuilder::buildFile(const QString& filePath, const QString& outputFileName, const QString& tPath)
{
    buildFile(filePath, outputFileName, tPath, QStringLiteral("c1"), true);
}

void BookforgeBuilder::fail(const QString& message)
{
    // Told from the event loop, as a finished compiler is: the caller has
    // put up its progress dialog by then.
    m_exitCode = failedExitCode;
    QProcess* run = m_process;
    // The queued call is dropped with the builder if that is destroyed first, and it reports
    // nothing once m_process differs from the remembered value, as after a new build.
    QMetaObject::invokeMethod(
        this,
        [this, message, run] {
            if (m_process != run)
                return;
            log().error(QStringLiteral("Building VT9 Failed."));
            emit buildOutputReady(message);
            emit buildFinished();
        },
        Qt::QueuedConnection);
}

void BookforgeBuilder::buildOutputHandler()
{
    if (!m_process)
        return;
    const QByteArray bytes = m_process->readAllStandardOutput();
    if (!bytes.isEmpty())
        sendOutput(m_decoder->toUnicode(bytes), false);
}

void BookforgeBuilder::sendOutput(const QString& decoded, bool last)
{
    QString text = m_heldBack + decoded;
    m_heldBack.clear();
    // Removed from each chunk by itself, so a line end split between "\r" and "\n" still comes out
    // as one "\n".
    text.remove(QLatin1Char('\r'));
    if (!last) {
        // Only the last "&" can begin an unfinished entity. If "5 &l" arrives and then "t; 6", the
        // first call sends "5 " and holds "&l"; the second joins them to "&lt; 6" and sends "< 6".
        const int amp = text.lastIndexOf(QLatin1Char('&'));
        if (amp >= 0 && mayContinueAsEntity(text.mid(amp))) {
            m_heldBack = text.mid(amp);
            text.truncate(amp);
        }
    }
    unescapeXmlEntities(text);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // A chunk that was only a line end sends nothing; buildFinishedHandler sends an empty text to
    // close a run.
    if (!text.isEmpty())
        emit buildOutputReady(text);
}

void BookforgeBuilder::buildFinishedHandler(int exitCode, QProcess::ExitStatus status)
{
    // Ignores the end of a process that is no longer the current one. A direct call has no sender
    // and does nothing either.
    if (!m_process || sender() != m_process)
        return;
    // Takes what is left in the pipe before the result is judged; the call after it releases a
    // held tail such as "&am", which nothing can complete any more.
    buildOutputHandler();
    sendOutput(QString(), true);
    if (status == QProcess::CrashExit) {
        // A compiler that died wrote no book, whatever file may be there.
        m_exitCode = failedExitCode;
        log().error(QStringLiteral("Building VT9 Failed."));
        emit buildOutputReady(tr("The book compiler stopped unexpectedly: %1").arg(m_process->errorString()));
    } else {
        m_exitCode = exitCode;
        // Only a book written by this run is built: a missing file, or
        // one left from an earlier build, is a failure whatever the code.
        const Stamp built = stampOf(m_builtFile);
        // Any code but 2 stands if the file is new or changed, so 1 counts as built just like 0.
        // If an earlier book still has the same size and time after the run, even code 0 becomes
        // 2.
        if (m_exitCode != failedExitCode && (!built.exists || built == m_builtBefore)) {
            m_exitCode = failedExitCode;
            log().error(QStringLiteral("The compiler wrote no book at %1").arg(m_builtFile));
            emit buildOutputReady(tr("The book compiler ended without writing the book %1.").arg(m_builtFile));
        }
        if (m_exitCode != failedExitCode) {
            // A failed copy is told as text but leaves m_exitCode alone: the book exists at
            // m_builtFile.
            copyToTarget();
            log().info(QStringLiteral("VT9 Built Successfully."));
        } else {
            log().error(QStringLiteral("Building VT9 Failed."));
        }
    }
    log().debug(m_builtFile);
    // Deleted later, because this runs inside a signal of that very process.
    m_process->deleteLater();
    // Cleared before the signals below, so that a receiver sees isRunning as false and may start
    // the next build.
    m_process = nullptr;
    emit buildOutputReady(QString());
    emit buildFinished();
}

BookforgeBuilder::Stamp BookforgeBuilder::stampOf(const QString& path)
{
    const QFileInfo file(path);
    // A missing file and a folder both give the default stamp, and two of those compare equal.
    if (!file.isFile())
        return Stamp();
    return Stamp{true, file.size(), file.lastModified()};
}

void BookforgeBuilder::copyToTarget()
{
    const QFileInfo built(m_builtFile);
    if (m_target.isEmpty() || !built.isFile())
        return;
    const QFileInfo target(m_target);
    // Canonical paths see through links, so a target that leads to the built file is not copied
    // onto itself. A missing target has no canonical path, hence the test for existence.
    if (target.exists() && target.canonicalFilePath() == built.canonicalFilePath())
        return;
    // Written beside the target and renamed over it: a failed copy keeps
    // whatever file was there.
    QFile in(m_builtFile);
    QSaveFile out(m_target);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
    while (ok && !in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        // A read error gives an empty block before the end of the file; counting it as failure
        // also keeps the loop from running forever.
        ok = !block.isEmpty() && out.write(block) == block.size();
    }
    ok = ok && out.commit();
    // The compiler named the book folder's copy; this names the user's file.
    if (ok)
        emit buildOutputReady(tr("The book was saved to %1.").arg(QDir::toNativeSeparators(m_target)));
    if (!ok) {
        out.cancelWriting();
        log().error(QStringLiteral("Couldn't copy file to requested location"));
        emit buildOutputReady(tr("Couldn't save file at the specified location. Saved to %1").arg(m_builtFile));
    }
}

void BookforgeBuilder::cancelBuild()
{
    if (!isRunning()) {
        if (m_process) {
            m_process->blockSignals(true);
            m_process->deleteLater();
        }
        m_process = nullptr;
        return;
    }
    // With its signals blocked, the killed process reaches neither handler: no buildFinished
    // follows, and the exit code stays -1.
    m_process->blockSignals(true);
    m_process->kill();
    // Blocks the caller for up to 30 seconds. The process is let go only once it has ended; until
    // then isRunning stays true.
    if (m_process->waitForFinished(cancelWaitMs)) {
        log().info(QStringLiteral("VT9 Build Cancelled."));
        log().debug(m_builtFile);
        m_process->deleteLater();
        m_process = nullptr;
    }
}

} // namespace Bookforge
} // namespace Pellix
