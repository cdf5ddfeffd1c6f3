#pragma once

#include <QObject>
#include <QString>

class BookMetadata;
class OPFDocument;

namespace Pellix {

class FixedLayoutBook;

// The one place where books are made: opens the books of every kind this
// program made and creates new ones. Any other book is refused through
// notCreatedByTool. One instance, made on first use.
class BookFactory : public QObject
{
    Q_OBJECT

public:
    static BookFactory* instance();

    // A book from its OPF, or from an EPUB or compiled book, which is
    // extracted next to it first (and removed again when the book is
    // refused). Null when it cannot or may not be opened; the caller owns
    // the book. Runs on any one thread at a time.
    FixedLayoutBook* openBook(const QString& path);
    // A new book of the metadata's kind in folder, with the cover and the
    // HTML table of contents brought into it. Null for an unknown kind.
    FixedLayoutBook* newBook(const BookMetadata& metadata, const QString& folder);

    static bool isCreatedByTool(const OPFDocument& opf);
    // The folder an extraction of bookPath made for the package at opfPath:
    // the sibling of bookPath that holds the package; empty when the package
    // does not lie in such a folder.
    static QString extractionFolder(const QString& bookPath, const QString& opfPath);

signals:
    void emitConsoleMessage(const QString& message);
    void invalidBookType(const QString& opfPath);
    void notCreatedByTool(const QString& opfPath);

private:
    BookFactory();
};

} // namespace Pellix
