#include "TestMain.h"

#include "CompiledBookFixture.h"

#include "FileSystem.h"
#include "SourceStrip.h"
#include "StripOptions.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <unistd.h>

using namespace BookFixtures;

namespace {

// What the kernel's copy does in a test: copy, refuse with an error, or copy
// part of the first range asked for and then stop.
enum class Kernel
{
    Copies,
    Refuses,
    StopsShort,
};

Kernel kernelMode = Kernel::Copies;
int kernelError = 0;
int kernelCalls = 0;
qint64 kernelBytes = 0;

ssize_t testCopyRange(int from, loff_t* fromOffset, int to, loff_t* toOffset, size_t length, unsigned flags)
{
    ++kernelCalls;
    if (kernelMode == Kernel::Refuses) {
        errno = kernelError;
        return -1;
    }
    if (kernelMode == Kernel::StopsShort) {
        // Half of what is asked, then nothing: the writes go on from there.
        if (kernelCalls % 2 == 0)
            return 0;
        length = length > 1 ? length / 2 : length;
    }
    const ssize_t n = ::copy_file_range(from, fromOffset, to, toOffset, length, flags);
    if (n > 0)
        kernelBytes += n;
    return n;
}

void useKernel(Kernel mode, int error = 0)
{
    kernelMode = mode;
    kernelError = error;
    kernelCalls = 0;
    kernelBytes = 0;
    setCopyRangeCallForTests(&testCopyRange);
}

std::vector<uint8_t> noise(size_t size, uint32_t seed)
{
    std::vector<uint8_t> data(size);
    for (uint8_t& b : data) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 24);
    }
    return data;
}

QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Records and payloads of several megabytes, at offsets that are not on a
// page, so that every copy takes several steps and starts inside a page.
CompiledBookWriter mediaBook()
{
    using W = CompiledBookWriter;
    const std::vector<uint8_t> source = ZipFiles::build({{"mimetype", bytes("application/epub+zip")},
                                                         {"images/a.jpg", noise((3u << 20) + 17, 1)},
                                                         {"page-1.xhtml", std::vector<uint8_t>(7001, 'x')},
                                                         {"images/b.jpg", noise(900001, 2)}},
                                                        true);
    CompiledBookWriter w;
    w.fullName = "Kernel copies";
    w.addRecord(bytes("<html>page one</html>"));
    w.addRecord(noise(4097, 3), W::Resource);
    w.addRecord(W::mediaRecord(true, 41, noise((5u << 20) / 2 + 3, 4)), W::Resource);
    w.addRecord(noise((3u << 20) + 5, 5), W::Resource);
    w.addRecord(W::mediaRecord(false, 40, noise(70001, 6)), W::Resource);
    w.addRecord(W::sourceRecord(W::EpubKind, source), W::Source);
    w.addRecord(bytes("<html>after the source</html>"));
    return w;
}

// The archive with the times of its entries blanked: media files are stored
// with the time they were exported, which two runs need not share.
QByteArray withoutEntryTimes(QByteArray zip)
{
    const struct
    {
        const char* signature;
        int at;
    } headers[] = {{"PK\x03\x04", 10}, {"PK\x01\x02", 12}};
    for (const auto& header : headers) {
        for (int i = zip.indexOf(header.signature); i >= 0 && i + header.at + 4 <= zip.size();
             i = zip.indexOf(header.signature, i + 4))
            zip.replace(i + header.at, 4, QByteArray(4, '\0'));
    }
    return zip;
}

} // namespace

class PurgexCopyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_counter = 0;
    QString m_work;

    int strip(const QString& book, const QString& out)
    {
        StripOptions options;
        const String outText = String::fromNative(out.toStdString());
        return stripBook(options, String::fromNative(book.toStdString()), &outText);
    }

