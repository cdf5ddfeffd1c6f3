/*
 * Works out where new pages go and hands back position and index through its reference arguments.
 * A kids' book with pages lets the dialog replace the asked position; the outcome and the tree's
 * current page then become one insert index. Both references keep their values when the choice
 * fails.
 */
#include "PagePlacement.h"

#include "AddPageDialog.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "Page.h"
#include "PagePairing.h"
#include "UserDialogs.h"

bool PagePlacement::choose(QWidget* parent, Pellix::FixedLayoutBook* book, FileBrowserTree* tree, bool blankPage,
                           Pellix::PAGE_INSERT_POSITION& position, int& insertIndex,
                           const std::function<bool()>& stillOpen)
{
    Pellix::Page* current = tree->currentPage();
    int chosenPage = -1;
    if (book->bookType() == int(BookType::Kids) && book->pageCount() > 0) {
        AddPageDialog dialog(book->metadata().layoutType(), parent);
        if (blankPage)
            dialog.setIsBlankPage(true);
        dialog.setNumberOfPages(book->pageCount());
        dialog.setDefaultPage(current ? current->index() : book->pageCount());
        if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted || !stillOpen())
            return false;
        position = dialog.getPageInsertPosition();
        chosenPage = dialog.getPageNumber();
        // The dialog ran events, so the page read before it may no longer be current.
        current = tree->currentPage();
    }
    const int currentIndex = current ? current->index() : book->pageCount() - 1;
    insertIndex = Pellix::insertIndexForPosition(position, book->pageCount(), currentIndex, chosenPage);
    // An index at the end turns the position into the end one, except between sides.
    if (insertIndex == book->pageCount() && position != Pellix::INSERT_BETWEEN_SIDES)
        position = Pellix::INSERT_AT_END;
    return true;
}
