/*
 * Checks the log that a MainWindow leaves on disk: its line order and format, the debug level's
 * dependence on a stored setting, appending across restarts, and rollover by size. The tests
 * create a window in an inner block and let it go out of scope, then examine the file at
 * MainWindow::logFilePath(). They share that file and the QSettings store, so the log is deleted
 * ahead of each test, while the lock entries written once at the start serve the whole run.
 */
#include "TestMain.h"

#include "AppInfo.h"
#include "MainWindow.h"
#include "VLLogger.h"
#include "VLSettings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>

#include <memory>

namespace {

const QString salt = QStringLiteral("qwertyuiopasdfghjklzxcvbnmq");
const QString unlockValue = QStringLiteral("tell me more");

QStringList logLines()
{
    QFile file(MainWindow::logFilePath());
    // A log that can't be opened yields an empty list, so indexOf() returns -1 and the calling
    // test fails at its own check.
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int indexOf(const QStringList& lines, const QString& text)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(text))
            return i;
    return -1;
}

} // namespace

class MainWindowLogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The developer lock of the log level, configured but not opened.
        QSettings settings;
        settings.setValue(VLSettings::lockSaltKey, salt);
        // The digest is the hex MD5 of the unlocking value followed by the salt; swapping the two
        // would give another digest.
        settings.setValue(
            VLSettings::lockDigestKeyPrefix + QStringLiteral("loglevel"),
            QString::fromLatin1(
                QCryptographicHash::hash((unlockValue + salt).toUtf8(), QCryptographicHash::Md5).toHex()));
        settings.sync();
    }
    // Qt Test calls this before each test function and each data row, so line counts and searches
    // never see output from an earlier one.
    void init() { QFile::remove(MainWindow::logFilePath()); }

    void versionLineComesFirst()
    {
        {
            MainWindow window;
        }
        const QStringList lines = logLines();
        const int version = indexOf(lines, QStringLiteral("Version: "));
        const int settingUp = indexOf(lines, QStringLiteral("Setting up UI"));
        QVERIFY(version >= 0);
        // This also proves the setup line was found: version is at least 0 here, so a missing
        // line's -1 would fail.
        QVERIFY(settingUp > version);
        QVERIFY(lines.at(version).contains(QStringLiteral(" INFO MainWindow ")));
        QVERIFY(lines.at(version).endsWith(QStringLiteral("- Version: 1.003 and Revision:") + appSourceRevision()));
        // TTCC lines begin with an ISO 8601 date.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d{3} "))
                    .match(lines.at(version))
                    .hasMatch());
        QVERIFY(indexOf(lines, QStringLiteral("Completed setting up UI")) > settingUp);
        QVERIFY(indexOf(lines, QStringLiteral("Application terminated")) > settingUp);
        // The per-user folder was made for it.
        QCOMPARE(MainWindow::logFilePath(), QDir::homePath() + QStringLiteral("/.pellix/TZRA.log"));
    }

    void levels_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("debug");
        QTest::newRow("no developer setting") << QString() << false;
        QTest::newRow("a wrong value") << QStringLiteral("let me in") << false;
        QTest::newRow("the unlocking value") << unlockValue << true;
    }
    void levels()
    {
        QFETCH(QString, setting);
        QFETCH(bool, debug);
        QSettings settings;
        // Only the first row's QString() is null, and it stands for an absent key rather than a
        // stored empty value.
        if (setting.isNull())
            settings.remove(QStringLiteral("settings/loglevel"));
        else
            settings.setValue(QStringLiteral("settings/loglevel"), setting);
        settings.sync();
        {
            MainWindow window;
            // A logger with its own name shows that the level applies beyond the window's own
            // messages.
            const VLLogger probe(QStringLiteral("LevelProbe"));
            probe.debug(QStringLiteral("a debug line"));
            probe.info(QStringLiteral("an info line"));
        }
        const QStringList lines = logLines();
        QVERIFY(indexOf(lines, QStringLiteral("an info line")) >= 0);
        QCOMPARE(indexOf(lines, QStringLiteral("a debug line")) >= 0, debug);
        settings.remove(QStringLiteral("settings/loglevel"));
    }

    void aRestartContinuesTheLog()
    {
        {
            MainWindow window;
        }
        const int first = logLines().size();
        {
            MainWindow window;
        }
        const QStringList lines = logLines();
        QVERIFY(lines.size() > first);
        // The match is case-sensitive, so "Completed setting up UI" isn't counted and each start
        // adds exactly one.
        QCOMPARE(lines.filter(QStringLiteral("Setting up UI")).size(), 2);
    }

    void rollsOverAtOneMebibyteKeepingFiveBackups()
    {
        const QString path = MainWindow::logFilePath();
        // Numbers above 5 are cleared too, since a leftover .6 would fail the check below.
        for (int i = 1; i <= 7; ++i)
            QFile::remove(path + QLatin1Char('.') + QString::number(i));
        {
            MainWindow window;
            const VLLogger filler(QStringLiteral("Filler"));
            const QString line = QString(1000, QLatin1Char('x'));
            // About 7.5 MiB of lines.
            for (int i = 0; i < 7500; ++i)
                filler.info(line);
        }
        QVERIFY(QFileInfo::exists(path));
        for (int i = 1; i <= 5; ++i) {
            const QFileInfo backup(path + QLatin1Char('.') + QString::number(i));
            QVERIFY2(backup.exists(), qPrintable(backup.fileName()));
            // The 2048 bytes leave room for a line of 1000 characters plus its prefix on either
            // side of the limit.
            QVERIFY(backup.size() <= 1048576 + 2048);
            QVERIFY(backup.size() >= 1048576 - 2048);
        }
        // The filler alone is 7,500,000 bytes, over seven times 1,048,576, so a sixth backup would
        // exist if old ones weren't dropped.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".6")));
        QVERIFY(QFileInfo(path).size() <= 1048576 + 2048);
    }
};

SL_TEST_MAIN(MainWindowLogTest)
#include "tst_mainwindowlog.moc"
