#pragma once

#include <QString>

// Extracts an EPUB or a compiled book into a folder so that it can be opened
// as a book folder. The foundation only knows this interface; book creation
// provides the implementation and registers it at start-up with setInstance.
// QFileUtils::importEpub, importPebo and opfPathForBook call it, on whichever
// thread opens the book.
class BookImporter
{
public:
    struct Result
    {
        // The archive or book could be opened and was extracted.
        bool imported = false;
        // The OPF package, relative to the output folder or absolute; a null
        // text when the extracted book holds none.
        QString opfFile;
    };

    virtual ~BookImporter();

    // Extract into the existing folder outputDir.
    virtual Result importEpub(const QString& epubPath, const QString& outputDir) = 0;
    virtual Result importPebo(const QString& bookPath, const QString& outputDir) = 0;

    // The registered importer (not owned); null unregisters. Register before
    // any book is opened and keep it alive while books may be opened.
    static void setInstance(BookImporter* importer);
    static BookImporter* instance();
};
