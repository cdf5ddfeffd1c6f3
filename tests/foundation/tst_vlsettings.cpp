/*
 * Exercises the settings singleton against the application's real QSettings store, which is
 * emptied before each test. Tests either seed the store directly and ask the singleton, or change
 * a value through the singleton and read it back from the store, so they fix the key names and
 * stored forms as well as the answers. Data-driven tests cover fallbacks, the list of recent books
 * and the device mode with its dimensions. Others call the singleton from several threads, or
 * capture the log to check the messages that go with a refused or invalid value.
 */
#include "TestMain.h"

#include "LogCapture.h"
#include "SharedTypes.h"
#include "VLSettings.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

class VLSettingsTest : public QObject
{
    Q_OBJECT

    VLSettings* settings() { return VLSettings::instance(); }

    // What another process would read from the file.
    QVariant onDisk(const QString& key)
    {
        // The default QSettings supplies just the path. The value is then read through a second
        // object opened on that path as INI, so the test expects the store to be in that format.
        QSettings file(QSettings().fileName(), QSettings::IniFormat);
        return file.value(key);
    }

private slots:
    void init()
    {
        // QtTest runs init() before each test function and again before each data row. The
        // singleton survives between them, so the fallback checks depend on the stored keys being
        // gone.
        QSettings().clear();
        QSettings().sync();
    }

    void singletonFromSeveralThreads()
    {
        // Sized in advance, so that each thread writes a slot of its own and no lock is needed.
        // The slots are read after all the threads have been waited for.
        QVector<VLSettings*> seen(8, nullptr);
        QList<QThread*> threads;
        for (int i = 0; i < seen.size(); ++i)
            threads << QThread::create([&seen, i] { seen[i] = VLSettings::instance(); });
        for (QThread* t : threads)
            t->start();
        for (QThread* t : threads) {
            // The time limit turns a deadlock into a failed test instead of a run that never ends.
            QVERIFY(t->wait(30000));
            delete t;
        }
        for (VLSettings* s : seen)
            QCOMPARE(s, VLSettings::instance());
    }

