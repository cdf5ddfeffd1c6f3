#include "PDFConversionHelper.h"

#include "ConverterProcess.h"

#include <QProcess>

#include <memory>

namespace Pellix {
namespace PDF {

PDFConversionHelper::PDFConversionHelper() = default;

PDFConversionHelper::~PDFConversionHelper() = default;

int PDFConversionHelper::runConversion(const QString& inputFile, const QString& workingDir)
{
    std::unique_ptr<QProcess> running(new QProcess());
    running->setWorkingDirectory(workingDir);
    // Direct: the output is read on the thread that owns the process; the
    // text then reaches the console queued.
    connect(running.get(), &QProcess::readyRead, this, &PDFConversionHelper::conversionMessageHandler,
            Qt::DirectConnection);
    process = running.get();

    QString error;
    const ConverterProcess::Outcome outcome =
        ConverterProcess::run(*running, program(), arguments(inputFile), &cancelled, -1, &error);
    if (outcome == ConverterProcess::NotStarted)
        emit conversionMessageReady(error.toHtmlEscaped());
    const int result = outcome == ConverterProcess::Finished ? running->exitCode() : -1;
    process = nullptr;
    return result;
}

void PDFConversionHelper::cancelConversion()
{
    cancelled = true;
}

void PDFConversionHelper::conversionMessageHandler()
{
    if (!process)
        return;
    const QByteArray output = process->readAllStandardOutput();
    if (!output.isEmpty())
        emit conversionMessageReady(ConverterProcess::consoleText(output));
}

} // namespace PDF
} // namespace Pellix
