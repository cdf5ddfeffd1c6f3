/*
 * Checks how the interface language is chosen from two stores, the QSettings ini and the registry
 * store, and how memory figures are parsed from text. The language tests share those stores, so
 * both are emptied before every test and data row. A row seeds them, reads without side effects
 * first, and only then calls the function that may write its choice back to both.
 */
#include "TestMain.h"

#include "LocalizationUtils.h"
#include "LogCapture.h"
#include "RegistryStore.h"
#include "SystemUtils.h"

#include <QFile>

class LocalizationUtilsTest : public QObject
{
    Q_OBJECT

    static QString registryLanguage()
    {
        return RegistryStore::value(LocalizationUtils::installerRegistryPath, QStringLiteral("Language")).toString();
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees what an
    // earlier one stored. The sync() pushes the cleared settings out to their backing store.
    void init()
    {
        QSettings().clear();
        QSettings().sync();
        QFile::remove(RegistryStore::filePath());
    }

    void language_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("expected");
        // True where language() must store its choice in both places; false where both must stay
        // exactly as seeded.
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("nothing stored") << QString() << QString() << "en" << true << "INFO Using en";
        // The ini value is used but not copied: the registry entry must still be empty afterwards.
        QTest::newRow("ini only") << "de" << QString() << "de" << false << QString();
        QTest::newRow("registry wins") << "de"
                                       << "fr"
                                       << "fr" << false << QString();
        // An unsupported registry code leads straight to "en". The supported "de" in the ini is
        // not tried as a second choice, and both stores are overwritten.
        QTest::newRow("unsupported registry") << "de"
                                              << "xx"
                                              << "en" << true << "WARN Falling back to default locale";
        // A supported registry value decides alone, so the unusable "DE" is left in the ini.
        QTest::newRow("capital ini, supported registry") << "DE"
                                                         << "it"
                                                         << "it" << false << QString();
        // Codes are matched with case: "DE" does not count as "de", so the result is the same as
        // with nothing stored.
        QTest::newRow("capital ini, no registry") << "DE" << QString() << "en" << true << "INFO Using en";
        QTest::newRow("registry only") << QString() << "ja"
                                       << "ja" << false << QString();
    }
    void language()
    {
        QFETCH(QString, ini);
        QFETCH(QString, registry);
        QFETCH(QString, expected);
        QFETCH(bool, written);
        QFETCH(QString, logLine);
        // A null string in a row means the entry is not created at all, which differs from storing
        // an empty value.
        if (!ini.isNull())
            QSettings().setValue(LocalizationUtils::localeKey, ini);
        if (!registry.isNull())
            RegistryStore::setValue(LocalizationUtils::installerRegistryPath, QStringLiteral("Language"), registry);

        // Reading what is stored chooses and writes nothing.
        QCOMPARE(LocalizationUtils::storedLanguage(), written ? QString() : expected);
        QCOMPARE(QSettings().value(LocalizationUtils::localeKey).toString(), ini);
        QCOMPARE(registryLanguage(), registry);

        LogCapture log;
        QCOMPARE(LocalizationUtils::language(), expected);
        if (written) {
            QCOMPARE(QSettings().value(LocalizationUtils::localeKey).toString(), expected);
            QCOMPARE(registryLanguage(), expected);
        } else {
            QCOMPARE(QSettings().value(LocalizationUtils::localeKey).toString(), ini);
            QCOMPARE(registryLanguage(), registry);
        }
        // The first word is the level and the rest is the text: "INFO Using en" is looked up as
        // level "INFO" with "Using en". Rows without a log line check nothing here.
        if (!logLine.isEmpty()) {
            const QString level = logLine.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(log.contains(level, logLine.section(QLatin1Char(' '), 1)), qPrintable(log.lines().join('\n')));
        }
    }

    void setLanguageStoresBoth()
    {
        // The setter does not validate: "xx" reaches both stores unchanged, and the check for
        // supported codes happens when the language is read.
        LocalizationUtils::setLanguage(QStringLiteral("xx"));
        QCOMPARE(QSettings().value(LocalizationUtils::localeKey).toString(), QStringLiteral("xx"));
        QCOMPARE(registryLanguage(), QStringLiteral("xx"));
        // An unsupported stored code is replaced on the next read.
        QCOMPARE(LocalizationUtils::language(), QStringLiteral("en"));
    }

    void registryStoreKeepsKeysApart()
    {
        const QString a = QStringLiteral("HKEY_CURRENT_USER\\Software\\A");
        // Same path below a different root key, so the root has to be part of what identifies an
        // entry.
        const QString b = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\A");
        RegistryStore::setValue(a, QStringLiteral("InstallLocation"), QStringLiteral("C:/a"));
        QVERIFY(RegistryStore::contains(a, QStringLiteral("InstallLocation")));
        QVERIFY(!RegistryStore::contains(b, QStringLiteral("InstallLocation")));
        QCOMPARE(RegistryStore::value(b, QStringLiteral("InstallLocation"), QStringLiteral("none")).toString(),
                 QStringLiteral("none"));
        // The backing file must lie under the test root, because init() deletes it.
        QVERIFY(RegistryStore::filePath().startsWith(TestEnvironment::root()));
    }

    void meminfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<quint64>("available");
        QTest::addColumn<quint64>("total");
        // Values in kB are returned in bytes: 8000 kB becomes 8192000 and 16000 kB becomes
        // 16384000.
        QTest::newRow("normal") << QByteArray("MemTotal:       16000 kB\nMemFree:  10 kB\nMemAvailable:    8000 kB\n")
                                << quint64(8000) * 1024 << quint64(16000) * 1024;
        // MemFree is not used as a substitute: the available figure is 0 while the total is still
        // read.
        QTest::newRow("no MemAvailable") << QByteArray("MemTotal: 16000 kB\nMemFree: 10 kB\n") << quint64(0)
                                         << quint64(16000) * 1024;
        QTest::newRow("garbage") << QByteArray("MemAvailable: lots\n") << quint64(0) << quint64(0);
        QTest::newRow("empty") << QByteArray() << quint64(0) << quint64(0);
    }
    void meminfo()
    {
        QFETCH(QByteArray, text);
        QFETCH(quint64, available);
        QFETCH(quint64, total);
        // Starting at 1 shows that the total is really written, even when the expected result is
        // 0.
        quint64 t = 1;
        QCOMPARE(SystemUtils::availableMemoryFrom(text, &t), available);
        QCOMPARE(t, total);
    }

    void availableMemoryOnThisMachine()
    {
        LogCapture log;
        const quint64 free = SystemUtils::availableMemory();
        // The real figure depends on the machine, so only a non-zero result and the log line can
        // be checked.
        QVERIFY(free > 0);
        QVERIFY(log.contains("INFO", "Available Memory (RAM): "));
    }
};

SL_TEST_MAIN(LocalizationUtilsTest)
#include "tst_localizationutils.moc"
