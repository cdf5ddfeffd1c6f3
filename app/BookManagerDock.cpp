/*
 * Shows the open book's pages in a tree and turns button, menu and drag commands into work on
 * those pages. A command typically reads the tree's selection, hands the pages to a helper that
 * changes the book, and then has the tree filled again from the book, whose page order is the one
 * that counts. loadBook() and closeBook() set the book both here and in the page operations, and
 * the two must stay in step. Dialogs and long listings let events through, and the book can be
 * closed or replaced meanwhile, so code that follows them tests the guarded pointer again.
 */
#include "BookManagerDock.h"

#include "BookController.h"
#include "BookMetadata.h"
#include "BookMetadataChange.h"
#include "BookTreeLister.h"
#include "ClassLogger.h"
#include "ComicBook.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "ImportTips.h"
#include "KidsBook.h"
#include "MetricVocabulary.h"
#include "Page.h"
#include "PageAdding.h"
#include "PageDeleting.h"
#include "PageManagerActions.h"
#include "PageManagerDialogs.h"
#include "PageOperations.h"
#include "PagePairing.h"
#include "PageToolbar.h"
#include "TimedOperation.h"

#include "ui_BookManagerDock.h"

#include <QEvent>
#include <QProgressDialog>

using Pellix::FixedLayoutBook;
using Pellix::Page;

namespace {

VL_CLASS_LOGGER(log, "BookManagerDock")

} // namespace

BookManagerDock::BookManagerDock(BookController* controller, QWidget* parent)
    : QDockWidget(parent)
    , m_form(new Ui_BookManagerDock)
    , m_bookController(controller)
    , m_operations(new PageOperations(controller, this))
{
    // Creates the widgets, so it comes before everything that takes one from the form, such as the
    // tree handed to PageAdding below.
    m_form->setupUi(this);
    connect(m_operations, &PageOperations::consoleMessage, this, &BookManagerDock::consoleMessage);
    connect(m_operations, &PageOperations::forceShowConsole, this, &BookManagerDock::forceShowConsole);
    // The operations get the marking dialog as a callback, so they can ask for page rectangles
    // while the dock stays the dialog's parent.
    m_operations->setPageMarker([this](const QStringList& images, QMap<QString, QList<QRectF>>* rects) {
        return PageManagerDialogs::markPages(this, images, rects);
    });
    m_adding = new PageAdding(m_operations, m_form->twComicTree, this);
    // Listeners are told to let go of the current page before the page list changes under them.
    connect(m_adding, &PageAdding::pagesChanging, this, [this] { emit pageChanged(nullptr); });
    m_deleting = new PageDeleting(m_operations, this);
    connect(m_deleting, &PageDeleting::pagesChanging, this, [this] { emit pageChanged(nullptr); });
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setUpForm();
    connectForm();
    // QMainWindow recognises a dock by its object name when it saves and restores a layout;
    // another name would no longer match a stored one.
    setObjectName(QStringLiteral("BookManager"));
    retranslateMenus();
    m_pageToolbar->hide();
}

BookManagerDock::~BookManagerDock()
{
    // connectForm() makes the toolbar without a parent, so the dock's child list would not free
    // it.
    delete m_pageToolbar;
}

void BookManagerDock::setUpForm()
{
    Ui_BookManagerDock& f = *m_form;
    QFont tiny = f.twComicTree->headerItem()->font(0);
    tiny.setPointSize(1);
    f.twComicTree->headerItem()->setFont(1, tiny);
    f.twComicTree->headerItem()->setFont(2, tiny);

    // Must exist before connectForm() and retranslateMenus() run: the selection slot and the
    // retranslation both dereference it.
    m_actions = std::make_unique<PageManagerActions>(f, this);
}

