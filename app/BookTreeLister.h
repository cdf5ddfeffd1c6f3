#pragma once

#include <functional>
#include <memory>

class FileBrowserTree;
class QProgressDialog;
class QWidget;

namespace Pellix {
class FixedLayoutBook;
class Page;
} // namespace Pellix

// Fills the page tree from a book: the book row, then one row per page or,
// where the tree shows two pages side by side, one row per pair; and selects
// the page that was selected before.
class BookTreeLister
{
public:
    // Whether the two pages share one row.
    using PairTest = std::function<bool(Pellix::Page* first, Pellix::Page* second)>;
    // Called after every row with the pages listed so far; false ends the
    // listing, as when events it ran took the book or listed it anew.
    using Progress = std::function<bool(int listed)>;

    // Lists the book into the cleared tree. previous is the page to select
    // again; with none and firstIfNone, the first page is selected. False
    // when progress ended the listing.
    static bool list(FileBrowserTree* tree, Pellix::FixedLayoutBook* book, Pellix::Page* previous, bool firstIfNone,
                     const PairTest& sharesRow, const Progress& progress);
    // The progress of a listing shown in dialog, when there is one. A few
    // dozen times a second it updates the dialog, repaints view and lets
    // events through (the dialog's Cancel among them): a long book lists
    // thousands of rows a second. After events the listing ends unless
    // stillWanted holds; a cancel drops the dialog and calls cancelled,
    // after which the listing goes on only if it is still wanted.
    static Progress shownIn(std::unique_ptr<QProgressDialog>& dialog, QWidget* view,
                            const std::function<bool()>& stillWanted, const std::function<void()>& cancelled);
    // The application-modal dialog a long listing shows, up to pageCount.
    static std::unique_ptr<QProgressDialog> progressDialog(QWidget* parent, int pageCount);
};
