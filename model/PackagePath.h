#pragma once

#include <QString>

// Paths read from a book's package files (hrefs of the OPF, the NCX, the
// book log, the HTML table of contents) are untrusted: a package from an
// imported EPUB can name anything. They are only ever used inside the book.
class PackagePath
{
public:
    // The cleaned absolute path of href (relative to folder, or absolute)
    // when it lies strictly inside folder; a null string otherwise, also when
    // folder or href is empty or folder is not absolute.
    static QString resolveInside(const QString& folder, const QString& href);
};
