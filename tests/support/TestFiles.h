#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <functional>

// Archive entries in order: name inside the archive, content.
typedef QList<QPair<QString, QByteArray>> ZipEntries;
Q_DECLARE_METATYPE(ZipEntries)

// Small files that several test suites make.
namespace TestFiles {

// Writes a zip archive of the entries (deflated); false when any step fails.
bool makeZip(const QString& path, const ZipEntries& entries);

// The whole file; empty when it cannot be read.
QByteArray readAll(const QString& path);

// Writes the bytes, making the file's folder first; false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);

// A file or folder that cannot be written, renamed or replaced, even by the
// superuser, until made mutable again; false where the file system does not
// have the attribute.
bool makeImmutable(const QString& path, bool immutable);

// Writes an executable shell script with the body; its path, or "" on failure.
QString writeScript(const QString& path, const QString& body);

// Waits, with events processed, until done() holds, looking again whenever
// the file system tells that the folder's entries changed; the folder must
// exist. False when timeoutMs passed first.
bool waitInFolder(const QString& folder, const std::function<bool()>& done, int timeoutMs = 30000);

// Waits, with events processed, until the file holds at least size bytes;
// woken by the file system's notices about the file and its folder, which
// must exist. False when timeoutMs passed first.
bool waitForSize(const QString& path, qint64 size, int timeoutMs = 30000);

} // namespace TestFiles
