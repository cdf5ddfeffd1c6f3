#pragma once

#include <QString>

class BookMetadata;

// Takes the cover a metadata dialog shows back into the metadata. The
// dialogs show the cover as an absolute path, so a text that still contains
// the stored (often book-relative) path is the same cover and changes
// nothing. Another text becomes the cover under the old manifest id, or
// "cover-image" when the book had none. A book without a cover takes any
// chosen one; an empty text never erases a cover.
namespace CoverChoice {

void apply(BookMetadata& metadata, const QString& shownPath);

} // namespace CoverChoice
