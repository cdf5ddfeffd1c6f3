/*
 * Checks that a database written through PdbDatabase has the right bytes on disk and can be loaded
 * again. A typical test creates a file in the shared temporary folder, appends records and closes
 * the database, then looks at the raw file or loads it. Closing matters: the destructor saves
 * unless discard() was called, so the database must go out of scope or be reset before the
 * finished file is read. The expected sizes follow from a 78-byte header, 8 bytes for each record,
 * 2 bytes of padding and then the data.
 */
#include "TestMain.h"

#include "BigEndian.h"
#include "PdbDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

String native(const QString& text)
{
    return String::fromNative(text.toStdString());
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads without a bounds check, so the tests compare the file size first; a failed QCOMPARE leaves
// the test before this can read past the end.
quint32 word(const QByteArray& b, int at)
{
    return be32(reinterpret_cast<const uint8_t*>(b.constData()) + at);
}

// Returns false if the record cannot be made or filled; it is then destroyed here and does not
// reach releaseRecord(). With empty bytes the write of length 0 has to succeed too.
bool append(PdbDatabase& db, const QByteArray& bytes)
{
    std::unique_ptr<PdbRecord> r = db.newRecord(PdbDatabase::Append, uint32_t(bytes.size()));
    if (!r || !r->write(0, bytes.constData(), uint32_t(bytes.size())))
        return false;
    db.releaseRecord(std::move(r), true);
    return true;
}

} // namespace

class PdbDatabaseTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void emptyDatabase()
    {
        const QString path = m_dir.filePath(QStringLiteral("empty.pdb"));
        int error = -1;
        auto db = openPdbDatabase(native(path), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
        QVERIFY(db);
        QCOMPARE(error, 0);
        QVERIFY(db->save());
        db.reset();
        const QByteArray file = readFile(path);
        QCOMPARE(file.size(), 80);
        // The open call takes the creator first and the type second, but the file holds the type
        // at 60 and the creator at 64.
        QCOMPARE(file.mid(60, 8), QByteArray("BOOKPEBO"));
        QCOMPARE(file.mid(76, 4), QByteArray(4, '\0'));
        QCOMPARE(file.left(36), QByteArray(36, '\0'));
        QVERIFY(qAbs(qint64(word(file, 36)) - QDateTime::currentSecsSinceEpoch()) < 5);
    }

    void recordsGetOffsetsAndEvenIds()
    {
        const QString path = m_dir.filePath(QStringLiteral("three.pdb"));
        int error = -1;
        auto db = openPdbDatabase(native(path), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
        QVERIFY(db);
        QVERIFY(append(*db, QByteArray(10, 'a')));
        QVERIFY(append(*db, QByteArray()));
        QVERIFY(append(*db, QByteArray(5, 'c')));
        // IDs go up in steps of two, so three records get 0, 2 and 4, and the seed ends one past
        // the last.
        QCOMPARE(db->uniqueIdSeed(), 5u);
        QVERIFY(db->save());
        db.reset();
        const QByteArray file = readFile(path);
        QCOMPARE(file.size(), 119);
        QCOMPARE(word(file, 68), 5u);
        QCOMPARE(be16(reinterpret_cast<const uint8_t*>(file.constData()) + 76), uint16_t(3));
        // The data starts at 78 + 3 * 8 + 2 = 104. The empty second record takes no space, so it
        // shares offset 114 with the third, and the file ends at 119.
        const quint32 offsets[] = {104, 114, 114};
        const quint32 ids[] = {0, 2, 4};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(word(file, 78 + 8 * i), offsets[i]);
            QCOMPARE(word(file, 78 + 8 * i + 4) & 0xFFFFFF, ids[i]);
        }
        QCOMPARE(file.mid(102, 2), QByteArray(2, '\0'));
        QCOMPARE(file.mid(104, 10), QByteArray(10, 'a'));
        QCOMPARE(file.mid(114), QByteArray(5, 'c'));
    }

    void loadingComparesTypeAndCreator()
    {
        const QString path = m_dir.filePath(QStringLiteral("load.pdb"));
        int error = -1;
        {
            auto db = openPdbDatabase(native(path), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
            QVERIFY(append(*db, QByteArray("first")));
            QVERIFY(append(*db, QByteArray("second record")));
        }
        QVERIFY(!openPdbDatabase(native(path), "XXXX", "YYYY", error, PdbDatabase::OpenLoad));
        QCOMPARE(error, int(PdbDatabase::NotLoadable));

        // Null names skip the comparison, so the file that was refused above loads here.
        auto db = openPdbDatabase(native(path), nullptr, nullptr, error, PdbDatabase::OpenLoad);
        QVERIFY(db);
        QCOMPARE(db->recordCount(), uint16_t(2));
        uint32_t size = 0;
        QVERIFY(db->recordSize(1, size));
        QCOMPARE(size, 13u);
        auto record = db->getRecord(1, false);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(record->data()), int(record->size())),
                 QByteArray("second record"));
        db->releaseRecord(std::move(record), false);
        // The seed continues past the largest loaded ID.
        QVERIFY(append(*db, QByteArray("x")));
        QCOMPARE(db->uniqueIdSeed(), 5u);
        // Without this the destructor would write the extra record to load.pdb.
        db->discard();

        QVERIFY(!openPdbDatabase(native(m_dir.filePath(QStringLiteral("missing"))), nullptr, nullptr, error,
                                 PdbDatabase::OpenLoad));
        QCOMPARE(error, int(PdbDatabase::CannotOpen));
    }

    void badEntriesAreNotLoaded_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<quint32>("offset");
        // Two records of 20 bytes start at 96 and 116 in a file of 136 bytes. An offset of 65,535
        // for the first lies past the second, and 0x7FFFFFFF for the second lies past the end.
        QTest::newRow("offsets out of order") << 0 << 0x0000FFFFu;
        QTest::newRow("last record beyond the file") << 1 << 0x7FFFFFFFu;
    }
    void badEntriesAreNotLoaded()
    {
        QFETCH(int, entry);
        QFETCH(quint32, offset);
        const QString path = m_dir.filePath(QStringLiteral("bad.pdb"));
        int error = -1;
        {
            auto db = openPdbDatabase(native(path), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
            QVERIFY(append(*db, QByteArray(20, 'a')));
            QVERIFY(append(*db, QByteArray(20, 'b')));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(78 + 8 * entry);
        uint8_t bytes[4];
        putBe32(bytes, offset);
        f.write(reinterpret_cast<const char*>(bytes), 4);
        f.close();
        const QByteArray before = readFile(path);
        QVERIFY(!openPdbDatabase(native(path), nullptr, nullptr, error, PdbDatabase::OpenLoad));
        QCOMPARE(error, int(PdbDatabase::NotLoadable));
        // A failed load must not save anything on its way out, so the damaged file stays as it
        // was.
        QCOMPARE(readFile(path), before);
    }

    void resizeKeepsTheStart()
    {
        const QString path = m_dir.filePath(QStringLiteral("resize.pdb"));
        int error = -1;
        auto db = openPdbDatabase(native(path), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
        QVERIFY(append(*db, QByteArray("abcdef")));
        QVERIFY(db->resizeRecord(0, 3));
        QVERIFY(db->resizeRecord(0, 8));
        auto r = db->getRecord(0, true);
        QCOMPARE(r->size(), 8u);
        // Only the three bytes that outlived the shrink are compared; the content of the five
        // added ones is left open.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r->data()), 3), QByteArray("abc"));
        // Three bytes from offset 6 would need a size of 9, so write() has to refuse.
        QVERIFY(!r->write(6, "xyz", 3));
        db->releaseRecord(std::move(r), false);
        QVERIFY(!db->resizeRecord(1, 3));
    }

    void imagesOverTheLimitAreNotWritten()
    {
        const QString path = m_dir.filePath(QStringLiteral("huge.pdb"));
        int error = -1;
        auto db = openPdbDatabase(native(path), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
        // 80 + 8 + size is one byte over 650 MiB; the buffer is never touched.
        auto r = db->newRecord(PdbDatabase::Append, uint32_t(PdbDatabase::MaxImageSize - 88 + 1));
        QVERIFY(r);
        db->releaseRecord(std::move(r), true);
        QVERIFY(!db->save());
        db->discard();
        db.reset();
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }

    void closingSavesUnlessDiscarded()
    {
        const QString kept = m_dir.filePath(QStringLiteral("kept.pdb"));
        const QString dropped = m_dir.filePath(QStringLiteral("dropped.pdb"));
        int error = -1;
        {
            auto db = openPdbDatabase(native(kept), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
            QVERIFY(append(*db, QByteArray("data")));
        }
        {
            auto db = openPdbDatabase(native(dropped), "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
            QVERIFY(append(*db, QByteArray("data")));
            db->discard();
        }
        // The header with its padding, one entry and the data make 80 + 8 + 4 = 92 bytes, saved by
        // the destructor alone.
        QCOMPARE(QFileInfo(kept).size(), qint64(92));
        QCOMPARE(QFileInfo(dropped).size(), qint64(0));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
SL_TEST_MAIN(PdbDatabaseTest)
#include "tst_pdbdatabase.moc"
