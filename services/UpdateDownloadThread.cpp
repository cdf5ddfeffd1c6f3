/*
 * Downloads one update installer into a private folder, continuing a partial file where it can,
 * and hands it on once its checksum matches. run() takes the UpdateSynchronizer lock, chooses the
 * target file and sends the first request. After that the event loop drives the work:
 * savePartial() writes the chunks, finished() decides whether to finalize, retry later or start
 * over, and a timer aborts a silent connection. The steps share the saved byte count in m_info,
 * the requested range start and the verdict on the body in m_body.
 */
#include "UpdateDownloadThread.h"

#include "ClassLogger.h"
#include "UpdateInfo.h"
#include "UpdateSynchronizer.h"
#include "UpdateUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace Pellix {
namespace Update {

namespace {

VL_CLASS_LOGGER(log, "UpdateDownloadThread")

int httpStatus(const QNetworkReply* reply)
{
    // Zero when no HTTP answer arrived, as the attribute is then unset.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// First and last byte of a "Content-Range: bytes first-last/length" answer;
// false when the header is missing or malformed.
bool contentRange(const QNetworkReply* reply, qint64* first, qint64* last)
{
    // "bytes 89-99/5000" yields 89 and 99; the total may also be "*". A number too large for
    // qint64 matches here but fails its conversion below.
    static const QRegularExpression form(QStringLiteral("^bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(reply->rawHeader("Content-Range")).trimmed());
    if (!match.hasMatch())
        return false;
    bool firstOk = false;
    bool lastOk = false;
    *first = match.captured(1).toLongLong(&firstOk);
    *last = match.captured(2).toLongLong(&lastOk);
    return firstOk && lastOk;
}

// First byte of the range the answer carries, or -1.
qint64 contentRangeStart(const QNetworkReply* reply)
{
    qint64 first = -1;
    qint64 last = -1;
    return contentRange(reply, &first, &last) ? first : -1;
}

// Bytes the file holds once this answer's body is complete, or -1 when the
// answer does not say (no length given).
qint64 expectedEnd(const QNetworkReply* reply, int status)
{
    // A 206 answer with "bytes 1000-4999/5000" gives 5000. A 200 answer carries the file from its
    // first byte, so its Content-Length is already the end.
    if (status == 206) {
        qint64 first = -1;
        qint64 last = -1;
        return contentRange(reply, &first, &last) ? last + 1 : -1;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

// The file name the URL ends in, when it is a plain name; the URL must not
// be able to name another folder.
QString installerFileName(const QString& url)
{
    // Admits 1 to 128 characters, the first a letter or digit, so separators, spaces and a leading
    // dot fail. An empty name fails too and gets the fixed name.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]{0,127}$"));
    const QString name = QUrl(url).fileName();
    return plainName.match(name).hasMatch() ? name : QStringLiteral("update-installer");
}

} // namespace

// Takes ownership of info, which must not be null. Version and hash are copied because
// isSameUpdate() must still answer after m_info has been handed on or freed. Moving the object to
// its own thread makes its slots run in the loop that run() starts.
UpdateDownloadThread::UpdateDownloadThread(UpdateInfo* info, int idleTimeoutMs, int restartDelayMs, qint64 maxBytes)
    : m_idleTimeoutMs(idleTimeoutMs)
    , m_restartDelayMs(restartDelayMs)
    , m_maxBytes(maxBytes)
    , m_major(info->major)
    , m_minor(info->minor)
    , m_hash(info->hash)
    , m_info(info)
{
    moveToThread(this);
}

UpdateDownloadThread::~UpdateDownloadThread()
{
    delete m_idleTimer;
    delete m_request;
    delete m_manager;
    delete m_targetInfo;
    delete m_targetFile;
    // Still ours when the download was refused or ended without completing.
    delete m_info;
}

bool UpdateDownloadThread::isSameUpdate(int major, int minor, const QString& hash) const
{
    return major == m_major && minor == m_minor && hash.compare(m_hash, Qt::CaseInsensitive) == 0;
}

// Creates the folder if needed and limits it to its owner. An empty result means that there is no
// cache location or that one of these steps failed.
QString UpdateDownloadThread::downloadFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return QString();
    const QString folder = cache + QStringLiteral("/updates");
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QString();
    return folder;
}

bool UpdateDownloadThread::isInDownloadFolder(const QString& path)
{
    const QString folder = downloadFolder();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo file(path);
    // Canonical paths have links and ".." resolved before they are compared. The file must lie
    // directly in the folder; one in a subfolder is refused.
    return file.isAbsolute() && file.absoluteDir().canonicalPath() == QDir(folder).canonicalPath();
}

void UpdateDownloadThread::run()
{
    if (!UpdateUtils::isAllowedUrl(QUrl(m_info->url))) {
        log().error(QStringLiteral("Refusing to download an update from an address that is not secure: ")
                    + m_info->url);
        return;
    }
    // A thread that doesn't get the lock returns with m_holdsLock false, so stopThread() does
    // nothing for it and the destructor frees its info.
    if (!UpdateSynchronizer::instance()->tryStart()) {
        log().info(QStringLiteral("Killed duplicate download thread"));
        return;
    }
    m_holdsLock = true;
    if (!prepareTarget()) {
        log().error(QStringLiteral("Couldn't make the private download folder"));
        endRun();
        return;
    }
    m_info->saveUpdateInfo();
    initRequest();
    m_idleTimer = new QTimer();
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, &UpdateDownloadThread::accessTimeout);
    // Bytes from an earlier run are checked before more are added; prepareTarget() has already
    // zeroed the count if their file can't be used.
    if (m_info->savedbytes == 0)
        startFromBeginning();
    else
        resumeDownload();
    exec();
    // The network objects belong to this thread: let them go here.
    delete m_manager;
    m_manager = nullptr;
    // The manager owned the reply and deleted it, so the pointer would dangle.
    m_reply = nullptr;
    delete m_idleTimer;
    m_idleTimer = nullptr;
}

bool UpdateDownloadThread::prepareTarget()
{
    if (!m_info->savelocation.isEmpty() && !isInDownloadFolder(m_info->savelocation)) {
        log().warn(QStringLiteral("Not resuming a download outside the download folder: ") + m_info->savelocation);
        // The byte count describes that file only, so both are dropped together and a new target
        // is chosen below.
        m_info->savelocation.clear();
        m_info->savedbytes = 0;
    }
    if (m_info->savelocation.isEmpty()) {
        const QString folder = downloadFolder();
        if (folder.isEmpty())
            return false;
        QDir dir(folder);
        const QString name = installerFileName(m_info->url);
        if (QFileInfo(dir.filePath(name)).isFile())
            dir.remove(name);
        const QString temporary = QStringLiteral("%1.tmp%2").arg(name).arg(QCoreApplication::applicationPid());
        // For "setup.exe" and process 1234 the candidates are "setup.exe.tmp1234", then
        // "setup-0.exe.tmp1234", "setup-1.exe.tmp1234" and so on. The counter goes before the
        // first dot, which leaves the temporary ending last, where applyFinalName() strips it.
        const int firstDot = temporary.indexOf(QLatin1Char('.'));
        QString candidate = temporary;
        for (int counter = 0;; ++counter) {
            const QFileInfo existing(dir.filePath(candidate));
            // A writable leftover file is reused, since startFromBeginning() removes it; a folder
            // or a read-only file makes the search go on.
            if (!existing.exists() || (existing.isFile() && existing.isWritable()))
                break;
            candidate =
                QStringLiteral("%1-%2.%3").arg(temporary.left(firstDot)).arg(counter).arg(temporary.mid(firstDot + 1));
        }
        m_info->savedbytes = 0;
        m_info->savelocation = dir.filePath(candidate);
    }
    m_targetInfo = new QFileInfo(m_info->savelocation);
    m_targetFile = new QFile(m_info->savelocation);
    return true;
}

void UpdateDownloadThread::initRequest()
{
    m_manager = new QNetworkAccessManager();
    m_request = new QNetworkRequest(QUrl(m_info->url));
    m_request->setRawHeader(
        "User-Agent",
        QStringLiteral("ZT4 v%1.%2").arg(UpdateInfo::programMajor).arg(UpdateInfo::programMinor).toLatin1());
    // The bytes as the server holds them: ranges and announced lengths then
    // count the file's own bytes, not those of a compressed transfer.
    m_request->setRawHeader("Accept-Encoding", "identity");
    setRange(0);
}

// A negative end leaves the range open: setRange(1000) asks for "bytes=1000-", setRange(89, 99)
// for "bytes=89-99". The start is remembered to be compared with the answer's Content-Range.
void UpdateDownloadThread::setRange(quint64 from, qint64 to)
{
    m_rangeStart = from;
    QByteArray range = "bytes=" + QByteArray::number(from) + '-';
    if (to >= 0)
        range += QByteArray::number(to);
    m_request->setRawHeader("Range", range);
}

void UpdateDownloadThread::startRequest()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const bool offline = m_manager->networkAccessible() == QNetworkAccessManager::NotAccessible;
    QT_WARNING_POP
    if (offline) {
        scheduleRestart();
        return;
    }
    m_body = Body::Unchecked;
    m_reply = m_manager->get(*m_request);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownloadThread::finished);
    // While verifying, the body stays in the reply for verifyResume(); writing it would add bytes
    // the file already holds.
    if (!m_verifying)
        connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownloadThread::savePartial);
    m_idleTimer->start(m_idleTimeoutMs);
}

// Decides once per reply whether its body continues the file.
bool UpdateDownloadThread::checkBody()
{
    // The result is false just for a wrong range, which the caller aborts. A discarded body is
    // read and dropped, so that finished() can act on the status.
    const int status = httpStatus(m_reply);
    if (status == 206) {
        if (contentRangeStart(m_reply) == qint64(m_rangeStart)) {
            m_body = Body::Accepted;
        } else {
            log().warn(QStringLiteral("The server sent another range than the one asked for"));
            m_body = Body::WrongRange;
        }
    } else if (status == 200) {
        if (m_rangeStart > 0) {
            // The server sends the whole file rather than the rest of it.
            log().info(QStringLiteral("The server ignored the range; taking the whole file"));
            // Without emptying the file and its count, the whole installer would land behind the
            // bytes already saved.
            m_targetFile->resize(0);
            m_info->savedbytes = 0;
            m_startedFromZero = true;
            setRange(0);
        }
        m_body = Body::Accepted;
    } else {
        // An error page is not part of the installer.
        m_body = Body::Discarded;
    }
    return m_body == Body::Accepted || m_body == Body::Discarded;
}

void UpdateDownloadThread::savePartial()
{
    if (!m_reply || sender() != m_reply)
        return;
    // Stopped while a chunk is handled and restarted afterwards, so the time-out measures silence
    // between chunks, not the length of the download.
    m_idleTimer->stop();
    if (m_body == Body::Unchecked && !checkBody()) {
        m_reply->abort();
        return;
    }
    const QByteArray data = m_reply->readAll();
    if (m_body == Body::Accepted && !data.isEmpty()) {
        // A body that runs past the length the answer announced, or past
        // any installer's size, is not the installer.
        const qint64 end = expectedEnd(m_reply, httpStatus(m_reply));
        // With an announced end of 5000, 4900 bytes saved and a chunk of 200, the total is 5100
        // and the chunk is refused before any of it is written.
        const qint64 total = qint64(m_info->savedbytes) + data.size();
        if ((end >= 0 && total > end) || total > m_maxBytes) {
            log().error(QStringLiteral("The download passed %1 bytes; it is not taken")
                            .arg(end >= 0 ? qMin(end, m_maxBytes) : m_maxBytes));
            // Set before abort(), because that makes finished() run, which reads m_body to tell
            // this case from a network failure worth retrying.
            m_body = Body::TooLong;
            m_reply->abort();
            return;
        }
        const qint64 written = m_targetFile->write(data);
        // A short write still counts what reached the file, so a later run resumes at the right
        // byte.
        if (written > 0)
            m_info->savedbytes += quint64(written);
        if (written != data.size()) {
            log().error(QStringLiteral("Couldn't write the download to disk: ") + m_targetFile->errorString());
            m_body = Body::WriteFailed;
            m_reply->abort();
            return;
        }
    }
    m_idleTimer->start(m_idleTimeoutMs);
}

void UpdateDownloadThread::accessTimeout()
{
    // The aborted reply reaches finished() as a failure, which schedules a restart while the
    // download is running.
    if (m_reply)
        m_reply->abort();
    m_idleTimer->stop();
    log().info(QStringLiteral("Download timed out"));
}

void UpdateDownloadThread::disposeReply()
{
    // Deleted later, since callers run inside a signal of this reply. With the pointer nulled, a
    // late signal from it fails the sender check.
    if (m_reply)
        m_reply->deleteLater();
    m_reply = nullptr;
}

// The order of the cases matters. Replies aborted for a failed write, excess length or a wrong
// range also carry a network error, as does a 416 answer, so these are sorted out before the
// general failure case, which would just retry them. What is needed from the reply must be read
// before disposeReply() nulls it.
void UpdateDownloadThread::finished()
{
    if (!m_reply || sender() != m_reply)
        return;
    m_idleTimer->stop();
    // The next request opens the file again, and QFile refuses to open a file that is already
    // open.
    if (m_targetFile->isOpen())
        m_targetFile->close();
    const int status = httpStatus(m_reply);
    const bool failed = m_reply->error() != QNetworkReply::NoError;
    // stopThread() is ending the run and saves the state itself, so only the reply is cleaned up.
    if (!m_running) {
        if (failed)
            log().warn(m_reply->errorString());
        disposeReply();
        return;
    }
    if (m_body == Body::WriteFailed) {
        disposeReply();
        m_info->saveUpdateInfo();
        endRun();
        return;
    }
    if (m_body == Body::TooLong) {
        // Fetching it again would go the same way; the next check offers it again.
        disposeReply();
        m_targetFile->remove();
        m_info->savedbytes = 0;
        m_info->saveUpdateInfo();
        endRun();
        return;
    }
    if (m_body == Body::WrongRange) {
        disposeReply();
        m_verifying = false;
        startFromBeginning();
        return;
    }
    if (status == 416) {
        // Nothing lies past the requested start: the saved bytes are all there
        // is (the checksum decides), or the server's file is shorter.
        log().info(QStringLiteral("The server has no bytes from %1 on").arg(m_rangeStart));
        disposeReply();
        // The check asked for bytes that are already saved; a server that lacks them has a shorter
        // file, so the saved part is no use.
        if (m_verifying) {
            m_verifying = false;
            startFromBeginning();
        } else {
            finalizeDownload();
        }
        return;
    }
    if (failed) {
        log().warn(m_reply->errorString());
        disposeReply();
        scheduleRestart();
        return;
    }
    if (m_verifying) {
        if (status == 206 && contentRangeStart(m_reply) == qint64(m_rangeStart)) {
            verifyResume();
        } else {
            log().warn(QStringLiteral("The server doesn't resume downloads (HTTP %1)").arg(status));
            disposeReply();
            m_verifying = false;
            startFromBeginning();
        }
        return;
    }
    if (status != 200 && status != 206) {
        log().warn(QStringLiteral("Unexpected answer from the download server: HTTP %1").arg(status));
        disposeReply();
        scheduleRestart();
        return;
    }
    // A connection closed before the announced length is not always reported
    // as an error; the rest is fetched with a range instead.
    const qint64 end = expectedEnd(m_reply, status);
    // With 4200 of 5000 bytes saved, the restart asks for byte 4200 onwards. Without an announced
    // length end is -1, and the checksum alone decides.
    if (end >= 0 && qint64(m_info->savedbytes) < end) {
        log().warn(QStringLiteral("The transfer ended after %1 of %2 bytes").arg(m_info->savedbytes).arg(end));
        disposeReply();
        scheduleRestart();
        return;
    }
    disposeReply();
    finalizeDownload();
}

void UpdateDownloadThread::scheduleRestart()
{
    if (!m_running)
        return;
    if (m_targetFile->isOpen())
        m_targetFile->close();
    log().info(QStringLiteral("Scheduling restart"));
    // m_running is tested again after the delay because stopThread() may have freed m_info
    // meanwhile. An interrupted check is repeated as a check, so nothing is appended to an
    // unverified file.
    QTimer::singleShot(m_restartDelayMs, this, [this] {
        if (!m_running)
            return;
        if (m_verifying)
            resumeDownload();
        else
            downloadFile();
    });
}

// Fetches up to the last 11 saved bytes again, so that verifyResume() can compare them with the
// file before anything is added. With 1000 bytes saved the range is 989-999; with 5 it is 0-4.
void UpdateDownloadThread::resumeDownload()
{
    log().info(QStringLiteral("Attempting to resume download"));
    m_verifying = true;
    const quint64 saved = m_info->savedbytes;
    setRange(saved > 11 ? saved - 11 : 0, qint64(saved) - 1);
    startRequest();
}

void UpdateDownloadThread::verifyResume()
{
    m_verifying = false;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // Taken before readAll(), which empties the reply.
    const qint64 count = reply->bytesAvailable();
    const QByteArray bytes = reply->readAll();
    reply->deleteLater();
    if (UpdateUtils::compareFileTail(m_info->savelocation, bytes, count)) {
        log().info(QStringLiteral("Partial match verified. Resuming..."));
        // From the overlap the range moves on to the first byte still needed, which matches
        // opening the file for appending.
        setRange(m_info->savedbytes);
        downloadFile(true);
    } else {
        startFromBeginning();
    }
}

void UpdateDownloadThread::startFromBeginning()
{
    log().info(QStringLiteral("Starting download from beginning"));
    if (m_targetFile->isOpen())
        m_targetFile->close();
    if (m_targetFile->exists())
        m_targetFile->remove();
    m_info->savedbytes = 0;
    // Makes a later checksum mismatch final; otherwise finalizeDownload() would fetch the same
    // file again without end.
    m_startedFromZero = true;
    setRange(0);
    downloadFile(false);
}

// The caller must set the range first: appending goes with a range that starts at the saved bytes,
// truncating with one that starts at zero. If the file can't be opened, the run ends with its
// state saved.
void UpdateDownloadThread::downloadFile(bool append)
{
    // Unbuffered: what is counted as saved is on disk.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
                                     | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!m_targetFile->open(mode)) {
        log().info(QStringLiteral("Couldn't open file for writing: ") + m_targetFile->errorString());
        m_targetFile->close();
        m_idleTimer->stop();
        m_info->saveUpdateInfo();
        endRun();
        return;
    }
    log().info(QStringLiteral("Downloading update from ") + m_info->url);
    startRequest();
}

