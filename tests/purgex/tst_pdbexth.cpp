/*
 * Checks how a compiled book's records are read, how the EXTH block in record 0 is walked, built
 * and rewritten, and how record 0 is made larger. CompiledBookWriter makes the books; a test
 * changes its fields, patches record 0 through patchRecord0 or edits the written file to get the
 * case it needs. The parsing functions are tested on record0() in memory, while the functions that
 * change a book get a path in m_dir, after which record 0 is read again. Several tests compare the
 * whole file before and after a refused change.
 */
#include "TestMain.h"

#include "CompiledBookFixture.h"

#include "BigEndian.h"
#include "ExthList.h"
#include "PdbReader.h"
#include "PeboHeader.h"
#include "StripOptions.h"

#include <QFile>
#include <QTemporaryDir>

using namespace BookFixtures;
using namespace PeboHeader;

namespace {

String native(const QString& text)
{
    return String::fromNative(text.toStdString());
}

// Copies record 0 out while the reader is open, because the reader ends with this function. An
// empty vector stands for a failed open or read.
std::vector<uint8_t> record0Of(const QString& path)
{
    PdbReader reader;
    if (!reader.open(native(path), true))
        return {};
    uint32_t size = 0;
    const uint8_t* r = reader.readRecord(0, size);
    return r ? std::vector<uint8_t>(r, r + size) : std::vector<uint8_t>();
}

uint32_t wordAt(const std::vector<uint8_t>& r, uint32_t at)
{
    return be32(&r[at]);
}

void setWord(std::vector<uint8_t>& r, uint32_t at, uint32_t value)
{
    putBe32(&r[at], value);
}

// Gives each type a one-byte value made of its low byte, such as {121} for 121, so a test can tell
// an old value from a replaced one.
ExthList listOf(std::initializer_list<uint32_t> types)
{
    ExthList list;
    for (uint32_t t : types) {
        list.types.push_back(t);
        list.values.push_back({uint8_t(t)});
    }
    return list;
}

} // namespace

class PdbExthTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const CompiledBookWriter& w, const QString& name = QStringLiteral("book.pebo"))
    {
        const QString path = m_dir.filePath(name);
        return w.write(path.toStdString()) ? path : QString();
    }

