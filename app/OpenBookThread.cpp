/*
 * Runs the opening of one book as a chain of steps on a worker thread, with a check for cancelling
 * between them. run() finds the OPF, notes which folder the extraction made, may move that
 * folder's book to the destination, and has the factory open it. The paths set along the way
 * decide what a cancel or a refusal may delete. The finished book is handed to the application's
 * thread before it is stored for takeBook().
 */
#include "OpenBookThread.h"

#include "BookFactory.h"
#include "ClassLogger.h"
#include "FixedLayoutBook.h"
#include "QFileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "OpenBookThread")

bool existsOrIsLink(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link, so a dangling link counts as missing there; isSymLink() still
    // reports that the name is taken.
    return info.exists() || info.isSymLink();
}

} // namespace

using Pellix::BookFactory;
using Pellix::FixedLayoutBook;

OpenBookThread::OpenBookThread(const QString& inputPath, QObject* parent, const QString& destination)
    : QThread(parent)
    , m_inputPath(inputPath)
    , m_destination(destination)
{}

OpenBookThread::~OpenBookThread()
{
    // Destroying a QThread that still runs is fatal. The cancel shortens the wait to the end of
    // the current step.
    if (isRunning()) {
        cancel();
        wait();
    }
    delete m_book;
}

FixedLayoutBook* OpenBookThread::takeBook()
{
    FixedLayoutBook* book = m_book;
    m_book = nullptr;
    return book;
}

void OpenBookThread::cancel()
{
    m_cancelled.storeRelease(1);
}

void OpenBookThread::run()
{
    if (m_inputPath.isEmpty() || stopRequested())
        return;

    m_opfPath = QFileUtils::opfPathForBook(m_inputPath);
    if (m_opfPath.isEmpty()) {
        emit emitConsoleMessage(tr("Could not open %1. Valid OPF not found.").arg(m_inputPath.toHtmlEscaped()));
        return;
    }
    // An OPF is opened where it lies. The folder then stays empty, which keeps every clean-up away
    // from the user's own files.
    if (!QFileUtils::isOpfFile(m_inputPath))
        m_extractionFolder = BookFactory::extractionFolder(m_inputPath, m_opfPath);
    if (stopRequested())
        return;

    // The result is not needed: when the move fails, m_opfPath still names the extracted file and
    // the book is opened from there.
    if (!m_destination.isEmpty()
        && QFileInfo(m_inputPath).suffix().compare(QLatin1String("pebo"), Qt::CaseInsensitive) == 0)
        moveToDestination();
    if (stopRequested())
        return;

    // The factory tells a refusal from this thread: the clean-up runs here,
    // before the result is taken.
    BookFactory* factory = BookFactory::instance();
    // The factory is shared, so its signal may concern another book; both paths are made absolute
    // and cleaned before they are compared. The connection is direct because this object lives on
    // the thread that created it, and a queued call would run there, not here.
    const QString opened = QDir::cleanPath(QFileInfo(m_opfPath).absoluteFilePath());
    const QMetaObject::Connection refused = connect(
        factory, &BookFactory::notCreatedByTool, this,
        [this, opened](const QString& opfPath) {
            if (QDir::cleanPath(QFileInfo(opfPath).absoluteFilePath()) == opened)
                cleanupExtractedFiles();
        },
        Qt::DirectConnection);
    FixedLayoutBook* book = factory->openBook(m_opfPath);
    disconnect(refused);

    // A cancel can arrive while the factory works. The book is deleted before stopRequested()
    // removes the folder it may have been opened from.
    if (book && isCancelled()) {
        delete book;
        book = nullptr;
    }
    if (!book) {
        stopRequested();
        return;
    }
    // Everything the book owns goes to the user-interface thread; left here,
    // what reaches its pages later would go to a thread that has ended.
    book->moveAllToThread(QCoreApplication::instance()->thread());
    m_book = book;
}

bool OpenBookThread::moveToDestination()
{
    // Only ever a folder the extraction made.
    const QString from = QDir::cleanPath(QFileInfo(m_opfPath).absolutePath());
    // The slash keeps neighbours out: for the folder /a/book, /a/book/OEBPS passes but /a/book2
    // does not.
    if (m_extractionFolder.isEmpty()
        || (from != m_extractionFolder && !from.startsWith(m_extractionFolder + QLatin1Char('/')))) {
        log().warn(QStringLiteral("%1 is not an extracted book; it is opened where it is").arg(from));
        return false;
    }
    const QString to = QDir::cleanPath(QFileInfo(m_destination).absoluteFilePath());
    // Asked before copying, since afterwards the folder exists either way.
    const bool existed = existsOrIsLink(to);
    if (!QFileUtils::copyDirRecursively(from, to)) {
        log().warn(QStringLiteral("Could not copy %1 to %2; the book is opened where it was extracted").arg(from, to));
        // Only what this copy made goes.
        if (!existed)
            QFileUtils::removeDirRecursively(to);
        return false;
    }
    // A leftover source is merely logged, because the copy is already complete and usable.
    if (!QFileUtils::removeDirRecursively(from))
        log().warn(QStringLiteral("Could not remove %1 after copying it to %2").arg(from, to));
    m_opfPath = to + QLatin1Char('/') + QFileInfo(m_opfPath).fileName();
    return true;
}

bool OpenBookThread::stopRequested()
{
    if (!isCancelled())
        return false;
    log().info(QStringLiteral("Opening %1 cancelled").arg(m_inputPath));
    // What the extraction left beside the input goes; a book moved to its
    // destination is complete there and stays.
    if (!m_extractionFolder.isEmpty() && QFileInfo(m_extractionFolder).isDir()
        && !QFileInfo(m_extractionFolder).isSymLink())
        QFileUtils::removeDirRecursively(m_extractionFolder);
    return true;
}

void OpenBookThread::cleanupExtractedFiles()
{
    if (m_extractionFolder.isEmpty() || QFileUtils::isOpfFile(m_inputPath))
        return;
    const QFileInfo folder(m_extractionFolder);
    if (!folder.isDir() || folder.isSymLink())
        return;
    log().info(QStringLiteral("Removing the extracted files in %1").arg(m_extractionFolder));
    if (!QFileUtils::removeDirRecursively(m_extractionFolder))
        log().warn(QStringLiteral("Extracted files in %1 could not be removed").arg(m_extractionFolder));
}