void UpdateDownloadThread::downloadFile()
{
    // Continue where the saved bytes end, not where the last request began.
    setRange(m_info->savedbytes);
    downloadFile(true);
}

// A mismatch after a resume may come from the older bytes, so it earns one full download from
// zero.
void UpdateDownloadThread::finalizeDownload()
{
    if (UpdateUtils::verifyChecksum(m_info->savelocation, m_info->hash)) {
        m_info->completed = true;
        // Renamed before the info is saved, so that the record names the final file.
        applyFinalName();
        m_targetFile->close();
        m_idleTimer->stop();
        m_info->saveUpdateInfo();
        UpdateInfo* info = m_info;
        // Ownership leaves with the signal; nulled first, so that neither stopThread() nor the
        // destructor frees the object.
        m_info = nullptr;
        emit completed(info);
        endRun();
    } else if (m_startedFromZero) {
        // Fetching the same file again would fail the same way; the next
        // check offers it again.
        log().error(QStringLiteral("Discarding the downloaded update: it doesn't match its checksum"));
        m_targetFile->remove();
        m_info->savedbytes = 0;
        m_info->saveUpdateInfo();
        endRun();
    } else {
        startFromBeginning();
    }
}

void UpdateDownloadThread::applyFinalName()
{
    const QFileInfo temporary(m_info->savelocation);
    const QString name = temporary.fileName();
    // Splits "setup.exe.tmp1234" into "setup.exe" and "tmp1234".
    const int lastDot = name.lastIndexOf(QLatin1Char('.'));
    if (lastDot <= 0)
        return;
    const QString finalName = name.left(lastDot);
    const QString removed = name.mid(lastDot + 1);
    const QDir dir = temporary.absoluteDir();
    const QString finalPath = dir.filePath(finalName);
    // QFile doesn't overwrite, so an existing file of that name makes this fail. The second try is
    // "setup-tmp1234.exe", or "update-installer-tmp1234" for a name without a dot; if it fails
    // too, the temporary name stays.
    if (m_targetFile->rename(finalPath)) {
        m_info->savelocation = finalPath;
        return;
    }
    const int dot = finalName.lastIndexOf(QLatin1Char('.'));
    const QString alternative =
        dot > 0 ? QStringLiteral("%1-%2.%3").arg(finalName.left(dot), removed, finalName.mid(dot + 1))
                : QStringLiteral("%1-%2").arg(finalName, removed);
    if (m_targetFile->rename(dir.filePath(alternative)))
        m_info->savelocation = dir.filePath(alternative);
}

void UpdateDownloadThread::stopThread()
{
    if (!m_holdsLock)
        return;
    // Cleared before the abort, so that finished() drops the reply instead of scheduling a
    // restart.
    m_running = false;
    if (m_reply) {
        log().info(QStringLiteral("Aborting pending download at %1 bytes").arg(m_info ? m_info->savedbytes : 0));
        m_reply->abort();
    }
    if (m_idleTimer)
        m_idleTimer->stop();
    if (m_targetFile && m_targetFile->isOpen())
        m_targetFile->close();
    if (m_info) {
        // Saved before it is freed, so that the byte count is there for a later resume.
        m_info->saveUpdateInfo();
        delete m_info;
        m_info = nullptr;
    }
    endRun();
}

void UpdateDownloadThread::endRun()
{
    // The flag pairs one finish() with the successful tryStart(), even when a second ending comes
    // through here.
    if (m_holdsLock) {
        UpdateSynchronizer::instance()->finish();
        m_holdsLock = false;
    }
    quit();
}

} // namespace Update
} // namespace Pellix
