#include "TIFFSplitter.h"

#include "ExternalProgram.h"

#include <QFileInfo>

namespace Pellix {
namespace TIFF {

TIFFSplitter::TIFFSplitter() = default;

QString TIFFSplitter::program()
{
    const QString name = QStringLiteral("tiffsplit");
    const QString path = ExternalProgram::resolve(name);
    return path.isEmpty() ? name : path;
}

QStringList TIFFSplitter::arguments(const QString& file)
{
    // Absolute, so that no file name can be read as an option.
    return {QFileInfo(file).absoluteFilePath()};
}

} // namespace TIFF
} // namespace Pellix
