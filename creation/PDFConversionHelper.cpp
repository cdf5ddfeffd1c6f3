/*
 * Connects a converter described by a subclass with the shared process code: this class keeps the
 * process pointer, the cancel flag and the error line, and ConverterProcess works on them.
 */
#include "PDFConversionHelper.h"

#include "ConverterProcess.h"

namespace Pellix {
namespace PDF {

PDFConversionHelper::PDFConversionHelper() = default;

PDFConversionHelper::~PDFConversionHelper() = default;

int PDFConversionHelper::runConversion(const QString& inputFile, const QString& workingDir,
                                       const std::function<void()>& eachSlice)
{
    return ConverterProcess::runConverter(this, process, program(), arguments(inputFile), workingDir, cancelled,
                                          eachSlice, &lastErrorLine);
}

void PDFConversionHelper::cancelConversion()
{
    cancelled = true;
}

// An empty read is dropped, so receivers get no blank messages.
void PDFConversionHelper::conversionMessageHandler()
{
    const QString text = ConverterProcess::takeConsoleText(process);
    if (!text.isEmpty())
        emit conversionMessageReady(text);
}

} // namespace PDF
} // namespace Pellix
