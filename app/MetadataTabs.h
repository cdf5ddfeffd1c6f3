#pragma once

#include <QString>

#include <initializer_list>

class BookMetadata;
class QTabWidget;
class QWizardPage;

// What the two book metadata dialogs share: their tabs are wizard pages.
namespace MetadataTabs {

// Makes the first incomplete page the current tab; false when all are
// complete.
bool showFirstIncomplete(QTabWidget* tabs, std::initializer_list<QWizardPage*> pages);

// Takes the cover a dialog shows back into the metadata. The dialogs show
// the cover as an absolute path, so a text that still contains the stored
// (often book-relative) path is the same cover and changes nothing. Another
// text becomes the cover under the old manifest id, or "cover-image" when
// the book had none. A book without a cover takes any chosen one; an empty
// text never erases a cover.
void applyCover(BookMetadata& metadata, const QString& shownPath);

} // namespace MetadataTabs