    void paths_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fallback");
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QTest::newRow("last open") << int(VLSettings::LastOpenDir) << "book/lastopen" << documents;
        QTest::newRow("resources") << int(VLSettings::ResourcesDir) << "book/resourcesdir" << documents;
        // The library falls back to the home folder, unlike the two rows above, which use the
        // documents folder.
        QTest::newRow("library") << int(VLSettings::LibraryPath) << "book/librarypath" << QDir::homePath();
    }
    void paths()
    {
        QFETCH(int, attribute);
        QFETCH(QString, key);
        QFETCH(QString, fallback);
        const auto a = VLSettings::Attribute(attribute);
        QCOMPARE(settings()->path(a), fallback);
        settings()->setPath(a, QStringLiteral("/books/here"));
        QCOMPARE(settings()->path(a), QStringLiteral("/books/here"));
        QCOMPARE(onDisk(key).toString(), QStringLiteral("/books/here"));
        // An empty path must not erase the stored one: the earlier value is still answered.
        settings()->setPath(a, QString());
        QCOMPARE(settings()->path(a), QStringLiteral("/books/here"));
    }

    void pathsOfOtherAttributes()
    {
        // The attribute for recent books is not a path, so setPath() must leave its key alone; a
        // single string there would take the place of the list. Asking path() for another such
        // attribute gives the documents folder.
        settings()->setPath(VLSettings::RecentBooks, QStringLiteral("/x"));
        QVERIFY(!QSettings().contains(QStringLiteral("ui/recent")));
        QCOMPARE(settings()->path(VLSettings::ReportMetrics),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }

    void recentBooks_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("empty") << QStringList() << "a" << QStringList{"a"};
        // A book already listed moves instead of being added twice, so five entries stay five.
        QTest::newRow("fourth of five moves to front")
            << QStringList{"a", "b", "c", "d", "e"} << "d" << QStringList{"d", "a", "b", "c", "e"};
        // With ten entries the last one, "j", goes first to make room, and then the old "c" is
        // removed as well. Adding "c" in front leaves nine entries, not ten.
        QTest::newRow("listed, ten entries: last dropped before the repeat")
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"} << "c"
            << QStringList{"c", "a", "b", "d", "e", "f", "g", "h", "i"};
        // Here "k" is new, so dropping "j" is the whole loss and the list stays at ten.
        QTest::newRow("eleventh new path drops the oldest")
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"} << "k"
            << QStringList{"k", "a", "b", "c", "d", "e", "f", "g", "h", "i"};
        QTest::newRow("already first") << QStringList{"a", "b"} << "a" << QStringList{"a", "b"};
    }
    void recentBooks()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        // Written past the singleton, which must therefore look at the store when it adds the book
        // and not at a list of its own.
        QSettings().setValue(QStringLiteral("ui/recent"), before);
        settings()->addRecentBook(added);
        QCOMPARE(settings()->recentBooks(), after);
        QCOMPARE(onDisk(QStringLiteral("ui/recent")).toStringList(), after);
    }

    // Four threads add 25 different paths each, 100 in all. Which ten survive depends on
    // scheduling, so the test checks the length and that no entry is repeated.
    void recentBooksFromSeveralThreads()
    {
        QList<QThread*> threads;
        for (int i = 0; i < 4; ++i)
            threads << QThread::create([i] {
                for (int n = 0; n < 25; ++n)
                    VLSettings::instance()->addRecentBook(QStringLiteral("/t%1/%2").arg(i).arg(n));
            });
        for (QThread* t : threads)
            t->start();
        for (QThread* t : threads) {
            QVERIFY(t->wait(20000));
            delete t;
        }
        const QStringList list = settings()->recentBooks();
        QCOMPARE(list.size(), 10);
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 10);
    }

    void reportMetrics()
    {
        // With nothing stored the answer is true.
        QVERIFY(settings()->reportMetrics());
        settings()->setReportMetrics(false);
        QVERIFY(!settings()->reportMetrics());
        QCOMPARE(onDisk(QStringLiteral("metrics/reportmetrics")).toBool(), false);
        settings()->setReportMetrics(true);
        QVERIFY(settings()->reportMetrics());
    }

    void deviceMode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("warns");
        // A null string stands for "no key stored": the test skips writing it, and a missing mode
        // falls back without a warning.
        QTest::newRow("none") << QString() << "Pellix Nova" << false;
        QTest::newRow("merrowdale") << "Pellix Merrowdale"
                                    << "Pellix Merrowdale" << false;
        // The match is case-sensitive: a known name in lower case counts as invalid and is
        // answered with the fallback and a warning.
        QTest::newRow("case differs") << "pellix nova"
                                      << "Pellix Nova" << true;
        QTest::newRow("unknown") << "Pellix Zero"
                                 << "Pellix Nova" << true;
    }
    void deviceMode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, mode);
        QFETCH(bool, warns);
        if (!stored.isNull())
            QSettings().setValue(QStringLiteral("device-mode"), stored);
        // The capture has to exist before deviceMode() is called, since the warning is logged
        // during that call.
        LogCapture log;
        QCOMPARE(settings()->deviceMode(), mode);
        QCOMPARE(log.contains("WARN", "Settings: Invalid Device Mode. Fallback to Pellix Nova"), warns);
        // The invalid value is answered, not corrected.
        if (!stored.isNull())
            QCOMPARE(QSettings().value(QStringLiteral("device-mode")).toString(), stored);
    }

    void setDeviceModeIgnoresEmpty()
    {
        settings()->setDeviceMode(QStringLiteral("Pellix Merrowdale"));
        // An empty mode is ignored, so the one set just before stays in force.
        settings()->setDeviceMode(QString());
        QCOMPARE(settings()->deviceMode(), QStringLiteral("Pellix Merrowdale"));
    }

    void deviceDimensions_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("kids landscape, default") << QString() << int(BookType::Kids) << true << 1024 << 600;
        // No mode is stored here, yet manga gets the 758 x 1024 size that a comic gets in the row
        // below only after its mode is set.
        QTest::newRow("manga portrait, default") << QString() << int(BookType::Manga) << false << 758 << 1024;
        QTest::newRow("comic portrait, merrowdale")
            << "Pellix Merrowdale" << int(BookType::Comic) << false << 758 << 1024;
        // Landscape swaps the two numbers. The chosen mode does not matter for manga, which keeps
        // the size of its fixed mode.
        QTest::newRow("manga landscape, nova chosen") << "Pellix Nova" << int(BookType::Manga) << true << 1024 << 758;
    }
    void deviceDimensions()
    {
        QFETCH(QString, mode);
        QFETCH(int, bookType);
        QFETCH(bool, landscape);
        QFETCH(int, width);
        QFETCH(int, height);
        if (!mode.isNull())
            settings()->setDeviceMode(mode);
        // Zero matches none of the expected sizes, so an output that is never filled in fails the
        // comparison.
        int w = 0;
        int h = 0;
        settings()->deviceDimensions(bookType, landscape, &w, &h);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
    }

    void mangaAlwaysMerrowdale()
    {
        // The mode chosen by the user holds for comics, while manga overrides it without changing
        // what is stored.
        settings()->setDeviceMode(QStringLiteral("Pellix Nova"));
        QCOMPARE(settings()->deviceModeForBookType(int(BookType::Manga)), QStringLiteral("Pellix Merrowdale"));
        QCOMPARE(settings()->deviceModeForBookType(int(BookType::Comic)), QStringLiteral("Pellix Nova"));
    }

    void developerSettingsLockedWithoutConfiguration()
    {
        // A stored value is not enough to unlock a developer setting. With no expected value to
        // compare it with, the answer is no and an error is logged.
        QSettings().setValue(QStringLiteral("settings/webinspector"), QStringLiteral("anything"));
        LogCapture log;
        QVERIFY(!settings()->isAttributeUnlocked(VLSettings::WebInspector));
        QVERIFY(!settings()->isAttributeUnlocked(VLSettings::LogLevel));
        QVERIFY(log.contains("ERROR", "Failed to find expected value for the attribtue 0"));
        // Cleared so that the next check cannot be met by messages from the calls above.
        log.clear();
        QVERIFY(!settings()->isAttributeUnlocked(VLSettings::LastOpenDir));
        QVERIFY(log.contains("ERROR", "Failed to find expected value for the attribtue 4"));
        // This number has no key name, so the lookup fails a step earlier and with a different
        // message from the two above.
        QVERIFY(!settings()->isAttributeUnlocked(VLSettings::Attribute(1)));
        QVERIFY(log.contains("ERROR", "Failed to find string mapping for the attribtue 1"));
    }
};

SL_TEST_MAIN(VLSettingsTest)
#include "tst_vlsettings.moc"
