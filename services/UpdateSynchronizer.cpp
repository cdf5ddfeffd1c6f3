#include "UpdateSynchronizer.h"

#include "ClassLogger.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include <unistd.h>

namespace Pellix {
namespace Update {

namespace {

VL_CLASS_LOGGER(log, "UpdateSynchronizer")

// One key per user: the lock's state is per-user settings, and another
// user's semaphore must not be able to block this one.
QString semaphoreKey()
{
    return QStringLiteral("CORVEX_PELLIX_ZT4_PROGRESS-%1").arg(::getuid());
}

} // namespace

const QString UpdateSynchronizer::progressKey = QStringLiteral("update/progress");
const QString UpdateSynchronizer::startedKey = QStringLiteral("update/started");

UpdateSynchronizer* UpdateSynchronizer::instance()
{
    static QMutex creation;
    static UpdateSynchronizer* synchronizer = nullptr;
    QMutexLocker lock(&creation);
    if (!synchronizer)
        synchronizer = new UpdateSynchronizer();
    return synchronizer;
}

UpdateSynchronizer::UpdateSynchronizer()
    : m_semaphore(semaphoreKey(), 1, QSystemSemaphore::Open)
{}

bool UpdateSynchronizer::tryStart()
{
    if (!m_semaphore.acquire()) {
        log().error(QStringLiteral("Couldn't acquire the download lock: ") + m_semaphore.errorString());
        return false;
    }
    QSettings settings;
    // Another instance may have written the file since this one last read it.
    settings.sync();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool take = !settings.value(progressKey, false).toBool();
    if (!take) {
        const QDateTime started = settings.value(startedKey).toDateTime();
        // A flag without a valid time can never expire, so it counts as stale.
        take = !started.isValid() || qAbs(started.secsTo(now)) >= staleAfterSeconds;
    }
    if (take) {
        settings.setValue(progressKey, true);
        settings.setValue(startedKey, now);
        settings.sync();
    }
    m_semaphore.release();
    return take;
}

void UpdateSynchronizer::finish()
{
    const bool acquired = m_semaphore.acquire();
    if (!acquired)
        log().error(QStringLiteral("Couldn't acquire the download lock: ") + m_semaphore.errorString());
    QSettings settings;
    settings.sync();
    settings.setValue(progressKey, false);
    settings.sync();
    if (acquired)
        m_semaphore.release();
}

} // namespace Update
} // namespace Pellix
