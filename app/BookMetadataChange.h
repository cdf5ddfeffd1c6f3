#pragma once

class BookMetadata;

namespace Pellix {
class FixedLayoutBook;
}

// What storing edited metadata does to a book besides storing it.
class BookMetadataChange
{
public:
    // Whether the edit locks the orientation of a manga book that had none;
    // its page pairs are cleared first then.
    static bool locksOrientation(const Pellix::FixedLayoutBook* book, const BookMetadata& current,
                                 const BookMetadata& edited);
    // Brings a changed cover and, in comic and manga books, the table of
    // contents into the book, then stores the metadata. False when the
    // cover could not be copied.
    static bool apply(Pellix::FixedLayoutBook* book, const BookMetadata& current, BookMetadata edited);
};
