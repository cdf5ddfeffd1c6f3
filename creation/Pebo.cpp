#include "Pebo.h"

#include "ClassLogger.h"
#include "ConverterProcess.h"
#include "EPub.h"
#include "EPubImporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

VL_CLASS_LOGGER(log, "Pebo")

// purgex copies and rewrites the book once; a book that takes longer than
// this is taken for a hung program.
constexpr int purgexLimitMs = 10 * 60 * 1000;

} // namespace

Pebo::Pebo(const QString& bookPath, const QString& outputDir)
    : bookPath(bookPath)
    , outputDir(outputDir)
{}

Pebo::~Pebo()
{
    delete epub;
}

QString Pebo::purgexPath() const
{
    return ConverterProcess::programPath(QStringLiteral("purgex"));
}

// outputDir taken relative to the book's folder.
QString Pebo::folder() const
{
    return QDir::cleanPath(QFileInfo(bookPath).absoluteDir().absoluteFilePath(outputDir));
}

int Pebo::stripSource()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Both absolute: neither can be read as an option.
    const QStringList arguments{QFileInfo(bookPath).absoluteFilePath(), QStringLiteral("-outdir=") + folder()};
    QString error;
    const ConverterProcess::Outcome outcome = ConverterProcess::run(process, purgexPath(), arguments, nullptr,
                                                                    purgexLimitMs, &error);
    if (outcome != ConverterProcess::Finished) {
        log().error(QStringLiteral("purgex did not run to its end (%1) %2").arg(outcome).arg(error));
        emit emitConsoleMessage(tr("Internal Error: %1").arg(bookPath.toHtmlEscaped()));
        return 2;
    }
    if (process.exitCode() != 0) {
        log().error(QStringLiteral("purgex exited with %1").arg(process.exitCode()));
        emit emitConsoleMessage(tr("Error: Source Not Found in %1").arg(bookPath.toHtmlEscaped()));
        return 1;
    }
    return 0;
}

void Pebo::findSource()
{
    const QDir dir(folder());
    const QStringList archives = dir.exists() ? dir.entryList({QStringLiteral("*.epub"), QStringLiteral("*.zip")},
                                                              QDir::Files, QDir::Name | QDir::IgnoreCase)
                                              : QStringList();
    if (archives.isEmpty()) {
        emit emitConsoleMessage(tr("Error: Source not found!"));
        return;
    }
    const QString archive = dir.absoluteFilePath(archives.first());
    EPubImporter importer;
    delete epub;
    epub = importer.importEPub(archive, dir.absolutePath() + QLatin1Char('/'));
    if (!QFile::remove(archive))
        log().warn(QStringLiteral("Unable to delete %1").arg(archive));
}

QString Pebo::opfFile()
{
    // The archive is gone: the reader answers from what it kept while extracting.
    return epub ? EPubImporter::opfInside(folder(), epub->findOpf()) : QString();
}
