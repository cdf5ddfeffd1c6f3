/*
 * Turns a book's pages into rows of the page tree, in reading order, and selects one of them at
 * the end. The caller's pair test decides whether two neighbouring pages share a row. After each
 * row of the main loop the progress function gets the count; the one made by shownIn lets events
 * run, so the book, its pages or the tree's rows may be gone when it returns. Its false therefore
 * ends the listing at once.
 */
#include "BookTreeLister.h"

#include "BookMetadata.h"
#include "ClassLogger.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "Page.h"
#include "PagePairing.h"
#include "ReadingView.h"
#include "SharedConstants.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPointer>
#include <QProgressDialog>

using Pellix::FixedLayoutBook;
using Pellix::Page;

namespace {

// The listing is part of the page manager's log.
VL_CLASS_LOGGER(log, "BookManagerDock")

// How often a listing shown in its progress dialog updates the dialog.
const int progressIntervalMs = 25;

} // namespace

bool BookTreeLister::list(FileBrowserTree* tree, FixedLayoutBook* bookToList, Page* previousPage, bool firstIfNone,
                          const PairTest& sharesRow, const Progress& progress)
{
    // The pages are read while they are listed, each in an off-screen
    // view; one view serves them all.
    const Pellix::ReadingView::Session reading;
    // Every page read writes lines of its own.
    const VLLogger::HeldLines held;
    const QPointer<FixedLayoutBook> book = bookToList;
    // Guarded, because events between rows may delete the page. It then reads as null, and with
    // firstIfNone the next row listed takes its place.
    QPointer<Page> previous = previousPage;
    const BookMetadata metadata = book->metadata();
    tree->addBookItem(metadata.title(), bookTypeDisplayName(BookType(book->bookType())));
    // Only the thumbnail view is mirrored, which puts the first page of a pair on the right.
    const bool rightToLeft = !Pellix::isLeftToRightMode(metadata.writingMode())
                             && tree->viewMode() == FileBrowserTree::ThumbnailView;
    tree->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    QTreeWidgetItem* selectItem = nullptr;
    int selectColumn = 0;
    auto listed = [&](QTreeWidgetItem* item, Page* first, Page* second) {
        if (firstIfNone && !previous)
            previous = first;
        if (previous && previous == first) {
            selectItem = item;
            selectColumn = 0;
        } else if (previous && previous == second) {
            selectItem = item;
            selectColumn = 1;
        }
    };

    // j stays i + 1, so the loop runs while a page has a neighbour. With four pages of which only
    // 1 and 2 pair up, the rows are 0, then 1 with 2, and i ends at 3: that last page is added
    // after the loop, as is the page of a one-page book.
    int i = 0;
    int j = 1;
    while (j < book->pageCount()) {
        log().debug(QStringLiteral("Checking if TOC"));
        Page* a = book->page(i);
        Page* b = book->page(j);
        if (sharesRow(a, b)) {
            listed(tree->addPagePairItem(a, b), a, b);
            i += 2;
            j += 2;
        } else {
            listed(tree->addPageItem(a), a, nullptr);
            ++i;
            ++j;
        }
        // Leaves without touching the tree or selecting anything, as selectItem may point to a row
        // that was cleared.
        if (!progress(i))
            return false;
    }
    if (i < book->pageCount()) {
        Page* last = book->page(i);
        listed(tree->addPageItem(last), last, nullptr);
    }
    log().debug(QStringLiteral("Added all pages to file browser"));
    tree->expandAll();
    if (previous && selectItem)
        tree->setCurrentItem(selectItem, selectColumn, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

std::unique_ptr<QProgressDialog> BookTreeLister::progressDialog(QWidget* parent, int pageCount)
{
    auto dialog = std::make_unique<QProgressDialog>(parent);
    dialog->setWindowTitle(SharedConstants::appDisplayName);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icon/icons/pellixnova.ico")));
    // Shows the dialog at once; by default Qt waits to see whether the work takes long.
    dialog->setMinimumDuration(0);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The page manager's texts, translated as they always were.
    dialog->setLabelText(QCoreApplication::translate("BookManagerDock", "Adding Pages..."));
    dialog->setCancelButtonText(QCoreApplication::translate("BookManagerDock", "Cancel"));
    dialog->setRange(0, pageCount);
    dialog->show();
    return dialog;
}

// The returned function holds a reference to the caller's dialog pointer and the bare view, so
// both must outlive it. The timer is shared because copies of a std::function must go by the same
// clock.
BookTreeLister::Progress BookTreeLister::shownIn(std::unique_ptr<QProgressDialog>& dialog, QWidget* view,
                                                 const std::function<bool()>& stillWanted,
                                                 const std::function<void()>& cancelled)
{
    auto sinceEvents = std::make_shared<QElapsedTimer>();
    return [&dialog, view, stillWanted, cancelled, sinceEvents](int listed) {
        // The timer is invalid on the first call, so that one updates at once. Later calls pass
        // straight through until 25 ms have gone by: at one row per millisecond, about 25 rows go
        // by between updates. Without a dialog no events run here.
        if (!dialog || (sinceEvents->isValid() && sinceEvents->elapsed() < progressIntervalMs))
            return true;
        sinceEvents->start();
        dialog->setValue(listed);
        view->repaint();
        QCoreApplication::processEvents();
        // Whatever ran meanwhile may have taken the book or listed it anew.
        if (!stillWanted() || !dialog->wasCanceled())
            return stillWanted();
        // Dropped before cancelled is called, so that code it runs finds no dialog, and later
        // calls return true at the first test.
        dialog.reset();
        cancelled();
        // Closed: the book and its rows are gone. Kept: the listing goes on.
        return stillWanted();
    };
}
