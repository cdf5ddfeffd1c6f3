#pragma once

#include "ExternalProgram.h"
#include "SignalWait.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>

// Fixtures of the importer tests: PDFs and TIFFs whose pages each have their
// own colour, so that page order can be checked on the extracted images.

inline QColor pageColour(int page)
{
    return QColor::fromHsv((page * 47) % 360, 200, 230);
}

inline bool colourNear(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

inline QColor centreColour(const QString& imagePath)
{
    const QImage image(imagePath);
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Pages of widthInch x heightInch filled with their colour; detail adds
// lines of text so that rendering takes a while.
inline bool writePdf(const QString& path, int pages, qreal widthInch = 1, qreal heightInch = 1, bool detail = false)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(widthInch, heightInch), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const QRect area(0, 0, int(widthInch * 72), int(heightInch * 72));
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !writer.newPage())
            return false;
        painter.fillRect(area, pageColour(page));
        if (detail) {
            painter.setPen(Qt::black);
            for (int y = 12; y < area.height(); y += 12)
                painter.drawText(6, y,
                                 QStringLiteral("Page %1 line %2: the quick brown fox jumps over the lazy dog")
                                     .arg(page + 1)
                                     .arg(y / 12));
            painter.setBrush(QColor(30, 60, 90, 120));
            for (int i = 0; i < 40; ++i)
                painter.drawEllipse(QPointF(area.width() * (i % 8) / 8.0, area.height() * (i / 8) / 5.0), 30, 20);
        }
    }
    return painter.end();
}

// A multi-page TIFF of these pages, made with tiffcp; with jpeg its pages
// are stored in the YCbCr colour model.
inline bool writeTiff(const QString& path, const QList<QImage>& pages, bool jpeg)
{
    const QString tiffcp = ExternalProgram::resolve(QStringLiteral("tiffcp"));
    if (tiffcp.isEmpty())
        return false;
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList arguments;
    if (jpeg)
        arguments << QStringLiteral("-c") << QStringLiteral("jpeg") << QStringLiteral("-r") << QStringLiteral("16");
    for (int page = 0; page < pages.size(); ++page) {
        const QString single = folder.absoluteFilePath(QStringLiteral("single-%1.tif").arg(page));
        if (!pages.at(page).convertToFormat(QImage::Format_RGB888).save(single, "TIFF"))
            return false;
        arguments << single;
    }
    arguments << QFileInfo(path).absoluteFilePath();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tiffcp, arguments);
    const bool ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    if (!ok)
        qWarning("tiffcp: %s", process.readAll().constData());
    return ok;
}

// A multi-page TIFF made of one page per colour.
inline bool writeTiff(const QString& path, int pages, bool jpeg)
{
    QList<QImage> images;
    for (int page = 0; page < pages; ++page) {
        QImage image(120, 90, QImage::Format_RGB888);
        image.fill(pageColour(page));
        images << image;
    }
    return writeTiff(path, images, jpeg);
}

// A PDF made of these objects, numbered from 1 with the catalog first, with
// a cross-reference table that points at each; extra goes into the trailer.
inline QByteArray rawPdf(const QList<QByteArray>& objects, const QByteArray& extra = QByteArray())
{
    QByteArray pdf("%PDF-1.4\n");
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const int offset : qAsConst(offsets))
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<</Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + extra + ">>\nstartxref\n"
           + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

// A well-formed PDF whose page tree holds no page.
inline QByteArray pdfWithoutPages()
{
    return rawPdf({"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[]/Count 0>>"});
}

// A one-page PDF that opens only with a user password no one knows.
inline QByteArray passwordPdf()
{
    const QByteArray id = "<0123456789abcdef0123456789abcdef>";
    return rawPdf({"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
                   "<</Type/Page/Parent 2 0 R/MediaBox[0 0 72 72]>>",
                   "<</Filter/Standard/V 1/R 2/O<" + QByteArray(64, '4') + ">/U<" + QByteArray(64, '7') + ">/P -4>>"},
                  "/Encrypt 4 0 R /ID[" + id + id + "]");
}

// A TIFF of pages (see writeTiff), damaged: its first directory claims more
// entries than the file holds, or every page names a compression no reader
// knows (the splitter still copies such pages).
enum class TiffDamage
{
    BogusEntryCount,
    UnknownCompression
};
inline bool writeDamagedTiff(const QString& path, int pages, TiffDamage damage)
{
    if (!writeTiff(path, pages, false))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const bool little = bytes.startsWith("II");
    const auto number = [&](quint32 at, int size) {
        quint32 value = 0;
        for (int i = 0; i < size && at + i < quint32(bytes.size()); ++i)
            value |= quint32(quint8(bytes.at(int(at) + (little ? i : size - 1 - i)))) << (8 * i);
        return value;
    };
    const auto setShort = [&](quint32 at, quint16 value) {
        bytes[int(at)] = char(little ? value & 0xff : value >> 8);
        bytes[int(at) + 1] = char(little ? value >> 8 : value & 0xff);
    };
    quint32 directory = bytes.size() >= 8 ? number(4, 4) : 0;
    if (directory == 0 || directory + 2 > quint32(bytes.size()))
        return false;
    if (damage == TiffDamage::BogusEntryCount) {
        setShort(directory, 0xffff);
    } else {
        for (; directory != 0 && directory + 2 <= quint32(bytes.size());) {
            const quint32 entries = number(directory, 2);
            for (quint32 i = 0; i < entries; ++i) {
                const quint32 entry = directory + 2 + 12 * i;
                if (number(entry, 2) == 259)
                    setShort(entry + 8, 65000);
            }
            directory = number(directory + 2 + 12 * entries, 4);
        }
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// Whether a process whose command line holds the text is still running.
inline bool processRunningWith(const QString& text)
{
    const QByteArray needle = text.toUtf8();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString& pid : pids) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(needle))
            return true;
    }
    return false;
}

// Folders in the temporary folder whose names start with the prefix.
inline QStringList tempFolders(const QString& prefix)
{
    return QDir(QDir::tempPath()).entryList({prefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// The messages a spy of a conversion's message signal recorded.
inline QStringList texts(const QSignalSpy& spy)
{
    QStringList result;
    for (const QList<QVariant>& arguments : spy)
        result << arguments.at(0).toString();
    return result;
}

// Waits until the spy on the thread's message signal recorded exactly these
// messages; messages relayed through the thread's own event queue are
// delivered meanwhile.
template<typename Thread> bool waitForTexts(const Thread* thread, const QSignalSpy& spy, const QStringList& expected)
{
    SignalWait wait;
    wait.on(thread, &Thread::emitImageConversionMessage);
    return wait.until([&spy, &expected] { return texts(spy) == expected; });
}
