/*
 * Gives an sfnt font a new family name by rebuilding its 'name' table and assembling the file anew
 * around it. renameFontData() drives the steps: parseTables() checks the table directory,
 * parseNames() splits the old table into records, facesOf() collects the old names that fullName()
 * needs, and buildNames() writes the new table. Offsets and checksums are then computed afresh.
 * Ranges are checked before they are read, and a failure at any step returns 0 with the output
 * untouched; success returns 1.
 */
#include "FontRenamer.h"

#include <QHash>
#include <QSet>
#include <QTextCodec>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

// sfnt tags and fixed values.
constexpr quint32 tagOf(const char (&text)[5])
{
    // The array type admits exactly four characters and the closing zero. tagOf("name") gives
    // 0x6E616D65, the value u32() reads for the same letters in a file.
    return (quint32(quint8(text[0])) << 24) | (quint32(quint8(text[1])) << 16) | (quint32(quint8(text[2])) << 8)
           | quint32(quint8(text[3]));
}
constexpr quint32 tagName = tagOf("name");
constexpr quint32 tagHead = tagOf("head");
constexpr quint32 versionTrueType = 0x00010000;
constexpr quint32 versionCff = tagOf("OTTO");
constexpr quint32 versionApple = tagOf("true");
constexpr quint32 headMagic = 0x5F0F3CF5;
constexpr quint32 checkSumMagic = 0xB1B0AFBA;
// A 'head' table this long holds both fields below, whose offsets count from the table's start.
constexpr int headMinimumLength = 54;
constexpr int headAdjustmentOffset = 8;
constexpr int headMagicOffset = 12;

// The family, full and PostScript names are rewritten; the two subfamily names are only read, to
// learn a face's style.
constexpr quint16 nameFamily = 1;
constexpr quint16 nameSubfamily = 2;
constexpr quint16 nameFull = 4;
constexpr quint16 namePostScript = 6;
constexpr quint16 nameTypographicFamily = 16;
constexpr quint16 nameTypographicSubfamily = 17;
constexpr quint16 nameWwsFamily = 21;

constexpr quint16 platformUnicode = 0;
constexpr quint16 platformMac = 1;
constexpr quint16 platformWindows = 3;
constexpr quint16 macRomanEncoding = 0;

constexpr int postScriptMaxLength = 63;

// Bounds-checked big-endian reads over a byte range; every caller checks
// that offset + size lies inside before reading.
quint16 u16(const QByteArray& data, qint64 offset)
{
    // Unsigned bytes, as a plain char above 0x7F may be negative and would spoil the shifted
    // value.
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + offset;
    return quint16((p[0] << 8) | p[1]);
}

quint32 u32(const QByteArray& data, qint64 offset)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + offset;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// Compares length with what is left after offset instead of adding the two, so large values cannot
// overflow. With size 16 and offset 10, length 6 passes and 7 does not.
bool fits(qint64 offset, qint64 length, qint64 size)
{
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}

void put16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

// Overwrites four bytes already in the array; the length stays the same.
void set32(QByteArray& out, int offset, quint32 value)
{
    out[offset] = char(value >> 24);
    out[offset + 1] = char((value >> 16) & 0xFF);
    out[offset + 2] = char((value >> 8) & 0xFF);
    out[offset + 3] = char(value & 0xFF);
}

// Sum of the big-endian words; the bytes past the end count as zero.
quint32 checksum(const QByteArray& data)
{
    // Wraps around modulo 2^32, as sfnt checksums do.
    quint32 sum = 0;
    // Rounds down to whole words: of 10 bytes, 8 are summed here and the last 2 are padded with
    // two zeros below.
    const int whole = data.size() & ~3;
    for (int i = 0; i < whole; i += 4)
        sum += u32(data, i);
    if (whole < data.size()) {
        QByteArray tail = data.mid(whole);
        tail.append(QByteArray(4 - tail.size(), '\0'));
        sum += u32(tail, 0);
    }
    return sum;
}

