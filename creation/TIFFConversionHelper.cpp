/*
 * Runs up to three external tools in turn on one TIFF: tiffinfo to read its colour model,
 * tiff2rgba when that is YCbCr, then the splitter that a subclass names. runConversion() blocks
 * its caller throughout and gets the file to split from prepareTiff(), where an empty path means
 * stop. The same cancel flag is handed to each run, and nothing here lowers it again.
 */
#include "TIFFConversionHelper.h"

#include "ClassLogger.h"
#include "ConverterProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Pellix {
namespace TIFF {

namespace {

VL_CLASS_LOGGER(log, "TIFFConversionHelper")

// The probe reads only the file's directories.
constexpr int probeLimitMs = 120000;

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
    return ConverterProcess::runConverter(this, process, splitter, arguments(prepared), workingDir, cancelled, {},
                                          &lastErrorLine);
}

QString TIFFConversionHelper::prepareTiff(const QString& inputFile, const QString& workingDir)
{
    const QString input = QFileInfo(inputFile).absoluteFilePath();
    QProcess tool;
    // Merged, so that the search below covers the tool's error output as well as its standard
    // output.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    QString error;
    ConverterProcess::Outcome outcome = ConverterProcess::run(tool, tiffInfoPath(), {input}, &cancelled, probeLimitMs,
                                                              &error);
    // Unlike the tiff2rgba run below, a non-zero exit code does not stop the work here.
    if (outcome != ConverterProcess::Finished) {
        log().error(QStringLiteral("tiffinfo did not run on %1 (%2) %3").arg(input).arg(outcome).arg(error));
        return QString();
    }
    // The match is on tiffinfo's exact wording; a file without this line goes to the splitter
    // untouched.
    if (!tool.readAll().contains("Photometric Interpretation: YCbCr"))
        return input;

    const QString converted = QDir(workingDir).absoluteFilePath(QStringLiteral("out.tiff"));
    outcome = ConverterProcess::run(tool, tiff2RgbaPath(),
                                    {QStringLiteral("-c"), QStringLiteral("none"), input, converted}, &cancelled, -1,
                                    &error);
    // A tool that ended with an error may have left an incomplete "out.tiff", so its path is not
    // handed on.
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
    return ConverterProcess::programPath(QStringLiteral("tiffinfo"));
}

QString TIFFConversionHelper::tiff2RgbaPath()
{
    return ConverterProcess::programPath(QStringLiteral("tiff2rgba"));
}

void TIFFConversionHelper::cancelConversion()
{
    cancelled = true;
}

void TIFFConversionHelper::conversionMessageHandler()
{
    // Reads the splitter's process only: the tools in prepareTiff() run in a local QProcess, so
    // their output does not come through here.
    const QString text = ConverterProcess::takeConsoleText(process);
    if (!text.isEmpty())
        emit conversionMessageReady(text);
}

} // namespace TIFF
} // namespace Pellix
