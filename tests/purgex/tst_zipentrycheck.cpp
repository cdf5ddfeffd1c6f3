/*
 * Builds zip archives in memory, falsifies chosen fields and asserts the verdict of ZipEntryCheck.
 * build() writes the records from a list of items and notes in a Layout where they begin, so that
 * a test can overwrite a field by its offset. check() puts the archive into a file between foreign
 * bytes, then compares ZipEntryCheck::isHonest() with passes of begin(), take() and end() over
 * pieces of several sizes. The rows of lies_data() carry functions that alter a good archive, and
 * lies() runs them only after the unaltered archive has passed.
 */
#include "TestMain.h"

#include "ZipEntryCheck.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <zlib.h>

namespace {

// Overwrites in place, low byte first as zip fields are stored: 0x5421 becomes 21 54. The bytes
// must be there already, which is why le16() and its wider kin start from a zeroed array.
void put16(QByteArray& bytes, int at, quint32 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char((value >> 8) & 0xFF);
}
void put32(QByteArray& bytes, int at, quint32 value)
{
    // The low half goes first here too, so 0x04034b50 ends up as 50 4b 03 04, the "PK" that opens
    // a local header.
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}
void put64(QByteArray& bytes, int at, quint64 value)
{
    put32(bytes, at, quint32(value));
    put32(bytes, at + 4, quint32(value >> 32));
}
QByteArray le16(quint32 value)
{
    QByteArray b(2, '\0');
    put16(b, 0, value);
    return b;
}
QByteArray le32(quint32 value)
{
    QByteArray b(4, '\0');
    put32(b, 0, value);
    return b;
}
QByteArray le64(quint64 value)
{
    QByteArray b(8, '\0');
    put64(b, 0, value);
    return b;
}

QByteArray rawDeflate(const QByteArray& data)
{
    z_stream s = {};
    // Negative window bits make a bare deflate stream without the zlib header and checksum, which
    // is the form a zip entry holds.
    deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound is asked for after the init because it depends on the stream's settings. A buffer
    // of that size lets one deflate() call with Z_FINISH complete the stream, so no loop is
    // needed.
    QByteArray out(int(deflateBound(&s, uLong(data.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.resize(int(s.total_out));
    deflateEnd(&s);
    return out;
}

// Bits that can be combined, such as Zip64 | SignedDescriptor = 6. Either descriptor bit alone
// gives a descriptor; SignedDescriptor also puts a signature in front of it.
enum Form
{
    Plain = 0,
    Descriptor = 1,
    SignedDescriptor = 2,
    Zip64 = 4
};

struct Item
{
    // The data is held uncompressed even when deflated is set; build() compresses it and takes the
    // CRC and the full size from this form.
    QByteArray name;
    QByteArray data;
    bool deflated = false;
};

// Where the fields of a written archive are, for the cases that falsify them.
struct Layout
{
    // Offsets count from the start of the archive, not of the file that check() writes, and the
    // lists are indexed by item.
    QList<int> local;
    QList<int> central;
    QList<int> descriptor; // -1 for entries without one
    int directory = 0;
    // Start of the closing record. With Zip64 two further records lie between the directory and
    // this point, so only without it does end - directory give the directory's size.
    int end = 0;
};

// A zip archive written field by field, so that every field can lie.
QByteArray build(const QList<Item>& items, int form, Layout& at, const QByteArray& comment = QByteArray())
{
    const bool zip64 = form & Zip64;
    const bool descriptor = form & (Descriptor | SignedDescriptor);
    QByteArray zip;
    QByteArray directory;
    for (const Item& item : items) {
        const QByteArray stored = item.deflated ? rawDeflate(item.data) : item.data;
        // Zip takes the CRC over the uncompressed data, whatever the method.
        const quint32 crc = quint32(
            crc32(0, reinterpret_cast<const Bytef*>(item.data.constData()), uInt(item.data.size())));
        // Bit 3 announces that the CRC and sizes follow the data in a descriptor.
        const quint16 flags = descriptor ? 0x0008 : 0;
        const quint16 method = item.deflated ? 8 : 0;
        // The zip64 extra field: id 1, the length of its payload, then the uncompressed size
        // before the compressed one. The fixed header has these two the other way round.
        const QByteArray extra = zip64 ? le16(1) + le16(16) + le64(quint64(item.data.size()))
                                             + le64(quint64(stored.size()))
                                       : QByteArray();
        // The lists are appended to and not cleared, so a call needs a fresh Layout.
        at.local << zip.size();
        // These six fields take 14 bytes, which puts the CRC at 14, the compressed size at 18, the
        // uncompressed size at 22 and the name at 30.
        zip += le32(0x04034b50) + le16(45) + le16(flags) + le16(method) + le16(0) + le16(0x5421);
        // With a descriptor the fixed fields stay zero, even in zip64 form; there the extra field
        // still has the sizes.
        if (descriptor)
            zip += le32(0) + le32(0) + le32(0);
        else if (zip64)
            zip += le32(crc) + le32(0xFFFFFFFF) + le32(0xFFFFFFFF);
        else
            zip += le32(crc) + le32(quint32(stored.size())) + le32(quint32(item.data.size()));
        zip += le16(quint32(item.name.size())) + le16(quint32(extra.size())) + item.name + extra + stored;
        if (descriptor) {
            // Noted before the optional signature, so the CRC is at +0 in a plain descriptor and
            // at +4 in a signed one. The uncompressed size of a signed descriptor with 32-bit
            // sizes is at +12.
            at.descriptor << zip.size();
            if (form & SignedDescriptor)
                zip += le32(0x08074b50);
            zip += le32(crc);
            zip += zip64 ? le64(quint64(stored.size())) + le64(quint64(item.data.size()))
                         : le32(quint32(stored.size())) + le32(quint32(item.data.size()));
        } else {
            at.descriptor << -1;
        }
        // One value more than in the local header: the offset of that header, 16 bytes into the
        // payload. With its 4 bytes of id and length the field takes 28 bytes.
        const QByteArray centralExtra = zip64 ? le16(1) + le16(24) + le64(quint64(item.data.size()))
                                                    + le64(quint64(stored.size())) + le64(quint64(at.local.last()))
                                              : QByteArray();
        const quint32 wide = 0xFFFFFFFF;
        // A second version field near the front shifts flags, method, CRC and sizes by 2 against
        // the local header: CRC 16, compressed size 20, size 24. The header offset is at 42 and
        // the name at 46. An all-ones value sends the reader to the extra field.
        directory += le32(0x02014b50) + le16(45) + le16(45) + le16(flags) + le16(method) + le16(0) + le16(0x5421)
                     + le32(crc) + le32(zip64 ? wide : quint32(stored.size()))
                     + le32(zip64 ? wide : quint32(item.data.size())) + le16(quint32(item.name.size()))
                     + le16(quint32(centralExtra.size())) + le16(0) + le16(0) + le16(0) + le32(0)
                     + le32(zip64 ? wide : quint32(at.local.last())) + item.name + centralExtra;
    }
    at.directory = zip.size();
    int offset = at.directory;
    for (int i = 0; i < items.size(); ++i) {
        at.central << offset;
        // Must match what the loop above wrote for a record: 46 fixed bytes, the name and, for
        // zip64, the 28 bytes of extra field. For "mimetype" in plain form that is 46 + 8 = 54.
        offset += 46 + items[i].name.size() + (zip64 ? 28 : 0);
    }
    zip += directory;
    const int count = items.size();
    if (zip64) {
        // The locator written after the zip64 end record has to point back at its start.
        const int record = zip.size();
        // The 44 is the size of what follows that field: two versions (4), two disk numbers (8)
        // and four 64-bit values (32).
        zip += le32(0x06064b50) + le64(44) + le16(45) + le16(45) + le32(0) + le32(0) + le64(quint64(count))
               + le64(quint64(count)) + le64(quint64(directory.size())) + le64(quint64(at.directory));
        zip += le32(0x07064b50) + le32(0) + le64(quint64(record)) + le32(1);
    }
    at.end = zip.size();
    // Offsets used by the tests: disk number 4, the two entry counts 8 and 10, directory size 12,
    // directory offset 16. In zip64 form the counts, size and offset are all ones and the real
    // values are in the zip64 end record.
    zip += le32(0x06054b50) + le16(0) + le16(0) + le16(zip64 ? 0xFFFF : quint32(count))
           + le16(zip64 ? 0xFFFF : quint32(count)) + le32(zip64 ? 0xFFFFFFFF : quint32(directory.size()))
           + le32(zip64 ? 0xFFFFFFFF : quint32(at.directory)) + le16(quint32(comment.size())) + comment;
    return zip;
}

// Tests address these entries by index and count on their properties: 1 is the deflated one, and 2
// is stored, 3000 bytes long and last before the directory. Some offsets also include the name
// lengths, 18 for entry 1 and 22 for entry 2.
QList<Item> book()
{
    QByteArray page;
    for (int i = 0; i < 400; ++i)
        page += "<p>line " + QByteArray::number(i) + "</p>\n";
    return {{"mimetype", "application/epub+zip", false},
            {"OEBPS/page-1.xhtml", page, true},
            {"OEBPS/images/cover.jpg", QByteArray(3000, '\x5A'), false}};
}

using Change = std::function<void(QByteArray&, const Layout&)>;

} // namespace

// Lets a Change be a column of a test table. It specialises a Qt template, so it stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class ZipEntryCheckTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Checks the archive where it lies in a file, between other bytes: read
    // by the check, and handed to it in pieces of several sizes as a copy
    // would. Every way must come to the same verdict.
    bool check(const QByteArray& zip)
    {
        // With 37 bytes in front, an offset taken from the start of the file instead of the
        // archive lands in the wrong place.
        const QByteArray before(37, '\x7F');
        // Holds the signature of an end record, which a search running past the given size would
        // find.
        const QByteArray after("PK\x05\x06 trailing bytes that are not part of it");
        QFile file(m_dir.filePath(QStringLiteral("book")));
        // The flush matters because the check reads through the file handle and would not see what
        // is still in QFile's buffer.
        if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate) || file.write(before + zip + after) < 0
            || !file.flush())
            return false;
        const bool honest = ZipEntryCheck::isHonest(file.handle(), quint64(before.size()), quint64(zip.size()));
        // Pieces of 1 byte split every multi-byte field between calls, and 7 bytes cut at shifting
        // places. 300000 hands over a book() archive whole.
        for (int piece : {1, 7, 4096, 300000}) {
            ZipEntryCheck pass(file.handle(), quint64(before.size()), quint64(zip.size()));
            bool verdict = pass.begin();
            // Stops at the first refusal, and end() is then not called. qMin() shortens the last
            // piece: 10 bytes in pieces of 7 go as 7 and 3. An empty archive gets no take() at
            // all.
            for (int at = 0; verdict && at < zip.size(); at += piece)
                verdict = pass.take(reinterpret_cast<const uint8_t*>(zip.constData()) + at,
                                    size_t(qMin(piece, zip.size() - at)));
            verdict = verdict && pass.end();
            if (verdict != honest) {
                qWarning("pieces of %d bytes: %s", piece, verdict ? "honest" : "a lie");
                // Called directly because QFAIL holds a plain return, which a function with a
                // result cannot have. It marks the test as failed, and the loop goes on to the
                // other piece sizes.
                QTest::qFail("the check in one pass differs from the check that reads", __FILE__, __LINE__);
            }
        }
        return honest;
    }

private slots:
    // Archives that say what they hold, in each form unpackers read.
    void honest_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QByteArray>("comment");
        QTest::newRow("sizes in the headers") << int(Plain) << false << QByteArray();
        QTest::newRow("data descriptors") << int(Descriptor) << false << QByteArray();
        QTest::newRow("signed data descriptors") << int(SignedDescriptor) << false << QByteArray();
        QTest::newRow("zip64") << int(Zip64) << false << QByteArray();
        QTest::newRow("zip64 with signed descriptors") << (Zip64 | SignedDescriptor) << false << QByteArray();
        // The comment ends with the signature of an end record, so a search from the back meets
        // this false one before the real one.
        QTest::newRow("archive comment") << int(Plain) << false << QByteArray("made by hand PK\x05\x06");
        // Only the 22 bytes of the end record, with a directory of size 0 at offset 0.
        QTest::newRow("no entries") << int(Plain) << true << QByteArray();
    }
    void honest()
    {
        QFETCH(int, form);
        QFETCH(bool, empty);
        QFETCH(QByteArray, comment);
        Layout at;
        QVERIFY(check(build(empty ? QList<Item>() : book(), form, at, comment)));
    }