// A directory entry, with its offset counted from the start of the file. The entry's checksum is
// not kept, since it is computed again on writing.
struct TableRecord
{
    quint32 tag = 0;
    quint32 offset = 0;
    quint32 length = 0;
};

// One entry of the 'name' table with its own copy of the string, still in the encoding that
// platform and encoding name.
struct NameRecord
{
    quint16 platform = 0;
    quint16 encoding = 0;
    quint16 language = 0;
    quint16 nameId = 0;
    QByteArray bytes;
};

bool isUtf16Platform(quint16 platform)
{
    return platform == platformUnicode || platform == platformWindows;
}

// Null when Qt has no such codec, which decode() and encode() check before use.
QTextCodec* macRoman()
{
    static QTextCodec* codec = QTextCodec::codecForName("Apple Roman");
    return codec;
}

QString decode(const NameRecord& record)
{
    if (isUtf16Platform(record.platform)) {
        QString text;
        // Stops before an odd last byte, which is no whole UTF-16 unit.
        for (int i = 0; i + 1 < record.bytes.size(); i += 2)
            text.append(QChar(u16(record.bytes, i)));
        return text;
    }
    if (record.platform == platformMac && record.encoding == macRomanEncoding && macRoman())
        return macRoman()->toUnicode(record.bytes);
    // An encoding not handled here reads as empty; the name builders then fall back to the family
    // and the known style.
    return QString();
}

// False when the record's platform and encoding cannot carry the text.
bool encode(const NameRecord& record, const QString& text, QByteArray* bytes)
{
    bytes->clear();
    if (isUtf16Platform(record.platform)) {
        for (const QChar c : text)
            put16(*bytes, c.unicode());
        return true;
    }
    // Mac Roman holds few scripts: a Cyrillic family name, for one, fails canEncode() and the
    // record is refused.
    if (record.platform == platformMac && record.encoding == macRomanEncoding && macRoman()
        && macRoman()->canEncode(text)) {
        *bytes = macRoman()->fromUnicode(text);
        return true;
    }
    return false;
}

// Printable ASCII without spaces and the characters PostScript reserves.
QString postScriptPart(const QString& text)
{
    static const QString reserved = QStringLiteral("[](){}<>/%");
    QString part;
    for (const QChar c : text) {
        // "Sans Pro (A)" becomes "SansProA"; a text with no such characters becomes empty.
        if (c.unicode() > 32 && c.unicode() < 127 && !reserved.contains(c))
            part.append(c);
    }
    return part;
}

bool isRegular(const QString& style)
{
    return style.isEmpty() || style.compare(QLatin1String("Regular"), Qt::CaseInsensitive) == 0;
}

// Accepts a directory only if its entries and the tables they point to lie inside the file. On
// false the list may be partly filled, so the caller must not use it.
bool parseTables(const QByteArray& data, QVector<TableRecord>* tables)
{
    const qint64 size = data.size();
    if (size < 12)
        return false;
    const quint32 version = u32(data, 0);
    if (version != versionTrueType && version != versionCff && version != versionApple)
        return false;
    const int count = u16(data, 4);
    // Three tables, for example, need 12 + 3 * 16 = 60 bytes.
    if (count == 0 || !fits(12, qint64(count) * 16, size))
        return false;
    QSet<quint32> tags;
    for (int i = 0; i < count; ++i) {
        const qint64 at = 12 + qint64(i) * 16;
        TableRecord table;
        table.tag = u32(data, at);
        table.offset = u32(data, at + 8);
        table.length = u32(data, at + 12);
        if (!fits(table.offset, table.length, size))
            return false;
        // renameFontData() keeps one index per tag, so a second table with the same tag would be
        // ambiguous.
        if (tags.contains(table.tag))
            return false;
        tags.insert(table.tag);
        tables->append(table);
    }
    return true;
}

