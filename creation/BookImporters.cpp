/*
 * Each import hands the file to its importer, takes ownership of the returned object and reads the
 * OPF path from it; a null object ends the import with an untouched result.
 */
#include "BookImporters.h"

#include "EPub.h"
#include "EPubImporter.h"
#include "Pebo.h"
#include "PeboImporter.h"

#include <memory>

BookImporter::Result BookImporters::importEpub(const QString& epubPath, const QString& outputDir)
{
    Result result;
    EPubImporter importer;
    const std::unique_ptr<EPub> epub(importer.importEPub(epubPath, outputDir));
    if (!epub)
        return result;
    result.imported = true;
    result.opfFile = importer.opfFile(epub.get());
    return result;
}

BookImporter::Result BookImporters::importPebo(const QString& bookPath, const QString& outputDir)
{
    Result result;
    std::unique_ptr<Pebo> pebo;
    {
        // The importer is gone before the OPF path is read; the Pebo object outlives it.
        PeboImporter importer;
        pebo.reset(importer.importPebo(bookPath, outputDir));
    }
    if (!pebo)
        return result;
    result.imported = true;
    result.opfFile = pebo->opfFile();
    return result;
}

void BookImporters::install()
{
    // A static object keeps the registered pointer valid until the program ends.
    static BookImporters importers;
    BookImporter::setInstance(&importers);
}
