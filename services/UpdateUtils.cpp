/*
 * Holds the checks an update passes through: which address may be fetched, whether a file has the
 * expected digest, and whether it ends in the expected bytes. The functions keep no state and
 * don't call one another, so they can be used in any order. The two file checks open the file
 * themselves, log the reason for a refusal and return false whenever they can't compare.
 */
#include "UpdateUtils.h"

#include "ClassLogger.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>

namespace Pellix {
namespace Update {
namespace UpdateUtils {

namespace {

VL_CLASS_LOGGER(log, "UpdateUtils")

} // namespace

const QString hostKey = QStringLiteral("updateservice/host");
const QString allowLocalHttpKey = QStringLiteral("updateservice/allowlocalhttp");

bool verifyChecksum(const QString& path, const QString& hash)
{
    // Without an expected digest nothing can be confirmed, so this fails rather than passes.
    if (hash.isEmpty()) {
        log().warn(QStringLiteral("No hash to compare with"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log().error(QStringLiteral("Couldn't open file to compute checksum: ") + file.errorString());
        return false;
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(&file);
    const QString actual = QString::fromLatin1(md5.result().toHex());
    if (actual.compare(hash, Qt::CaseInsensitive) == 0) {
        log().info(QStringLiteral("Checksum is valid"));
        return true;
    }
    log().error(QStringLiteral("Checksum doesn't match! Expected %1 but got %2").arg(hash, actual));
    return false;
}

bool compareFileTail(const QString& path, const QByteArray& bytes, qint64 count)
{
    // A count of zero would otherwise compare nothing and return true, and a short buffer would be
    // read past its end.
    if (count <= 0 || bytes.size() < count) {
        log().error(QStringLiteral("Insufficient bytes available to compare"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log().error(QStringLiteral("Couldn't open file to compare bytes: ") + file.errorString());
        return false;
    }
    // With a file of 1000 bytes and a count of 16, reading starts at offset 984. A smaller file
    // would give a negative offset.
    if (file.size() < count || !file.seek(file.size() - count)) {
        log().error(QStringLiteral("Couldn't seek to required location in file"));
        return false;
    }
    const QByteArray tail = file.read(count);
    for (qint64 i = 0; i < count; ++i) {
        // The read may return fewer bytes than asked for, which counts as a mismatch.
        if (i >= tail.size() || tail.at(int(i)) != bytes.at(int(i))) {
            log().warn(QStringLiteral("Mismatch found in file bytes"));
            return false;
        }
    }
    return true;
}

bool isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    // The host is compared as text, so "localhost" is refused even when the setting is on. The
    // setting is read at each call and is off when absent.
    return scheme == QLatin1String("http") && url.host() == QLatin1String("127.0.0.1")
           && QSettings().value(allowLocalHttpKey, false).toBool();
}

} // namespace UpdateUtils
} // namespace Update
} // namespace Pellix