void BookManagerDock::connectForm()
{
    Ui_BookManagerDock& f = *m_form;
    FileBrowserTree* tree = f.twComicTree;
    // Selection changes and clicks are both passed on, because clicking a row that is already
    // selected changes no selection yet should still announce it. A click that does change the
    // selection is therefore announced twice, and listeners have to bear that.
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &BookManagerDock::itemSelectionChanged);
    connect(tree, &QTreeWidget::itemClicked, this, &BookManagerDock::itemSelectionChanged);
    connect(tree, &FileBrowserTree::itemPropertyChanged, this, [this] { updateBookManager(false); });
    connect(tree, &QWidget::customContextMenuRequested, this, &BookManagerDock::getComicTreeContextMenu);
    connect(f.tbAddPageButton, &QAbstractButton::clicked, this, &BookManagerDock::displayAddNewPageDialog);
    connect(f.actionNewPage, &QAction::triggered, this, &BookManagerDock::displayAddNewPageDialog);
    connect(f.tbDeletePageButton, &QAbstractButton::clicked, this, &BookManagerDock::deleteBookPage);
    connect(f.actionDeletePage, &QAction::triggered, f.tbDeletePageButton, &QAbstractButton::clicked);
    // The lambda drops the checked state that clicked() carries. Connected directly, that state
    // would arrive as showDialog. The lambda for actionClearPageSettings below keeps the state out
    // of lastAction in the same way.
    connect(f.pbTitleView, &QAbstractButton::clicked, this, [this] { showTitleView(false); });
    connect(f.pbThumbnailView, &QAbstractButton::clicked, this, [this] { showThumbnailView(false); });
    connect(f.actionAddCustomPage, &QAction::triggered, this, &BookManagerDock::displayAddCustomPageDialog);
    connect(f.actionMetaDataSetting, &QAction::triggered, this, &BookManagerDock::editMetadata);
    connect(f.actionPaneDetectionSetting, &QAction::triggered, this,
            &BookManagerDock::editComicBookPaneDetectionSettings);
    // A checkable action has already toggled when triggered() arrives, so makeDPS() and
    // makeFacingPages() find the state the user just asked for.
    connect(f.actionSetDPS, &QAction::triggered, this, &BookManagerDock::makeDPS);
    connect(f.actionSetFacingPages, &QAction::triggered, this, &BookManagerDock::makeFacingPages);
    connect(f.actionClearPageSettings, &QAction::triggered, this, [this] { clearPageProperties(true); });
    connect(f.actionSetAllDPS, &QAction::triggered, this, &BookManagerDock::makeAllDPS);
    connect(f.actionSetAllFacingPages, &QAction::triggered, this, &BookManagerDock::makeAllFacingPages);
    connect(f.actionClearAll, &QAction::triggered, this, &BookManagerDock::clearAllPageProperties);
    connect(f.actionInsertBlank, &QAction::triggered, this, &BookManagerDock::insertBlankPage);
    connect(tree, &FileBrowserTree::itemMoved, this, &BookManagerDock::movePages);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &BookManagerDock::updateContextMenus);

    m_pageToolbar = new PageToolbar;
    m_pageToolbar->setTree(tree);
    connect(tree, &QTreeWidget::itemSelectionChanged, m_pageToolbar, &PageToolbar::updatePageSelection);
    connect(tree, &QTreeWidget::itemClicked, m_pageToolbar, &PageToolbar::updatePageSelection);
    connect(tree, &FileBrowserTree::itemEdited, m_pageToolbar, &PageToolbar::updatePageSelection);
}

void BookManagerDock::retranslateMenus()
{
    m_form->retranslateUi(this);
    m_actions->retranslate();
}

Page* BookManagerDock::currentPage() const
{
    return m_form->twComicTree->currentPage();
}

QToolBar* BookManagerDock::pageToolbar() const
{
    return m_pageToolbar;
}

FixedLayoutBook* BookManagerDock::book() const
{
    return m_book;
}

OrientationLock BookManagerDock::orientationLock() const
{
    // Without a book the answer is None, so callers need no test of their own.
    return m_book ? m_book->metadata().orientationLock() : OrientationLock::None;
}

// Listing the pages

