/*
 * Renames installed DejaVu fonts with renameFontData and inspects the resulting bytes with a small
 * font parser of its own. The helpers read and write big-endian numbers, find a table through the
 * directory, and decode the name table, so results are judged independently of the renamer.
 * Accepted fonts are also registered with QFontDatabase to see the family Qt finds in them. Other
 * cases damage a good font, either at one chosen field or at random bytes, and expect a refusal
 * that leaves the output alone or a font that can be renamed again.
 */
#include "TestMain.h"

#include "FontRenamer.h"

#include <QFontDatabase>
#include <QRandomGenerator>
#include <QTextCodec>

namespace {

const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

QByteArray fontBytes(const QString& name)
{
    QFile file(dejavu + name);
    // A font that can't be opened gives an empty array, which initTestCase turns into a clear
    // failure before other cases index into it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads byte by byte, so neither host byte order nor alignment matters. The caller must make sure
// that four bytes exist at the position.
quint32 be32(const QByteArray& data, int at)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
    // The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit
    // a signed int.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

quint16 be16(const QByteArray& data, int at)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
    return quint16((p[0] << 8) | p[1]);
}

void setBe16(QByteArray& data, int at, quint16 value)
{
    // Writing through the index detaches a shared array, so changing a copy of a font leaves the
    // original as it was.
    data[at] = char(value >> 8);
    data[at + 1] = char(value & 0xFF);
}

void setBe32(QByteArray& data, int at, quint32 value)
{
    setBe16(data, at, quint16(value >> 16));
    setBe16(data, at + 2, quint16(value & 0xFFFF));
}

quint32 tag(const char* text)
{
    // A table tag is its four characters read as one number: "head" becomes 0x68656164. The text
    // must have at least four characters.
    return be32(QByteArray(text, 4), 0);
}

// Position of the directory record of a table; -1 when the font has none.
int recordOf(const QByteArray& font, const char* name)
{
    // The header takes 12 bytes with the table count at byte 4; records of 16 bytes follow, each
    // holding tag, checksum, offset and length. Record 2, for example, starts at 12 + 32 = 44.
    const int count = be16(font, 4);
    for (int i = 0; i < count; ++i) {
        if (be32(font, 12 + i * 16) == tag(name))
            return 12 + i * 16;
    }
    return -1;
}

QByteArray tableOf(const QByteArray& font, const char* name)
{
    const int record = recordOf(font, name);
    // mid() cuts a length that runs past the end, so a short font yields a short table.
    return record < 0 ? QByteArray() : font.mid(int(be32(font, record + 8)), int(be32(font, record + 12)));
}

quint32 sumOf(QByteArray bytes)
{
    // The checksum adds whole 32-bit words, so the tail is filled with zeros: 10 bytes get 2 more,
    // 12 bytes get none because of the outer remainder. The parameter is a copy, so the caller's
    // bytes keep their length.
    bytes.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
    quint32 sum = 0;
    for (int i = 0; i < bytes.size(); i += 4)
        sum += be32(bytes, i);
    return sum;
}

// "platform/nameId" -> decoded text, for the English Windows and Mac Roman records.
QMap<QString, QString> namesOf(const QByteArray& font)
{
    QMap<QString, QString> names;
    const QByteArray table = tableOf(font, "name");
    const int count = be16(table, 2);
    const int storage = be16(table, 4);
    for (int i = 0; i < count; ++i) {
        // The name table has a 6-byte header and 12-byte records, so record 1 starts at 18.
        const int at = 6 + i * 12;
        const int platform = be16(table, at);
        const int encoding = be16(table, at + 2);
        const int language = be16(table, at + 4);
        // A record holds its string's length at byte 8 and its offset at byte 10, counted from the
        // start of the string storage and not of the table.
        const QByteArray bytes = table.mid(storage + be16(table, at + 10), be16(table, at + 8));
        QString text;
        if (platform == 3 && encoding == 1 && language == 0x409) {
            // Windows names are UTF-16, two bytes a unit with the high one first; the bound skips
            // an odd last byte.
            for (int j = 0; j + 1 < bytes.size(); j += 2)
                text.append(QChar(be16(bytes, j)));
        } else if (platform == 1 && encoding == 0 && language == 0) {
            text = QTextCodec::codecForName("Apple Roman")->toUnicode(bytes);
        } else {
            continue;
        }
        // The key leaves out encoding and language, which the branches above have already fixed
        // for each platform.
        names.insert(QStringLiteral("%1/%2").arg(platform).arg(be16(table, at + 6)), text);
    }
    return names;
}

QStringList registeredFamilies(const QByteArray& font)
{
    const int id = QFontDatabase::addApplicationFontFromData(font);
    // The marker can't equal an expected family, so a refused font shows up by name in the failed
    // comparison.
    if (id < 0)
        return {QStringLiteral("<refused>")};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // Unregistering keeps one row's font from being present in the next; the families have to be
    // read before this.
    QFontDatabase::removeApplicationFont(id);
    return families;
}

} // namespace

class FontRenamerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!fontBytes(QStringLiteral("DejaVuSans.ttf")).isEmpty(), "fonts-dejavu-core is needed");
    }

    void registersUnderNewFamily_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("postScript");
        // A regular style is not appended to the full or PostScript name, while bold and italic
        // are, with a space in the one and a hyphen in the other.
        QTest::newRow("regular") << "DejaVuSans.ttf"
                                 << "Qx7fA2kLm9Zt0bWc4VnYpR33"
                                 << "Qx7fA2kLm9Zt0bWc4VnYpR33"
                                 << "Qx7fA2kLm9Zt0bWc4VnYpR33";
        QTest::newRow("bold keeps its style") << "DejaVuSans-Bold.ttf"
                                              << "Renamed"
                                              << "Renamed Bold"
                                              << "Renamed-Bold";
        QTest::newRow("italic serif") << "DejaVuSerif-Italic.ttf"
                                      << "Renamed"
                                      << "Renamed Italic"
                                      << "Renamed-Italic";
        // The PostScript name keeps neither the space nor the accented letter. When nothing is
        // left of the family, as in the next row, "Font" takes its place.
        QTest::newRow("spaces and accents") << "DejaVuSansMono.ttf" << QStringLiteral("Schrift \u00dcber")
                                            << QStringLiteral("Schrift \u00dcber") << "Schriftber";
        QTest::newRow("beyond Mac Roman")
            << "DejaVuSans.ttf" << QStringLiteral("\u5b57\u4f53") << QStringLiteral("\u5b57\u4f53") << "Font";
    }
    void registersUnderNewFamily()
    {
        QFETCH(QString, file);
        QFETCH(QString, family);
        QFETCH(QString, full);
        QFETCH(QString, postScript);
        const QByteArray original = fontBytes(file);
        QByteArray renamed;
        QVERIFY(renameFontData(original, family, &renamed) != 0);

        QCOMPARE(registeredFamilies(renamed), QStringList{family});

        const QMap<QString, QString> names = namesOf(renamed);
        QCOMPARE(names.value("3/1"), family);
        QCOMPARE(names.value("3/4"), full);
        QCOMPARE(names.value("3/6"), postScript);
        // Mac Roman records carry the name where it can be written, else go.
        const bool macRoman = QTextCodec::codecForName("Apple Roman")->canEncode(family);
        // value() gives an empty string for a missing key, so this also checks that an unwritable
        // family leaves no old Mac name behind.
        QCOMPARE(names.value("1/1"), macRoman ? family : QString());
        QVERIFY(!names.contains("1/4") || names.value("1/4") == full);
        // Everything else of the font is as it was.
        QCOMPARE(names.value("3/2"), namesOf(original).value("3/2"));
        // Glyph outlines and the character map must come through byte for byte, even if their
        // place in the file moves.
        QCOMPARE(tableOf(renamed, "glyf"), tableOf(original, "glyf"));
        QCOMPARE(tableOf(renamed, "cmap"), tableOf(original, "cmap"));
    }

    void checksumsAreValid()
    {
        QByteArray renamed;
        QVERIFY(renameFontData(fontBytes(QStringLiteral("DejaVuSans-Bold.ttf")), QStringLiteral("Other"), &renamed));
        QCOMPARE(renamed.size() % 4, 0);
        const int count = be16(renamed, 4);
        for (int i = 0; i < count; ++i) {
            const int record = 12 + i * 16;
            const quint32 offset = be32(renamed, record + 8);
            QCOMPARE(offset % 4, 0u);
            QByteArray table = renamed.mid(int(offset), int(be32(renamed, record + 12)));
            // The checksum of the head table is defined with its adjustment field, at byte 8,
            // taken as zero. The field is cleared in this copy before summing.
            if (be32(renamed, record) == tag("head"))
                setBe32(table, 8, 0);
            QCOMPARE(be32(renamed, record + 4), sumOf(table));
        }
        // The adjustment field is chosen so that the whole file adds up to this constant. It
        // depends on the other bytes, so it has to be computed last.
        QCOMPARE(sumOf(renamed), 0xB1B0AFBAu);
    }

    void refusesWhatItCannotParse_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QString>("family");
        const QByteArray good = fontBytes(QStringLiteral("DejaVuSans.ttf"));
        const int name = recordOf(good, "name");
        const int nameOffset = int(be32(good, name + 8));

        QTest::newRow("empty") << QByteArray() << "F";
        QTest::newRow("header cut") << good.left(10) << "F";
        // The header is complete but room is left for three records, fewer than its count
        // announces.
        QTest::newRow("directory cut") << good.left(12 + 16 * 3) << "F";
        QTest::newRow("data cut") << good.left(good.size() / 2) << "F";
        QTest::newRow("empty family") << good << "";
        QByteArray bytes = good;
        setBe32(bytes, 0, tag("ttcf"));
        QTest::newRow("collection") << bytes << "F";
        bytes = good;
        setBe32(bytes, 0, tag("wOFF"));
        QTest::newRow("other format") << bytes << "F";
        bytes = good;
        setBe16(bytes, 4, 0);
        QTest::newRow("no tables") << bytes << "F";
        bytes = good;
        setBe16(bytes, 4, 0xFFFF);
        QTest::newRow("too many tables") << bytes << "F";
        bytes = good;
        // Adding a length to an offset this close to the 32-bit limit wraps around: 0xFFFFFFF0 +
        // 0x20 is 0x10, which would look like a place inside the file.
        setBe32(bytes, name + 8, 0xFFFFFFF0u);
        QTest::newRow("table offset past the end") << bytes << "F";
        bytes = good;
        // The largest signed 32-bit value: adding an offset to it as int overflows.
        setBe32(bytes, name + 12, 0x7FFFFFFFu);
        QTest::newRow("table length past the end") << bytes << "F";
        bytes = good;
        setBe32(bytes, name, tag("nam_"));
        QTest::newRow("no name table") << bytes << "F";
        bytes = good;
        setBe32(bytes, recordOf(good, "head"), tag("hea_"));
        QTest::newRow("no head table") << bytes << "F";
        bytes = good;
        // The font's magic number sits at byte 12 of the head table. The position is taken from
        // the record's offset field in the untouched font.
        setBe32(bytes, int(be32(good, recordOf(good, "head") + 8)) + 12, 0);
        QTest::newRow("head without its magic") << bytes << "F";
        bytes = good;
        // Relabelling the character map leaves two directory records with the same tag, so it
        // would be unclear which one to rename.
        setBe32(bytes, recordOf(good, "cmap"), tag("name"));
        QTest::newRow("two name tables") << bytes << "F";
        bytes = good;
        setBe16(bytes, nameOffset, 7);
        QTest::newRow("unknown name format") << bytes << "F";
        bytes = good;
        setBe16(bytes, nameOffset + 2, 0xFFFF);
        QTest::newRow("name records past the table") << bytes << "F";
        bytes = good;
        setBe16(bytes, nameOffset + 4, 0xFFFF);
        QTest::newRow("name storage past the table") << bytes << "F";
        bytes = good;
        // The first record follows the 6-byte header and has its string offset at byte 10. Count
        // and storage stay valid, so a check of each single string is needed to catch this.
        setBe16(bytes, nameOffset + 6 + 10, 0xFFF0);
        QTest::newRow("name string past the table") << bytes << "F";
        bytes = good;
        const int records = be16(good, nameOffset + 2);
        for (int i = 0; i < records; ++i) {
            // Name ID 1 is the family. Its records, whatever their platform, get another ID, which
            // leaves a well-formed table with nothing to rename.
            if (be16(good, nameOffset + 6 + i * 12 + 6) == 1)
                setBe16(bytes, nameOffset + 6 + i * 12 + 6, 0x100);
        }
        QTest::newRow("no family record") << bytes << "F";
    }
    void refusesWhatItCannotParse()
    {
        QFETCH(QByteArray, font);
        QFETCH(QString, family);
        // The preset content shows that a refusal writes nothing to the output, not even an empty
        // array.
        QByteArray out("untouched");
        QCOMPARE(renameFontData(font, family, &out), 0);
        QCOMPARE(out, QByteArray("untouched"));
    }

    // Damaged fonts from books must never crash the renamer or come out broken.
    void survivesDamagedFonts()
    {
        const QByteArray good = fontBytes(QStringLiteral("DejaVuSansMono.ttf"));
        const int nameOffset = int(be32(good, recordOf(good, "name") + 8));
        const int nameLength = int(be32(good, recordOf(good, "name") + 12));
        // The fixed seed makes the rounds repeat exactly, so a failing round number can be run
        // again.
        QRandomGenerator random(20240611);
        int renamedCount = 0;
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = good;
            const int changes = 1 + random.bounded(8);
            for (int i = 0; i < changes; ++i) {
                // The directory and the name table, where the parsing is.
                const int at = random.bounded(2) ? random.bounded(12 + 16 * 20)
                                                 : nameOffset + random.bounded(nameLength);
                bytes[at] = char(random.bounded(256));
            }
            QByteArray out;
            // A refusal is a valid outcome; what is accepted must meet the checks below.
            if (renameFontData(bytes, QStringLiteral("Fuzzed"), &out) == 0)
                continue;
            ++renamedCount;
            QByteArray again;
            // Feeding the output back shows that it is a font the renamer itself can parse; the
            // round number is printed on failure.
            QVERIFY2(renameFontData(out, QStringLiteral("Again"), &again) != 0, qPrintable(QString::number(round)));
            QCOMPARE(sumOf(again), 0xB1B0AFBAu);
        }
        // If every round were refused, the checks in the loop would never have run and the test
        // would prove nothing.
        QVERIFY(renamedCount > 0);
    }
};

SL_TEST_MAIN(FontRenamerTest)
#include "tst_fontrenamer.moc"
