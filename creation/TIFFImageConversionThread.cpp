/*
 * Runs a TIFFImporter's blocking extraction on its own thread and hands out the results only while
 * that thread is not running.
 */
#include "TIFFImageConversionThread.h"

#include "TIFFImporter.h"

namespace Pellix {
namespace TIFF {

TIFFImageConversionThread::TIFFImageConversionThread(const QString& filePath)
    : filePath(filePath)
    , importer(new TIFFImporter())
{
    connect(importer, &TIFFImporter::emitImportMessage, this, &TIFFImageConversionThread::emitImageConversionMessage);
}

TIFFImageConversionThread::~TIFFImageConversionThread()
{
    // run() uses importer and imagePaths, so the thread must have ended before either is
    // destroyed.
    if (isRunning()) {
        stopConversion();
        wait();
    }
    delete importer;
}

QStringList TIFFImageConversionThread::images() const
{
    // run() appends to this list without a lock, so it must not be read until the thread has
    // stopped.
    return isRunning() ? QStringList() : imagePaths;
}

QString TIFFImageConversionThread::errorLine() const
{
    return isRunning() ? QString() : importer->errorLine();
}

void TIFFImageConversionThread::stopConversion()
{
    importer->cancelImport();
}

void TIFFImageConversionThread::run()
{
    if (importer)
        importer->extractImages(filePath, &imagePaths);
}

} // namespace TIFF
} // namespace Pellix
