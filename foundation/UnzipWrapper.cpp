/*
 * Lists and extracts the entries of a zip archive through minizip, whose handle has one current
 * entry that the walks and lookups here move. open() has to succeed before there is anything to
 * list or extract. extractAll() takes the names from entries(), compares the declared sizes with
 * the limit and then calls extractFile() for each file, which finds the entry, confines its path
 * and copies it in chunks. The bytes written add up in m_extracted across entries, and a non-empty
 * m_error ends the loop in extractAll().
 */
#include "UnzipWrapper.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unzip.h>

#include <algorithm>

namespace {

const int chunkSize = 16384;

// The current entry's name in full, whatever its length.
bool currentName(unzFile handle, QByteArray* name)
{
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The first call passes no buffer and only learns the length. The extra byte holds the
    // terminating zero the library adds when there is room, so a name of 300 bytes gets a buffer
    // of 301.
    QByteArray buffer(int(info.size_filename) + 1, '\0');
    if (unzGetCurrentFileInfo64(handle, &info, buffer.data(), uLong(buffer.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    *name = buffer.left(int(info.size_filename));
    return true;
}

// Makes the named entry the current one; exact, case-sensitive match. The
// library's own lookup refuses names of 256 bytes or more.
bool locate(unzFile handle, const QByteArray& name)
{
    if (!handle || name.isEmpty())
        return false;
    // The entry after the current one first: extracting in archive order
    // then costs one step per entry instead of a walk from the start.
    QByteArray current;
    // This step moves the current entry even when it misses, so asking for the same entry twice
    // falls through to the walk below. Of two entries with the same name, the one just after the
    // current entry wins; the walk finds the earliest.
    if (unzGoToNextFile(handle) == UNZ_OK && currentName(handle, &current) && current == name)
        return true;
    for (int rc = unzGoToFirstFile(handle); rc == UNZ_OK; rc = unzGoToNextFile(handle)) {
        QByteArray current;
        if (!currentName(handle, &current))
            return false;
        if (current == name)
            return true;
    }
    return false;
}

// The path an entry name stands for below targetDir; empty for a name that is
// absolute, climbs out with "..", or names the folder itself.
QString confinedPath(const QString& targetDir, const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return QString();
    // Cleaning comes before the checks, so inner ".." parts are already resolved: "a/../b.txt"
    // becomes "b.txt" and passes, while "a/../../b.txt" becomes "../b.txt" and is refused.
    const QString cleaned = QDir::cleanPath(name);
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")))
        return QString();
    return QDir::cleanPath(QDir(targetDir).absolutePath()) + QLatin1Char('/') + cleaned;
}

} // namespace

UnzipWrapper::UnzipWrapper() = default;

UnzipWrapper::UnzipWrapper(const QString& archivePath)
    : m_archivePath(archivePath)
{}

UnzipWrapper::~UnzipWrapper()
{
    close();
}

bool UnzipWrapper::open()
{
    // Releases the handle of an earlier open(), which would otherwise leak when overwritten.
    close();
    m_handle = unzOpen64(QFile::encodeName(m_archivePath).constData());
    return m_handle == nullptr;
}

void UnzipWrapper::close()
{
    // Cleared, so that a closed wrapper fails cleanly instead of using a freed handle.
    if (m_handle)
        unzClose(m_handle);
    m_handle = nullptr;
}

QStringList UnzipWrapper::entries()
{
    // The list outlives close(). An empty list counts as not yet built, so an archive without
    // entries is walked again on each call.
    if (!m_entries.isEmpty() || !m_handle)
        return m_entries;
    unz_global_info64 global;
    if (unzGetGlobalInfo64(m_handle, &global) != UNZ_OK)
        return m_entries;

    QStringList folders;
    QStringList files;
    for (int rc = unzGoToFirstFile(m_handle); rc == UNZ_OK; rc = unzGoToNextFile(m_handle)) {
        QByteArray raw;
        // An unreadable name ends the walk, but the names gathered so far are kept.
        if (!currentName(m_handle, &raw))
            break;
        const QString name = QString::fromUtf8(raw);
        if (name.endsWith(QLatin1Char('/')))
            folders << name;
        else if (!name.isEmpty())
            files << name;
    }
    // "b/", "a.txt", "c/" become "b/", "c/", "a.txt". Keeping archive order among the files is
    // what lets locate() find most of them with its single step forward.
    m_entries = folders + files;
    return m_entries;
}

int UnzipWrapper::extractFile(const QString& name, const QString& targetDir)
{
    // Also the way out when the archive is not open, as locate() refuses a null handle. On success
    // the entry is current, which the calls below rely on.
    if (!locate(m_handle, name.toUtf8())) {
        emit emitConsoleMessage(tr("Unable to locate File: ") + name.toHtmlEscaped());
        return 1;
    }
    const QString outputPath = confinedPath(targetDir, name);
    if (outputPath.isEmpty())
        return 1;

    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(m_handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        emit emitConsoleMessage(tr("Unable to retrieve File Information: ") + name.toHtmlEscaped());
        return 1;
    }
    if (unzOpenCurrentFile(m_handle) != UNZ_OK) {
        emit emitConsoleMessage(tr("Unable to retrieve Open File: ") + name.toHtmlEscaped());
        return 1;
    }

    // QSaveFile creates its temporary file in the target's folder, so that folder has to exist
    // before open().
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    // Written beside the target and renamed over it at the end, so a broken
    // entry never costs an existing file its content.
    QSaveFile output(outputPath);
    // The entry is open from here on, so each failure return has to close it first.
    if (!output.open(QIODevice::WriteOnly)) {
        unzCloseCurrentFile(m_handle);
        emit emitConsoleMessage(tr("Unable to write File: ") + name.toHtmlEscaped());
        return 1;
    }
    QByteArray buffer(chunkSize, '\0');
    const qint64 limit = extractionLimit();
    for (;;) {
        const int read = unzReadCurrentFile(m_handle, buffer.data(), unsigned(buffer.size()));
        if (read == 0)
            break;
        if (read < 0) {
            unzCloseCurrentFile(m_handle);
            output.cancelWriting();
            return 1;
        }
        // Counted as written, whatever the entry declared.
        m_extracted += read;
        // Checked before the write, so the chunk that crosses the limit never reaches the file.
        // Bytes of entries that fail later stay counted.
        if (m_extracted > limit) {
            unzCloseCurrentFile(m_handle);
            output.cancelWriting();
            stop(tr("%1 expands to more than %2 bytes; extraction stopped at %3")
                     .arg(m_archivePath)
                     .arg(limit)
                     .arg(name));
            return 1;
        }
        if (output.write(buffer.constData(), read) != read) {
            unzCloseCurrentFile(m_handle);
            output.cancelWriting();
            emit emitConsoleMessage(tr("Unable to write File: ") + name.toHtmlEscaped());
            return 1;
        }
    }
    // minizip compares the checksum of a fully read entry when it is closed, so this must come
    // before commit(): a mismatch then leaves an existing file as it was.
    if (unzCloseCurrentFile(m_handle) != UNZ_OK) {
        output.cancelWriting();
        emit emitConsoleMessage(tr("Error closing file: ") + name.toHtmlEscaped());
        return 1;
    }
    if (!output.commit()) {
        emit emitConsoleMessage(tr("Unable to write File: ") + name.toHtmlEscaped());
        return 1;
    }
    return 0;
}

QDir UnzipWrapper::extractAll(const QString& targetDir)
{
    const QStringList names = entries();
    QDir().mkpath(targetDir);
    // Walks the whole archive, so it runs before the first entry is located. A result of -1 does
    // not exceed the limit; the running count in extractFile() then remains as the bound.
    const qint64 declared = declaredSize();
    if (declared > extractionLimit()) {
        stop(tr("%1 expands to %2 bytes, more than the %3 allowed; it was not extracted")
                 .arg(m_archivePath)
                 .arg(declared)
                 .arg(extractionLimit()));
        return QDir(targetDir);
    }
    for (const QString& name : names) {
        // Only stop() sets m_error, so an ordinary failure of one entry lets the loop go on.
        if (!m_error.isEmpty())
            break;
        const QString path = confinedPath(targetDir, name);
        if (name.endsWith(QLatin1Char('/'))) {
            if (path.isEmpty() || !QDir().mkpath(path))
                emit emitConsoleMessage(
                    tr("Unable to create directory %1 under %2").arg(name.toHtmlEscaped(), targetDir.toHtmlEscaped()));
            continue;
        }
        if (!path.isEmpty()) {
            const QString folder = QFileInfo(path).absolutePath();
            if (!QDir(folder).exists() && !QDir().mkpath(folder))
                emit emitConsoleMessage(tr("Unable to create directory: ") + folder.toHtmlEscaped());
        }
        if (extractFile(name, targetDir) == 1)
            emit emitConsoleMessage(tr("Extracting File %1 failed!").arg(name.toHtmlEscaped()));
    }
    return QDir(targetDir);
}

qint64 UnzipWrapper::extractionLimit() const
{
    const qint64 archiveSize = QFileInfo(m_archivePath).size();
    // An archive of 100 KiB may expand to 32 MiB, as 100 times its size is less; one of 1 MiB to
    // 100 MiB; one of 50 MiB to 4 GiB rather than 5000 MiB.
    return std::min(maxExtractedBytes, std::max(ratioFreeBytes, archiveSize * maxExpansionRatio));
}

qint64 UnzipWrapper::declaredSize()
{
    if (!m_handle)
        return -1;
    qint64 total = 0;
    for (int rc = unzGoToFirstFile(m_handle); rc == UNZ_OK; rc = unzGoToNextFile(m_handle)) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(m_handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return -1;
        // Saturates: declared sizes near the top of the range must not wrap.
        total += qint64(std::min<ZPOS64_T>(info.uncompressed_size, ZPOS64_T(maxExtractedBytes) + 1));
        // Stopping here keeps the sum within twice maxExtractedBytes plus 1. The result is then
        // only a lower bound: a single entry declaring 5 GiB gives 4294967297.
        if (total > maxExtractedBytes)
            return total;
    }
    return total;
}

void UnzipWrapper::stop(const QString& reason)
{
    // The stored reason stays plain text; only the console message is escaped.
    m_error = reason;
    emit emitConsoleMessage(reason.toHtmlEscaped());
}
