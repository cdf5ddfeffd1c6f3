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

inline std::vector<uint8_t> bytes(const char* text)
{
    return std::vector<uint8_t>(text, text + qstrlen(text));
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
