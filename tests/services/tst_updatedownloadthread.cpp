/*
 * Runs the download thread against a local server that answers byte ranges and can be told to
 * break, stall or answer wrongly. A test makes an offer, starts the thread and waits for its end,
 * then compares the file on disk, the saved settings and the ranges that were asked for. Those
 * ranges are the main evidence, as they show whether a download went on, checked what it had or
 * began again. The completed signal reaches the test only through its event loop, after the thread
 * has ended. init() empties the download folder and the settings, which would otherwise carry over
 * to the next test.
 */
#include "TestMain.h"

#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "TestFiles.h"
#include "UpdateDownloadThread.h"
#include "UpdateInfo.h"
#include "UpdateUtils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <functional>
#include <memory>

using Pellix::Update::UpdateDownloadThread;
using Pellix::Update::UpdateInfo;
namespace UpdateUtils = Pellix::Update::UpdateUtils;

namespace {

using Tweak = std::function<void(int index, LocalHttpServer::Response&)>;

// The fixed seed makes repeated calls return the same 20000 bytes. Data functions rely on this
// when they build partial files that must match m_content.
QByteArray installerBytes()
{
    QByteArray bytes(20000, '\0');
    QRandomGenerator generator(4712);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Answers like a file server that honours single byte ranges.
LocalHttpServer::Response rangeAnswer(const QByteArray& content, const QByteArray& range, bool ignoreRange,
                                      bool rangeFromZero)
{
    LocalHttpServer::Response response;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^bytes=(\\d+)-(\\d*)$")).match(QString::fromLatin1(range));
    // Anything but a single range with a start, including a missing header, gets the whole content
    // with the default status, as from a server without range support.
    if (ignoreRange || !match.hasMatch()) {
        response.body = content;
        return response;
    }
    const qint64 size = content.size();
    qint64 first = match.captured(1).toLongLong();
    // The end is inclusive and is cut to the last byte. For 20000 bytes, "bytes=4989-4999" gives
    // 4989 to 4999, which is 11 bytes, and "bytes=0-" gives 0 to 19999.
    qint64 last = match.captured(2).isEmpty() ? size - 1 : qMin(match.captured(2).toLongLong(), size - 1);
    if (first >= size) {
        response.status = 416;
        response.headers << qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size));
        return response;
    }
    // Moves the range to the start but keeps its length, so 4989 to 4999 becomes 0 to 10. The
    // answer is consistent in itself, and only its Content-Range shows that it isn't what was
    // asked for.
    if (rangeFromZero) {
        last -= first;
        first = 0;
    }
    response.status = 206;
    response.body = content.mid(int(first), int(last - first + 1));
    response.headers << qMakePair(QByteArray("Content-Range"), "bytes " + QByteArray::number(first) + '-'
                                                                   + QByteArray::number(last) + '/'
                                                                   + QByteArray::number(size));
    return response;
}

LocalHttpServer::Handler installerServer(const QByteArray& content, Tweak tweak = Tweak(), bool ignoreRange = false,
                                         bool rangeFromZero = false)
{
    // The handler is copied as a std::function, so the count sits behind a shared pointer to stay
    // common to the copies. It starts at 0 for each handler made here, not for each test.
    auto counter = std::make_shared<std::atomic<int>>(0);
    return [=](const LocalHttpServer::Request& request) {
        const int index = (*counter)++;
        LocalHttpServer::Response response = rangeAnswer(content, request.headers.value("range"), ignoreRange,
                                                         rangeFromZero);
        // Runs last so that it can change the finished answer. Its index tells requests apart,
        // which lets a test spoil the first answer and leave later ones whole.
        if (tweak)
            tweak(index, response);
        return response;
    };
}

