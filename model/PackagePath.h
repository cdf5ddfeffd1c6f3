#pragma once

#include <QString>

// Paths read from a book's package files (hrefs of the OPF, the NCX, the
// book log, the HTML table of contents) are untrusted: a package from an
// imported EPUB can name anything, and a book folder copied from elsewhere
// can hold links to anywhere. They are only ever used inside the book.
class PackagePath
{
public:
    // The cleaned absolute path of href (relative to folder, or absolute)
    // when it lies strictly inside folder, both as written and where it
    // leads with links resolved; a null string otherwise, also when folder
    // or href is empty or folder is not absolute. A path that does not exist
    // yet counts by the nearest folder above it that does; a dangling link
    // on the way leads nowhere known and is refused.
    static QString resolveInside(const QString& folder, const QString& href);
};
