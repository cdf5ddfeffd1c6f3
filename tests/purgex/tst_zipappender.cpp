/*
 * Checks that ZipAppender adds files to an existing zip with exactly the bytes the zip library
 * would write, and that it declines archives it should not handle. Two copies of one archive are
 * extended, one by addWithLibrary() and one by addWithAppender(), and then compared whole. File
 * times end up in the zip headers, so makeFiles() sets them to fixed values and both sides read
 * the same files. The appender is driven in the order open, add, close, and the last tests check
 * what happens when open or add fails.
 */
#include "TestMain.h"

#include "ZipFiles.h"

#include "ZipAppender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ctime>
#include <random>
#include <sys/stat.h>
#include <utime.h>
#include <zip.h>

namespace {

using Files = QList<QPair<QByteArray, QByteArray>>; // name, content

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The same seed gives the same bytes on each run, since the sequence of mt19937 is fixed by the
// C++ standard. Only the low byte of each number is kept.
QByteArray noise(int size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random());
    return bytes;
}

QByteArray archive(const std::vector<ZipFiles::Entry>& entries, bool stored)
{
    const std::vector<uint8_t> bytes = ZipFiles::build(entries, stored);
    // The array copies the bytes, so it stays valid after the vector is gone.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// Three entries; the entry count in sameBytesAsTheLibrary() builds on this number.
std::vector<ZipFiles::Entry> pages()
{
    const std::string page(3000, 'p');
    return {{"mimetype", std::vector<uint8_t>{'e', 'p', 'u', 'b'}},
            {"OEBPS/page-1.xhtml", std::vector<uint8_t>(page.begin(), page.end())},
            {"OEBPS/images/cover.jpg", std::vector<uint8_t>(5000, 0x5A)}};
}

// Overwrites two bytes in place, low byte first as zip fields are: 0xFFFE becomes FE FF. Higher
// bits are dropped, so a 32-bit value takes two calls, the second with the value shifted right by
// 16.
void put16(QByteArray& bytes, int at, quint32 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}

// Adds the files as purgex did with the zip library alone: stored, under the
// same names, with each file's time.
bool addWithLibrary(const QString& path, const QStringList& files, const QStringList& names)
{
    // ADDINZIP opens the existing archive and adds to it; the create mode would start it afresh.
    zipFile out = zipOpen64(path.toLocal8Bit().constData(), APPEND_STATUS_ADDINZIP);
    if (!out)
        return false;
    bool ok = true;
    for (int i = 0; ok && i < files.size(); ++i) {
        const QByteArray content = readAll(files[i]);
        struct stat st;
        ok = ::stat(files[i].toLocal8Bit().constData(), &st) == 0;
        struct tm local;
        ::localtime_r(&st.st_mtime, &local);
        // Zeroed because the library uses tmz_date only while dosDate is 0.
        zip_fileinfo info = {};
        info.tmz_date.tm_sec = uInt(local.tm_sec);
        info.tmz_date.tm_min = uInt(local.tm_min);
        info.tmz_date.tm_hour = uInt(local.tm_hour);
        info.tmz_date.tm_mday = uInt(local.tm_mday);
        info.tmz_date.tm_mon = uInt(local.tm_mon);
        // localtime_r counts years from 1900, so 2023 arrives as 123 and is made a full year
        // again. The month stays zero-based, as the library expects.
        info.tmz_date.tm_year = uInt(local.tm_year + 1900);
        ok = ok
             && zipOpenNewFileInZip64(out, names[i].toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0,
                                      0)
                    == ZIP_OK;
        if (ok && !content.isEmpty())
            ok = zipWriteInFileInZip(out, content.constData(), unsigned(content.size())) == ZIP_OK;
        // The close comes first in the expression so that it also runs after a failed write, while
        // ok keeps the earlier failure. zipClose below follows the same pattern.
        ok = zipCloseFileInZip(out) == ZIP_OK && ok;
    }
    return zipClose(out, nullptr) == ZIP_OK && ok;
}

bool addWithAppender(const QString& path, const QStringList& files, const QStringList& names)
{
    // open() wants the paths of all files before the first add(), so they are gathered up front.
    std::vector<String> paths;
    for (const QString& f : files)
        paths.push_back(String::fromNative(f.toStdString()));
    ZipAppender appender;
    if (!appender.open(String::fromNative(path.toStdString()), paths))
        return false;
    bool ok = true;
    for (int i = 0; ok && i < files.size(); ++i)
        ok = appender.add(String::fromNative(names[i].toStdString()), paths[size_t(i)]);
    // close() runs even when an add failed, and either failure makes the result false.
    return appender.close() && ok;
}

} // namespace