bool parseNames(const QByteArray& table, quint16* format, QVector<NameRecord>* records,
                QVector<QByteArray>* languageTags)
{
    // Reads in three steps: the fixed header, the records, then the language tags of format 1.
    // Strings are found by offsets relative to storage, not to the table.
    const qint64 size = table.size();
    if (size < 6)
        return false;
    *format = u16(table, 0);
    if (*format > 1)
        return false;
    const int count = u16(table, 2);
    const qint64 storage = u16(table, 4);
    // Two records end at 6 + 24 = 30; in format 1 with one language tag the header ends at 30 + 2
    // + 4 = 36.
    qint64 headerEnd = 6 + qint64(count) * 12;
    if (!fits(0, headerEnd, size))
        return false;
    int tagCount = 0;
    if (*format == 1) {
        if (!fits(headerEnd, 2, size))
            return false;
        tagCount = u16(table, headerEnd);
        headerEnd += 2 + qint64(tagCount) * 4;
        if (!fits(0, headerEnd, size))
            return false;
    }
    // Strings may not start inside the header. Storage may equal the size, which leaves room for
    // empty strings only.
    if (storage < headerEnd || storage > size)
        return false;
    for (int i = 0; i < count; ++i) {
        const qint64 at = 6 + qint64(i) * 12;
        NameRecord record;
        record.platform = u16(table, at);
        record.encoding = u16(table, at + 2);
        record.language = u16(table, at + 4);
        record.nameId = u16(table, at + 6);
        const qint64 length = u16(table, at + 8);
        const qint64 offset = storage + u16(table, at + 10);
        if (!fits(offset, length, size))
            return false;
        record.bytes = table.mid(int(offset), int(length));
        records->append(record);
    }
    for (int i = 0; i < tagCount; ++i) {
        const qint64 at = 6 + qint64(count) * 12 + 2 + qint64(i) * 4;
        const qint64 length = u16(table, at);
        const qint64 offset = storage + u16(table, at + 2);
        if (!fits(offset, length, size))
            return false;
        languageTags->append(table.mid(int(offset), int(length)));
    }
    return true;
}

// Packs three 16-bit values into separate bits: platform 3, encoding 1, language 0x409 give
// 0x300010409. The widening comes before the shift, or the platform would be lost.
quint64 faceKey(const NameRecord& record)
{
    return (quint64(record.platform) << 32) | (quint64(record.encoding) << 16) | record.language;
}

// What a face's records say, per platform, encoding and language.
struct FaceNames
{
    QString family;
    QString typographicFamily;
    QString subfamily;
    QString typographicSubfamily;

    // The typographic style is preferred because the plain one may be coarser than the face's real
    // style.
    QString style() const { return typographicSubfamily.isEmpty() ? subfamily : typographicSubfamily; }
};

// Groups the old names by face so that a full name is compared with the family in its own encoding
// and language. If a name occurs twice in a face, the later record wins.
QHash<quint64, FaceNames> facesOf(const QVector<NameRecord>& records)
{
    QHash<quint64, FaceNames> faces;
    for (const NameRecord& record : records) {
        FaceNames& face = faces[faceKey(record)];
        switch (record.nameId) {
        case nameFamily:
            face.family = decode(record);
            break;
        case nameTypographicFamily:
            face.typographicFamily = decode(record);
            break;
        case nameSubfamily:
            face.subfamily = decode(record);
            break;
        case nameTypographicSubfamily:
            face.typographicSubfamily = decode(record);
            break;
        default:
            break;
        }
    }
    return faces;
}

