/*
 * Checks that a setting counts as unlocked only when its stored value, hashed with the salt,
 * matches the stored digest. initTestCase writes salt and digests before any test reaches
 * VLSettings::instance(); the tests then change only the values and ask that one instance again.
 */
#include "TestMain.h"

#include "VLSettings.h"

#include <QCryptographicHash>

// The lock is read once, when the settings object is made: this process
// configures it before the first use.
class DeveloperLockTest : public QObject
{
    Q_OBJECT

    const QString salt = QStringLiteral("abcdefghijklmnopqrstuvwxyza");

    // The salt goes after the value, and the result is 32 lowercase hex digits. Static, so the
    // salt parameter hides the member of that name.
    static QString digestOf(const QString& value, const QString& salt)
    {
        return QString::fromLatin1(QCryptographicHash::hash((value + salt).toUtf8(), QCryptographicHash::Md5).toHex());
    }

private slots:
    void initTestCase()
    {
        QSettings s;
        s.setValue(VLSettings::lockSaltKey, salt);
        s.setValue(VLSettings::lockDigestKeyPrefix + QStringLiteral("webinspector"), digestOf("open sesame", salt));
        // A malformed digest counts as none.
        s.setValue(VLSettings::lockDigestKeyPrefix + QStringLiteral("loglevel"), QStringLiteral("ABC"));
        s.sync();
    }

    void unlock_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("matching value") << "open sesame" << true;
        QTest::newRow("other value") << "open sesame!" << false;
        // An empty value stays locked, as hashing the salt alone gives another digest.
        QTest::newRow("empty") << "" << false;
    }
    void unlock()
    {
        QFETCH(QString, value);
        QFETCH(bool, unlocked);
        QSettings().setValue(QStringLiteral("settings/webinspector"), value);
        QCOMPARE(VLSettings::instance()->isAttributeUnlocked(VLSettings::WebInspector), unlocked);
    }

    void malformedDigestStaysLocked()
    {
        // The value that unlocks the other setting is used here, so only the digest can be what
        // keeps this one locked.
        QSettings().setValue(QStringLiteral("settings/loglevel"), QStringLiteral("open sesame"));
        QVERIFY(!VLSettings::instance()->isAttributeUnlocked(VLSettings::LogLevel));
    }
};

SL_TEST_MAIN(DeveloperLockTest)
#include "tst_developerlock.moc"