private slots:
    void init()
    {
        m_work = m_dir.filePath(QString::number(++m_counter));
        QVERIFY(QDir().mkpath(m_work));
    }
    void cleanup() { setCopyRangeCallForTests(nullptr); }

    // Where the kernel will not copy, or stops, the writes purgex makes
    // itself give the same files: the copy (apart from the time it was made)
    // and the archive with the media files in it.
    void kernelRefusedOrShortGivesTheSameFiles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("error");
        QTest::newRow("files on two file systems") << int(Kernel::Refuses) << EXDEV;
        QTest::newRow("copy not allowed between the files") << int(Kernel::Refuses) << EINVAL;
        QTest::newRow("no such call") << int(Kernel::Refuses) << ENOSYS;
        QTest::newRow("not supported") << int(Kernel::Refuses) << EOPNOTSUPP;
        QTest::newRow("an error of the device") << int(Kernel::Refuses) << EIO;
        QTest::newRow("copy stops short") << int(Kernel::StopsShort) << 0;
    }
    void kernelRefusedOrShortGivesTheSameFiles()
    {
        QFETCH(int, mode);
        QFETCH(int, error);
        const QString book = m_work + QStringLiteral("/a.pebo");
        QVERIFY(mediaBook().write(book.toStdString()));
        const QByteArray before = readFile(book);

        useKernel(Kernel::Copies);
        const QString copied = m_work + QStringLiteral("/kernel");
        QCOMPARE(strip(book, copied), int(StripOk));
        // Control: the kernel did copy the book's bytes.
        QVERIFY(kernelBytes > (10 << 20));

        useKernel(Kernel(mode), error);
        const QString written = m_work + QStringLiteral("/written");
        QCOMPARE(strip(book, written), int(StripOk));
        QVERIFY(kernelCalls > 0);

        QCOMPARE(entries(written), (QStringList{"a.epub", "a.pebo"}));
        QCOMPARE(entries(copied), entries(written));
        const QByteArray archive = readFile(written + QStringLiteral("/a.epub"));
        QVERIFY(archive.size() > (6 << 20));
        QVERIFY(withoutEntryTimes(archive) == withoutEntryTimes(readFile(copied + QStringLiteral("/a.epub"))));
        QByteArray copy = readFile(written + QStringLiteral("/a.pebo"));
        QByteArray reference = readFile(copied + QStringLiteral("/a.pebo"));
        QVERIFY(copy.size() > (5 << 20));
        copy.replace(36, 8, QByteArray(8, '\0'));
        reference.replace(36, 8, QByteArray(8, '\0'));
        QVERIFY(copy == reference);
        QCOMPARE(readFile(book), before);
    }

    // A lie that shows only after the kernel has copied part of the archive:
    // the half-written file goes, and the name keeps what it held.
    void lieAfterPartOfTheArchiveIsCopied_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("earlier");
        QTest::newRow("no archive before") << int(Kernel::Copies) << QByteArray();
        QTest::newRow("earlier archive kept") << int(Kernel::Copies) << QByteArray("earlier archive");
        QTest::newRow("copy stops short, earlier archive kept")
            << int(Kernel::StopsShort) << QByteArray("earlier archive");
    }
    void lieAfterPartOfTheArchiveIsCopied()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, earlier);
        using W = CompiledBookWriter;
        CompiledBookWriter w;
        w.fullName = "Late lie";
        w.addRecord(bytes("text"));
        w.addRecord(W::sourceRecord(W::ZipKind, archiveLyingAtItsEnd(1u << 20)), W::Source);
        const QString book = m_work + QStringLiteral("/a.pebo");
        QVERIFY(w.write(book.toStdString()));
        const QString out = m_work + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        if (!earlier.isEmpty())
            QVERIFY(writeFile(out + QStringLiteral("/a.zip"), earlier));

        useKernel(Kernel(mode));
        QCOMPARE(strip(book, out), int(StripZipFailed));
        // Control: part of the archive had gone into the file by then.
        QVERIFY(kernelBytes > 0);
        // Nothing half written is left, under the name or a temporary one.
        QCOMPARE(entries(out), earlier.isEmpty() ? QStringList() : QStringList{"a.zip"});
        if (!earlier.isEmpty())
            QCOMPARE(readFile(out + QStringLiteral("/a.zip")), earlier);
    }
};

SL_TEST_MAIN(PurgexCopyTest)
#include "tst_purgexcopy.moc"
