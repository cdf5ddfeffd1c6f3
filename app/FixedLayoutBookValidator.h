#pragma once

#include "ValidationMessage.h"

#include <QObject>

namespace Pellix {

class FixedLayoutBook;

namespace Validator {

// Checks an open book before it is built. Manga pages marked as one half of a
// facing pair or a spread must stand next to their other half in reading
// order; a page whose partner is missing becomes a single page again and the
// package is rewritten. It repairs and reports; it never stops a build.
class FixedLayoutBookValidator : public QObject
{
    Q_OBJECT

public:
    explicit FixedLayoutBookValidator(Pellix::FixedLayoutBook* book);

    // The findings of this run; comic and kids' books yield none.
    QList<ValidationMessage> validate();

private:
    QList<ValidationMessage> checkPagePairs();

    Pellix::FixedLayoutBook* m_book;
    QList<ValidationMessage> m_messages;
};

} // namespace Validator
} // namespace Pellix