// The full name with its old family in front replaced ("Old Sans Bold" gives
// "New Bold"); else the family and the face's style.
QString fullName(const QString& family, const QString& oldFull, const FaceNames& face)
{
    // The typographic family goes first because the plain one may contain the style: with "Old
    // Sans" and "Old Sans Light", the full name "Old Sans Light" becomes "New Light", where the
    // other order would give just "New".
    for (const QString& oldFamily : {face.typographicFamily, face.family}) {
        if (!oldFamily.isEmpty() && oldFull.startsWith(oldFamily))
            return family + oldFull.mid(oldFamily.size());
    }
    return isRegular(face.style()) ? family : family + QLatin1Char(' ') + face.style();
}

// "Family-Style" with the old name's style part, printable ASCII only.
QString postScriptName(const QString& family, const QString& oldName)
{
    // A family without usable ASCII characters would leave the name empty, hence the fixed word.
    QString name = postScriptPart(family);
    if (name.isEmpty())
        name = QStringLiteral("Font");
    // The style is what follows the first dash: family "New Font" and old name
    // "OldSans-BoldItalic" give "NewFont-BoldItalic".
    const int dash = oldName.indexOf(QLatin1Char('-'));
    const QString style = dash < 0 ? QString() : postScriptPart(oldName.mid(dash + 1));
    if (!style.isEmpty())
        name += QLatin1Char('-') + style;
    // Cuts from the end, so a very long family costs the style first.
    name.truncate(postScriptMaxLength);
    return name;
}

// The rebuilt 'name' table; empty when the names cannot be stored.
QByteArray buildNames(quint16 format, const QVector<NameRecord>& records, const QVector<QByteArray>& languageTags)
{
    QByteArray storage;
    QHash<QByteArray, int> stored;
    // Stores equal strings once and returns the offset of the bytes within storage, so records
    // with the same text share it.
    auto place = [&](const QByteArray& bytes) -> int {
        const auto found = stored.constFind(bytes);
        if (found != stored.constEnd())
            return found.value();
        const int offset = storage.size();
        storage.append(bytes);
        stored.insert(bytes, offset);
        return offset;
    };

    QByteArray header;
    put16(header, format);
    put16(header, quint16(records.size()));
    // Known before any record is written, because the header's third field says where storage
    // begins: three records in format 0 give 6 + 36 = 42.
    const int headerSize = 6 + records.size() * 12 + (format == 1 ? 2 + languageTags.size() * 4 : 0);
    put16(header, quint16(headerSize));
    for (const NameRecord& record : records) {
        const int offset = place(record.bytes);
        // Lengths and offsets are 16-bit fields; a larger value would be cut and point to the
        // wrong string.
        if (record.bytes.size() > 0xFFFF || offset > 0xFFFF)
            return QByteArray();
        put16(header, record.platform);
        put16(header, record.encoding);
        put16(header, record.language);
        put16(header, record.nameId);
        put16(header, quint16(record.bytes.size()));
        put16(header, quint16(offset));
    }
    if (format == 1) {
        put16(header, quint16(languageTags.size()));
        for (const QByteArray& tag : languageTags) {
            const int offset = place(tag);
            if (tag.size() > 0xFFFF || offset > 0xFFFF)
                return QByteArray();
            put16(header, quint16(tag.size()));
            put16(header, quint16(offset));
        }
    }
    // Covers the cast of headerSize above, and with it the record count, as each record takes 12
    // bytes of that limit.
    if (headerSize > 0xFFFF || header.size() != headerSize)
        return QByteArray();
    return header + storage;
}

} // namespace

