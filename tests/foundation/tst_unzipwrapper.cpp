/*
 * Builds small zip archives with minizip and checks how UnzipWrapper lists and extracts them.
 * writeZip() turns Entry records into an archive, broken ones included, inside a temporary
 * directory that is new for each test. A test then opens the wrapper, extracts, and compares the
 * files on disk with the messages collected by a signal spy. Results read the other way round from
 * what one may expect: open() returns true on failure, and extractFile() returns 0 on success and
 * 1 on failure.
 */
#include "TestMain.h"

#include "UnzipWrapper.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

namespace {

// One archive entry. Tests fill it by position, as in {"page.html", "new content", true}, so the
// order of the fields matters. A name that ends in a slash makes a folder entry.
struct Entry
{
    QByteArray name;
    QByteArray data;
    bool badCrc = false;      // stored as it is, with a wrong checksum
    qint64 declaredSize = -1; // stored as it is, claiming this size
};

// Writes a zip archive with minizip's writer, entries in the given order.
bool writeZip(const QString& path, const QList<Entry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    // Collects failures instead of returning at once, so that the archive is closed on every path
    // from here. After a failure the && chains skip the remaining writes.
    bool ok = true;
    for (const Entry& entry : entries) {
        zip_fileinfo info = {};
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(entry.data.constData()), uInt(entry.data.size()));
        // Raw mode with method 0 stores the bytes as given and takes size and checksum from the
        // caller at closing, which lets an entry lie about both. The checksum is XORed with a
        // nonzero constant, so it is sure to differ from the right one.
        if (entry.badCrc || entry.declaredSize >= 0) {
            // A size above 0xffffffff does not fit the classic header and needs the zip64 form.
            // The 5 GiB claim is 5368709120 bytes, past the limit of 4294967295.
            const qint64 size = entry.declaredSize >= 0 ? entry.declaredSize : entry.data.size();
            ok = ok
                 && zipOpenNewFileInZip2_64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0,
                                            1, size > 0xffffffffLL ? 1 : 0)
                        == ZIP_OK
                 && zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK
                 && zipCloseFileInZipRaw64(zip, ZPOS64_T(size), entry.badCrc ? crc ^ 0x5a5a5a5aUL : crc) == ZIP_OK;
        } else {
            // Ordinary entries are deflated, and minizip works out size and checksum. Folders and
            // empty files have no data, so the write is skipped for them.
            ok = ok
                 && zipOpenNewFileInZip(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION)
                        == ZIP_OK
                 && (entry.data.isEmpty()
                     || zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK)
                 && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    // zipClose() stands first so that it runs even when ok is already false. It also writes the
    // central directory, without which the archive could not be opened.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be read apart from an empty one, which would give an
    // empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, since the number of bytes written is compared.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Archives that expand beyond reason, and one that does not.
QList<Entry> expandingEntries(const QString& kind)
{
    const int mebibyte = 1024 * 1024;
    // 40 MiB of spaces deflate to roughly a thousandth of their size. The small first entry shows
    // whether anything is written before the refusal.
    if (kind == QLatin1String("one entry a thousandfold"))
        return {{"mimetype", "application/epub+zip"}, {"OEBPS/page.html", QByteArray(40 * mebibyte, ' ')}};
    // The same 40 MiB in total, but only 1 MiB in each entry, so a limit applied to single entries
    // would not notice it.
    if (kind == QLatin1String("many entries a thousandfold")) {
        QList<Entry> entries;
        for (int i = 0; i < 40; ++i)
            entries.append({"OEBPS/page-" + QByteArray::number(i) + ".html", QByteArray(mebibyte, '\0')});
        return entries;
    }
    // Four bytes are stored while the header claims 5 GiB: qint64(5) << 30. The cast is needed
    // because the result does not fit in a 32-bit int.
    if (kind == QLatin1String("claims more than there is"))
        return {{"a.txt", "a"}, {"OEBPS/image.jpg", "tiny", false, qint64(5) << 30}};
    // The entry holds 1048576 bytes but claims 10. Its checksum covers all of them, so the first
    // ten alone cannot match it.
    if (kind == QLatin1String("claims less than there is"))
        return {{"OEBPS/page.html", QByteArray(mebibyte, 'x'), false, 10}, {"z.txt", "z"}};
    // Compressible text within the free allowance, and pictures that do not compress.
    QByteArray picture(2 * mebibyte, '\0');
    for (char& c : picture)
        c = char(QRandomGenerator::global()->bounded(256));
    return {{"OEBPS/text.html", QByteArray(10 * mebibyte, ' ')}, {"OEBPS/picture.jpg", picture}};
}

// The first argument of each recorded signal, in the order of emission, so that tests can compare
// whole sequences of messages.
QStringList messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts << arguments.at(0).toString();
    return texts;
}

} // namespace

