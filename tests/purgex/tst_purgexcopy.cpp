#include "TestMain.h"

#include "CompiledBookFixture.h"

#include "ExthList.h"
#include "FileSystem.h"
#include "PdbReader.h"
#include "PeboHeader.h"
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

uint64_t reportedFreeSpace = 0;

uint64_t testFreeSpace(const char*)
{
    return reportedFreeSpace;
}

void useKernel(Kernel mode, int error = 0)
{
    kernelMode = mode;
    kernelError = error;
    kernelCalls = 0;
    kernelBytes = 0;
    setCopyRangeCallForTests(&testCopyRange);
}

QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

constexpr uint64_t Page = 4096;

// Where the bytes of a record lie in a written book.
uint64_t recordOffset(const std::string& path, uint32_t index)
{
    PdbReader reader;
    uint64_t offset = 0;
    uint64_t size = 0;
    if (!reader.open(String::fromNative(path), true) || !reader.locate(index, offset, size))
        return 0;
    return offset;
}

// How much longer a record before the one at index must be for that record's
// payload, skip bytes into it, to start on a page of the book.
uint64_t paddingToPage(const CompiledBookWriter& w, const std::string& path, uint32_t index, uint64_t skip)
{
    if (!w.write(path))
        return 0;
    return (Page - (recordOffset(path, index) + skip) % Page) % Page;
}

// The kernel copies where a range lies at the same place within a page of the
// book and of the file it goes to; elsewhere purgex writes. This book has
// ranges of both kinds, several megabytes each: a video record and the
// archive whose payloads start on a page, the records behind the source record
// (which move by a whole number of pages in the copy), and records before it
// that move by 8 bytes. Pad records are grown to put them there.
CompiledBookWriter mediaBook(const std::string& scratch)
{
    using W = CompiledBookWriter;
    const auto source = [](size_t filler) {
        return W::sourceRecord(W::EpubKind, ZipFiles::build({{"mimetype", bytes("application/epub+zip")},
                                                             {"images/a.jpg", noise((3u << 20) + 17, 1)},
                                                             {"page-1.xhtml", std::vector<uint8_t>(7001, 'x')},
                                                             {"images/b.jpg", noise(900001, 2)},
                                                             {"filler", std::vector<uint8_t>(filler, 'f')}},
                                                            true));
    };
    const auto make = [](const std::vector<uint8_t>& sourceRecord, uint64_t padBeforeVideo, uint64_t padBeforeSource) {
        CompiledBookWriter w;
        w.fullName = "Kernel copies";
        w.addRecord(bytes("<html>page one</html>"));
        w.addRecord(noise(4097 + padBeforeVideo, 3), W::Resource);
        w.addRecord(W::mediaRecord(true, 41, noise((5u << 20) / 2 + 3, 4)), W::Resource);
        w.addRecord(noise((3u << 20) + 5, 5), W::Resource);
        w.addRecord(W::mediaRecord(false, 40, noise(70001, 6)), W::Resource);
        w.addRecord(noise(4096 + padBeforeSource, 7), W::Resource);
        w.addRecord(sourceRecord, W::Source);
        w.addRecord(noise((4u << 20) + 9, 8));
        w.addRecord(bytes("<html>after the source</html>"));
        return w;
    };
    // The copy drops the source record and its entry of 8 bytes.
    const std::vector<uint8_t> sourceRecord = source((Page - (source(0).size() + 8) % Page) % Page);
    const uint64_t padBeforeVideo = paddingToPage(make(sourceRecord, 0, 0), scratch, 3, 12);
    const uint64_t padBeforeSource = paddingToPage(make(sourceRecord, padBeforeVideo, 0), scratch, 7, 16);
    return make(sourceRecord, padBeforeVideo, padBeforeSource);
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
    void cleanup()
    {
        setCopyRangeCallForTests(nullptr);
        setFreeSpaceCallForTests(nullptr);
    }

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
        QVERIFY(mediaBook((m_work + QStringLiteral("/scratch.pebo")).toStdString()).write(book.toStdString()));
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
        // The archive's payload starts on a page, where the kernel copies it.
        const auto make = [](uint64_t pad) {
            CompiledBookWriter w;
            w.fullName = "Late lie";
            w.addRecord(bytes("text"));
            w.addRecord(noise(100 + pad, 9));
            w.addRecord(W::sourceRecord(W::ZipKind, archiveLyingAtItsEnd(1u << 20)), W::Source);
            return w;
        };
        const QString book = m_work + QStringLiteral("/a.pebo");
        const uint64_t pad = paddingToPage(make(0), book.toStdString(), 3, 16);
        QVERIFY(make(pad).write(book.toStdString()));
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

    // The archive and the copy are written side by side where the disk holds
    // both, else one after the other; either way the same files and the same
    // result, whichever of the two fails.
    void sideBySideOrOneAfterTheOther_data()
    {
        QTest::addColumn<bool>("lyingArchive");
        QTest::addColumn<bool>("boundaryPastTheRecords");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("both written") << false << false << int(StripOk) << QStringList{"a.pebo", "a.zip"};
        QTest::newRow("archive lies") << true << false << int(StripZipFailed) << QStringList{"3.mp4"};
        QTest::newRow("copy fails") << false << true << int(StripRecordUnreadable) << QStringList{"a.zip"};
        QTest::newRow("both fail") << true << true << int(StripZipFailed) << QStringList{"3.mp4"};
    }
    void sideBySideOrOneAfterTheOther()
    {
        QFETCH(bool, lyingArchive);
        QFETCH(bool, boundaryPastTheRecords);
        QFETCH(int, result);
        QFETCH(QStringList, files);
        using W = CompiledBookWriter;
        CompiledBookWriter w = book(W::ZipKind, lyingArchive ? archiveLyingAtItsEnd(300001) : sourceArchive());
        w.addRecord(W::mediaRecord(true, 41, noise(200003, 1)), W::Resource);
        if (boundaryPastTheRecords) {
            w.flags |= PeboHeader::FlagVt9;
            w.exth.push_back(W::wordEntry(ExthVt9Boundary, 500));
        }
        const QString bookPath = m_work + QStringLiteral("/a.pebo");
        QVERIFY(w.write(bookPath.toStdString()));

        // Room for far more than both; then for no more than the two could
        // take together, where the archive goes first.
        const uint64_t spaces[] = {uint64_t(1) << 50, uint64_t(QFileInfo(bookPath).size()) * 2};
        QByteArray archives[2];
        for (int i = 0; i < 2; ++i) {
            reportedFreeSpace = spaces[i];
            setFreeSpaceCallForTests(&testFreeSpace);
            const QString out = m_work + QStringLiteral("/out") + QString::number(i);
            QVERIFY(QDir().mkpath(out));
            QCOMPARE(strip(bookPath, out), result);
            QCOMPARE(entries(out), files);
            archives[i] = readFile(out + QStringLiteral("/a.zip"));
        }
        QCOMPARE(archives[0], archives[1]);
    }
};

SL_TEST_MAIN(PurgexCopyTest)
#include "tst_purgexcopy.moc"
