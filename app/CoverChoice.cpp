#include "CoverChoice.h"

#include "BookMetadata.h"
#include "SharedConstants.h"

namespace CoverChoice {

void apply(BookMetadata& metadata, const QString& shownPath)
{
    if (shownPath.isEmpty())
        return;
    const CoverImage current = metadata.coverImage();
    // Every text contains the empty path: a book without a cover would
    // never take the one chosen.
    if (!current.path().isEmpty() && shownPath.contains(current.path(), Qt::CaseSensitive))
        return;
    const QString id = current.id().isEmpty() ? SharedConstants::coverManifestId : current.id();
    metadata.setCoverImage(CoverImage(id, shownPath));
}

} // namespace CoverChoice
