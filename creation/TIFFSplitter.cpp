#include "TIFFSplitter.h"

#include "ConverterProcess.h"

#include <QFileInfo>

namespace Pellix {
namespace TIFF {

TIFFSplitter::TIFFSplitter() = default;

QString TIFFSplitter::program()
{
    return ConverterProcess::programPath(QStringLiteral("tiffsplit"));
}

QStringList TIFFSplitter::arguments(const QString& file)
{
    // Absolute, so that no file name can be read as an option.
    return {QFileInfo(file).absoluteFilePath()};
}

} // namespace TIFF
} // namespace Pellix
