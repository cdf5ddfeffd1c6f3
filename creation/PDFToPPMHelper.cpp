#include "PDFToPPMHelper.h"

#include "ConverterProcess.h"
#include "SharedConstants.h"

#include <QFileInfo>

namespace Pellix {
namespace PDF {

PDFToPPMHelper::PDFToPPMHelper() = default;

QString PDFToPPMHelper::program()
{
    return ConverterProcess::programPath(QStringLiteral("pdftoppm"));
}

QStringList PDFToPPMHelper::arguments(const QString& inputFile)
{
    QStringList result{QStringLiteral("-r"), SharedConstants::pdfRenderDpi};
    if (pageLimit >= 1)
        result << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l") << QString::number(pageLimit);
    // Absolute, so that no file name can be read as an option.
    result << QFileInfo(inputFile).absoluteFilePath() << QStringLiteral("./");
    return result;
}

void PDFToPPMHelper::setPageLimit(int limit)
{
    pageLimit = limit;
}

} // namespace PDF
} // namespace Pellix
