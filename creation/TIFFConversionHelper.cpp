#include "TIFFConversionHelper.h"

#include "ConverterProcess.h"
#include "ExternalProgram.h"
#include "VLLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <memory>

namespace Pellix {
namespace TIFF {

namespace {

const VLLogger& log()
{
    static const VLLogger l(QStringLiteral("TIFFConversionHelper"));
    return l;
}

// The probe reads only the file's directories.
constexpr int probeLimitMs = 120000;

QString programPath(const QString& name)
{
    const QString path = ExternalProgram::resolve(name);
    return path.isEmpty() ? name : path;
}

} // namespace

TIFFConversionHelper::TIFFConversionHelper() = default;

TIFFConversionHelper::~TIFFConversionHelper() = default;

int TIFFConversionHelper::runConversion(const QString& inputFile, const QString& workingDir)
{
    const QString splitter = program();
    const QString prepared = prepareTiff(inputFile, workingDir);
    // A file that could not be probed or converted is not split: a partial
    // conversion would give a wrong set of pages.
    if (prepared.isEmpty())
        return -1;

    std::unique_ptr<QProcess> running(new QProcess());
    running->setWorkingDirectory(workingDir);
    // Direct: the output is read on the thread that owns the process.
    connect(running.get(), &QProcess::readyRead, this, &TIFFConversionHelper::conversionMessageHandler,
            Qt::DirectConnection);
    process = running.get();

    QString error;
    const ConverterProcess::Outcome outcome =
        ConverterProcess::run(*running, splitter, arguments(prepared), &cancelled, -1, &error);
    if (outcome == ConverterProcess::NotStarted)
        emit conversionMessageReady(error.toHtmlEscaped());
    const int result = outcome == ConverterProcess::Finished ? running->exitCode() : -1;
    process = nullptr;
    return result;
}

QString TIFFConversionHelper::prepareTiff(const QString& inputFile, const QString& workingDir)
{
    const QString input = QFileInfo(inputFile).absoluteFilePath();
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    QString error;
    ConverterProcess::Outcome outcome =
        ConverterProcess::run(tool, tiffInfoPath(), {input}, &cancelled, probeLimitMs, &error);
    if (outcome != ConverterProcess::Finished) {
        log().error(QStringLiteral("tiffinfo did not run on %1 (%2) %3").arg(input).arg(outcome).arg(error));
        return QString();
    }
    if (!tool.readAll().contains("Photometric Interpretation: YCbCr"))
        return input;

    const QString converted = QDir(workingDir).absoluteFilePath(QStringLiteral("out.tiff"));
    outcome = ConverterProcess::run(tool, tiff2RgbaPath(),
                                    {QStringLiteral("-c"), QStringLiteral("none"), input, converted}, &cancelled, -1,
                                    &error);
    if (outcome != ConverterProcess::Finished || tool.exitCode() != 0) {
        log().error(QStringLiteral("tiff2rgba failed on %1 (%2, exit code %3) %4")
                        .arg(input)
                        .arg(outcome)
                        .arg(tool.exitCode())
                        .arg(error));
        return QString();
    }
    return converted;
}

QString TIFFConversionHelper::tiffInfoPath()
{
    return programPath(QStringLiteral("tiffinfo"));
}

QString TIFFConversionHelper::tiff2RgbaPath()
{
    return programPath(QStringLiteral("tiff2rgba"));
}

void TIFFConversionHelper::cancelConversion()
{
    cancelled = true;
}

void TIFFConversionHelper::conversionMessageHandler()
{
    if (!process)
        return;
    const QByteArray output = process->readAllStandardOutput();
    if (!output.isEmpty())
        emit conversionMessageReady(ConverterProcess::consoleText(output));
}

} // namespace TIFF
} // namespace Pellix
