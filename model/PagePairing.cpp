/*
 * Turns two pages given in reading order into left and right by writing mode, then sets or tests
 * their pair marks, and computes the list index for new pages. Setting and testing share
 * leftAndRight, so a pair must be tested with the progression it was marked with.
 */
#include "PagePairing.h"

#include "FixedLayoutBook.h"
#include "Page.h"

#include <utility>

namespace Pellix {

namespace {

const int pairBits = FacingPageLeft | FacingPageRight | PageSpreadLeft | PageSpreadRight;

// (left, right) of a pair given in reading order.
template<typename P> std::pair<P*, P*> leftAndRight(P* first, P* second, int writingMode)
{
    if (isLeftToRightMode(writingMode))
        return {first, second};
    // With VerticalRL, pages 4 and 5 in reading order give 5 as the left page and 4 as the right.
    return {second, first};
}

} // namespace

bool isSupportedBookType(const FixedLayoutBook* book)
{
    if (!book)
        return false;
    const int type = book->bookType();
    return type == int(BookType::Comic) || type == int(BookType::Kids) || type == int(BookType::Manga);
}

bool isLeftToRightMode(int writingMode)
{
    // Any other value, even one outside the enum, counts as left to right.
    return writingMode != HorizontalRL && writingMode != VerticalRL;
}

bool isPaired(const Page* page)
{
    return page && (page->spreadFlags() & pairBits) != 0;
}

void setPairFlags(Page* first, Page* second, int writingMode, bool spread)
{
    if (!first || !second)
        return;
    const auto [left, right] = leftAndRight(first, second, writingMode);
    // setSpreadFlags keeps the blank bit and replaces the others.
    left->setSpreadFlags(spread ? PageSpreadLeft : FacingPageLeft);
    right->setSpreadFlags(spread ? PageSpreadRight : FacingPageRight);
}

bool canFormPair(const Page* first, const Page* second, int writingMode, bool spread)
{
    if (!first || !second)
        return false;
    const auto [left, right] = leftAndRight(first, second, writingMode);
    const int leftMark = spread ? PageSpreadLeft : FacingPageLeft;
    const int rightMark = spread ? PageSpreadRight : FacingPageRight;
    // Each page is tested for one bit only, so a blank bit beside it does no harm, while a page
    // marked for a facing pair fails the spread test.
    return (left->spreadFlags() & leftMark) != 0 && (right->spreadFlags() & rightMark) != 0;
}

bool isSpreadPair(const Page* first, const Page* second, int writingMode)
{
    return canFormPair(first, second, writingMode, true);
}

bool isFacingPair(const Page* first, const Page* second, int writingMode)
{
    return canFormPair(first, second, writingMode, false);
}

int insertIndexForPosition(int position, int count, int current, int chosen)
{
    // The selected page stands in when none was chosen: with current 4, inserting after gives 5;
    // with chosen 7 it gives 8.
    const int reference = chosen == -1 ? current : chosen;
    int index = chosen;
    switch (position) {
    case 0:
        index = current;
        break;
    case INSERT_NONE_CHOSEN:
        index = current + 1;
        break;
    case INSERT_AT_END:
        index = count;
        break;
    case INSERT_AT_BEGINNING:
        index = 0;
        break;
    case INSERT_BEFORE_PAGE:
        index = reference;
        break;
    case INSERT_AFTER_PAGE:
    case INSERT_BETWEEN_SIDES:
        index = reference + 1;
        break;
    // An unknown position keeps chosen, so -1 ends up as 0 below.
    default:
        break;
    }
    // Only the lower bound is enforced; an index above count is returned as it is.
    return index < 0 ? 0 : index;
}

} // namespace Pellix
