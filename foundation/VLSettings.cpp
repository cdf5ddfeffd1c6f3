/*
 * Keeps the program's persistent settings behind one shared object, with a table from attribute to
 * INI key that the constructor fills. The constructor also loads the lock's salt and digests,
 * once; the methods then take m_mutex for their lookups, and the setters sync before they release
 * it. A device mode is stored unchecked and checked when read, then narrowed to what the book type
 * allows before dimensions are derived from it.
 */
#include "VLSettings.h"

#include "ClassLogger.h"
#include "SharedConstants.h"
#include "SharedTypes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

VL_CLASS_LOGGER(log, "VLSettings")

const QString deviceModeKey = QStringLiteral("device-mode");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

const QString VLSettings::lockSaltKey = QStringLiteral("developer-lock/salt");
const QString VLSettings::lockDigestKeyPrefix = QStringLiteral("developer-lock/");

// The object is never deleted, so no QSettings destructor writes changes at exit: a new setter
// needs its own sync().
VLSettings* VLSettings::instance()
{
    static QMutex creation;
    static VLSettings* settings = nullptr;
    QMutexLocker lock(&creation);
    if (!settings)
        settings = new VLSettings();
    return settings;
}

VLSettings::VLSettings()
{
    m_keys.insert(WebInspector, QStringLiteral("settings/webinspector"));
    m_keys.insert(LogLevel, QStringLiteral("settings/loglevel"));
    m_keys.insert(RecentBooks, QStringLiteral("ui/recent"));
    m_keys.insert(LastOpenDir, QStringLiteral("book/lastopen"));
    m_keys.insert(ResourcesDir, QStringLiteral("book/resourcesdir"));
    m_keys.insert(LibraryPath, QStringLiteral("book/librarypath"));
    m_keys.insert(ReportMetrics, QStringLiteral("metrics/reportmetrics"));

    const QRegularExpression saltForm(QStringLiteral("^[a-z]{27}$"));
    const QRegularExpression digestForm(QStringLiteral("^[0-9a-f]{32}$"));
    const QString salt = m_settings.value(lockSaltKey).toString();
    // A malformed salt leaves m_digests empty, which locks both developer settings. The digests
    // are read only here, so a change to them in the settings file counts from the next start.
    if (saltForm.match(salt).hasMatch()) {
        m_lockSalt = salt;
        const QList<QPair<Attribute, QString>> developer = {{WebInspector, QStringLiteral("webinspector")},
                                                            {LogLevel, QStringLiteral("loglevel")}};
        for (const auto& entry : developer) {
            const QString digest = m_settings.value(lockDigestKeyPrefix + entry.second).toString();
            // The hash is compared as lower-case hex text, so a digest in another form could not
            // match; leaving it out locks this one setting only.
            if (digestForm.match(digest).hasMatch())
                m_digests.insert(entry.first, digest);
        }
    }
}

// A setting is unlocked when the MD5 of its stored value followed by the salt equals its digest.
// An attribute without a digest, such as RecentBooks, logs an error and counts as locked.
bool VLSettings::isAttributeUnlocked(Attribute attribute)
{
    QMutexLocker lock(&m_mutex);
    const QString key = m_keys.value(attribute);
    const QString digest = m_digests.value(attribute);
    if (key.isEmpty()) {
        log().error(QStringLiteral("Failed to find string mapping for the attribtue %1").arg(int(attribute)));
        return false;
    }
    if (digest.isEmpty()) {
        log().error(QStringLiteral("Failed to find expected value for the attribtue %1").arg(int(attribute)));
        return false;
    }
    const QString value = m_settings.value(key, QString()).toString() + m_lockSalt;
    const QString actual = QString::fromLatin1(
        QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Md5).toHex());
    return actual == digest;
}

QString VLSettings::path(Attribute attribute)
{
    QMutexLocker lock(&m_mutex);
    switch (attribute) {
    case LastOpenDir:
    case ResourcesDir:
        return m_settings.value(m_keys.value(attribute), documentsFolder()).toString();
    case LibraryPath:
        return m_settings.value(m_keys.value(attribute), QDir::homePath()).toString();
    default:
        return documentsFolder();
    }
}

void VLSettings::setPath(Attribute attribute, const QString& path)
{
    if (path.isEmpty())
        return;
    // m_keys also holds keys for other kinds of value: without this test, a path passed with
    // RecentBooks would replace the list of books.
    if (attribute != LastOpenDir && attribute != ResourcesDir && attribute != LibraryPath)
        return;
    QMutexLocker lock(&m_mutex);
    m_settings.setValue(m_keys.value(attribute), path);
    m_settings.sync();
}

QStringList VLSettings::recentBooks()
{
    QMutexLocker lock(&m_mutex);
    return m_settings.value(m_keys.value(RecentBooks)).toStringList();
}

void VLSettings::addRecentBook(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    QStringList list = m_settings.value(m_keys.value(RecentBooks)).toStringList();
    list.prepend(path);
    if (list.size() > 10)
        list.removeLast();
    // The first occurrence is kept, so a book opened again moves to the front: adding B to A, B
    // gives B, A, B and then B, A.
    list.removeDuplicates();
    m_settings.setValue(m_keys.value(RecentBooks), list);
    m_settings.sync();
}

bool VLSettings::reportMetrics()
{
    QMutexLocker lock(&m_mutex);
    return m_settings.value(m_keys.value(ReportMetrics), true).toBool();
}

void VLSettings::setReportMetrics(bool report)
{
    QMutexLocker lock(&m_mutex);
    m_settings.setValue(m_keys.value(ReportMetrics), report);
    m_settings.sync();
}

QString VLSettings::deviceMode()
{
    QMutexLocker lock(&m_mutex);
    return deviceModeLocked();
}

// The caller holds m_mutex. It is not recursive, so calling deviceMode() from a method that holds
// it would deadlock. An unknown stored mode is replaced in the answer only; the setting keeps its
// value.
QString VLSettings::deviceModeLocked()
{
    const QString mode = m_settings.value(deviceModeKey, SharedConstants::deviceNova).toString();
    if (SharedConstants::deviceModes.contains(mode))
        return mode;
    log().warn(QStringLiteral("Settings: Invalid Device Mode. Fallback to Pellix Nova"));
    return SharedConstants::deviceModes.first();
}

void VLSettings::setDeviceMode(const QString& mode)
{
    if (mode.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    m_settings.setValue(deviceModeKey, mode);
    m_settings.sync();
}

// Takes no lock itself because deviceMode() does. The stored mode is left alone, so it still
// applies to book types that allow it.
QString VLSettings::deviceModeForBookType(int bookType)
{
    const QString mode = deviceMode();
    const QStringList& allowed = bookType == int(BookType::Manga) ? SharedConstants::mangaDeviceModes
                                                                  : SharedConstants::bookDeviceModes;
    return allowed.contains(mode) ? mode : allowed.first();
}

// Either pointer may be null when only one side is wanted. Nova in landscape gives 1024 by 600,
// Merrowdale in portrait 758 by 1024.
void VLSettings::deviceDimensions(int bookType, bool landscape, int* width, int* height)
{
    const QString mode = deviceModeForBookType(bookType);
    int shortSide = 600;
    if (mode == SharedConstants::deviceNova) {
        shortSide = 600;
    } else if (mode == SharedConstants::deviceMerrowdale) {
        shortSide = 758;
    } else {
        log().warn(QStringLiteral("Cannot Get Dimension for Device. Invalid Device Mode!"));
    }
    const int longSide = 1024;
    if (width)
        *width = landscape ? longSide : shortSide;
    if (height)
        *height = landscape ? shortSide : longSide;
}