void BookManagerDock::updateBookManager(bool showDialog)
{
    refill(showDialog, m_form->twComicTree->currentPage());
}

// Empties the tree and fills it from m_book, then brings menus, toolbar and visibility in line.
// With no book only the emptying and the second half run, which hides the dock. The page to select
// is a parameter because a caller that has cleared the tree, such as deleteSelectedPage(), can no
// longer read it there.
void BookManagerDock::refill(bool showDialog, Page* previousPage)
{
    FileBrowserTree* tree = m_form->twComicTree;
    // Guarded, since the page may be deleted while the listing lets events through.
    QPointer<Page> previous = previousPage;
    // A refill started while this one lets events through lists the book
    // itself; this one then leaves the tree to it.
    const int generation = ++m_refillGeneration;
    tree->clear();
    if (m_book) {
        const QPointer<FixedLayoutBook> book = m_book;
        // Three things end a listing: the book was destroyed, the dock moved on to another book,
        // or a newer refill began. For example, if this refill took number 5 and a view button
        // starts number 6 during the listing, 5 no longer equals the counter and this one gives
        // up.
        auto stillWanted = [this, book, generation] {
            return book && m_book == book && generation == m_refillGeneration;
        };
        // Handed to the progress display so that cancelling can close the book through the
        // controller, which owns it. That comes back here as a changed m_book, and stillWanted
        // then fails.
        auto closeBook = [this] {
            if (m_bookController)
                m_bookController->closeBook(true, true);
        };
        // Lives until the end of this block, so the dialog also goes away on the early return.
        std::unique_ptr<QProgressDialog> dialog;
        if (showDialog)
            dialog = BookTreeLister::progressDialog(this, book->pageCount());
        auto sharesRow = [this](Page* first, Page* second) { return canFormTwoPageView(first, second); };
        const BookTreeLister::Progress progress = BookTreeLister::shownIn(dialog, this, stillWanted, closeBook);
        // The first page is preselected only when there is neither a previous page nor a dialog.
        // loadBook() lists with a dialog, and displayAddNewPageForBookLoad() picks the first row
        // afterwards. On false the refresh below is skipped as well.
        if (!BookTreeLister::list(tree, book, previous, !previous && !showDialog, sharesRow, progress))
            return;
    }
    updateContextMenus();
    updateDockState();
    emit menuChanged();
    setVisible(!m_book.isNull());
}

// Decides whether two pages share a row, and through makePairPages() also whether they may be
// paired. Title view and any orientation lock rule it out before the pages are looked at.
bool BookManagerDock::canFormTwoPageView(Page* first, Page* second)
{
    if (!m_book || m_form->twComicTree->viewMode() != FileBrowserTree::ThumbnailView
        || orientationLock() != OrientationLock::None)
        return false;
    const int mode = m_book->metadata().writingMode();
    return Pellix::isSpreadPair(first, second, mode) || Pellix::isFacingPair(first, second, mode);
}

// Answers for the two selected pages whether they could form a spread (dps true) or facing pages
// (dps false). Unlike canFormTwoPageView(), it tests neither the view mode nor the orientation
// lock here.
bool BookManagerDock::isPairPages(bool dps)
{
    const QPair<Page*, Page*> pair = m_form->twComicTree->selectedPagePair();
    if (!m_book || !pair.first)
        return false;
    return Pellix::canFormPair(pair.first, pair.second, m_book->metadata().writingMode(), dps);
}

bool BookManagerDock::isDPS()
{
    return isPairPages(true);
}

bool BookManagerDock::isFacingPages()
{
    return isPairPages(false);
}

void BookManagerDock::updateContextMenus()
{
    m_actions->update(m_book, [this](bool dps) { return isPairPages(dps); });
}

void BookManagerDock::updateDockState()
{
    toggleViewAction()->setEnabled(!m_book.isNull());
    if (m_book) {
        // Without a parent the toolbar would open as a window of its own, so it is shown only once
        // the main window has placed it.
        if (m_pageToolbar->parent())
            m_pageToolbar->show();
    } else {
        m_pageToolbar->clearFields();
        m_pageToolbar->hide();
    }
    emit menuChanged();
}

