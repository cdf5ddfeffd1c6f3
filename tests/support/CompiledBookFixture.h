/*
 * Builds small compiled books in memory and runs programs on them. Byte helpers feed the archive
 * builders, an archive becomes the payload of the source record in book(), and the file helpers
 * move the bytes to and from disk. run() then starts a program and collects its output and exit
 * state in a Run.
 */
#pragma once

#include "CompiledBookWriter.h"
#include "ZipFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Books and runs shared by the purgex tests.
namespace BookFixtures {

// Stops at the first zero byte, which is not copied, so this suits plain text only.
inline std::vector<uint8_t> bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + qstrlen(text));
}

// size bytes that do not compress, the same for the same seed.
inline std::vector<uint8_t> noise(size_t size, uint32_t seed)
{
    std::vector<uint8_t> data(size);
    for (uint8_t& b : data) {
        // The product wraps at 32 bits, so the sequence is the same on each machine. Seed 1 gives
        // the state 1103527590, whose top byte, 65, is the first output.
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 24);
    }
    return data;
}

inline QByteArray toQByteArray(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
}

// A small source archive, as the compiler would embed it.
inline std::vector<uint8_t> sourceArchive()
{
    return ZipFiles::build({{"mimetype", bytes("application/epub+zip")},
                            {"OEBPS/content.opf", bytes("<package/>")},
                            {"OEBPS/page-1.xhtml", bytes("<html><body>one</body></html>")}});
}

// An archive of three stored entries of entrySize noise bytes each, whose last
// entry's CRC in its headers is not that of its data: only the data, read
// last, shows the lie.
inline std::vector<uint8_t> archiveLyingAtItsEnd(size_t entrySize)
{
    std::vector<ZipFiles::Entry> files;
    uint32_t seed = 12345;
    for (const char* name : {"images/a.jpg", "images/b.jpg", "images/c.jpg"})
        files.push_back({name, noise(entrySize, seed++)});
    std::vector<uint8_t> zip = ZipFiles::build(files, true);
    // The end record is the last 22 bytes, which holds only for an archive without a comment. It
    // gives the entry count at offset 10 and the start of the central directory at offset 16.
    const uint8_t* end = zip.data() + zip.size() - 22;
    const auto le32 = [](const uint8_t* p) { return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); };
    const auto le16 = [](const uint8_t* p) { return uint32_t(p[0] | p[1] << 8); };
    size_t central = le32(end + 16);
    // Starting at 1 steps over all headers but the last: with three entries it moves twice. Each
    // header is 46 bytes plus its name, extra field and comment.
    for (uint32_t i = 1; i < le16(end + 10); ++i)
        central += 46 + le16(&zip[central + 28]) + le16(&zip[central + 30]) + le16(&zip[central + 32]);
    const size_t local = le32(&zip[central + 42]);
    // Both copies of the CRC get the same change, so the headers still agree with each other and
    // only the data contradicts them.
    for (size_t at : {central + 16, local + 14})
        zip[at] ^= 0xFF;
    return zip;
}

// Record 0, two text records, an image, and the source record.
inline CompiledBookWriter book(uint32_t kind = CompiledBookWriter::ZipKind,
                               const std::vector<uint8_t>& payload = sourceArchive())
{
    CompiledBookWriter w;
    w.fullName = "Sample Book";
    w.addRecord(bytes("<html>page one</html>"));
    w.addRecord(bytes("<html>page two</html>"));
    w.addRecord(std::vector<uint8_t>(300, 0xAB), CompiledBookWriter::Resource);
    w.addRecord(CompiledBookWriter::sourceRecord(kind, payload), CompiledBookWriter::Source);
    return w;
}

// A file that cannot be opened and an empty file both give an empty array.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QByteArray err;
    bool finished = false;
};

inline Run run(const QString& program, const QStringList& args, const QString& workingDir = QString(),
               const QString& tmpDir = QString())
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program);
    p.setArguments(args);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    if (!tmpDir.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmpDir);
        p.setProcessEnvironment(env);
    }
    p.start();
    Run r;
    // Waits up to 60 seconds. False also covers a program that could not be started, so read
    // finished first: the exit code and status mean something only when it is true.
    r.finished = p.waitForFinished(60000);
    if (!r.finished)
        p.kill();
    r.exitCode = p.exitCode();
    r.status = p.exitStatus();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = p.readAllStandardError();
    return r;
}

} // namespace BookFixtures
