/*
 * Tests three helpers of the updater: one checks a file against an MD5 digest, one compares the
 * end of a file with given bytes, and one decides whether a URL is acceptable. Tables supply the
 * inputs and the expected results. The file helpers return a plain bool, so the tests also look at
 * the log to tell one cause of failure from another.
 */
#include "TestMain.h"

#include "LogCapture.h"
#include "UpdateUtils.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace UpdateUtils = Pellix::Update::UpdateUtils;

class UpdateUtilsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Truncating keeps bytes of a longer earlier file out when rows reuse a name. The QFile is
    // closed on return, so the content is flushed before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

private slots:
    void verifyChecksum_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("logged");
        // Must be computed from the same bytes that verifyChecksum() writes to the file, or the
        // matching rows fail.
        const QString md5 = QString::fromLatin1(
            QCryptographicHash::hash("installer bytes", QCryptographicHash::Md5).toHex());
        QTest::newRow("matching") << true << md5 << true << "INFO"
                                  << "Checksum is valid";
        QTest::newRow("matching in upper case") << true << md5.toUpper() << true << "INFO"
                                                << "Checksum is valid";
        // Has the full 32 digits, so the refusal comes from the comparison and not from the
        // length.
        QTest::newRow("other digest") << true << QString(32, QLatin1Char('0')) << false << "ERROR"
                                      << "Checksum doesn't match! Expected 00000000000000000000000000000000 but got "
                                             + md5;
        QTest::newRow("no hash") << true << QString() << false << "WARN"
                                 << "No hash to compare with";
        QTest::newRow("missing file") << false << md5 << false << "ERROR"
                                      << "Couldn't open file to compute checksum: ";
    }
    void verifyChecksum()
    {
        QFETCH(bool, exists);
        QFETCH(QString, hash);
        QFETCH(QString, level);
        QFETCH(QString, logged);
        const QString path = exists ? writeFile(QStringLiteral("setup.exe"), "installer bytes")
                                    : m_dir.filePath(QStringLiteral("gone.exe"));
        LogCapture log;
        // QTEST fetches the valid column itself, which is why there is no QFETCH for it above.
        QTEST(UpdateUtils::verifyChecksum(path, hash), "valid");
        QVERIFY2(log.contains(level, logged), qPrintable(log.lines().join('\n')));
    }

    void compareFileTail_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QString>("logged");
        // The file has 21 bytes and count is 11, so the comparison starts at offset 10, the letter
        // a.
        QTest::newRow("tail matches") << QByteArray("0123456789abcdefghijk") << QByteArray("abcdefghijk") << 11ll
                                      << true << QString();
        // Of the six bytes given, 789 equals the end of the file and XYZ is ignored.
        QTest::newRow("only the first count bytes given are compared")
            << QByteArray("0123456789") << QByteArray("789XYZ") << 3ll << true << QString();
        QTest::newRow("whole short file") << QByteArray("1234567") << QByteArray("1234567") << 7ll << true << QString();
        // The file ends in 56789, so the difference lies in the fifth and last byte compared.
        QTest::newRow("last byte differs")
            << QByteArray("0123456789") << QByteArray("56788") << 5ll << false << "WARN Mismatch found in file bytes";
        // Five bytes from the end of a four-byte file would start at offset -1. Five bytes are
        // supplied, so a shortage of them is not the cause.
        QTest::newRow("count beyond the file") << QByteArray("0123") << QByteArray("x0123") << 5ll << false
                                               << "ERROR Couldn't seek to required location in file";
        QTest::newRow("fewer bytes than count") << QByteArray("0123456789") << QByteArray("89") << 3ll << false
                                                << "ERROR Insufficient bytes available to compare";
        // Nothing to compare is not a match: the result is false, with the same message as for too
        // few bytes.
        QTest::newRow("count zero") << QByteArray("0123456789") << QByteArray() << 0ll << false
                                    << "ERROR Insufficient bytes available to compare";
    }
    void compareFileTail()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, count);
        QFETCH(QString, logged);
        const QString path = writeFile(QStringLiteral("partial.tmp"), file);
        LogCapture log;
        QTEST(UpdateUtils::compareFileTail(path, bytes, count), "equal");
        if (!logged.isEmpty()) {
            // Splits at the first space: "WARN Mismatch found in file bytes" becomes the level
            // WARN and the message after it.
            const int space = logged.indexOf(QLatin1Char(' '));
            QVERIFY2(log.contains(logged.left(space), logged.mid(space + 1)), qPrintable(log.lines().join('\n')));
        }
    }

    void compareFileTailOfMissingFile()
    {
        LogCapture log;
        QVERIFY(!UpdateUtils::compareFileTail(m_dir.filePath(QStringLiteral("deleted.tmp")), "abc", 3));
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Couldn't open file to compare bytes: ")));
    }

    void isAllowedUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("localHttpAllowed");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://dl.example.com/setup.exe" << false << true;
        QTest::newRow("https upper-case scheme") << "HTTPS://dl.example.com/setup.exe" << false << true;
        QTest::newRow("http") << "http://dl.example.com/setup.exe" << false << false;
        QTest::newRow("http elsewhere, local http allowed") << "http://dl.example.com/setup.exe" << true << false;
        QTest::newRow("http on 127.0.0.1") << "http://127.0.0.1:8080/setup.exe" << false << false;
        QTest::newRow("http on 127.0.0.1, allowed") << "http://127.0.0.1:8080/setup.exe" << true << true;
        QTest::newRow("ftp") << "ftp://dl.example.com/setup.exe" << true << false;
        QTest::newRow("local file") << "file:///tmp/setup.exe" << true << false;
        // Nothing stands between the second and third slash, so the host is empty.
        QTest::newRow("no host") << "https:///setup.exe" << false << false;
        QTest::newRow("empty") << "" << true << false;
    }
    void isAllowedUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, localHttpAllowed);
        // The function reads this setting itself. Each row writes its value, even false, because
        // the one from the row before would otherwise remain.
        QSettings().setValue(UpdateUtils::allowLocalHttpKey, localHttpAllowed);
        QTEST(UpdateUtils::isAllowedUrl(QUrl(url)), "allowed");
    }
};

SL_TEST_MAIN(UpdateUtilsTest)
#include "tst_updateutils.moc"