void BookManagerDock::getComicTreeContextMenu(const QPoint& point)
{
    m_actions->execContextMenu(m_book, point);
}

void BookManagerDock::displayBookManagerSettingMenu()
{
    m_actions->execSettingMenu();
}

void BookManagerDock::editComicBookPaneDetectionSettings()
{
    // The cast gives null for other kinds of book and for no book at all, and then nothing
    // happens.
    if (auto* comic = qobject_cast<Pellix::ComicBook*>(m_book.data()))
        PageManagerDialogs::editPanelDetection(comic);
}

// The book's life in the dock

void BookManagerDock::loadBook(FixedLayoutBook* book)
{
    loadBook(book, QStringList());
}

// Takes the book in, lists it under a progress dialog, and then either adds the given images as
// pages or, without images, selects the first page or offers to add some. A null book only goes to
// the operations and the last line.
void BookManagerDock::loadBook(FixedLayoutBook* book, const QStringList& imageList)
{
    m_book = book;
    m_operations->setBook(book);
    if (book) {
        // Loading the same book a second time must not connect again, or each corrupt image would
        // be recorded twice. Qt can only detect the duplicate because the slot is a member
        // function and not a lambda.
        connect(book, &FixedLayoutBook::imageCorrupted, this, &BookManagerDock::addToCorruptImageList,
                Qt::UniqueConnection);
        m_form->pbTitleView->show();
        m_form->pbThumbnailView->show();
        // Set before the listing, because canFormTwoPageView() reads the view mode to decide which
        // pages share a row.
        m_form->twComicTree->setViewMode(FileBrowserTree::ThumbnailView);
        m_form->pbThumbnailView->setChecked(true);
        const QPointer<FixedLayoutBook> loading = book;
        refill(true, m_form->twComicTree->currentPage());
        // Cancelled while listing, and closed.
        if (!loading || m_book != loading)
            return;
        emit pagesAdded();
        if (!imageList.isEmpty()) {
            // addPages() takes a list it may modify; the copy keeps imageList whole for the
            // removal of the wizard's files below.
            QStringList images = imageList;
            addPages(false, &images, Pellix::INSERT_AT_END);
            // The pages hold copies of the images now.
            PageOperations::removeWizardCopies(imageList);
            // Tested again because adding pages may let events through, and because no image may
            // have become a page.
            if (m_book && m_book->pageCount() > 0)
                showImportTips();
        } else {
            displayAddNewPageForBookLoad();
        }
    }
    m_adding->showKeptSkipped();
}

void BookManagerDock::closeBook()
{
    log().debug(QStringLiteral("book closed in book manager"));
    // Dropped here and in the operations before the tree is emptied, so a listing still in
    // progress sees the change and stops. The book itself is not deleted here.
    m_book = nullptr;
    m_operations->setBook(nullptr);
    clearBookManager();
    m_pageToolbar->clearFields();
}

// Empties and hides the dock but leaves m_book set. Called on its own with a book open, it is
// undone by the next updateBookManager().
void BookManagerDock::clearBookManager()
{
    m_form->twComicTree->clear();
    m_form->twComicTree->headerItem()->setText(0, tr("Book"));
    m_pageToolbar->hide();
    hide();
}

void BookManagerDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateMenus();
        if (m_book) {
            // Comes after retranslateMenus(), which may put the form's own header texts back. The
            // rows are then listed again in the new language.
            m_form->twComicTree->setHeaderTexts(bookTypeDisplayName(BookType(m_book->bookType())));
            updateBookManager(false);
        }
    }
    QDockWidget::changeEvent(event);
}

// Views

void BookManagerDock::showTitleView(bool showDialog)
{
    // The mode goes first because the refill lays out rows by it. setChecked() does not emit
    // clicked(), so this slot is not entered again.
    m_form->twComicTree->setViewMode(FileBrowserTree::TitleView);
    m_form->pbTitleView->setChecked(true);
    updateBookManager(showDialog);
}

