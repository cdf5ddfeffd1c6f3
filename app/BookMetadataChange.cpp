#include "BookMetadataChange.h"

#include "BookMetadata.h"
#include "FixedLayoutBook.h"

bool BookMetadataChange::locksOrientation(const Pellix::FixedLayoutBook* book, const BookMetadata& current,
                                          const BookMetadata& edited)
{
    return book->bookType() != int(BookType::Kids) && current.bookType() == BookType::Manga
           && current.orientationLock() == OrientationLock::None && edited.orientationLock() != OrientationLock::None;
}

bool BookMetadataChange::apply(Pellix::FixedLayoutBook* book, const BookMetadata& current, BookMetadata edited)
{
    bool coverCopied = true;
    // A book read from its package never counts its cover as copied in:
    // only a cover the user changed is brought into the book.
    if (edited.coverImage().path() != current.coverImage().path()
        || edited.coverImage().id() != current.coverImage().id()) {
        edited.importCoverImage(book->opfPath());
        coverCopied = edited.isCoverInBook();
    }
    if (book->bookType() != int(BookType::Kids))
        edited.copyHtmlTocIntoBook(book->opfPath());
    book->setMetadata(edited);
    return coverCopied;
}