// Lets table columns and QFETCH carry a Files value. The macro must stand at global scope, and the
// alias keeps the comma of the pair type out of its argument.
Q_DECLARE_METATYPE(Files)

class ZipAppenderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The files in a folder of their own, each with its own fixed time.
    QStringList makeFiles(const QString& folder, const Files& files)
    {
        QStringList paths;
        QDir().mkpath(m_dir.filePath(folder));
        time_t when = 1700000000;
        for (const auto& file : files) {
            const QString path = m_dir.filePath(folder + QLatin1Char('/') + QString::fromUtf8(file.first));
            // A failed write gives an empty list, which sameBytesAsTheLibrary() checks for before
            // going on.
            if (!writeAll(path, file.second))
                return {};
            const struct utimbuf times = {when, when};
            ::utime(path.toLocal8Bit().constData(), &times);
            // An hour and a second apart, so times alternate between even and odd seconds. Zip
            // headers keep time in steps of two seconds: 20 and 21 are both stored as 10, and the
            // two writers must round alike.
            when += 3601;
            paths << path;
        }
        return paths;
    }

private slots:
    // The archive that results is the one the library writes, byte for byte.
    void sameBytesAsTheLibrary_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<Files>("files");
        QTest::newRow("deflated entries, one file") << archive(pages(), false) << Files{{"1.mp4", noise(200000, 1)}};
        QTest::newRow("stored entries, files of all sizes, one empty")
            << archive(pages(), true)
            << Files{{"1.mp4", "movie"}, {"2.mp3", ""}, {"3.m4a", noise(600000, 2)}, {"4.mpeg", noise(262144, 3)}};
        // With no entries the archive is just the end record of 22 bytes, the size the entry count
        // below tests for.
        QTest::newRow("archive without entries") << archive({}, false) << Files{{"1.mp4", noise(1000, 4)}};
        // Forty files of 97 to 3880 bytes, each with its own seed so that no two share their
        // content.
        Files many;
        for (int i = 1; i <= 40; ++i)
            many << qMakePair(QByteArray::number(i) + ".mp3", noise(i * 97, unsigned(i)));
        QTest::newRow("many files") << archive(pages(), false) << many;
        QTest::newRow("names beyond ASCII") << archive(pages(), false) << Files{{"lé été.mp4", noise(100, 5)}};
    }
    void sameBytesAsTheLibrary()
    {
        QFETCH(QByteArray, zip);
        QFETCH(Files, files);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The row's tag names the folder, which keeps the files of one row apart from those of
        // another.
        const QStringList paths = makeFiles(tag, files);
        QVERIFY(!paths.isEmpty());
        QStringList names;
        for (const auto& file : files)
            names << QStringLiteral("media/") + QString::fromUtf8(file.first);
        const QString byLibrary = m_dir.filePath(tag + QStringLiteral(".library.zip"));
        const QString byAppender = m_dir.filePath(tag + QStringLiteral(".appender.zip"));
        QVERIFY(writeAll(byLibrary, zip) && writeAll(byAppender, zip));
        QVERIFY(addWithLibrary(byLibrary, paths, names));
        QVERIFY(addWithAppender(byAppender, paths, names));
        QCOMPARE(readAll(byAppender), readAll(byLibrary));
        std::vector<ZipFiles::Entry> content;
        QVERIFY(ZipFiles::read(byAppender.toStdString(), content));
        // The three pages count only if the archive had entries: one file added to the pages makes
        // 3 + 1 = 4, one added to the empty archive makes 1.
        QCOMPARE(content.size(), pages().size() * (zip.size() > 22 ? 1 : 0) + size_t(files.size()));
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(content.back().second.data()), int(content.back().second.size())),
            files.last().second);
    }

    // Archives whose end the library might read otherwise are left to it,
    // untouched.
    void leavesOtherArchivesToTheLibrary_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QByteArray commented = archive(pages(), false);
        // The last two bytes of the end record give the comment length, 7 for the word appended
        // next. The archive stays valid, but its end record is no longer the last 22 bytes.
        put16(commented, commented.size() - 2, 7);
        commented += "comment";
        QTest::newRow("archive comment") << commented;
        QByteArray full = archive(pages(), false);
        // These are the two entry counts, at offsets 8 and 10 of the 22-byte end record. They
        // become 65534; one more entry would reach 0xFFFF, the value that marks a zip64 archive.
        put16(full, full.size() - 14, 0xFFFE);
        put16(full, full.size() - 12, 0xFFFE);
        QTest::newRow("no room for more entries") << full;
        // The entry is stored, so its content appears unchanged in the archive, where a backward
        // search for the signature could mistake it for a real locator.
        QTest::newRow("a zip64 locator's signature near the end")
            << archive({{"data", std::vector<uint8_t>{'P', 'K', 6, 7, 0, 0, 0, 0}}}, true);
        QByteArray zip64 = archive(pages(), true);
        const int end = zip64.size() - 22;
        QByteArray record("PK\x06\x06", 4);
        // The first field is the record's size without the 12 bytes of signature and size field:
        // 56 - 12 = 44, or 0x2c.
        record += QByteArray("\x2c\0\0\0\0\0\0\0\x2d\0\x2d\0\0\0\0\0\0\0\0\0", 20);
        // The counts grow from 2 to 8 bytes and, on the next line, directory size and offset from
        // 4 to 8. Zeros go after the value because the low byte comes first.
        record += zip64.mid(end + 8, 2) + QByteArray(6, '\0') + zip64.mid(end + 10, 2) + QByteArray(6, '\0');
        record += zip64.mid(end + 12, 4) + QByteArray(4, '\0') + zip64.mid(end + 16, 4) + QByteArray(4, '\0');
        QByteArray locator("PK\x06\x07\0\0\0\0", 8);
        locator += QByteArray(8, '\0');
        // The locator holds the offset of the zip64 record. That is end, because the record is
        // inserted where the old end record began; the upper four bytes stay zero.
        put16(locator, 8, quint32(end));
        put16(locator, 10, quint32(end) >> 16);
        locator += QByteArray("\x01\0\0\0", 4);
        zip64.insert(end, record + locator);
        QTest::newRow("zip64 end records") << zip64;
        QTest::newRow("no archive") << QByteArray(300, 'x');
        // Has the right signature but only 4 of the 22 bytes, so the length must be checked before
        // stepping back from the end of the file.
        QTest::newRow("shorter than an end record") << QByteArray("PK\x05\x06", 4);
    }
    void leavesOtherArchivesToTheLibrary()
    {
        QFETCH(QByteArray, zip);
        const QStringList paths = makeFiles(QString::fromLatin1(QTest::currentDataTag()), Files{{"1.mp4", "movie"}});
        const QString path = m_dir.filePath(QStringLiteral("other.zip"));
        QVERIFY(writeAll(path, zip));
        ZipAppender appender;
        QVERIFY(!appender.open(String::fromNative(path.toStdString()), {String::fromNative(paths[0].toStdString())}));
        // After a refused open(), add() must fail too and leave the file as it was, which the
        // final comparison confirms.
        QVERIFY(!appender.add(String::fromNative("media/1.mp4"), String::fromNative(paths[0].toStdString())));
        QCOMPARE(readAll(path), zip);
    }

    // A file that cannot be read stops the adding: nothing more is added and
    // closing reports the failure (purgex then deletes the archive).
    void unreadableFileStopsIt()
    {
        const QStringList paths = makeFiles(QStringLiteral("unreadable"), Files{{"1.mp4", "movie"}});
        const QString path = m_dir.filePath(QStringLiteral("stopped.zip"));
        const QByteArray zip = archive(pages(), false);
        QVERIFY(writeAll(path, zip));
        const String missing = String::fromNative(m_dir.filePath(QStringLiteral("missing.mp3")).toStdString());
        ZipAppender appender;
        QVERIFY(appender.open(String::fromNative(path.toStdString()), {String::fromNative(paths[0].toStdString())}));
        QVERIFY(appender.add(String::fromNative("media/1.mp4"), String::fromNative(paths[0].toStdString())));
        QVERIFY(!appender.add(String::fromNative("media/2.mp3"), missing));
        // The very call that succeeded before now fails, which shows that one failed add blocks
        // later ones, even for a readable file.
        QVERIFY(!appender.add(String::fromNative("media/1.mp4"), String::fromNative(paths[0].toStdString())));
        QVERIFY(!appender.close());
    }
};

SL_TEST_MAIN(ZipAppenderTest)
#include "tst_zipappender.moc"