// The data and family are taken by value and the result is assigned at the very end, so out may
// point to the array that was passed as data.
int renameFontData(QByteArray data, QString family, QByteArray* out)
{
    if (!out || family.isEmpty())
        return 0;

    QVector<TableRecord> tables;
    if (!parseTables(data, &tables))
        return 0;
    // Indexes are kept because a table's place in the directory is also where its new entry is
    // written.
    int nameIndex = -1;
    int headIndex = -1;
    for (int i = 0; i < tables.size(); ++i) {
        if (tables.at(i).tag == tagName)
            nameIndex = i;
        else if (tables.at(i).tag == tagHead)
            headIndex = i;
    }
    if (nameIndex < 0 || headIndex < 0)
        return 0;
    const TableRecord& head = tables.at(headIndex);
    // The length test comes first: it ensures that the magic number lies inside the table.
    if (head.length < quint32(headMinimumLength) || u32(data, qint64(head.offset) + headMagicOffset) != headMagic)
        return 0;

    quint16 format = 0;
    QVector<NameRecord> names;
    QVector<QByteArray> languageTags;
    const TableRecord& nameTable = tables.at(nameIndex);
    if (!parseNames(data.mid(int(nameTable.offset), int(nameTable.length)), &format, &names, &languageTags))
        return 0;

    // Records of the family that cannot carry the new name are dropped: a
    // left-over old family name would let the font answer to it still.
    const QHash<quint64, FaceNames> faces = facesOf(names);
    QVector<NameRecord> renamed;
    bool hasFamily = false;
    for (const NameRecord& record : names) {
        QString text;
        switch (record.nameId) {
        case nameFamily:
        case nameTypographicFamily:
        case nameWwsFamily:
            text = family;
            break;
        case nameFull:
            // Both the old full name and the old family come from the unchanged records; the new
            // names go into a separate list.
            text = fullName(family, decode(record), faces.value(faceKey(record)));
            break;
        case namePostScript:
            text = postScriptName(family, decode(record));
            break;
        default:
            renamed.append(record);
            continue;
        }
        NameRecord changed = record;
        if (!encode(record, text, &changed.bytes))
            continue;
        // A dropped record does not count: if no plain family record could take the new name, the
        // whole call fails.
        hasFamily = hasFamily || record.nameId == nameFamily;
        renamed.append(changed);
    }
    if (!hasFamily)
        return 0;
    const QByteArray newNames = buildNames(format, renamed, languageTags);
    if (newNames.isEmpty())
        return 0;

    // Table data in the order it had in the file, each on a 4-byte boundary.
    QVector<int> order(tables.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    // Offsets 300, 100, 200 give the order 1, 2, 0; tables with equal offsets keep their directory
    // order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return tables.at(a).offset < tables.at(b).offset; });

    const int directorySize = 12 + tables.size() * 16;
    // The first 12 bytes can be copied as they are, because the number of tables does not change.
    // The zeros reserve the directory, which the loop fills in.
    QByteArray font = data.left(12);
    font.append(QByteArray(directorySize - 12, '\0'));
    int headStart = -1;
    for (const int index : order) {
        const TableRecord& table = tables.at(index);
        QByteArray bytes = index == nameIndex ? newNames : data.mid(int(table.offset), int(table.length));
        // The adjustment field counts as zero both in this table's checksum and in the sum over
        // the whole font.
        if (index == headIndex)
            set32(bytes, headAdjustmentOffset, 0);
        // Sizes are int, so the limit is tested by subtraction before appending; the 4 leaves room
        // for padding.
        if (font.size() > std::numeric_limits<int>::max() - bytes.size() - 4)
            return 0;
        const int start = font.size();
        if (index == headIndex)
            headStart = start;
        font.append(bytes);
        // Ten bytes get two zeros; for twelve, the outer remainder turns 4 into none.
        font.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
        // The entry goes to the table's old directory place although the data is laid out by
        // offset, so the order of tags is preserved.
        const int record = 12 + index * 16;
        set32(font, record, table.tag);
        set32(font, record + 4, checksum(bytes));
        set32(font, record + 8, quint32(start));
        // The length is that of the table without its padding.
        set32(font, record + 12, quint32(bytes.size()));
    }
    // Has to be last, since the sum covers the finished directory and tables. The field is still
    // zero and lies on a word boundary, so storing the difference makes the whole font add up to
    // the magic value, modulo 2^32.
    set32(font, headStart + headAdjustmentOffset, checkSumMagic - checksum(font));
    *out = font;
    return 1;
}
