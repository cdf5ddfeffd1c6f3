/*
 * Tests a lock that lets one program instance at a time run an update, recorded as a flag and a
 * start time in shared settings. This process tries the lock through the singleton, other
 * processes through a helper that answers with one line on standard output. init() clears the
 * settings, and tests that take the lock in this process release it again, since the singleton
 * outlives them.
 */
#include "TestMain.h"

#include "UpdateSynchronizer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSettings>

#include <memory>

using Pellix::Update::UpdateSynchronizer;

namespace {

QString helperPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/update_lock_helper");
}

// Another instance of the program; it shares this test's settings and semaphore.
std::unique_ptr<QProcess> startHelper(const QString& mode)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(helperPath());
    process->setArguments({mode});
    // Error output goes to the test's own, which keeps it out of the answers that readLine()
    // reads.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    return process;
}

QByteArray readLine(QProcess* process)
{
    // Blocks until output arrives; the bound only ends a helper that hangs.
    const QDeadlineTimer deadline(30000);
    while (!process->canReadLine() && !deadline.hasExpired())
        process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    // After the deadline this can be empty or incomplete, and the caller's comparison then fails.
    return process->readLine().trimmed();
}

// A fresh QSettings with sync() shows what was stored, including writes by another process, and
// not what the lock object remembers.
QVariant onDisk(const QString& key)
{
    QSettings settings;
    settings.sync();
    return settings.value(key);
}

} // namespace

class UpdateSynchronizerTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    void takeAndRelease()
    {
        UpdateSynchronizer* lock = UpdateSynchronizer::instance();
        QCOMPARE(UpdateSynchronizer::instance(), lock);
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        QVERIFY(lock->tryStart());
        QCOMPARE(onDisk(QStringLiteral("update/progress")).toBool(), true);
        const QDateTime started = onDisk(QStringLiteral("update/started")).toDateTime();
        QVERIFY(started >= before && started <= QDateTime::currentDateTimeUtc().addSecs(1));
        // The lock is not re-entrant: even its holder is refused a second time.
        QVERIFY(!lock->tryStart());

        lock->finish();
        QCOMPARE(onDisk(QStringLiteral("update/progress")).toBool(), false);
        // finish() clears the flag but keeps the start time, so a start time alone does not mean
        // that the lock is held.
        QCOMPARE(onDisk(QStringLiteral("update/started")).toDateTime(), started);
        QVERIFY(lock->tryStart());
        lock->finish();
    }

    // A holder that died leaves the flag set; after a day and a second it is taken over.
    void lockLeftBehind_data()
    {
        QTest::addColumn<qint64>("startedMsAgo");
        QTest::addColumn<bool>("taken");
        QTest::newRow("an hour ago") << 3600 * 1000ll << false;
        // This is 86,399,700 ms, 300 ms short of a day and 1.3 seconds short of the limit, which
        // leaves time for a slow run. The next row, 86,401,000 ms, reaches the limit.
        QTest::newRow("a day ago") << 86400 * 1000ll - 300 << false;
        QTest::newRow("a day and a second ago") << 86401 * 1000ll << true;
        QTest::newRow("two days ahead") << -2 * 86400 * 1000ll << true;
        // Here -1 is a marker, not an age: the test leaves update/started unset.
        QTest::newRow("no start time") << -1ll << true;
    }
    void lockLeftBehind()
    {
        QFETCH(qint64, startedMsAgo);
        QFETCH(bool, taken);
        QSettings settings;
        settings.setValue(QStringLiteral("update/progress"), true);
        if (startedMsAgo != -1)
            settings.setValue(QStringLiteral("update/started"),
                              QDateTime::currentDateTimeUtc().addMSecs(-startedMsAgo));
        settings.sync();
        QCOMPARE(UpdateSynchronizer::instance()->tryStart(), taken);
        if (taken) {
            const QDateTime started = onDisk(QStringLiteral("update/started")).toDateTime();
            // A takeover must store a new start time, or the next instance would find the old one
            // and take the lock too.
            QVERIFY(qAbs(started.secsTo(QDateTime::currentDateTimeUtc())) < 5);
            UpdateSynchronizer::instance()->finish();
        }
    }

    void heldByOneProcessAtATime()
    {
        auto holder = startHelper(QStringLiteral("hold"));
        QVERIFY2(holder->waitForStarted(30000), qPrintable(holder->errorString()));
        // A started process is not enough: the holder has the lock once it has answered.
        QCOMPARE(readLine(holder.get()), QByteArray("taken"));

        // Neither this process nor a third one gets it while the holder runs.
        QVERIFY(!UpdateSynchronizer::instance()->tryStart());
        auto other = startHelper(QStringLiteral("once"));
        QCOMPARE(readLine(other.get()), QByteArray("refused"));
        QVERIFY(other->waitForFinished(30000));

        holder->write("release\n");
        QCOMPARE(readLine(holder.get()), QByteArray("released"));
        QVERIFY(holder->waitForFinished(30000));

        QVERIFY(UpdateSynchronizer::instance()->tryStart());
        auto late = startHelper(QStringLiteral("once"));
        QCOMPARE(readLine(late.get()), QByteArray("refused"));
        QVERIFY(late->waitForFinished(30000));
        UpdateSynchronizer::instance()->finish();

        auto next = startHelper(QStringLiteral("once"));
        QCOMPARE(readLine(next.get()), QByteArray("taken"));
        QVERIFY(next->waitForFinished(30000));
    }

    // Instances that start together: the read-test-write of the shared
    // settings lets exactly one of them through.
    void instancesStartingTogether()
    {
        for (int round = 0; round < 5; ++round) {
            // The framework runs init() once per test, not per round. Without this call, a flag
            // left by the previous winner could get all four helpers refused.
            init();
            std::vector<std::unique_ptr<QProcess>> helpers;
            // All four are started before an answer is read, so their attempts can overlap.
            for (int i = 0; i < 4; ++i)
                helpers.push_back(startHelper(QStringLiteral("once")));
            int taken = 0;
            for (auto& helper : helpers) {
                const QByteArray answer = readLine(helper.get());
                QVERIFY2(answer == "taken" || answer == "refused", answer.constData());
                taken += answer == "taken";
                QVERIFY(helper->waitForFinished(30000));
            }
            QCOMPARE(taken, 1);
        }
    }
};

SL_TEST_MAIN(UpdateSynchronizerTest)
#include "tst_updatesynchronizer.moc"
