#pragma once

namespace Pellix {

class FixedLayoutBook;
class Page;

// Facing pairs and two-page spreads of neighbouring pages, marked by their
// PageSpreadFlags, and where new pages go in the page list. The first and
// second page are given in reading order; which of them is the left page
// follows the book's page progression.

// The book exists and is a comic, kids' or manga book.
bool isSupportedBookType(const FixedLayoutBook* book);
// Writing modes 1 and 3 progress right to left, the others left to right.
bool isLeftToRightMode(int writingMode);
// Any of the four pair bits is set (LayoutBlank is not one).
bool isPaired(const Page* page);
// Marks the pages as a facing pair, or as a spread; their other pair bits
// are replaced, LayoutBlank stays.
void setPairFlags(Page* first, Page* second, int writingMode, bool spread);
// The left page carries the left mark and the right page the right mark of
// the asked kind of pair.
bool canFormPair(const Page* first, const Page* second, int writingMode, bool spread);
bool isSpreadPair(const Page* first, const Page* second, int writingMode);
bool isFacingPair(const Page* first, const Page* second, int writingMode);

// The list index for new pages at a PAGE_INSERT_POSITION (0 gives the
// current page's index). current is the selected page's index, chosen the
// page picked in the add-page dialog (-1 for none). Never negative.
int insertIndexForPosition(int position, int count, int current, int chosen);

} // namespace Pellix
