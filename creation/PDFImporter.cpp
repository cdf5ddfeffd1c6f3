#include "PDFImporter.h"

#include "ClassLogger.h"
#include "PDFToPPMHelper.h"
#include "QFileUtils.h"
#include "SharedConstants.h"

namespace Pellix {
namespace PDF {

namespace {
VL_CLASS_LOGGER(log, "PDFImporter")
} // namespace

PDFImporter::PDFImporter()
    : tempDirPath(QFileUtils::createUniqueTempDir(QStringLiteral("pdfimport")).absolutePath())
    , helper(new PDFToPPMHelper())
{
    connect(helper, &PDFConversionHelper::conversionMessageReady, this, &PDFImporter::emitImportMessage);
    // Direct: a cancel only raises a flag, whichever thread asks.
    connect(this, &PDFImporter::importCancelled, helper, &PDFConversionHelper::cancelConversion, Qt::DirectConnection);
}

PDFImporter::~PDFImporter()
{
    delete helper;
    QFileUtils::removeDirRecursively(tempDirPath);
}

bool PDFImporter::extractImages(const QString& pdfPath, QStringList* images)
{
    QStringList filters;
    for (const QString& suffix : SharedConstants::ppmSuffixes)
        filters << QStringLiteral("*.") + suffix;
    const QDir dir(tempDirPath);
    // The converter numbers its files with leading zeros: name order is page
    // order. It writes one page at a time, so every file but the newest is whole.
    int announced = 0;
    const auto announce = [&](bool all) {
        const QStringList names = dir.entryList(filters, QDir::Files, QDir::Name);
        const int whole = all ? names.size() : names.size() - 1;
        for (; announced < whole; ++announced)
            emit imageExtracted(dir.absoluteFilePath(names.at(announced)));
    };
    const int result = helper->runConversion(pdfPath, tempDirPath, [&] { announce(false); });
    if (result != 0) {
        log().error(QStringLiteral("pdftoppm failed with %1 on %2").arg(result).arg(pdfPath));
        emit emitImportMessage(tr("PDF Image Extraction failed"));
        return false;
    }
    announce(true);
    const QStringList names = dir.entryList(filters, QDir::Files, QDir::Name);
    for (const QString& name : names)
        images->append(dir.absoluteFilePath(name));
    return true;
}

QString PDFImporter::errorLine() const
{
    return helper->errorLine();
}

void PDFImporter::setPageLimit(int limit)
{
    helper->setPageLimit(limit);
}

void PDFImporter::cancelImport()
{
    emit importCancelled();
}

} // namespace PDF
} // namespace Pellix
