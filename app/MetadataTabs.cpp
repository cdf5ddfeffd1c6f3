#include "MetadataTabs.h"

#include "BookMetadata.h"
#include "SharedConstants.h"

#include <QTabWidget>
#include <QWizardPage>

namespace MetadataTabs {

bool showFirstIncomplete(QTabWidget* tabs, std::initializer_list<QWizardPage*> pages)
{
    for (QWizardPage* page : pages) {
        if (!page->isComplete()) {
            tabs->setCurrentWidget(page);
            return true;
        }
    }
    return false;
}

void applyCover(BookMetadata& metadata, const QString& shownPath)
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

} // namespace MetadataTabs
