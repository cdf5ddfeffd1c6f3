/*
 * Wraps a PDFImporter in a thread: the importer is created with the thread object, does its work
 * in run() and is deleted last, taking its images with it.
 */
#include "PDFImageConversionThread.h"

#include "PDFImporter.h"

namespace Pellix {
namespace PDF {

PDFImageConversionThread::PDFImageConversionThread(const QString& filePath)
    : filePath(filePath)
    , importer(new PDFImporter())
{
    connect(importer, &PDFImporter::emitImportMessage, this, &PDFImageConversionThread::emitImageConversionMessage);
    // This object lives on the thread that created it, so an automatic connection would queue the
    // signal; a direct one passes each path on at once.
    connect(importer, &PDFImporter::imageExtracted, this, &PDFImageConversionThread::imageExtracted,
            Qt::DirectConnection);
}

PDFImageConversionThread::~PDFImageConversionThread()
{
    // run() uses the importer, so it must have returned before the importer is deleted.
    if (isRunning()) {
        stopConversion();
        wait();
    }
    delete importer;
}

void PDFImageConversionThread::setPageLimit(int limit)
{
    importer->setPageLimit(limit);
}

// run() fills the list without a lock, so it is not read before the thread has ended.
QStringList PDFImageConversionThread::images() const
{
    return isRunning() ? QStringList() : imagePaths;
}

QString PDFImageConversionThread::errorLine() const
{
    return isRunning() ? QString() : importer->errorLine();
}

void PDFImageConversionThread::stopConversion()
{
    importer->cancelImport();
}

void PDFImageConversionThread::run()
{
    if (importer)
        importer->extractImages(filePath, &imagePaths);
}

} // namespace PDF
} // namespace Pellix
