#pragma once

#include "BookImporter.h"

// The importers of EPUB files and compiled books behind the foundation's
// BookImporter interface. Call install() once at start-up, before any book
// is opened.
class BookImporters : public BookImporter
{
public:
    Result importEpub(const QString& epubPath, const QString& outputDir) override;
    Result importPebo(const QString& bookPath, const QString& outputDir) override;

    // Registers the one process-wide instance.
    static void install();
};
