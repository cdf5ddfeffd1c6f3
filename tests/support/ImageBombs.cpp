/*
 * Writes image files that declare large dimensions but take little space or memory to make. PNG
 * and TIFF share deflateZeros(), which compresses rows of zeros piece by piece; GIF has its own
 * LZW coder, and JPEG is a tiny real image with its size fields overwritten. The writers build
 * their headers with the byte-order helpers or Qt's conversions, open the target through
 * openForWriting() and return false when a step fails. write() picks a writer by name.
 */
#include "ImageBombs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace ImageBombs {

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

bool openForWriting(QFile& file)
{
    // Missing parent folders are made first; if that fails, open() fails too and reports it.
    QDir().mkpath(QFileInfo(file.fileName()).absolutePath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// Deflates count zero bytes (rows of rowLength, each after a zero filter
// byte when filtered) and hands the output on in pieces.
bool deflateZeros(qint64 rows, qint64 rowLength, const std::function<bool(const QByteArray&)>& out)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        return false;
    // One row of zeros serves as the input of each turn, so memory use depends on the row length
    // and not on the number of rows.
    std::vector<unsigned char> row(size_t(rowLength), 0);
    std::vector<unsigned char> buffer(1 << 16);
    bool ok = true;
    // Runs once more than there are rows. The extra turn has no input and passes Z_FINISH, which
    // writes out what zlib still holds and ends the stream.
    for (qint64 r = 0; ok && r <= rows; ++r) {
        const bool last = r == rows;
        stream.next_in = row.data();
        stream.avail_in = last ? 0 : uInt(row.size());
        do {
            stream.next_out = buffer.data();
            stream.avail_out = uInt(buffer.size());
            // Z_BUF_ERROR is let through on purpose: it only means there was nothing left to do,
            // as can happen when the call before filled the buffer exactly.
            if (deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            const int produced = int(buffer.size() - stream.avail_out);
            if (produced > 0 && !out(QByteArray(reinterpret_cast<const char*>(buffer.data()), produced)))
                ok = false;
        } while (ok && stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return ok;
}

bool writeChunk(QFile& file, const QByteArray& type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    // The CRC covers type and data but not the length field. The 12 below is the four bytes each
    // of length, type and CRC.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return file.write(bigEndian32(quint32(data.size())) + typed + bigEndian32(crc)) == data.size() + 12;
}

} // namespace

bool writePng(const QString& path, int width, int height)
{
    QFile file(path);
    if (!openForWriting(file))
        return false;
    QByteArray header = bigEndian32(quint32(width)) + bigEndian32(quint32(height));
    header += QByteArray("\x08\x00\x00\x00\x00", 5); // 8-bit grey, deflate, no interlace
    if (file.write("\x89PNG\r\n\x1a\n", 8) != 8 || !writeChunk(file, "IHDR", header))
        return false;
    QByteArray pending;
    // Gathers the small deflate pieces into IDAT chunks of 1 MiB. Without all, a remainder below
    // that size waits for more data; with all, it is written too, so 2.5 MiB ends as two full
    // chunks and a half one.
    const auto flush = [&file, &pending](bool all) {
        while (pending.size() >= (1 << 20) || (all && !pending.isEmpty())) {
            const QByteArray piece = pending.left(1 << 20);
            pending.remove(0, piece.size());
            if (!writeChunk(file, "IDAT", piece))
                return false;
        }
        return true;
    };
    // Each row is a filter byte and the row's samples.
    if (!deflateZeros(height, qint64(width) + 1, [&](const QByteArray& bytes) {
            pending += bytes;
            return flush(false);
        }))
        return false;
    // The remainder can go out only once deflateZeros() has ended the stream, and IEND must come
    // last. QFile buffers its writes, so the final flush brings out a late write error.
    return flush(true) && writeChunk(file, "IEND", QByteArray()) && file.flush();
}

bool writeJpeg(const QString& path, int width, int height)
{
    QImage tiny(16, 16, QImage::Format_Grayscale8);
    tiny.fill(128);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!tiny.save(&buffer, "JPG"))
        return false;
    QByteArray bytes = buffer.data();
    // The baseline frame header: marker, length, precision, height, width.
    const int frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
    if (frame < 0 || frame + 9 > bytes.size())
        return false;
    // Height sits 5 bytes after the start of the marker and width 7, hence the check for 9 bytes
    // above. Both fields hold 16 bits, so 70000 would be stored as 4464. The pixel data stays that
    // of the 16 by 16 image.
    qToBigEndian(quint16(height), bytes.data() + frame + 5);
    qToBigEndian(quint16(width), bytes.data() + frame + 7);
    QFile file(path);
    return openForWriting(file) && file.write(bytes) == bytes.size();
}

bool writeTiff(const QString& path, int width, int height)
{
    QByteArray strip;
    // TIFF rows carry no filter byte here, so a row is just width bytes, one less than in
    // writePng().
    if (!deflateZeros(height, width, [&strip](const QByteArray& bytes) {
            strip += bytes;
            return true;
        }))
        return false;
    // Header, then the strip, then the directory.
    const quint32 stripOffset = 8;
    // The directory must start at an even offset. A strip of 101 bytes puts it at 8 + 101 + 1 =
    // 110, and the padding byte added below fills the gap.
    const quint32 directoryOffset = stripOffset + quint32(strip.size()) + (strip.size() % 2);
    QByteArray out = QByteArray("II*\0", 4) + littleEndian32(directoryOffset) + strip;
    if (strip.size() % 2)
        out += '\0';
    struct Entry
    {
        quint16 tag;
        quint16 type; // 3 short, 4 long
        quint32 value;
    };
    // TIFF wants the entries in ascending order of tag, so a new one has to go in its place.
    const QList<Entry> entries{
        {256, 4, quint32(width)},       {257, 4, quint32(height)}, {258, 3, 8}, {259, 3, 8} /* deflate */,
        {262, 3, 1} /* grey */,         {273, 4, stripOffset},     {277, 3, 1}, {278, 4, quint32(height)},
        {279, 4, quint32(strip.size())}};
    out += littleEndian16(quint16(entries.size()));
    for (const Entry& entry : entries) {
        out += littleEndian16(entry.tag) + littleEndian16(entry.type) + littleEndian32(1);
        // The value field is always four bytes. A short takes the first two and zeros fill the
        // rest.
        out += entry.type == 3 ? littleEndian16(quint16(entry.value)) + littleEndian16(0) : littleEndian32(entry.value);
    }
    out += littleEndian32(0);
    QFile file(path);
    return openForWriting(file) && file.write(out) == out.size();
}

namespace {

// Codes of variable width, least significant bit first, in sub-blocks.
class GifCodeWriter
{
public:
    void put(int code, int width)
    {
        // New codes go above the bits still waiting. Codes 4, 0 and 6 at three bits each make 388:
        // byte 132 goes out and a single 1 bit stays. Fewer than 8 bits are left after a call.
        m_bits |= quint64(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            pushByte(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        // Zero bits pad the last byte. An empty block must not be flushed, since a length of zero
        // is the terminator, which is added once at the end.
        if (m_count > 0)
            pushByte(char(m_bits & 0xff));
        if (!m_block.isEmpty())
            flushBlock();
        m_out += '\0';
        return m_out;
    }

private:
    void pushByte(char byte)
    {
        m_block += byte;
        // A block's length is stored in one byte, so 255 is the most it can hold.
        if (m_block.size() == 255)
            flushBlock();
    }
    void flushBlock()
    {
        m_out += char(m_block.size());
        m_out += m_block;
        m_block.clear();
    }

    quint64 m_bits = 0;
    int m_count = 0;
    QByteArray m_block;
    QByteArray m_out;
};

// LZW of count pixels of colour 0, as a table-clearing encoder writes it:
// runs of 0 grow by one pixel a code until the table is full.
QByteArray lzwZeros(qint64 count, int minimumCodeSize)
{
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    const int maxCode = 4095;
    GifCodeWriter writer;
    int width = minimumCodeSize + 1;
    int next = end + 1;
    qint64 longest = 1;
    const auto output = [&](int code) {
        writer.put(code, width);
        // Tested after the code is written, so the wider form starts with the following code.
        // Widths stop at 12 bits.
        if (next >= (1 << width) && width < 12)
            ++width;
    };
    output(clear);
    while (count > 0) {
        const qint64 run = std::min(longest, count);
        // A run of one pixel is the colour itself; a run of n has the code end + n - 1. With a
        // minimum size of 2, ten pixels become runs of 1, 2, 3 and 4, written as 4, 0, 6, 7, 8, 5
        // with the clear and end codes.
        output(run == 1 ? 0 : int(end + run - 1));
        count -= run;
        if (count == 0)
            break;
        if (next >= maxCode) {
            // The clear code still goes out at the old width; only then do the width, the table
            // and the run length start again.
            output(clear);
            next = end + 1;
            width = minimumCodeSize + 1;
            longest = 1;
        } else {
            ++next;
            ++longest;
        }
    }
    output(end);
    return writer.finish();
}

} // namespace

bool writeGif(const QString& path, const QSize& screen, const QSize& frame)
{
    QByteArray out("GIF89a");
    out += littleEndian16(quint16(screen.width()));
    out += littleEndian16(quint16(screen.height()));
    // A global table of four colours.
    out += char(0x81);
    out += '\0';
    out += '\0';
    out += QByteArray::fromHex("000000ffffff808080ff0000");
    out += char(0x2c);
    out += littleEndian16(0);
    out += littleEndian16(0);
    out += littleEndian16(quint16(frame.width()));
    out += littleEndian16(quint16(frame.height()));
    out += '\0';
    // This minimum code size must match the 2 passed to lzwZeros(), and it fits the table of four
    // colours.
    out += char(2);
    // The data covers the frame, whatever the screen size says. Widening to 64 bits first keeps
    // 65535 by 65535 from overflowing an int.
    out += lzwZeros(qint64(frame.width()) * frame.height(), 2);
    out += char(0x3b);
    QFile file(path);
    return openForWriting(file) && file.write(out) == out.size();
}

bool write(const QString& kind, const QString& path, int width, int height)
{
    if (kind == QLatin1String("png"))
        return writePng(path, width, height);
    if (kind == QLatin1String("jpeg"))
        return writeJpeg(path, width, height);
    if (kind == QLatin1String("tiff"))
        return writeTiff(path, width, height);
    // An unknown kind writes no file. That includes "gif", whose writer takes two sizes and is
    // called directly.
    return false;
}

} // namespace ImageBombs
