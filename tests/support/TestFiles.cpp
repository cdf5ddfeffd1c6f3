/*
 * Creates, reads and locks small files for tests, and waits for files to change. Failures come
 * back as false or an empty value. Both waits pair a QFileSystemWatcher with a SignalWait: a
 * notice only wakes the loop, and the condition decides whether the wait is over.
 */
#include "TestFiles.h"

#include "SignalWait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>

#include <zip.h>

namespace TestFiles {

bool makeZip(const QString& path, const ZipEntries& entries)
{
    zipFile zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        // After the first failure the && chain skips the remaining entries' calls.
        ok = ok
             && zipOpenNewFileInZip(zip, entry.first.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                    Z_DEFLATED, Z_DEFAULT_COMPRESSION)
                    == ZIP_OK
             && zipWriteInFileInZip(zip, entry.second.constData(), unsigned(entry.second.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose() stands first so that it runs, and releases the handle, even when an entry failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeImmutable(const QString& path, bool immutable)
{
    QProcess chattr;
    chattr.start(QStringLiteral("/usr/bin/chattr"), {immutable ? QStringLiteral("+i") : QStringLiteral("-i"), path});
    if (!chattr.waitForFinished(30000) || chattr.exitStatus() != QProcess::NormalExit || chattr.exitCode() != 0)
        return false;
    if (!immutable)
        return true;
    // Whether it holds here.
    const QString probe = path + QStringLiteral(".probe");
    // A successful chattr is not taken as proof: if the rename works, the attribute has no effect
    // here, so the name is put back and the answer is false.
    if (QFile::rename(path, probe)) {
        QFile::rename(probe, path);
        return false;
    }
    return true;
}

QString writeScript(const QString& path, const QString& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body.toUtf8() + "\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return file.fileName();
}

bool waitInFolder(const QString& folder, const std::function<bool()>& done, int timeoutMs)
{
    QFileSystemWatcher watcher({folder});
    SignalWait wait;
    wait.on(&watcher, &QFileSystemWatcher::directoryChanged);
    return wait.until(done, timeoutMs);
}

bool waitForSize(const QString& path, qint64 size, int timeoutMs)
{
    // The folder is watched because the file may not exist yet, and a missing path cannot be
    // watched.
    QFileSystemWatcher watcher({QFileInfo(path).absolutePath()});
    SignalWait wait;
    wait.on(&watcher, &QFileSystemWatcher::directoryChanged).on(&watcher, &QFileSystemWatcher::fileChanged);
    return wait.until(
        [&watcher, &path, size] {
            // Checked on each look, since the watcher drops a file that is removed or replaced.
            // Adding it before reading the size means later growth brings a notice.
            if (QFileInfo::exists(path) && !watcher.files().contains(path))
                watcher.addPath(path);
            // A missing file has size 0, so waiting for 0 bytes succeeds at once.
            return QFileInfo(path).size() >= size;
        },
        timeoutMs);
}

} // namespace TestFiles
