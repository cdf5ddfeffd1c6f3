#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace Pellix {
namespace Update {

// File and address tests shared by the update download and the update manager.
namespace UpdateUtils {

// Settings that make the update addresses configurable. The host (with an
// optional port) of the update description; the description is fetched by
// HTTPS from "/update.xml" there.
extern const QString hostKey;
// Lets the update addresses use plain HTTP on 127.0.0.1 (local test servers).
extern const QString allowLocalHttpKey;

// True when the file's MD5 equals the expected hexadecimal digest (case is ignored).
bool verifyChecksum(const QString& path, const QString& hash);

// True when the last count bytes of the file equal the first count bytes given.
bool compareFileTail(const QString& path, const QByteArray& bytes, qint64 count);

// True for addresses the updater may fetch from: HTTPS, or plain HTTP on
// 127.0.0.1 when the settings allow it.
bool isAllowedUrl(const QUrl& url);

} // namespace UpdateUtils
} // namespace Update
} // namespace Pellix
