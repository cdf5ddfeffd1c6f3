/*
 * Checks elideMiddle against a table: each row gives a text, a limit, a flag and the exact result,
 * and one comparison judges them all. With the flag set, the dots come on top of the limit;
 * without it they count towards it.
 */
#include "TestMain.h"

#include "ElideMiddle.h"

class ElideMiddleTest : public QObject
{
    Q_OBJECT

private slots:
    void elides_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("allowForDots");
        QTest::addColumn<QString>("expected");

        const QString path48 = QStringLiteral("/home/author/Comics/Scans/Volume-01/Chapter-0007");
        QTest::newRow("45 with dots, 48 units unchanged") << path48 << 45 << true << path48;
        const QString path49 = path48 + QLatin1Char('X');
        // The bound is 45 + 3 = 48, so 49 units are cut; 45 / 2 leaves 22 a side.
        QTest::newRow("45 with dots, 49 units: 22 + ... + 22")
            << path49 << 45 << true << path49.left(22) + QStringLiteral("...") + path49.right(22);
        // The dots use up three of the ten units, and (10 - 3) / 2 leaves 3 a side.
        QTest::newRow("10 without dots, 20 units: 3 + ... + 3")
            << QStringLiteral("abcdefghijklmnopqrst") << 10 << false << QStringLiteral("abc...rst");
        QTest::newRow("10 without dots, 10 units unchanged")
            << QStringLiteral("abcdefghij") << 10 << false << QStringLiteral("abcdefghij");
        QTest::newRow("empty") << QString() << 45 << true << QString();
        QTest::newRow("empty, limit 0") << QString() << 0 << false << QString();

        // U+1F600 is two UTF-16 units.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("surrogate pairs: 5 pairs are 10 units, unchanged")
            << smile.repeated(5) << 10 << false << smile.repeated(5);
        // The last three units are the letter i and both halves of the pair, so the cut does not
        // split it.
        QTest::newRow("surrogate pairs: 9 letters and a pair are 11 units")
            << QStringLiteral("abcdefghi") + smile << 10 << false << QStringLiteral("abc...i") + smile;

        // A limit below three still yields all three dots, so the result may exceed the limit.
        QTest::newRow("limit 2: only the dots") << QStringLiteral("abcdef") << 2 << false << QStringLiteral("...");
        QTest::newRow("limit 0: only the dots") << QStringLiteral("abcdef") << 0 << false << QStringLiteral("...");
        QTest::newRow("negative limit: only the dots")
            << QStringLiteral("abcdef") << -7 << false << QStringLiteral("...");
        QTest::newRow("limit 5: one unit each side")
            << QStringLiteral("abcdef") << 5 << false << QStringLiteral("a...f");
    }
    void elides()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLength);
        QFETCH(bool, allowForDots);
        QFETCH(QString, expected);
        QCOMPARE(elideMiddle(text, maxLength, allowForDots), expected);
    }
};

SL_TEST_MAIN(ElideMiddleTest)
#include "tst_elidemiddle.moc"