void BookManagerDock::showThumbnailView(bool showDialog)
{
    m_form->twComicTree->setViewMode(FileBrowserTree::ThumbnailView);
    m_form->pbThumbnailView->setChecked(true);
    updateBookManager(showDialog);
}

// Adding pages

void BookManagerDock::displayAddNewPageForBookLoad()
{
    // A book with pages, say 12, gets its first page selected and nothing is asked. An empty one
    // gets the dialog for adding pages, and the tips follow only if pages came of it.
    if (!Pellix::isSupportedBookType(m_book))
        return;
    if (m_book->pageCount() > 0) {
        // The single top row stands for the book, and the pages are below it.
        QTreeWidgetItem* bookRow = m_form->twComicTree->topLevelItem(0);
        if (bookRow && bookRow->childCount() > 0)
            m_form->twComicTree->setCurrentItem(bookRow->child(0));
        return;
    }
    displayAddNewPageDialog();
    if (m_book && m_book->pageCount() > 0)
        showImportTips();
}

void BookManagerDock::displayAddNewPageDialog()
{
    if (!Pellix::isSupportedBookType(m_book))
        return;
    // With a current page the insert position is left to be chosen; without one there is nothing
    // to insert next to, so the pages go to the end.
    addPages(false, nullptr, m_form->twComicTree->currentPage() ? Pellix::INSERT_NONE_CHOSEN : Pellix::INSERT_AT_END);
}

void BookManagerDock::displayAddCustomPageDialog()
{
    if (!Pellix::isSupportedBookType(m_book))
        return;
    addPages(true, nullptr, m_form->twComicTree->currentPage() ? Pellix::INSERT_NONE_CHOSEN : Pellix::INSERT_AT_END);
}

void BookManagerDock::addToCorruptImageList(const QString& imagePath)
{
    m_operations->addSkipped(0, imagePath);
}

void BookManagerDock::addToSmallImageList(const QString& imagePath)
{
    m_operations->addSkipped(1, imagePath);
}

void BookManagerDock::showSkippedImagesMessage(int kind)
{
    PageManagerDialogs::showSkippedImages(kind, m_operations->takeSkipped(kind));
}

void BookManagerDock::addPages(bool isAdvanced, QStringList* selectedFiles,
                               Pellix::PAGE_INSERT_POSITION pageInsertPosition)
{
    // When nothing was added, neither the tree nor the size check below is touched.
    if (!Pellix::isSupportedBookType(m_book) || !m_adding->addFiles(isAdvanced, selectedFiles, pageInsertPosition))
        return;
    updateBookManager(false);
    // Called for the memory and size alerts it shows when the book has grown; its answer is not
    // needed here.
    if (m_bookController)
        m_bookController->isBuildFeasible();
}

// Does not list the book again, unlike addPages(), so the caller has to. The result counts images
// and not pages: in a kids' spread book, six images placed two to a page give 6, not 3.
int BookManagerDock::addImagesAsPages(const QStringList& images, bool isAdvanced, int insertIndex,
                                      const QStringList& prefixes, ProgressHandler* handler)
{
    const PageOperations::Result result = m_operations->addImagesAsPages(images, isAdvanced, insertIndex, prefixes,
                                                                         handler);
    m_adding->showSkipped(result);
    return result.placed;
}

bool BookManagerDock::acceptImageFile(const QString& path)
{
    return m_operations->acceptImageFile(path);
}

bool BookManagerDock::waitForImageProcessing(Page* page)
{
    return m_operations->waitForImageProcessing(page);
}

void BookManagerDock::fixPagesAfterInsertion(Pellix::KidsBook* kidsBook,
                                             Pellix::PAGE_INSERT_POSITION pageInsertPosition, int insertBeginIndex,
                                             int totalImagesInserted, ProgressHandler* handler)
{
    m_operations->fixPagesAfterInsertion(kidsBook, pageInsertPosition, insertBeginIndex, totalImagesInserted, handler);
}