QString pid()
{
    return QString::number(QCoreApplication::applicationPid());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as empty, which then fails the comparison with the
    // expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed QVERIFY leaves only this helper; the calling test is marked as failed but runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class UpdateDownloadThreadTest : public QObject
{
    Q_OBJECT

    const QByteArray m_content = installerBytes();
    std::unique_ptr<LocalHttpServer> m_server;
    // Offers handed over by the completed signal, which the test then owns and deletes in
    // cleanup().
    QList<UpdateInfo*> m_completed;
    QString m_folder;

    UpdateInfo* offer(const QString& path = QStringLiteral("/dl/setup.exe"), const QString& hash = QString())
    {
        // A null hash stands for the right MD5 of m_content. The URL contains the server's port,
        // so this can be called only after init() has started the server.
        return new UpdateInfo(1, 4, m_server->url(path).toString(), hash.isNull() ? md5Of(m_content) : hash, {});
    }

    // A thread left running by a failed check is stopped before it is destroyed.
    struct StopAndDelete
    {
        void operator()(UpdateDownloadThread* thread) const
        {
            // Qt ends the whole program when a running QThread is destroyed, and a failed check
            // returns from the test early. So the stop is queued and waited for before the delete.
            if (thread->isRunning()) {
                QMetaObject::invokeMethod(thread, "stopThread", Qt::QueuedConnection);
                thread->wait(10000);
            }
            delete thread;
        }
    };
    using Thread = std::unique_ptr<UpdateDownloadThread, StopAndDelete>;

    Thread start(UpdateInfo* info, int idleMs = 10000, int restartMs = 100,
                 qint64 maxBytes = UpdateDownloadThread::defaultMaxBytes)
    {
        Thread thread(new UpdateDownloadThread(info, idleMs, restartMs, maxBytes));
        // Connected before start() so that no signal is lost. The lambda runs on the test's
        // thread, where m_completed is also read.
        connect(thread.get(), &UpdateDownloadThread::completed, this,
                [this](UpdateInfo* done) { m_completed << done; });
        thread->start();
        return thread;
    }

    // Runs a download to its end and returns the completed offer, if any.
    UpdateInfo* runToEnd(UpdateInfo* info, int idleMs = 10000)
    {
        Thread thread = start(info, idleMs);
        // On a time-out the deleter of the local pointer still stops the thread.
        if (!thread->wait(30000))
            return nullptr;
        // This thread was blocked in wait(), so the completed signal is still queued. Without this
        // call the list would be empty even after a good download.
        QCoreApplication::processEvents();
        // value(0) returns null for an empty list, which is how the tests see that nothing was
        // completed.
        return m_completed.value(0);
    }

    // One entry per request in the order they arrived, with an empty string where no range was
    // asked for.
    QStringList ranges() const
    {
        QStringList list;
        for (const LocalHttpServer::Request& request : m_server->requests())
            list << QString::fromLatin1(request.headers.value("range"));
        return list;
    }

    static QVariant saved(const QString& key)
    {
        // A new object with a sync() picks up what the thread has written to the settings by now.
        QSettings settings;
        settings.sync();
        return settings.value(key);
    }

    void checkCompleted(UpdateInfo* done, const QString& fileName)
    {
        // A null offer ends the helper here, before it is dereferenced, and fails the test. The
        // caller still goes on to its own checks.
        QVERIFY(done);
        QVERIFY(done->completed);
        QCOMPARE(done->savelocation, m_folder + QLatin1Char('/') + fileName);
        QCOMPARE(done->savedbytes, quint64(m_content.size()));
        QVERIFY(readFile(done->savelocation) == m_content);
        QCOMPARE(saved(QStringLiteral("update/completed")).toBool(), true);
        QCOMPARE(saved(QStringLiteral("update/savelocation")).toString(), done->savelocation);
        // The progress flag has to be released at the end, because a set flag makes a later
        // download give way, as anotherInstanceDownloads() shows.
        QCOMPARE(saved(QStringLiteral("update/progress")).toBool(), false);
    }

private slots:
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue(UpdateUtils::allowLocalHttpKey, true);
        settings.sync();
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->start());
        m_server->setHandler(installerServer(m_content));
        m_folder = UpdateDownloadThread::downloadFolder();
        QVERIFY(!m_folder.isEmpty());
        QDir(m_folder).removeRecursively();
        // The first call supplies the path to remove and this one creates the folder again; tests
        // write into it straight away.
        m_folder = UpdateDownloadThread::downloadFolder();
    }

    void cleanup()
    {
        qDeleteAll(m_completed);
        m_completed.clear();
        m_server.reset();
    }

    void downloadFolderIsPrivate()
    {
        QVERIFY(m_folder.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + '/'));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        // Masks out the owner's rights and requires that nothing is left for group or others.
        QCOMPARE(QFile::permissions(m_folder) & others, QFile::Permissions());
        QVERIFY(QFileInfo(m_folder).isWritable());
        QVERIFY(UpdateDownloadThread::isInDownloadFolder(m_folder + QStringLiteral("/setup.exe")));
        // The path begins with the folder's name but leads out of it, so comparing the start of
        // the string alone would not do.
        QVERIFY(!UpdateDownloadThread::isInDownloadFolder(m_folder + QStringLiteral("/../setup.exe")));
        QVERIFY(!UpdateDownloadThread::isInDownloadFolder(QDir::tempPath() + QStringLiteral("/setup.exe")));
    }

    void freshDownload()
    {
        writeFile(m_folder + QStringLiteral("/setup.exe"), "installer of an earlier download");
        LogCapture log;
        UpdateInfo* done = runToEnd(offer());
        checkCompleted(done, QStringLiteral("setup.exe"));
        QCOMPARE(ranges(), QStringList{"bytes=0-"});
        QCOMPARE(m_server->requests().first().headers.value("user-agent"), QByteArray("ZT4 v1.3"));
        QCOMPARE(m_server->requests().first().requestLine(), QByteArray("GET /dl/setup.exe"));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Starting download from beginning")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Checksum is valid")));
        // The earlier installer of the same name was replaced, and no temporary file stays behind.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{"setup.exe"});
    }

    void brokenDownloadContinuesWhereItBroke_data()
    {
        QTest::addColumn<bool>("ignoreRange");
        QTest::addColumn<int>("breakAfter"); // -1: the answer itself ends a byte short
        QTest::addColumn<QString>("rest");
        QTest::newRow("server sends the rest") << false << 7000 << "bytes=7000-";
        // The whole file again: it replaces what was saved instead of being appended.
        QTest::newRow("server sends the whole file") << true << 7000 << "bytes=7000-";
        // No network error: only the announced range tells that a byte is missing.
        QTest::newRow("ranged answer one byte short") << false << -1 << "bytes=19999-";
    }
    void brokenDownloadContinuesWhereItBroke()
    {
        QFETCH(bool, ignoreRange);
        QFETCH(int, breakAfter);
        QFETCH(QString, rest);
        m_server->setHandler(installerServer(
            m_content,
            [breakAfter](int index, LocalHttpServer::Response& response) {
                // Just the first answer is damaged; the handler gives later requests whole ones,
                // so the download can end.
                if (index != 0)
                    return;
                if (breakAfter >= 0)
                    response.breakAfter = breakAfter;
                else
                    response.body.chop(1);
            },
            ignoreRange));
        LogCapture log;
        UpdateInfo* done = runToEnd(offer());
        checkCompleted(done, QStringLiteral("setup.exe"));
        // The network layer may resend the first request by itself after the
        // break; what matters is that the rest is asked for where it ended.
        const QStringList asked = ranges();
        QCOMPARE(asked.first(), QStringLiteral("bytes=0-"));
        QCOMPARE(asked.last(), rest);
        QVERIFY(asked.size() <= 3);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Scheduling restart")));
    }

    void stalledDownloadIsRestarted()
    {
        m_server->setHandler(installerServer(m_content, [](int index, LocalHttpServer::Response& response) {
            if (index == 0)
                response.stallAfter = 3000;
        }));
        LogCapture log;
        UpdateInfo* done = runToEnd(offer(), 300);
        checkCompleted(done, QStringLiteral("setup.exe"));
        // Going on within the same run asks straight for byte 3000. The check of the last saved
        // bytes, seen in resumeSavedDownload(), belongs to downloads taken over from an earlier
        // run.
        QCOMPARE(ranges(), (QStringList{"bytes=0-", "bytes=3000-"}));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Download timed out")));
    }

    void errorAnswersAreNotSaved_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logged");
        QTest::newRow("not found") << 404 << "Not Found";
        QTest::newRow("unavailable") << 503 << "Service Unavailable";
        QTest::newRow("redirect") << 302 << "Unexpected answer from the download server: HTTP 302";
    }
    void errorAnswersAreNotSaved()
    {
        QFETCH(int, status);
        QFETCH(QString, logged);
        m_server->setHandler(installerServer(m_content, [status](int index, LocalHttpServer::Response& response) {
            if (index == 0) {
                response.status = status;
                // Removes the Content-Range that the range answer had set, which would not fit the
                // error page.
                response.headers.clear();
                response.body = "<html>error page</html>";
            }
        }));
        LogCapture log;
        UpdateInfo* done = runToEnd(offer());
        checkCompleted(done, QStringLiteral("setup.exe"));
        // Both requests start at 0. Had the 23 bytes of the error page been saved, the second
        // would have asked for "bytes=23-".
        QCOMPARE(ranges(), (QStringList{"bytes=0-", "bytes=0-"}));
        QVERIFY2(log.contains(QStringLiteral("WARN"), logged), qPrintable(log.lines().join('\n')));
    }

    void resumeSavedDownload_data()
    {
        QTest::addColumn<qint64>("savedBytes");
        QTest::addColumn<QByteArray>("partial"); // null: the partial file is gone
        QTest::addColumn<bool>("ignoreRange");
        QTest::addColumn<bool>("rangeFromZero");
        QTest::addColumn<QStringList>("expectedRanges");
        QTest::addColumn<QString>("logged");
        const QByteArray content = installerBytes();
        // The changed byte is the last of the 5000 and so lies in the tail that is compared. An
        // exclusive or with a non-zero value is sure to change it.
        QByteArray spoilt = content.left(5000);
        spoilt[4999] = char(spoilt[4999] ^ 0x55);

        // A resume first fetches the last eleven saved bytes and compares them with the file. With
        // 5000 bytes saved that is 4989 to 4999, and only after a match does it ask for the rest
        // from 5000.
        QTest::newRow("tail matches") << 5000ll << content.left(5000) << false << false
                                      << QStringList{"bytes=4989-4999", "bytes=5000-"}
                                      << "INFO Partial match verified. Resuming...";
        // With fewer than eleven bytes the check starts at 0 instead of going negative, so seven
        // saved bytes are compared as 0 to 6.
        QTest::newRow("fewer than eleven bytes saved")
            << 7ll << content.left(7) << false << false << QStringList{"bytes=0-6", "bytes=7-"}
            << "INFO Partial match verified. Resuming...";
        QTest::newRow("tail differs") << 5000ll << spoilt << false << false
                                      << QStringList{"bytes=4989-4999", "bytes=0-"}
                                      << "WARN Mismatch found in file bytes";
        // The check is still requested, because the file is opened only when there is an answer to
        // compare it with.
        QTest::newRow("partial file deleted")
            << 5000ll << QByteArray() << false << false << QStringList{"bytes=4989-4999", "bytes=0-"}
            << "ERROR Couldn't open file to compare bytes: ";
        QTest::newRow("server ignores ranges")
            << 5000ll << content.left(5000) << true << false << QStringList{"bytes=4989-4999", "bytes=0-"}
            << "INFO Starting download from beginning";
        // The server sends bytes 0 to 10 for the asked 4989 to 4999, so the answer can't be used
        // for the comparison and the download begins again.
        QTest::newRow("server sends another range")
            << 5000ll << content.left(5000) << false << true << QStringList{"bytes=4989-4999", "bytes=0-"}
            << "INFO Starting download from beginning";
        // After the check, the request from 20000 gets a 416. That must count as having
        // everything, so the file goes on to the checksum and no byte is fetched twice.
        QTest::newRow("everything already saved")
            << 20000ll << content << false << false << QStringList{"bytes=19989-19999", "bytes=20000-"}
            << "INFO Checksum is valid";
    }
    void resumeSavedDownload()
    {
        QFETCH(qint64, savedBytes);
        QFETCH(QByteArray, partial);
        QFETCH(bool, ignoreRange);
        QFETCH(bool, rangeFromZero);
        QFETCH(QString, logged);
        m_server->setHandler(installerServer(m_content, Tweak(), ignoreRange, rangeFromZero));
        const QString location = m_folder + QStringLiteral("/setup.exe.tmp99");
        if (!partial.isNull())
            writeFile(location, partial);
        UpdateInfo* info = offer();
        // Location and byte count together are what make the thread try to resume instead of
        // starting fresh.
        info->savelocation = location;
        info->savedbytes = quint64(savedBytes);
        LogCapture log;
        UpdateInfo* done = runToEnd(info);
        checkCompleted(done, QStringLiteral("setup.exe"));
        QTEST(ranges(), "expectedRanges");
        // The level and the message share one column and are split at the first space, so "INFO
        // Checksum is valid" is looked up as "INFO" and "Checksum is valid".
        const int space = logged.indexOf(QLatin1Char(' '));
        QVERIFY2(log.contains(logged.left(space), logged.mid(space + 1)), qPrintable(log.lines().join('\n')));
    }

    void stoppedDownloadIsResumedLater()
    {
        m_server->setHandler(installerServer(m_content, [](int index, LocalHttpServer::Response& response) {
            if (index == 0)
                response.stallAfter = 4000;
        }));
        const QString temporary = m_folder + QStringLiteral("/setup.exe.tmp") + pid();
        LogCapture log;
        {
            auto thread = start(offer());
            // The server stalls after 4000 bytes, so once the file has that size it no longer
            // grows. The idle limit of ten seconds leaves time to stop the thread before it would
            // restart by itself.
            QVERIFY(TestFiles::waitForSize(temporary, 4000));
            QCOMPARE(QFileInfo(temporary).size(), 4000ll);
            // Known to a later run from the start on.
            QCOMPARE(saved(QStringLiteral("update/savelocation")).toString(), temporary);
            QCOMPARE(saved(QStringLiteral("update/progress")).toBool(), true);
            // A stop has to save the byte count and release the progress flag, as the next run has
            // nothing but the settings and the partial file to go by.
            QMetaObject::invokeMethod(thread.get(), "stopThread", Qt::QueuedConnection);
            QVERIFY(thread->wait(10000));
        }
        QVERIFY2(log.contains(QStringLiteral("INFO"), QStringLiteral("Aborting pending download at 4000 bytes")),
                 qPrintable(log.lines().join('\n')));
        QCOMPARE(saved(QStringLiteral("update/savedbytes")).toULongLong(), 4000ull);
        QCOMPARE(saved(QStringLiteral("update/completed")).toBool(), false);
        QCOMPARE(saved(QStringLiteral("update/progress")).toBool(), false);
        QVERIFY(m_completed.isEmpty());
        // The thread has ended: nothing can restart the download.
        QCOMPARE(m_server->requestCount(), 1);

        // Leaves just the second run's requests for ranges(). The handler stays the same and its
        // index has moved past 0, so this time the answer isn't stalled.
        m_server->clearRequests();
        auto* restored = new UpdateInfo();
        restored->restoreUpdateInfo();
        checkCompleted(runToEnd(restored), QStringLiteral("setup.exe"));
        QCOMPARE(ranges(), (QStringList{"bytes=3989-3999", "bytes=4000-"}));
    }

    // A file that doesn't match its MD5 after a whole download is dropped;
    // fetching it again at once would only fail again.
    // A body that runs past what its answer announced, or past any
    // installer's size, is stopped and thrown away, and not fetched again.
    void bodyBeyondItsBoundIsNotTaken_data()
    {
        QTest::addColumn<bool>("pastItsRange");
        QTest::addColumn<qint64>("maxBytes");
        // The header announces bytes 0 to 999 while the body holds all 20000, so the limit comes
        // from the answer itself.
        QTest::newRow("past the range it announced") << true << UpdateDownloadThread::defaultMaxBytes;
        // Here the header is right, but the 20000 bytes exceed the limit of 5000 given to the
        // thread.
        QTest::newRow("past any installer's size") << false << qint64(5000);
    }
    void bodyBeyondItsBoundIsNotTaken()
    {
        QFETCH(bool, pastItsRange);
        QFETCH(qint64, maxBytes);
        m_server->setHandler(installerServer(m_content, [pastItsRange](int, LocalHttpServer::Response& response) {
            if (!pastItsRange)
                return;
            response.headers.clear();
            response.headers << qMakePair(QByteArray("Content-Range"), QByteArray("bytes 0-999/20000"));
        }));
        LogCapture log;
        // Uses start() directly because runToEnd() has no parameter for the size limit, and so has
        // to process the queued events itself.
        Thread thread = start(offer(), 10000, 100, maxBytes);
        QVERIFY(thread->wait(30000));
        QCoreApplication::processEvents();
        QVERIFY(m_completed.isEmpty());
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList());
        QCOMPARE(saved(QStringLiteral("update/savedbytes")).toULongLong(), 0ull);
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("it is not taken")));
        // Ranges and sizes are compared with the bytes received, and a compressed transfer would
        // make those counts differ.
        QCOMPARE(m_server->requests().first().headers.value("accept-encoding"), QByteArray("identity"));
    }

    void wrongChecksumEndsTheDownload()
    {
        LogCapture log;
        // The hash has the form of an MD5 but doesn't belong to the content, so the download
        // itself succeeds and only the final check fails. The single request shows that it isn't
        // tried again.
        UpdateInfo* done = runToEnd(offer(QStringLiteral("/dl/setup.exe"), QString(32, QLatin1Char('a'))));
        QVERIFY(!done);
        QCOMPARE(m_server->requestCount(), 1);
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Checksum doesn't match!")));
        QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
        QCOMPARE(saved(QStringLiteral("update/completed")).toBool(), false);
        QCOMPARE(saved(QStringLiteral("update/savedbytes")).toULongLong(), 0ull);
        QCOMPARE(saved(QStringLiteral("update/progress")).toBool(), false);
    }

    // After a resume the bad file may be the resume's fault: one more whole download.
    void wrongChecksumAfterResumeFetchesTheWholeFile()
    {
        const QString location = m_folder + QStringLiteral("/setup.exe.tmp99");
        QByteArray partial = m_content.left(5000);
        // Byte 100 lies outside the compared tail of 4989 to 4999, so the resume goes ahead and
        // only the MD5 of the whole file finds the damage. That leads to the third request, from
        // 0.
        partial[100] = char(partial[100] ^ 0x55);
        writeFile(location, partial);
        UpdateInfo* info = offer();
        info->savelocation = location;
        info->savedbytes = 5000;
        checkCompleted(runToEnd(info), QStringLiteral("setup.exe"));
        QCOMPARE(ranges(), (QStringList{"bytes=4989-4999", "bytes=5000-", "bytes=0-"}));
    }

    void checksumInUpperCase()
    {
        // Qt's toHex() gives lower-case digits, so the comparison has to ignore case for this
        // offer to complete.
        checkCompleted(runToEnd(offer(QStringLiteral("/dl/setup.exe"), md5Of(m_content).toUpper())),
                       QStringLiteral("setup.exe"));
        QCOMPARE(m_server->requestCount(), 1);
    }

    void anotherInstanceDownloads()
    {
        QSettings settings;
        settings.setValue(QStringLiteral("update/progress"), true);
        // A progress flag set a minute ago counts as a download that is still running, so the new
        // thread ends without asking the server.
        settings.setValue(QStringLiteral("update/started"), QDateTime::currentDateTimeUtc().addSecs(-60));
        settings.sync();
        LogCapture log;
        QVERIFY(!runToEnd(offer()));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Killed duplicate download thread")));
        QCOMPARE(m_server->requestCount(), 0);
        // The thread must give way before it writes anything. The flag belongs to the other
        // instance and stays set, and no url of this offer is saved.
        QVERIFY(!saved(QStringLiteral("update/url")).isValid());
        QCOMPARE(saved(QStringLiteral("update/progress")).toBool(), true);
    }

    void occupiedNames_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("readOnlyFiles");
        QTest::addColumn<QString>("finalName");
        const QString p = pid();
        // The temporary name is the file name plus ".tmp" and the process id. When it is taken,
        // "-0", "-1" and so on go before the extension, and the number that worked stays in the
        // final name, here "setup-1.exe".
        QTest::newRow("temporary names taken by folders")
            << QStringList{"setup.exe.tmp" + p, "setup-0.exe.tmp" + p} << QStringList() << "setup-1.exe";
        QTest::newRow("temporary name read-only") << QStringList() << QStringList{"setup.exe.tmp" + p} << "setup-0.exe";
        // Here the temporary file can be written, but a folder blocks the final name. The process
        // id then goes into the name, so that the finished file still has a place.
        QTest::newRow("final name taken") << QStringList{"setup.exe"} << QStringList() << "setup-tmp" + p + ".exe";
    }
    void occupiedNames()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, readOnlyFiles);
        for (const QString& folder : folders)
            QVERIFY(QDir(m_folder).mkdir(folder));
        for (const QString& name : readOnlyFiles) {
            const QString path = m_folder + QLatin1Char('/') + name;
            writeFile(path, "old");
            QFile::setPermissions(path, QFile::ReadOwner);
            // Permission bits don't stop a superuser, so the read-only case can't be produced
            // there and the row is skipped.
            if (QFileInfo(path).isWritable())
                QSKIP("this user may write read-only files");
        }
        QFETCH(QString, finalName);
        checkCompleted(runToEnd(offer()), finalName);
    }

    // The URL names the file, never a folder.
    void fileNameFromUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("finalName");
        QTest::newRow("plain") << "/dl/Storyloom-1.4_setup.exe"
                               << "Storyloom-1.4_setup.exe";
        // The query holds a slash, so the name has to come from the path alone; cutting the whole
        // URL at its last slash would give "2".
        QTest::newRow("query not part of the name") << "/dl/setup.exe?token=1/2"
                                                    << "setup.exe";
        // The encoded dots decode to "..", which is no file name, so the fixed fallback name is
        // used.
        QTest::newRow("parent folder") << "/dl/%2E%2E"
                                       << "update-installer";
        // Encoded slashes count as separators once decoded, and only the last part is kept.
        QTest::newRow("encoded separators") << "/dl/..%2F..%2F..%2Fevil.exe"
                                            << "evil.exe";
        // A backslash isn't split on like a slash; the name that contains it is dropped as a whole
        // in favour of the fallback.
        QTest::newRow("encoded backslash") << "/dl/..%5C..%5Cevil.exe"
                                           << "update-installer";
        QTest::newRow("no name") << "/dl/"
                                 << "update-installer";
        QTest::newRow("hidden name") << "/dl/.bashrc"
                                     << "update-installer";
        QTest::newRow("leading dash") << "/dl/-rf"
                                      << "update-installer";
    }
    void fileNameFromUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, finalName);
        checkCompleted(runToEnd(offer(path)), finalName);
    }

    void onlyAllowedAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("localHttp");
        QTest::newRow("http elsewhere") << "http://dl.example.com/setup.exe" << true;
        // "local" is a marker for the server's own URL, which doesn't exist yet when the data
        // function runs.
        QTest::newRow("local http not allowed") << "local" << false;
        QTest::newRow("file") << "file:///etc/passwd" << true;
    }
    void onlyAllowedAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, localHttp);
        QSettings settings;
        // Overrides what init() stored and has to be written before the thread starts.
        settings.setValue(UpdateUtils::allowLocalHttpKey, localHttp);
        settings.sync();
        UpdateInfo* info = offer();
        if (url != QLatin1String("local"))
            info->url = url;
        LogCapture log;
        QVERIFY(!runToEnd(info));
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Refusing to download an update")));
        QCOMPARE(m_server->requestCount(), 0);
        // A refused offer must not leave the progress flag set, or it would hold up later
        // downloads.
        QVERIFY(!saved(QStringLiteral("update/progress")).toBool());
        QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
    }

    void savedLocationOutsideTheFolderIsNotUsed()
    {
        const QString outside = QDir::tempPath() + QStringLiteral("/setup.exe.tmp99");
        // The partial file has the right bytes, so its location is the only reason not to resume
        // from it.
        writeFile(outside, m_content.left(5000));
        UpdateInfo* info = offer();
        info->savelocation = outside;
        info->savedbytes = 5000;
        LogCapture log;
        checkCompleted(runToEnd(info), QStringLiteral("setup.exe"));
        QCOMPARE(ranges(), QStringList{"bytes=0-"});
        // The file outside must keep its 5000 bytes: the thread may neither go on writing to it
        // nor remove it.
        QVERIFY(readFile(outside) == m_content.left(5000));
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("Not resuming a download outside")));
        QFile::remove(outside);
    }

    void isSameUpdate()
    {
        // The thread is never started; the comparison needs only the offer it was given. Version
        // and hash must all agree, with the case of the hash ignored.
        UpdateDownloadThread thread(
            new UpdateInfo(1, 4, QString(), QStringLiteral("abcdef0123456789abcdef0123456789"), {}));
        QVERIFY(thread.isSameUpdate(1, 4, QStringLiteral("abcdef0123456789abcdef0123456789")));
        QVERIFY(thread.isSameUpdate(1, 4, QStringLiteral("ABCDEF0123456789ABCDEF0123456789")));
        QVERIFY(!thread.isSameUpdate(1, 5, QStringLiteral("abcdef0123456789abcdef0123456789")));
        QVERIFY(!thread.isSameUpdate(2, 4, QStringLiteral("abcdef0123456789abcdef0123456789")));
        // A hash that differs in its first digit alone makes it another update, even with the same
        // version.
        QVERIFY(!thread.isSameUpdate(1, 4, QStringLiteral("bbcdef0123456789abcdef0123456789")));
    }
};

SL_TEST_MAIN(UpdateDownloadThreadTest)
#include "tst_updatedownloadthread.moc"