private slots:
    void readerNeedsTheWholeHeader_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("opens");
        // The header is 78 bytes long with the record count in its last two, so 78 zero bytes are
        // a whole header that announces no records.
        QTest::newRow("77 bytes") << 77 << false;
        QTest::newRow("78 bytes, no records") << 78 << true;
    }
    void readerNeedsTheWholeHeader()
    {
        QFETCH(int, size);
        QFETCH(bool, opens);
        const QString path = m_dir.filePath(QStringLiteral("short.pdb"));
        QVERIFY(writeFile(path, QByteArray(size, '\0')));
        PdbReader reader;
        QCOMPARE(reader.open(native(path), true), opens);
        QCOMPARE(reader.recordCount(), uint16_t(0));
        uint32_t recordSize = 0;
        QVERIFY(!reader.readRecord(0, recordSize));
    }

    void recordSizesComeFromTheOffsets()
    {
        CompiledBookWriter w = book();
        const QString path = write(w);
        QByteArray file = readFile(path);
        PdbReader reader;
        QVERIFY(reader.open(native(path), true));
        const uint16_t last = uint16_t(reader.recordCount() - 1);
        QCOMPARE(reader.recordSize(last), uint64_t(file.size()) - reader.recordOffset(last));
        QCOMPARE(reader.recordSize(reader.recordCount()), PdbReader::NoSize);
        reader.close();

        // Record 2 now starts behind record 3: it has no size and cannot be read.
        const uint32_t third = be32(reinterpret_cast<const uint8_t*>(file.constData()) + 78 + 8 * 3);
        uint8_t bytes[4];
        putBe32(bytes, third + 1);
        file.replace(78 + 8 * 2, 4, reinterpret_cast<const char*>(bytes), 4);
        // And the last record starts beyond the end of the file.
        putBe32(bytes, uint32_t(file.size() + 10));
        file.replace(78 + 8 * last, 4, reinterpret_cast<const char*>(bytes), 4);
        QVERIFY(writeFile(path, file));
        QVERIFY(reader.open(native(path), true));
        uint32_t size = 0;
        QCOMPARE(reader.recordSize(2), PdbReader::NoSize);
        QVERIFY(!reader.readRecord(2, size));
        QVERIFY(!reader.readRecord(last, size));
        // Record 1 stays readable: it now runs up to the changed offset of record 2, one byte into
        // record 3.
        QVERIFY(reader.readRecord(1, size));
    }

    void exthNeedsAFullHeader()
    {
        const std::vector<uint8_t> r = book().record0();
        uint32_t length = 0;
        uint32_t count = 0;
        QVERIFY(findExth(r.data(), r.size(), length, count));
        QCOMPARE(count, 4u);
        QVERIFY(!findExth(r.data(), 223, length, count));
        CreatorInfo info;
        QVERIFY(readCreatorInfo(r.data(), r.size(), info));
        QCOMPARE(info.creator, 201u);
        QCOMPARE(info.major, 2u);
    }

    void malformedBlocksAreNotWalked_data()
    {
        QTest::addColumn<uint32_t>("offsetInBlock");
        QTest::addColumn<uint32_t>("value");
        // The block has its length at 4 and its entry count at 8; the first entry has its type at
        // 12 and its length at 16. So offset 4 changes the block length and 16 the first entry's
        // length. A block head takes 12 bytes and an entry head 8, which makes the lengths 8 and 4
        // too short. 0xFFFFFFFF is no offset: it tells the test to change the header length
        // instead.
        QTest::newRow("block longer than record 0") << 4u << 0x7FFFFFF0u;
        QTest::newRow("block shorter than its head") << 4u << 8u;
        QTest::newRow("entry of length zero") << 16u << 0u;
        QTest::newRow("entry shorter than its head") << 16u << 4u;
        QTest::newRow("entry longer than the block") << 16u << 0x10000u;
        QTest::newRow("header length past record 0") << 0xFFFFFFFFu << 0xFFFFFFF0u;
    }
    void malformedBlocksAreNotWalked()
    {
        QFETCH(uint32_t, offsetInBlock);
        QFETCH(uint32_t, value);
        CompiledBookWriter w = book();
        // The lambda holds a reference to w, so a copy of w would still read the headerLength of
        // this one.
        w.patchRecord0 = [&](std::vector<uint8_t>& r) {
            if (offsetInBlock == 0xFFFFFFFFu)
                setWord(r, HeaderLength, value);
            else
                setWord(r, Magic + w.headerLength + offsetInBlock, value);
        };
        const std::vector<uint8_t> r = w.record0();
        uint32_t length = 0;
        QVERIFY(!findExthEntry(r.data(), r.size(), ExthCreator, length));
        CreatorInfo info;
        QVERIFY(!readCreatorInfo(r.data(), r.size(), info));
    }

    void entryWithoutData()
    {
        CompiledBookWriter w = book();
        w.exth.push_back({ExthVt9Boundary, {}});
        const std::vector<uint8_t> r = w.record0();
        // Starts at 99 so that the 0 below shows length was set. An entry without data counts as
        // found, so a caller tells it from a missing one by the pointer, not by the length.
        uint32_t length = 99;
        QVERIFY(findExthEntry(r.data(), r.size(), ExthVt9Boundary, length));
        QCOMPARE(length, 0u);
    }

    void creatorValuesShorterThanAWordAreMissing()
    {
        CompiledBookWriter w = book();
        w.exth[1].data = {2};
        const std::vector<uint8_t> r = w.record0();
        CreatorInfo info;
        QVERIFY(!readCreatorInfo(r.data(), r.size(), info));
    }

    void setExthEntry_data()
    {
        QTest::addColumn<bool>("append");
        QTest::addColumn<QList<uint32_t>>("expected");
        // Replacing changes the first 121 in place and drops the later one. Appending keeps both
        // and adds a third at the end.
        QTest::newRow("replace") << false << QList<uint32_t>{100, 121, 101};
        QTest::newRow("append") << true << QList<uint32_t>{100, 121, 101, 121, 121};
    }
    // The leading :: in the calls picks the tested function; without it the name would mean this
    // slot. The growRecord0 slot needs it for the same reason.
    void setExthEntry()
    {
        QFETCH(bool, append);
        QFETCH(QList<uint32_t>, expected);
        ExthList list = listOf({100, 121, 101, 121});
        const uint8_t value[4] = {1, 2, 3, 4};
        ::setExthEntry(list, 121, value, 4, append);
        QCOMPARE(QList<uint32_t>(list.types.begin(), list.types.end()), expected);
        const std::vector<uint8_t> second = append ? std::vector<uint8_t>{121} : std::vector<uint8_t>{1, 2, 3, 4};
        QCOMPARE(list.values[1], second);

        ExthList missing = listOf({100});
        ::setExthEntry(missing, 121, value, 4, false);
        QCOMPARE(missing.types.back(), 121u);
    }

    void buildPadsToWords()
    {
        ExthList list;
        list.types = {121};
        list.values = {{1, 2, 3, 4, 5}};
        uint32_t length = 0;
        const std::vector<uint8_t> block = buildExth(list, length);
        // 12 bytes of block head, 8 of entry head and 5 of data make 25, padded to 28. The block
        // length counts the padding, while the entry length stays 8 + 5 = 13.
        QCOMPARE(length, 28u);
        QCOMPARE(block.size(), size_t(28));
        QCOMPARE(be32(&block[4]), 28u);
        QCOMPARE(be32(&block[16]), 13u);
        QCOMPARE(std::vector<uint8_t>(block.end() - 3, block.end()), std::vector<uint8_t>(3, 0));
        QVERIFY(buildExth(ExthList(), length).empty());
        QCOMPARE(length, 0u);
    }

    void writeShiftsTrailingBlocks()
    {
        // Full name, then an encryption block and a further block, then 4 zero bytes.
        CompiledBookWriter w = book();
        w.fullName = "NAME";
        // The two made-up blocks take 8 + 4 = 12 of the 16 padding bytes and leave exactly the 4
        // that the longer entry needs.
        w.record0Padding = 16;
        // Filled in when write(w) runs the patch, so it is of use only after that call.
        uint32_t nameOffset = 0;
        w.patchRecord0 = [&](std::vector<uint8_t>& r) {
            nameOffset = wordAt(r, FullNameOffset);
            setWord(r, EncryptionOffset, nameOffset + 4);
            setWord(r, EncryptionSize, 8);
            setWord(r, FurtherOffset, nameOffset + 12);
            setWord(r, FurtherLength, 4);
            for (uint32_t i = 0; i < 12; ++i)
                r[nameOffset + 4 + i] = uint8_t(0xE0 + i);
            // With 1 in the first byte and 0 in the last, the big-endian word cannot read 1 yet,
            // so the check further down proves that writeExth() set it.
            r[RepairValue] = 1;
            r[RepairValue + 3] = 0;
        };
        const QString path = write(w);
        const std::vector<uint8_t> before = record0Of(path);
        ExthList list;
        QCOMPARE(loadExth(native(path), list), size_t(4));
        list.values[3] = {0, 0, 0, 1, 0, 0, 0, 2}; // four bytes more than the room
        QCOMPARE(writeExth(native(path), list), int64_t(0));

        const std::vector<uint8_t> after = record0Of(path);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(wordAt(after, FullNameOffset), nameOffset + 4);
        QCOMPARE(wordAt(after, EncryptionOffset), nameOffset + 8);
        QCOMPARE(wordAt(after, FurtherOffset), nameOffset + 16);
        // The name, the encryption block and the further block are 4 + 8 + 4 = 16 bytes in a row
        // and must arrive unchanged four bytes later.
        QCOMPARE(std::vector<uint8_t>(after.begin() + nameOffset + 4, after.begin() + nameOffset + 20),
                 std::vector<uint8_t>(before.begin() + nameOffset, before.begin() + nameOffset + 16));
        QCOMPARE(wordAt(after, RepairValue), 1u);
        uint32_t q = 0;
        const std::vector<uint8_t> block = buildExth(list, q);
        const uint32_t e = Magic + w.headerLength;
        QCOMPARE(std::vector<uint8_t>(after.begin() + e, after.begin() + e + q), block);
        ExthList reread;
        QCOMPARE(loadExth(native(path), reread), size_t(4));
        QCOMPARE(reread.values[3], list.values[3]);
    }

    void writeWithoutRoomChangesNothing()
    {
        CompiledBookWriter w = book();
        w.record0Padding = 0;
        const QString path = write(w);
        const QByteArray before = readFile(path);
        ExthList list;
        loadExth(native(path), list);
        const uint8_t value[4] = {0, 0, 0, 9};
        ::setExthEntry(list, ExthVt9Boundary, value, 4, false);
        uint32_t q = 0;
        buildExth(list, q);
        // A result of 0 means written and -1 means refused. Without room the result is the length
        // of the whole new block, not the number of bytes missing.
        QCOMPARE(writeExth(native(path), list), int64_t(q));
        QCOMPARE(readFile(path), before);
    }

    void emptyListClearsTheFlag()
    {
        const QString path = write(book());
        // An empty list is no error: it takes the EXTH block out of use by clearing its flag, and
        // loadExth() then finds no entries.
        QCOMPARE(writeExth(native(path), ExthList()), int64_t(0));
        const std::vector<uint8_t> r = record0Of(path);
        QCOMPARE(wordAt(r, Flags) & FlagExth, 0u);
        ExthList list;
        QCOMPARE(loadExth(native(path), list), size_t(0));
    }

    void growRecord0_data()
    {
        QTest::addColumn<int>("encryption");
        QTest::addColumn<uint32_t>("padding");
        QTest::addColumn<quint64>("target");
        QTest::addColumn<int>("result");
        QTest::newRow("grows") << 0 << 0u << quint64(8192) << int(StripOk);
        QTest::newRow("nothing to grow") << 0 << 1024u << quint64(0) << int(StripNothingToGrow);
        QTest::newRow("beyond the record limit") << 0 << 0u << quint64(0xFFFFFFFFu) << int(StripRecord0TooLarge);
        QTest::newRow("encrypted") << 1 << 0u << quint64(8192) << int(StripEncrypted);
    }
    void growRecord0()
    {
        QFETCH(int, encryption);
        QFETCH(uint32_t, padding);
        QFETCH(quint64, target);
        QFETCH(int, result);
        CompiledBookWriter w = book();
        w.encryption = uint16_t(encryption);
        w.record0Padding = padding;
        const QString path = write(w);
        const QByteArray before = readFile(path);
        const std::vector<uint8_t> old = record0Of(path);
        QCOMPARE(::growRecord0(native(path), target), result);
        if (result != StripOk) {
            QCOMPARE(readFile(path), before);
            return;
        }
        const std::vector<uint8_t> grown = record0Of(path);
        QCOMPARE(grown.size() % 4, size_t(0));
        QVERIFY(grown.size() > old.size() + 8000);
        // The room is added behind the old record, so offsets stored in the header still point to
        // the same bytes.
        QCOMPARE(std::vector<uint8_t>(grown.begin(), grown.begin() + long(old.size())), old);
        // Every other record moved along unchanged.
        PdbReader a;
        PdbReader b;
        QVERIFY(a.open(native(path), true));
        QCOMPARE(a.recordCount(), uint16_t(w.recordCount()));
        // The book at path has been rewritten by now, so the earlier bytes go into a second file
        // that can be read next to it.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("orig.pebo")), before));
        QVERIFY(b.open(native(m_dir.filePath(QStringLiteral("orig.pebo"))), true));
        for (uint16_t i = 1; i < a.recordCount(); ++i) {
            uint32_t sa = 0;
            uint32_t sb = 0;
            const uint8_t* ra = a.readRecord(i, sa);
            const std::vector<uint8_t> copyA(ra, ra + sa);
            const uint8_t* rb = b.readRecord(i, sb);
            QCOMPARE(copyA, std::vector<uint8_t>(rb, rb + sb));
        }
    }

    void encryptedBooksAreNotRewritten()
    {
        CompiledBookWriter w = book();
        w.encryption = 1;
        const QString path = write(w);
        QCOMPARE(writeExth(native(path), listOf({100})), int64_t(-1));
    }

    void growingWidensTheEncryptionBlock()
    {
        CompiledBookWriter w = book();
        w.encryption = 2;
        w.fullName = "NAME";
        w.record0Padding = 0;
        const QString path = write(w);
        const std::vector<uint8_t> old = record0Of(path);
        const uint32_t nameOffset = wordAt(old, FullNameOffset);
        // A target of 0 still changes this book, because encryption type 2 gets a 288-byte block.
        // Type 1 is refused in the table of the growRecord0 test.
        QCOMPARE(::growRecord0(native(path), 0), int(StripOk));
        const std::vector<uint8_t> r = record0Of(path);
        // Rounds up to a multiple of 4: 1001 old bytes plus 288 are 1289, which becomes 1292.
        QCOMPARE(r.size(), (old.size() + 288 + 3) & ~size_t(3));
        // The new block of zeros starts where the name began, and the name moves 288 bytes further
        // on.
        QCOMPARE(wordAt(r, EncryptionOffset), nameOffset);
        QCOMPARE(wordAt(r, EncryptionSize), 288u);
        QCOMPARE(wordAt(r, FullNameOffset), nameOffset + 288);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&r[nameOffset + 288]), 4), QByteArray("NAME"));
        QCOMPARE(std::vector<uint8_t>(r.begin() + nameOffset, r.begin() + nameOffset + 288),
                 std::vector<uint8_t>(288, 0));
    }

    void trailingBlocksOutsideRecord0_data()
    {
        QTest::addColumn<uint32_t>("offset");
        // Neither offset can be a place for the full name: one lies far past record 0, the other
        // within the header fields. Both functions have to notice this before they move or write
        // anything.
        QTest::newRow("beyond the end") << 0xFFFFFF00u;
        QTest::newRow("inside the header") << 20u;
    }
    void trailingBlocksOutsideRecord0()
    {
        QFETCH(uint32_t, offset);
        CompiledBookWriter w = book();
        w.patchRecord0 = [offset](std::vector<uint8_t>& r) { setWord(r, FullNameOffset, offset); };
        const QString path = write(w);
        const QByteArray before = readFile(path);
        QCOMPARE(writeExth(native(path), listOf({100, 204})), int64_t(-1));
        QCOMPARE(::growRecord0(native(path), 8192), int(StripBadHeader));
        QCOMPARE(readFile(path), before);
    }
};

SL_TEST_MAIN(PdbExthTest)
#include "tst_pdbexth.moc"
