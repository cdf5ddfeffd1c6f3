#include "TestMain.h"

#include "Crc32.h"

#include <random>
#include <vector>
#include <zlib.h>

namespace {

std::vector<uint8_t> noise(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

uint32_t reference(uint32_t crc, const uint8_t* bytes, size_t length)
{
    return uint32_t(crc32_z(crc, bytes, length));
}

} // namespace

// The fast CRC gives what zlib's does: the archive's own checksums are zlib's.
class Crc32Test : public QObject
{
    Q_OBJECT

private slots:
    // Every length up to a few folding steps of either width and past them,
    // from every start within a block, continuing a CRC already under way.
    void sameAsZlib_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("shorter than a folding step") << 0 << 64;
        QTest::newRow("a few narrow folding steps") << 64 << 256;
        QTest::newRow("a few wide folding steps") << 256 << 700;
        QTest::newRow("around a large buffer") << 65500 << 65600;
    }
    void sameAsZlib()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        const std::vector<uint8_t> bytes = noise(size_t(to) + 16, unsigned(from));
        std::mt19937 random(42);
        for (int length = from; length < to; ++length) {
            for (size_t start = 0; start < 16; ++start) {
                const uint32_t before = uint32_t(random());
                QCOMPARE(Crc32::update(before, bytes.data() + start, size_t(length)),
                         reference(before, bytes.data() + start, size_t(length)));
            }
        }
    }

    // Summed in pieces of any size, the CRC is that of the whole.
    void piecesMakeTheWhole()
    {
        const std::vector<uint8_t> bytes = noise(1 << 20, 7);
        const uint32_t whole = reference(0, bytes.data(), bytes.size());
        QCOMPARE(Crc32::update(0, bytes.data(), bytes.size()), whole);
        for (size_t piece : {size_t(1), size_t(15), size_t(63), size_t(64), size_t(1000), size_t(262144)}) {
            uint32_t crc = 0;
            for (size_t at = 0; at < bytes.size(); at += piece)
                crc = Crc32::update(crc, bytes.data() + at, qMin(piece, bytes.size() - at));
            QCOMPARE(crc, whole);
        }
    }
};

SL_TEST_MAIN(Crc32Test)
#include "tst_crc32.moc"
