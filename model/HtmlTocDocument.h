#pragma once

#include "BookMetadata.h"

#include <QDomDocument>
#include <QString>

class NcxDocument;

// The book's HTML table-of-contents page, read from the path its metadata
// names. The program never changes or writes the page.
class HtmlTocDocument : public QDomDocument
{
public:
    HtmlTocDocument(NcxDocument* ncx, const BookMetadata& metadata);

    // Takes the book's new metadata and reads the page again. A relative
    // page path is taken inside the book folder; one that leads out of it
    // leaves the document empty.
    void setMetadata(const BookMetadata& metadata);

    // Absolute path of the page; null while the book has none.
    QString path() const { return m_path; }

private:
    BookMetadata m_metadata;
    QString m_path;
    NcxDocument* m_ncx = nullptr;
};
