#pragma once

#include "PageOperations.h"
#include "SharedTypes.h"

#include <QDockWidget>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <memory>

class BookController;
class FileBrowserTree;
class PageAdding;
class PageDeleting;
class PageManagerActions;
class PageToolbar;
class ProgressHandler;
class QToolBar;
class QTreeWidgetItem;
class Ui_BookManagerDock;

namespace Pellix {
class FixedLayoutBook;
class KidsBook;
class Page;
} // namespace Pellix

// The "Page Manager" dock on the left of the main window: the open book's
// pages in the page tree, as titles or as thumbnails with pairs side by side,
// and the operations on them. The menus and which actions are offered are
// PageManagerActions', the dialogs PageManagerDialogs', the interaction of
// adding and deleting PageAdding's and PageDeleting's, and the page work
// itself PageOperations'; after every change the dock lists the book again
// and keeps the selected page selected. It
// also owns the page toolbar, which the main window places among its own.
// Hidden while no book is open.
class BookManagerDock : public QDockWidget
{
    Q_OBJECT

public:
    BookManagerDock(BookController* controller, QWidget* parent = nullptr);
    ~BookManagerDock() override;

    // The page of the tree's current cell; null when none.
    Pellix::Page* currentPage() const;
    // Made and owned by the dock; the main window places it.
    QToolBar* pageToolbar() const;
    Pellix::FixedLayoutBook* book() const;

    // The toggle action and the page toolbar follow whether a book is open.
    void updateDockState();
    // The selected page with the highest index and the one with the lowest.
    QPair<Pellix::Page*, Pellix::Page*> selectionBounds(const QList<Pellix::Page*>& pages) const;
    // Lists the images skipped as unreadable (0) or too small (1), and forgets them.
    void showSkippedImagesMessage(int kind);
    void showImportTips();
    // Creates the pages from the images (two per page in a kids' spread
    // book) at insertIndex; the number of images placed.
    int addImagesAsPages(const QStringList& images, bool isAdvanced, int insertIndex, const QStringList& prefixes,
                         ProgressHandler* handler);
    // Whether the image may become a page; unreadable and (in kids' books)
    // too small images are listed for the message.
    bool acceptImageFile(const QString& path);
    // Waits, with events running, until the new page's image is in the book;
    // false, with the page deleted, when it could not be processed, or when
    // the book went meanwhile.
    bool waitForImageProcessing(Pellix::Page* page);

signals:
    void itemSelectionChanged();
    void bookSaved();
    // With a null page before pages are added, inserted or deleted.
    void pageChanged(Pellix::Page* page);
    void consoleMessage(const QString& message);
    void menuChanged();
    void pagesAdded();
    void forceShowConsole();
    void showLandscapeMode();

public slots:
    // Lists the book's pages again, keeping the selected page selected.
    void updateBookManager(bool showDialog = false);
    void loadBook(Pellix::FixedLayoutBook* book);
    void loadBook(Pellix::FixedLayoutBook* book, const QStringList& imageList);
    void closeBook();
    void editComicBookPaneDetectionSettings();
    void showTitleView(bool showDialog = false);
    void showThumbnailView(bool showDialog = false);
    void displayAddNewPageForBookLoad();
    void addToCorruptImageList(const QString& imagePath);
    void addToSmallImageList(const QString& imagePath);
    void addPages(bool isAdvanced = false, QStringList* selectedFiles = nullptr,
                  Pellix::PAGE_INSERT_POSITION pageInsertPosition = Pellix::INSERT_AT_END);
    void fixPagesAfterInsertion(Pellix::KidsBook* kidsBook, Pellix::PAGE_INSERT_POSITION pageInsertPosition,
                                int insertBeginIndex, int totalImagesInserted, ProgressHandler* handler);
    void updateContextMenus();
    void getComicTreeContextMenu(const QPoint& point);
    void clearBookManager();
    void displayBookManagerSettingMenu();
    void displayAddNewPageDialog();
    void displayAddCustomPageDialog();
    void editMetadata();
    void deleteSelectedPagesAfterConfirmation();
    void deleteSelectedPage();
    // 0 the left side of the page, 1 its right side.
    void deletePageFromSpread(int pageSide);
    void deleteBookPage();
    void movePages(const QList<Pellix::Page*>& pages, int index);
    void makePairPages(bool dps);
    void makeDPS();
    void makeFacingPages();
    void makeAllDPS();
    void makeAllFacingPages();
    void clearPageProperties(bool lastAction = true);
    void clearAllPageProperties();
    bool isPairPages(bool dps);
    bool isDPS();
    bool isFacingPages();
    bool canFormTwoPageView(Pellix::Page* first, Pellix::Page* second);
    void insertBlankPage();
    void insertKidsBookBlankPage();
    void insertMangaBookBlankPage();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setUpForm();
    void connectForm();
    void retranslateMenus();
    // The refill: previous is the page to select again; with none and no
    // dialog, the first page is selected.
    void refill(bool showDialog, Pellix::Page* previous);
    OrientationLock orientationLock() const;

    std::unique_ptr<Ui_BookManagerDock> m_form;
    QPointer<Pellix::FixedLayoutBook> m_book;
    PageToolbar* m_pageToolbar = nullptr;
    BookController* m_bookController = nullptr;
    PageOperations* m_operations = nullptr;
    PageAdding* m_adding = nullptr;
    PageDeleting* m_deleting = nullptr;
    std::unique_ptr<PageManagerActions> m_actions;
    int m_refillGeneration = 0;
};