void BookManagerDock::showImportTips()
{
    if (m_book)
        ImportTips::show(BookType(m_book->bookType()), m_book->pageCount());
}

void BookManagerDock::insertBlankPage()
{
    if (!m_book)
        return;
    if (m_book->bookType() == int(BookType::Kids))
        insertKidsBookBlankPage();
    else
        insertMangaBookBlankPage();
}

void BookManagerDock::insertKidsBookBlankPage()
{
    if (!m_book)
        return;
    if (m_adding->insertKidsBlankPage())
        updateBookManager(false);
}

void BookManagerDock::insertMangaBookBlankPage()
{
    if (!m_book)
        return;
    // Guards against the book being closed or replaced during the insertion, so another book is
    // not listed on its account.
    const QPointer<FixedLayoutBook> book = m_book;
    Page* current = m_form->twComicTree->currentPage();
    m_operations->insertBlankImagePage(current);
    if (current && book && m_book == book)
        updateBookManager(false);
}

void BookManagerDock::editMetadata()
{
    if (!m_book)
        return;
    log().info(QStringLiteral("Editing metadata..."));
    Pellix::Metrics::countEvent(Pellix::Metrics::metadataEditMetric);
    const QPointer<FixedLayoutBook> book = m_book;
    // A copy from before the dialog, needed to tell afterwards what the user changed.
    const BookMetadata current = m_book->metadata();
    BookMetadata edited;
    const bool accepted = PageManagerDialogs::editMetadata(m_book, current, &edited,
                                                           [this](const QString& text) { emit consoleMessage(text); });
    // The dialog runs events, so the book may be gone or another one open; the edits then belong
    // to nothing and are dropped.
    if (!book || m_book != book)
        return;
    if (accepted) {
        // Setting a lock on a manga book that had none means its pages can no longer be shown in
        // pairs. The pairs are removed first, and all pages are selected because
        // clearPageProperties() works on the selection only.
        if (BookMetadataChange::locksOrientation(m_book, current, edited)) {
            m_form->twComicTree->selectAll();
            clearPageProperties(true);
        }
        // False means a changed cover could not be brought into the book. The metadata is set all
        // the same, so this is only a message.
        if (!BookMetadataChange::apply(m_book, current, edited))
            emit consoleMessage(tr("Cover image could not be copied!"));
    }
    // A changed orientation lock alters the answers of canFormTwoPageView(), so the rows are laid
    // out again after apply().
    updateBookManager(false);
    emit bookSaved();
}

// Deleting

QPair<Page*, Page*> BookManagerDock::selectionBounds(const QList<Page*>& pages) const
{
    return PageOperations::selectionBounds(pages);
}

void BookManagerDock::deleteBookPage()
{
    const QList<Page*> pages = m_form->twComicTree->selectedPages(false);
    if (pages.isEmpty())
        return;
    if (!PageDeleting::scalingIdle())
        return;
    // Only a single page of a kids' spread book raises the question of which side to delete.
    // Several pages, or another kind of book, need just a confirmation.
    if (!m_operations->isKidsSpreadBook() || pages.size() != 1) {
        deleteSelectedPagesAfterConfirmation();
        return;
    }
    // The answers 1 and 2 become sides 0 (left) and 1 (right). Any other non-negative answer
    // deletes the whole page without a further question, and a negative one deletes nothing.
    const int side = PageManagerDialogs::askSpreadSide();
    if (side == 1 || side == 2)
        deletePageFromSpread(side - 1);
    else if (side >= 0)
        deleteSelectedPage();
}

void BookManagerDock::deleteSelectedPagesAfterConfirmation()
{
    if (PageManagerDialogs::confirmDeletion())
        deleteSelectedPage();
}