    // Entries that compress very well: inflating fills its whole output
    // buffer while the last bytes of input are already taken, with the end of
    // the stream still to come. Sizes around multiples of the buffers that a
    // check may use, so that some entry ends that way whatever they are.
    void deflatedEntriesThatEndWithAFullBuffer()
    {
        QList<Item> items;
        // Sizes run from 65537 to 8 * 65536 + 690 = 524978. One deflate match yields at most 258
        // bytes, so the remainders span more than two of the longest matches.
        for (int k : {1, 2, 4, 8})
            for (int r = 1; r < 700; r += 13)
                items << Item{"zeros-" + QByteArray::number(k) + "-" + QByteArray::number(r),
                              QByteArray(k * 65536 + r, '\0'), true};
        Layout at;
        QVERIFY(check(build(items, Plain, at)));
    }

    // Entries whose data is the same bytes (two central records for one
    // header) cannot be followed in one pass; they are checked all the same.
    void entriesSharingTheirData_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<quint32>("crc"); // put into both records and the header; 0 keeps it
        QTest::newRow("stored, honest") << 2 << 0u;
        QTest::newRow("deflated, honest") << 1 << 0u;
        QTest::newRow("stored, CRC that the data does not have") << 2 << 0x12345678u;
        QTest::newRow("deflated, CRC that the data does not have") << 1 << 0x12345678u;
    }
    void entriesSharingTheirData()
    {
        QFETCH(int, entry);
        QFETCH(quint32, crc);
        Layout at;
        QByteArray zip = build(book(), Plain, at);
        // A plain record has neither extra field nor comment: 46 + 22 = 68 bytes for entry 2.
        const int length = 46 + book().at(entry).name.size();
        QByteArray record = zip.mid(at.central[entry], length);
        if (crc != 0) {
            // The record was copied before this change, so the false CRC goes into the copy as
            // well. All headers then agree, and only the data contradicts them.
            put32(zip, at.local[entry] + 14, crc);
            put32(zip, at.central[entry] + 16, crc);
            put32(record, 16, crc);
        }
        // The copy of the record goes last in the directory.
        zip.insert(at.end, record);
        // The insertion moved the end record, so at.end now points at the copy and must not be
        // used for it.
        const int end = at.end + length;
        const quint32 count = quint32(book().size() + 1);
        put16(zip, end + 8, count);
        put16(zip, end + 10, count);
        // The directory grew by the copied record and still ends where the end record begins.
        put32(zip, end + 12, quint32(end - at.directory));
        QCOMPARE(check(zip), crc == 0);
    }

    // Each lie ends the check, whichever header or field tells it.
    void lies_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<Change>("change");
        // Entry 0 and 2 are stored, 1 is deflated. Field offsets in the local
        // header: CRC 14, compressed size 18, size 22; 2 more in the central one.
        const auto both = [](int entry, int field, quint32 value) {
            // Both headers get the same value, so comparing them shows nothing and the data itself
            // must give the lie away. The values are captured by copy because the change runs in
            // lies(), long after this function has returned.
            return Change([entry, field, value](QByteArray& z, const Layout& at) {
                put32(z, at.central[entry] + field + 2, value);
                put32(z, at.local[entry] + field, value);
            });
        };
        QTest::newRow("1 GiB declared, 3000 bytes held") << int(Plain) << both(2, 22, 1u << 30);
        QTest::newRow("stored sizes that differ") << int(Plain) << both(2, 18, 2999);
        QTest::newRow("CRC") << int(Plain) << both(2, 14, 0x12345678);
        QTest::newRow("deflated size declared larger") << int(Plain) << both(1, 22, 1u << 30);
        QTest::newRow("deflated size one short") << int(Plain) << both(1, 22, quint32(book().at(1).data.size() - 1));
        QTest::newRow("size in the central directory only")
            << int(Plain) << Change([](QByteArray& z, const Layout& at) { put32(z, at.central[1] + 24, 1u << 30); });
        QTest::newRow("size in the local header only")
            << int(Plain) << Change([](QByteArray& z, const Layout& at) { put32(z, at.local[1] + 22, 12); });
        QTest::newRow("CRC in the local header only")
            << int(Plain) << Change([](QByteArray& z, const Layout& at) { put32(z, at.local[0] + 14, 1); });
        QTest::newRow("deflate stream longer than declared")
            << int(Plain) << Change([](QByteArray& z, const Layout& at) {
                   // The distance between the two local headers, less 30 fixed bytes and 18 of
                   // name, is the length of the deflated data. Taking 2 off leaves the end of the
                   // stream outside the declared range.
                   const quint32 size = quint32(at.local[2] - at.local[1] - 30 - 18) - 2;
                   put32(z, at.central[1] + 20, size);
                   put32(z, at.local[1] + 18, size);
               });
        QTest::newRow("data running into the directory") << int(Plain) << Change([](QByteArray& z, const Layout& at) {
            // Entry 2 lies right before the directory, so 100 bytes too many reach into the first
            // central record. Both sizes change alike, as a stored entry needs.
            const quint32 size = 3000 + 100;
            put32(z, at.central[2] + 20, size);
            put32(z, at.central[2] + 24, size);
            put32(z, at.local[2] + 18, size);
            put32(z, at.local[2] + 22, size);
        });
        QTest::newRow("descriptor size") << int(SignedDescriptor) << Change([](QByteArray& z, const Layout& at) {
            put32(z, at.descriptor[2] + 12, 1u << 30);
        });
        QTest::newRow("descriptor CRC") << int(
            Descriptor) << Change([](QByteArray& z, const Layout& at) { put32(z, at.descriptor[0], 7); });
        QTest::newRow("zip64 size") << int(Zip64) << Change([](QByteArray& z, const Layout& at) {
            // Past the fixed part, the 22 bytes of name and the 4 of id and length lies the
            // uncompressed size. The value written does not fit in 32 bits.
            put64(z, at.central[2] + 46 + 22 + 4, quint64(1) << 33);
            put64(z, at.local[2] + 30 + 22 + 4, quint64(1) << 33);
        });
        QTest::newRow("zip64 offset") << int(Zip64) << Change([](QByteArray& z, const Layout& at) {
            // The further 16 skip the two sizes to reach the header offset, which then names the
            // header of entry 2.
            put64(z, at.central[1] + 46 + 18 + 4 + 16, quint64(at.local[2]));
        });
        QTest::newRow("entry count") << int(Plain) << Change([](QByteArray& z, const Layout& at) {
            put16(z, at.end + 8, 4);
            put16(z, at.end + 10, 4);
        });
        QTest::newRow("fewer entries counted") << int(Plain) << Change([](QByteArray& z, const Layout& at) {
            // The directory still holds three records and keeps its size, so the third is left
            // uncounted.
            put16(z, at.end + 8, 2);
            put16(z, at.end + 10, 2);
        });
        QTest::newRow("directory offset")
            << int(Plain)
            << Change([](QByteArray& z, const Layout& at) { put32(z, at.end + 16, quint32(at.directory - 1)); });
        QTest::newRow("entry header offset")
            << int(Plain)
            << Change([](QByteArray& z, const Layout& at) { put32(z, at.central[0] + 42, quint32(at.local[1])); });
        QTest::newRow("encrypted entry") << int(Plain) << Change([](QByteArray& z, const Layout& at) {
            // Bit 0 of the flags marks an encrypted entry.
            put16(z, at.central[0] + 8, 1);
            put16(z, at.local[0] + 6, 1);
        });
        QTest::newRow("unknown method") << int(Plain) << Change([](QByteArray& z, const Layout& at) {
            put16(z, at.central[0] + 10, 12);
            put16(z, at.local[0] + 8, 12);
        });
        QTest::newRow("second disk") << int(Plain)
                                     << Change([](QByteArray& z, const Layout& at) { put16(z, at.end + 4, 1); });
        QTest::newRow("cut short") << int(Plain) << Change([](QByteArray& z, const Layout&) { z.chop(1); });
        // Every offset stored in the archive is now 6 too small.
        QTest::newRow("bytes before the archive")
            << int(Plain) << Change([](QByteArray& z, const Layout&) { z.prepend("prefix"); });
        QTest::newRow("no zip at all") << int(Plain)
                                       << Change([](QByteArray& z, const Layout&) { z = QByteArray(300, 'x'); });
        QTest::newRow("nothing") << int(Plain) << Change([](QByteArray& z, const Layout&) { z.clear(); });
    }
    void lies()
    {
        QFETCH(int, form);
        QFETCH(Change, change);
        Layout at;
        QByteArray zip = build(book(), form, at);
        // The unaltered archive has to pass first; otherwise a refusal below would not show that
        // the change caused it.
        QVERIFY(check(zip));
        change(zip, at);
        QVERIFY(!check(zip));
    }
};

SL_TEST_MAIN(ZipEntryCheckTest)
#include "tst_zipentrycheck.moc"