class UnzipWrapperTest : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;

    // Works only between init() and cleanup(). The _data functions run before init(), while m_dir
    // is still null, so they cannot call it.
    QString path(const QString& relative) const { return m_dir->filePath(relative); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/zip-XXXXXX"));
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // Deleting the object also removes the directory and all that the test wrote into it.
        delete m_dir;
        m_dir = nullptr;
    }

    void listsFoldersFirst()
    {
        QVERIFY(writeZip(path("a.zip"), {{"a.txt", "a"}, {"dir/", ""}, {"dir/b.txt", "b"}, {"z/", ""}}));
        UnzipWrapper zip(path("a.zip"));
        QVERIFY(!zip.open());
        // Folders move to the front, and within each group the archive's order stays: "dir/" and
        // "z/", then "a.txt" and "dir/b.txt".
        QCOMPARE(zip.entries(), QStringList({"dir/", "z/", "a.txt", "dir/b.txt"}));
        zip.close();
    }

    void openFailsThenSucceeds()
    {
        UnzipWrapper zip(path("later.zip"));
        QVERIFY(zip.open());
        QCOMPARE(zip.entries(), QStringList());
        QVERIFY(writeZip(path("later.zip"), {{"x.txt", "x"}}));
        // The same object is opened again once the file exists, so a failed open() must not leave
        // it unusable.
        QVERIFY(!zip.open());
        QCOMPARE(zip.entries(), QStringList{"x.txt"});

        QVERIFY(writeBytes(path("not-a.zip"), "PK but not really"));
        UnzipWrapper broken(path("not-a.zip"));
        QVERIFY(broken.open());
        QVERIFY(UnzipWrapper().open());
    }

    void extractsEverything()
    {
        // Random bytes take in zeros and line ends, so a text conversion or a stop at a zero byte
        // would show in the comparison.
        QByteArray big(100000, '\0');
        for (char& c : big)
            c = char(QRandomGenerator::global()->bounded(256));
        // "OEBPS/" and "OEBPS/images/" have no entries of their own, so extraction has to create
        // those folders from the file names.
        QVERIFY(writeZip(path("book.epub"), {{"mimetype", "application/epub+zip"},
                                             {"OEBPS/images/cover.png", big},
                                             {"META-INF/", ""},
                                             {"META-INF/container.xml", "<container/>"},
                                             {"OEBPS/empty.css", ""}}));
        UnzipWrapper zip(path("book.epub"));
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QVERIFY(!zip.open());
        // Neither "out" nor "out/deeper" exists yet: the target is created along with its parents.
        const QDir result = zip.extractAll(path("out/deeper"));
        zip.close();
        QCOMPARE(result.path(), path("out/deeper"));
        QCOMPARE(messages(spy), QStringList());
        QCOMPARE(bytesOf(path("out/deeper/mimetype")), QByteArray("application/epub+zip"));
        QCOMPARE(bytesOf(path("out/deeper/OEBPS/images/cover.png")), big);
        QCOMPARE(bytesOf(path("out/deeper/META-INF/container.xml")), QByteArray("<container/>"));
        // An entry without data still has to leave a file behind.
        QVERIFY(QFileInfo(path("out/deeper/OEBPS/empty.css")).isFile());
        QCOMPARE(QFileInfo(path("out/deeper/OEBPS/empty.css")).size(), 0);
    }

    void namesOutsideTheFolderAreRefused_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("climbs out") << QByteArray("../evil.txt");
        QTest::newRow("climbs out from a folder") << QByteArray("a/../../evil.txt");
        // The @ is replaced in the test by an absolute path, which is not known until the
        // temporary directory exists.
        QTest::newRow("absolute") << QByteArray("@/evil.txt");
        // Climbs back to where it started, so the name resolves to the target folder and leaves no
        // file to write.
        QTest::newRow("the folder itself") << QByteArray("a/..");
    }
    void namesOutsideTheFolderAreRefused()
    {
        QFETCH(QByteArray, name);
        name.replace("@", QFile::encodeName(path("abs")));
        // The folder has to exist, or the absolute name could fail merely for want of a parent and
        // prove nothing.
        QVERIFY(QDir().mkpath(path("abs")));
        // The entry under test stands between two good ones, which shows that a refusal does not
        // stop the rest of the extraction.
        QVERIFY(writeZip(path("evil.zip"), {{"../up/", ""}, {"good.txt", "good"}, {name, "evil"}, {"z.txt", "z"}}));
        UnzipWrapper zip(path("evil.zip"));
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QVERIFY(!zip.open());
        // The extra level "box" catches what climbs out by one step: "../evil.txt" would land in
        // box/evil.txt.
        const QString target = path("box/target");
        zip.extractAll(target);

        const QString shown = QString::fromUtf8(name);
        // The folder entry is reported first because folders come before files in the list,
        // whatever their place in the archive.
        QCOMPARE(messages(spy), QStringList({QStringLiteral("Unable to create directory ../up/ under ") + target,
                                             QStringLiteral("Extracting File %1 failed!").arg(shown)}));
        QCOMPARE(bytesOf(target + "/good.txt"), QByteArray("good"));
        QCOMPARE(bytesOf(target + "/z.txt"), QByteArray("z"));
        QVERIFY(!QFileInfo::exists(path("box/evil.txt")));
        QVERIFY(!QFileInfo::exists(path("box/up")));
        QVERIFY(!QFileInfo::exists(path("abs/evil.txt")));
        // For "a/../../evil.txt" not even the folder "a" may appear, so the name has to be refused
        // before its parents are created.
        QVERIFY(!QFileInfo::exists(target + "/a"));
        QCOMPARE(QDir(path("box")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"target"});

        spy.clear();
        // Asking for the entry by name must be refused just as it is in extractAll().
        QCOMPARE(zip.extractFile(shown, target), 1);
        zip.close();
    }

    void badChecksumLeavesTheOldFile()
    {
        QVERIFY(writeZip(path("crc.zip"), {{"page.html", "new content", true}, {"ok.txt", "ok"}}));
        QVERIFY(writeBytes(path("out/page.html"), "the old page"));
        UnzipWrapper zip(path("crc.zip"));
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QVERIFY(!zip.open());
        // A wrong checksum shows only once the entry has been read to its end. The old page must
        // still be intact then, so the new bytes cannot have gone straight over it.
        QCOMPARE(zip.extractFile("page.html", path("out")), 1);
        QCOMPARE(messages(spy), QStringList{"Error closing file: page.html"});
        QCOMPARE(bytesOf(path("out/page.html")), QByteArray("the old page"));

        spy.clear();
        zip.extractAll(path("all"));
        zip.close();
        // Two lines for one failure: the cause as reported by extractFile() before, followed by
        // the line that extractAll() adds.
        QCOMPARE(messages(spy), QStringList({"Error closing file: page.html", "Extracting File page.html failed!"}));
        QVERIFY(!QFileInfo::exists(path("all/page.html")));
        QCOMPARE(bytesOf(path("all/ok.txt")), QByteArray("ok"));
        // Hidden files are listed too, so that a leftover partial file would be noticed.
        QCOMPARE(QDir(path("all")).entryList(QDir::Files | QDir::Hidden), QStringList{"ok.txt"});
    }

    void shorterEntryReplacesALongerFile()
    {
        QVERIFY(writeZip(path("s.zip"), {{"a.css", "short"}}));
        // 5000 old bytes against 5 new ones: without truncation or replacement, 4995 of the old
        // would remain after "short".
        QVERIFY(writeBytes(path("out/a.css"), QByteArray(5000, 'x')));
        UnzipWrapper zip(path("s.zip"));
        QVERIFY(!zip.open());
        QCOMPARE(zip.extractFile("a.css", path("out")), 0);
        zip.close();
        QCOMPARE(bytesOf(path("out/a.css")), QByteArray("short"));
    }

    void expansionIsBounded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("extracted");
        // A part of the expected error string; empty means that no error may be set.
        QTest::addColumn<QString>("error");
        QTest::newRow("book of text and pictures")
            << "book" << QStringList{"OEBPS/picture.jpg", "OEBPS/text.html"} << QString();
        QTest::newRow("one entry a thousandfold") << "one entry a thousandfold" << QStringList() << "more than";
        QTest::newRow("many entries a thousandfold") << "many entries a thousandfold" << QStringList() << "more than";
        QTest::newRow("an entry that claims more than it holds")
            << "claims more than there is" << QStringList() << "more than";
        // Never more than claimed is written; the entry fails its checksum.
        QTest::newRow("an entry that claims less than it holds")
            << "claims less than there is" << QStringList{"z.txt"} << QString();
    }
    void expansionIsBounded()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, extracted);
        QFETCH(QString, error);
        QVERIFY(writeZip(path("bomb.zip"), expandingEntries(kind)));
        UnzipWrapper zip(path("bomb.zip"));
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QVERIFY(!zip.open());
        zip.extractAll(path("out"));
        zip.close();
        QStringList files;
        QDirIterator it(path("out"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(path("out")).relativeFilePath(it.next());
        // The iterator gives no fixed order, so the names are sorted. The expected lists have to
        // be in sorted order as well.
        files.sort();
        QCOMPARE(files, extracted);
        QVERIFY2(zip.errorString().contains(error), qPrintable(zip.errorString()));
        // Needed beside the check above, because every string contains the empty one. In the row
        // that claims too little, the entry fails but errorString() has to stay empty.
        QCOMPARE(zip.errorString().isEmpty(), error.isEmpty());
        if (!error.isEmpty())
            QVERIFY(messages(spy).contains(zip.errorString()));
    }

    void unusualNames()
    {
        const QByteArray utf8 = QString::fromUtf8("Bücher/漫画 €.txt").toUtf8();
        // Longer than 256 bytes in all, each part within the file system's limit.
        const QByteArray longName = QByteArray(200, 'a') + "/" + QByteArray(200, 'b') + "/c.txt";
        // The long name comes to 200 + 1 + 200 + 6 = 407 bytes. Cut at 256 it would neither match
        // the list nor lead to the right file.
        QVERIFY(writeZip(path("n.zip"), {{utf8, "utf8"}, {longName, "long"}}));
        UnzipWrapper zip(path("n.zip"));
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QVERIFY(!zip.open());
        QCOMPARE(zip.entries(), QStringList({QString::fromUtf8(utf8), QString::fromUtf8(longName)}));
        zip.extractAll(path("out"));
        zip.close();
        QCOMPARE(messages(spy), QStringList());
        QCOMPARE(bytesOf(path("out/") + QString::fromUtf8(utf8)), QByteArray("utf8"));
        QCOMPARE(bytesOf(path("out/") + QString::fromUtf8(longName)), QByteArray("long"));
    }

    void extractionFailures()
    {
        QVERIFY(writeZip(path("f.zip"), {{"taken/x.txt", "x"}, {"blocked/y.txt", "y"}}));
        // Two kinds of obstacle: a folder where a file has to go, and below it a file where a
        // folder has to go.
        QVERIFY(QDir().mkpath(path("out/taken/x.txt")));
        QVERIFY(writeBytes(path("out/blocked"), "a file where a folder should be"));
        UnzipWrapper zip(path("f.zip"));
        QSignalSpy spy(&zip, &UnzipWrapper::emitConsoleMessage);
        QVERIFY(!zip.open());

        QCOMPARE(zip.extractFile("taken/x.txt", path("out")), 1);
        QCOMPARE(zip.extractFile("nope.txt", path("out")), 1);
        QCOMPARE(messages(spy), QStringList({"Unable to write File: taken/x.txt", "Unable to locate File: nope.txt"}));
        QVERIFY(QFileInfo(path("out/taken/x.txt")).isDir());

        spy.clear();
        zip.extractAll(path("out"));
        // The first entry gives two messages and the second three: failing to create the folder
        // does not end the attempt, so the write fails and is reported as well.
        QCOMPARE(messages(spy),
                 QStringList({"Unable to write File: taken/x.txt", "Extracting File taken/x.txt failed!",
                              "Unable to create directory: " + path("out/blocked"),
                              "Unable to write File: blocked/y.txt", "Extracting File blocked/y.txt failed!"}));
        QCOMPARE(bytesOf(path("out/blocked")), QByteArray("a file where a folder should be"));

        // A closed wrapper fails at the lookup and keeps its list.
        zip.close();
        spy.clear();
        QCOMPARE(zip.extractFile("taken/x.txt", path("elsewhere")), 1);
        QCOMPARE(messages(spy), QStringList{"Unable to locate File: taken/x.txt"});
        QCOMPARE(zip.entries(), QStringList({"taken/x.txt", "blocked/y.txt"}));
    }
};

SL_TEST_MAIN(UnzipWrapperTest)
#include "tst_unzipwrapper.moc"