void BookManagerDock::deleteSelectedPage()
{
    FileBrowserTree* tree = m_form->twComicTree;
    const QList<Page*> pages = tree->selectedPages(false);
    if (pages.isEmpty() || !m_book)
        return;
    // Repeated from deleteBookPage(), because a dialog may have run since and because this slot
    // can also be called directly.
    if (!PageDeleting::scalingIdle())
        return;
    const QPair<Page*, Page*> bounds = selectionBounds(pages);

    // Rows keep no page that is about to go; the page to select is kept instead.
    const QPointer<Page> toSelect = tree->pageNextTo(bounds.first, bounds.second);

    // The order matters: listeners let go of the page, the tree drops its rows, and only then are
    // the pages deleted. Otherwise a row or an editor could still point to a deleted page.
    emit pageChanged(nullptr);
    tree->clear();
    m_operations->deletePages(pages);
    // The tree is empty by now, so updateBookManager() would find no current page. If no neighbour
    // was left, toSelect is null and the refill selects the first page, if there is one.
    refill(false, toSelect);
    emit itemSelectionChanged();
}

void BookManagerDock::deletePageFromSpread(int pageSide)
{
    const QList<Page*> pages = m_form->twComicTree->selectedPages(false);
    if (pages.size() != 1 || !m_book || !m_deleting->deleteSpreadSide(pages.first(), pageSide))
        return;
    updateBookManager(false);
    emit itemSelectionChanged();
}

// Order and pairs

void BookManagerDock::movePages(const QList<Page*>& pages, int index)
{
    if (!m_book)
        return;
    m_operations->movePages(pages, index);
    // The rows are rebuilt from the book, so the tree shows the order the book ended up with and
    // not the one the drop left behind.
    updateBookManager(false);
}

void BookManagerDock::makePairPages(bool dps)
{
    QAction* action = dps ? m_form->actionSetDPS : m_form->actionSetFacingPages;
    if (!action->isChecked()) {
        clearPageProperties(true);
        return;
    }
    if (!m_book)
        return;
    // The operations ask back for each candidate pair, so the rule that lays out rows also limits
    // which pages are joined: in title view or under an orientation lock none are.
    const bool changed = m_operations->pairPages(
        m_form->twComicTree->selectedPages(true), dps,
        [this](Page* page, Page* follower) { return canFormTwoPageView(page, follower); });
    emit showLandscapeMode();
    if (changed)
        updateBookManager(false);
}

void BookManagerDock::makeDPS()
{
    // Remembered and set again after the clearing, because makePairPages() takes an unchecked
    // action as the wish to remove pairs.
    const bool checked = m_form->actionSetDPS->isChecked();
    // Existing pairs go first, so a page in a facing pair is free to join a spread. With false the
    // tree is not listed between clearing and pairing.
    clearPageProperties(false);
    m_form->actionSetDPS->setChecked(checked);
    makePairPages(true);
}

void BookManagerDock::makeFacingPages()
{
    const bool checked = m_form->actionSetFacingPages->isChecked();
    clearPageProperties(false);
    m_form->actionSetFacingPages->setChecked(checked);
    makePairPages(false);
}

void BookManagerDock::makeAllDPS()
{
    m_form->twComicTree->selectAll();
    // Checked only after selectAll(), whose selection change updates the menus and may alter the
    // check. setChecked() does not emit triggered(), so makeDPS() is called explicitly.
    m_form->actionSetDPS->setChecked(true);
    makeDPS();
}

void BookManagerDock::makeAllFacingPages()
{
    m_form->twComicTree->selectAll();
    m_form->actionSetFacingPages->setChecked(true);
    makeFacingPages();
}

// Removes the pairs of the selected pages. The tree is listed again only when this is the last
// step of a command and something was cleared, so a caller passing false has to see to the
// listing.
void BookManagerDock::clearPageProperties(bool lastAction)
{
    if (!m_book)
        return;
    const int cleared = m_operations->clearPairs(m_form->twComicTree->selectedPages(true));
    if (lastAction && cleared > 0)
        updateBookManager(false);
}

void BookManagerDock::clearAllPageProperties()
{
    m_form->twComicTree->selectAll();
    clearPageProperties(true);
}
