#include "TIFFImporter.h"

#include "ClassLogger.h"
#include "QFileUtils.h"
#include "TIFFSplitter.h"

namespace Pellix {
namespace TIFF {

namespace {
VL_CLASS_LOGGER(log, "TIFFImporter")
} // namespace

TIFFImporter::TIFFImporter()
    : tempDirPath(QFileUtils::createUniqueTempDir(QStringLiteral("tiffimport")).absolutePath())
    , helper(new TIFFSplitter())
{
    connect(helper, &TIFFConversionHelper::conversionMessageReady, this, &TIFFImporter::emitImportMessage);
    // Direct: a cancel only raises a flag, whichever thread asks.
    connect(this, &TIFFImporter::importCancelled, helper, &TIFFConversionHelper::cancelConversion,
            Qt::DirectConnection);
}

TIFFImporter::~TIFFImporter()
{
    delete helper;
    QFileUtils::removeDirRecursively(tempDirPath);
}

bool TIFFImporter::extractImages(const QString& tiffPath, QStringList* images)
{
    const int result = helper->runConversion(tiffPath, tempDirPath);
    if (result != 0) {
        log().error(QStringLiteral("tiffsplit failed with %1 on %2").arg(result).arg(tiffPath));
        emit emitImportMessage(tr("TIFF Image Extraction failed"));
        return false;
    }
    // The splitter names its pages "xaaa", "xaab", ...: name order is page
    // order. A converted "out.tiff" matches neither filter.
    const QStringList filters{QStringLiteral("xa*.tiff"), QStringLiteral("*.tif")};
    const QDir dir(tempDirPath);
    const QStringList names = dir.entryList(filters, QDir::Files, QDir::Name);
    for (const QString& name : names)
        images->append(dir.absoluteFilePath(name));
    return true;
}

QString TIFFImporter::errorLine() const
{
    return helper->errorLine();
}

void TIFFImporter::cancelImport()
{
    emit importCancelled();
}

} // namespace TIFF
} // namespace Pellix
