#pragma once

#include <QObject>
#include <QSystemSemaphore>

namespace Pellix {
namespace Update {

// The download lock shared by every running instance of the program: its
// state lives in the settings, and a system semaphore makes each
// read-test-write of that state atomic across processes.
class UpdateSynchronizer : public QObject
{
    Q_OBJECT
public:
    static UpdateSynchronizer* instance();

    // Takes the lock when it is free or when its holder took it more than a day ago.
    bool tryStart();
    void finish();

    static const QString progressKey;
    static const QString startedKey;
    // A lock older than this counts as left behind by a process that died.
    static constexpr qint64 staleAfterSeconds = 86401;

private:
    UpdateSynchronizer();

    QSystemSemaphore m_semaphore;
};

} // namespace Update
} // namespace Pellix
