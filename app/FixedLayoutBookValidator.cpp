/*
 * Walks a manga book from front to back and turns paired pages without a matching neighbour into
 * single ones, with a message for each. Validating therefore changes the book; other book types
 * give an empty list.
 */
#include "FixedLayoutBookValidator.h"

#include "FixedLayoutBook.h"
#include "Page.h"
#include "PagePairing.h"
#include "PageSpreadProperties.h"

namespace Pellix {
namespace Validator {

FixedLayoutBookValidator::FixedLayoutBookValidator(Pellix::FixedLayoutBook* book)
    : QObject(nullptr)
    , m_book(book)
{}

QList<ValidationMessage> FixedLayoutBookValidator::validate()
{
    m_messages.clear();
    if (!m_book)
        return m_messages;
    if (m_book->bookType() == int(BookType::Manga))
        m_messages += checkPagePairs();
    return m_messages;
}

QList<ValidationMessage> FixedLayoutBookValidator::checkPagePairs()
{
    QList<ValidationMessage> messages;
    if (!m_book)
        return messages;
    const int writingMode = int(m_book->metadata().writingMode());
    const int count = m_book->pageCount();
    bool changed = false;
    for (int i = 0; i < count;) {
        Page* page = m_book->page(i);
        if (!isPaired(page)) {
            ++i;
            continue;
        }
        // The last page has no neighbour, so a paired flag there is always reverted.
        Page* next = i + 1 < count ? m_book->page(i + 1) : nullptr;
        if (next && (isSpreadPair(page, next, writingMode) || isFacingPair(page, next, writingMode))) {
            // Both pages are used up: after a match at 0 and 1, page 2 is compared with page 3,
            // never with 1.
            i += 2;
            continue;
        }
        // Built before the flags are cleared, because the text names them.
        messages.append(
            {page->displayName(), tr("Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.")
                                      .arg(spreadFlagsToProperties(page->spreadFlags()))});
        page->setSpreadFlags(0);
        changed = true;
        ++i;
    }
    // Written once after the loop, and only if a page changed.
    if (changed)
        m_book->generateOpf();
    return messages;
}

} // namespace Validator
} // namespace Pellix
