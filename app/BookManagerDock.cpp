#include "BookManagerDock.h"

#include "AddPageDialog.h"
#include "BookController.h"
#include "BookMetadata.h"
#include "BookMetadataChange.h"
#include "BookMetadataDialog.h"
#include "BookTreeLister.h"
#include "ClassLogger.h"
#include "ComicBook.h"
#include "ComicImporterDialog.h"
#include "ConfirmationDialog.h"
#include "DeleteConfirmationBox.h"
#include "DeletePageDialog.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "FlowLayout.h"
#include "ImageUtils.h"
#include "ImportTips.h"
#include "KidsBook.h"
#include "KidsBookMetadataDialog.h"
#include "MetricVocabulary.h"
#include "Page.h"
#include "PageOperations.h"
#include "PagePairing.h"
#include "PageToolbar.h"
#include "PaneDetectionSettingsDialog.h"
#include "ProgressHandler.h"
#include "ScaleImageThread.h"
#include "SharedConstants.h"
#include "TimedOperation.h"
#include "UserDialogs.h"
#include "VLNonClosingProgressDialog.h"
#include "VLSettings.h"

#include "ui_BookManagerDock.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>

#include <type_traits>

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
    m_form->setupUi(this);
    connect(m_operations, &PageOperations::consoleMessage, this, &BookManagerDock::consoleMessage);
    connect(m_operations, &PageOperations::forceShowConsole, this, &BookManagerDock::forceShowConsole);
    m_operations->setPageMarker(
        [this](const QStringList& images, QMap<QString, QList<QRectF>>* rects) { return markPages(images, rects); });
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setUpForm();
    connectForm();
    setObjectName(QStringLiteral("BookManager"));
    retranslateMenus();
    m_pageToolbar->hide();
}

BookManagerDock::~BookManagerDock()
{
    delete m_pageToolbar;
}

void BookManagerDock::setUpForm()
{
    Ui_BookManagerDock& f = *m_form;
    QFont tiny = f.twComicTree->headerItem()->font(0);
    tiny.setPointSize(1);
    f.twComicTree->headerItem()->setFont(1, tiny);
    f.twComicTree->headerItem()->setFont(2, tiny);

    // The tool buttons wrap into another row where the dock is too narrow
    // for all of their texts side by side.
    auto* buttons = new FlowLayout(f.wToolButtons);
    buttons->setObjectName(QStringLiteral("toolButtonLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    for (QWidget* button : {f.tbAddPageButton, f.tbDeletePageButton, f.tbBookSettingButton, f.tbPageSettingButton})
        buttons->addWidget(button);

    m_addPageMenu = new QMenu(this);
    m_addPageMenu->addAction(f.actionNewPage);
    m_addPageMenu->addAction(f.actionAddCustomPage);
    m_addPageMenu->addAction(f.actionInsertBlank);
    f.tbAddPageButton->setMenu(m_addPageMenu);

    m_bookSettingMenu = new QMenu(this);
    m_bookSettingMenu->addAction(f.actionPaneDetectionSetting);
    m_bookSettingMenu->addAction(f.actionMetaDataSetting);
    f.tbBookSettingButton->setMenu(m_bookSettingMenu);

    m_pageSettingMenu = new QMenu(this);
    m_pageSettingMenu->addAction(f.actionSetDPS);
    m_pageSettingMenu->addAction(f.actionSetFacingPages);
    m_pageSettingMenu->addAction(f.actionClearPageSettings);
    m_pageSettingMenu->addSeparator();
    m_pageSettingMenu->addAction(f.actionSetAllDPS);
    m_pageSettingMenu->addAction(f.actionSetAllFacingPages);
    m_pageSettingMenu->addAction(f.actionClearAll);
    f.tbPageSettingButton->setMenu(m_pageSettingMenu);
}

void BookManagerDock::connectForm()
{
    Ui_BookManagerDock& f = *m_form;
    FileBrowserTree* tree = f.twComicTree;
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &BookManagerDock::itemSelectionChanged);
    connect(tree, &QTreeWidget::itemClicked, this, &BookManagerDock::itemSelectionChanged);
    connect(tree, &FileBrowserTree::itemPropertyChanged, this, [this] { updateBookManager(false); });
    connect(tree, &QWidget::customContextMenuRequested, this, &BookManagerDock::getComicTreeContextMenu);
    connect(f.tbAddPageButton, &QAbstractButton::clicked, this, &BookManagerDock::displayAddNewPageDialog);
    connect(f.actionNewPage, &QAction::triggered, this, &BookManagerDock::displayAddNewPageDialog);
    connect(f.tbDeletePageButton, &QAbstractButton::clicked, this, &BookManagerDock::deleteBookPage);
    connect(f.actionDeletePage, &QAction::triggered, f.tbDeletePageButton, &QAbstractButton::clicked);
    connect(f.pbTitleView, &QAbstractButton::clicked, this, [this] { showTitleView(false); });
    connect(f.pbThumbnailView, &QAbstractButton::clicked, this, [this] { showThumbnailView(false); });
    connect(f.actionAddCustomPage, &QAction::triggered, this, &BookManagerDock::displayAddCustomPageDialog);
    connect(f.actionMetaDataSetting, &QAction::triggered, this, &BookManagerDock::editMetadata);
    connect(f.actionPaneDetectionSetting, &QAction::triggered, this,
            &BookManagerDock::editComicBookPaneDetectionSettings);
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
    m_pageSettingMenu->setTitle(tr("Page Settings"));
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
    return m_book ? m_book->metadata().orientationLock() : OrientationLock::None;
}

bool BookManagerDock::isKidsSpreadBook() const
{
    return m_book && m_book->bookType() == int(BookType::Kids)
           && m_book->metadata().layoutType() == LayoutType::DoublePageSpread;
}

// Listing the pages

void BookManagerDock::updateBookManager(bool showDialog)
{
    refill(showDialog, m_form->twComicTree->currentPage());
}

void BookManagerDock::refill(bool showDialog, Page* previousPage)
{
    FileBrowserTree* tree = m_form->twComicTree;
    QPointer<Page> previous = previousPage;
    // A refill started while this one lets events through lists the book
    // itself; this one then leaves the tree to it.
    const int generation = ++m_refillGeneration;
    tree->clear();
    if (m_book) {
        const QPointer<FixedLayoutBook> book = m_book;
        auto stillWanted = [this, book, generation] {
            return book && m_book == book && generation == m_refillGeneration;
        };
        auto closeBook = [this] {
            if (m_bookController)
                m_bookController->closeBook(true, true);
        };
        std::unique_ptr<QProgressDialog> dialog;
        if (showDialog)
            dialog = BookTreeLister::progressDialog(this, book->pageCount());
        auto sharesRow = [this](Page* first, Page* second) { return canFormTwoPageView(first, second); };
        const BookTreeLister::Progress progress = BookTreeLister::shownIn(dialog, this, stillWanted, closeBook);
        if (!BookTreeLister::list(tree, book, previous, !previous && !showDialog, sharesRow, progress))
            return;
    }
    updateContextMenus();
    updateDockState();
    emit menuChanged();
    setVisible(!m_book.isNull());
}

bool BookManagerDock::canFormTwoPageView(Page* first, Page* second)
{
    if (!m_book || m_form->twComicTree->viewMode() != FileBrowserTree::ThumbnailView
        || orientationLock() != OrientationLock::None)
        return false;
    const int mode = m_book->metadata().writingMode();
    return Pellix::isSpreadPair(first, second, mode) || Pellix::isFacingPair(first, second, mode);
}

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
    Ui_BookManagerDock& f = *m_form;
    if (!Pellix::isSupportedBookType(m_book)) {
        for (QWidget* button : {static_cast<QWidget*>(f.tbAddPageButton), static_cast<QWidget*>(f.tbDeletePageButton)})
            button->setEnabled(false);
        for (QAction* action :
             {f.actionNewPage, f.actionAddCustomPage, f.actionPaneDetectionSetting, f.actionInsertBlank})
            action->setEnabled(false);
        f.tbPageSettingButton->hide();
        return;
    }
    const int type = m_book->bookType();
    const bool kids = type == int(BookType::Kids);
    const bool unlocked = orientationLock() == OrientationLock::None;
    const bool selected = !f.twComicTree->selectedPages(false).isEmpty();
    f.tbAddPageButton->setEnabled(true);
    f.actionNewPage->setEnabled(true);
    f.actionAddCustomPage->setEnabled(!kids);
    f.actionAddCustomPage->setVisible(!kids);
    f.actionPaneDetectionSetting->setVisible(!kids);
    f.actionPaneDetectionSetting->setEnabled(type == int(BookType::Comic) && m_book->pageCount() > 0);
    f.tbDeletePageButton->setEnabled(selected);
    f.tbPageSettingButton->setVisible(unlocked && selected);
    f.actionInsertBlank->setEnabled(unlocked ? f.twComicTree->currentPage() && !kids : kids);
    if (unlocked) {
        f.actionSetDPS->setChecked(isDPS());
        f.actionSetFacingPages->setChecked(isFacingPages());
    }
}

void BookManagerDock::updateDockState()
{
    toggleViewAction()->setEnabled(!m_book.isNull());
    if (m_book) {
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
    Ui_BookManagerDock& f = *m_form;
    FileBrowserTree* tree = f.twComicTree;
    const int kind = tree->itemKindAt(point);
    if (kind == FileBrowserTree::NoRow)
        return;
    QMenu menu(tree);
    menu.setLayoutDirection(QApplication::layoutDirection());
    if (kind == FileBrowserTree::BookRow) {
        log().debug(QStringLiteral("Page is NULL"));
        menu.addAction(f.actionMetaDataSetting);
        menu.addAction(f.actionPaneDetectionSetting);
    } else {
        menu.addAction(f.actionNewPage);
        menu.addAction(f.actionAddCustomPage);
        if (m_book && m_book->bookType() == int(BookType::Kids))
            menu.addAction(f.actionInsertBlank);
        menu.addAction(f.actionDeletePage);
        if (orientationLock() == OrientationLock::None) {
            // Adding an action the menu holds moves it to the end.
            if (tree->currentPage())
                menu.addAction(f.actionInsertBlank);
            menu.addMenu(m_pageSettingMenu);
        }
    }
    UserDialogs::instance()->execMenu(&menu, QCursor::pos());
}

void BookManagerDock::displayBookManagerSettingMenu()
{
    QMenu menu(m_form->twComicTree);
    menu.addAction(m_form->actionMetaDataSetting);
    menu.addAction(m_form->actionPaneDetectionSetting);
    QToolButton* button = m_form->tbBookSettingButton;
    UserDialogs::instance()->execMenu(&menu, button->mapToGlobal(button->rect().bottomRight()));
}

void BookManagerDock::editComicBookPaneDetectionSettings()
{
    auto* comic = qobject_cast<Pellix::ComicBook*>(m_book.data());
    if (!comic)
        return;
    PaneDetectionSettingsDialog dialog(comic);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    UserDialogs::instance()->execDialog(&dialog);
}

// The book's life in the dock

void BookManagerDock::loadBook(FixedLayoutBook* book)
{
    loadBook(book, QStringList());
}

void BookManagerDock::loadBook(FixedLayoutBook* book, const QStringList& imageList)
{
    m_book = book;
    m_operations->setBook(book);
    if (book) {
        connect(book, &FixedLayoutBook::imageCorrupted, this, &BookManagerDock::addToCorruptImageList,
                Qt::UniqueConnection);
        m_form->pbTitleView->show();
        m_form->pbThumbnailView->show();
        m_form->twComicTree->setViewMode(FileBrowserTree::ThumbnailView);
        m_form->pbThumbnailView->setChecked(true);
        const QPointer<FixedLayoutBook> loading = book;
        refill(true, m_form->twComicTree->currentPage());
        // Cancelled while listing, and closed.
        if (!loading || m_book != loading)
            return;
        emit pagesAdded();
        if (!imageList.isEmpty()) {
            QStringList images = imageList;
            addPages(false, &images, Pellix::INSERT_AT_END);
            // The pages hold copies of the images now.
            PageOperations::removeWizardCopies(imageList);
            if (m_book && m_book->pageCount() > 0)
                showImportTips();
        } else {
            displayAddNewPageForBookLoad();
        }
    }
    for (int kind : {0, 1}) {
        const QStringList skipped = m_operations->takeSkipped(kind);
        if (!skipped.isEmpty())
            showSkippedImages(kind, skipped);
    }
}

void BookManagerDock::closeBook()
{
    log().debug(QStringLiteral("book closed in book manager"));
    m_book = nullptr;
    m_operations->setBook(nullptr);
    clearBookManager();
    m_pageToolbar->clearFields();
}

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
            m_form->twComicTree->setHeaderTexts(bookTypeDisplayName(BookType(m_book->bookType())));
            updateBookManager(false);
        }
    }
    QDockWidget::changeEvent(event);
}

// Views

void BookManagerDock::showTitleView(bool showDialog)
{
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
    if (!Pellix::isSupportedBookType(m_book))
        return;
    if (m_book->pageCount() > 0) {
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
    showSkippedImages(kind, m_operations->takeSkipped(kind));
}

void BookManagerDock::showSkipped(const PageOperations::Result& result)
{
    if (!result.unreadable.isEmpty())
        showSkippedImages(0, result.unreadable);
    if (!result.tooSmall.isEmpty())
        showSkippedImages(1, result.tooSmall);
}

void BookManagerDock::showSkippedImages(int kind, const QStringList& images)
{
    const QString list = images.join(QLatin1Char('\n'));
    const QString text = kind == 0
                             ? tr("\nOne or more images were skipped because they could be corrupt:\n\n%1").arg(list)
                             : tr("\nOne or more images were skipped because they are smaller than %1x%2: \n\n%3")
                                   .arg(QString::number(400), QString::number(400), list);
    ConfirmationDialog dialog;
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setCancelVisible(false);
    dialog.setLearnMoreVisible(false);
    dialog.setMessage(text);
    dialog.adjustSize();
    UserDialogs::instance()->execDialog(&dialog);
}

bool BookManagerDock::choosePlace(bool blankPage, Pellix::PAGE_INSERT_POSITION& position, int& insertIndex)
{
    const QPointer<FixedLayoutBook> book = m_book;
    Page* current = m_form->twComicTree->currentPage();
    int chosenPage = -1;
    if (m_book->bookType() == int(BookType::Kids) && m_book->pageCount() > 0) {
        AddPageDialog dialog(m_book->metadata().layoutType(), this);
        if (blankPage)
            dialog.setIsBlankPage(true);
        dialog.setNumberOfPages(m_book->pageCount());
        dialog.setDefaultPage(current ? current->index() : m_book->pageCount());
        if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted || !book || m_book != book)
            return false;
        position = dialog.getPageInsertPosition();
        chosenPage = dialog.getPageNumber();
        current = m_form->twComicTree->currentPage();
    }
    const int currentIndex = current ? current->index() : m_book->pageCount() - 1;
    insertIndex = Pellix::insertIndexForPosition(position, m_book->pageCount(), currentIndex, chosenPage);
    if (insertIndex == m_book->pageCount() && position != Pellix::INSERT_BETWEEN_SIDES)
        position = Pellix::INSERT_AT_END;
    return true;
}

void BookManagerDock::showBusy(ui::VLNonClosingProgressDialog& dialog, const QString& label, ProgressHandler& handler)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setLabelText(label);
    dialog.setRange(0, 0);
    handler.connectToDialog(&dialog);
    connect(m_operations, &PageOperations::cancellingEnds, &dialog, [&dialog] { dialog.setAllowCancel(false); });
    dialog.show();
}

bool BookManagerDock::placeAndRun(bool blankPage, Pellix::PAGE_INSERT_POSITION position, const QString& label,
                                  const std::function<void(Pellix::PAGE_INSERT_POSITION, int, ProgressHandler*)>& work)
{
    const QPointer<FixedLayoutBook> book = m_book;
    auto bookGone = [this, &book] { return !book || m_book != book; };
    int insertIndex = 0;
    if (!choosePlace(blankPage, position, insertIndex))
        return false;
    emit pageChanged(nullptr);
    if (bookGone())
        return false;
    ui::VLNonClosingProgressDialog dialog(this);
    ProgressHandler handler;
    showBusy(dialog, label, handler);
    work(position, insertIndex, &handler);
    dialog.close();
    return !bookGone();
}

void BookManagerDock::addPages(bool isAdvanced, QStringList* selectedFiles,
                               Pellix::PAGE_INSERT_POSITION pageInsertPosition)
{
    if (!Pellix::isSupportedBookType(m_book))
        return;
    // Dialogs and waits run events: whatever closes the book meanwhile ends
    // the import without touching it.
    const QPointer<FixedLayoutBook> book = m_book;
    auto bookGone = [this, &book] { return !book || m_book != book; };
    log().info(QStringLiteral("Adding page(s) to book..."));

    QStringList files;
    if (selectedFiles) {
        files = *selectedFiles;
    } else {
        files = UserDialogs::instance()->openFileNames(this, tr("Add Pages"),
                                                       VLSettings::instance()->path(VLSettings::ResourcesDir),
                                                       ImageUtils::importImageFilter(), nullptr);
    }
    if (files.isEmpty()) {
        log().info(QStringLiteral("No files selected. Exiting."));
        return;
    }
    VLSettings::instance()->setPath(VLSettings::ResourcesDir, QFileInfo(files.first()).absolutePath());
    if (bookGone())
        return;

    auto add = [&](Pellix::PAGE_INSERT_POSITION position, int insertIndex, ProgressHandler* handler) {
        const PageOperations::Result result = m_operations->addFiles(files, isAdvanced, position, insertIndex, handler);
        if (!bookGone())
            showSkipped(result);
    };
    if (!placeAndRun(false, pageInsertPosition, tr("Adding Pages ..."), add))
        return;
    updateBookManager(false);
    if (m_bookController)
        m_bookController->isBuildFeasible();
}

int BookManagerDock::addImagesAsPages(const QStringList& images, bool isAdvanced, int insertIndex,
                                      const QStringList& prefixes, ProgressHandler* handler)
{
    const PageOperations::Result result = m_operations->addImagesAsPages(images, isAdvanced, insertIndex, prefixes,
                                                                         handler);
    showSkipped(result);
    return result.placed;
}

bool BookManagerDock::markPages(const QStringList& images, QMap<QString, QList<QRectF>>* rects)
{
    ComicImporterDialog dialog(images, this,
                               Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                   | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted || dialog.isCancelled())
        return false;
    *rects = dialog.pageRects();
    dialog.close();
    return true;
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
    log().info(QStringLiteral("Adding blank page to kids book"));
    auto insert = [this](Pellix::PAGE_INSERT_POSITION position, int insertIndex, ProgressHandler* handler) {
        m_operations->insertKidsBlankPage(position, insertIndex, handler);
    };
    if (placeAndRun(true, Pellix::INSERT_AT_END, tr("Adding Blank Page..."), insert))
        updateBookManager(false);
}

void BookManagerDock::insertMangaBookBlankPage()
{
    if (!m_book)
        return;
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
    const BookMetadata current = m_book->metadata();
    BookMetadata edited;
    bool accepted = false;
    auto run = [&](auto& dialog) {
        dialog.setWindowTitle(SharedConstants::appDisplayName);
        dialog.setMetadata(current);
        if constexpr (std::is_same_v<std::decay_t<decltype(dialog)>, BookMetadataDialog>)
            dialog.setOriginalResolutionDisabled(m_book->pageCount() > 0);
        connect(&dialog, &std::decay_t<decltype(dialog)>::emitConsoleMessage, this, &BookManagerDock::consoleMessage);
        accepted = UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted;
        edited = dialog.metadata();
    };
    if (m_book->bookType() == int(BookType::Kids)) {
        KidsBookMetadataDialog dialog;
        run(dialog);
    } else {
        BookMetadataDialog dialog;
        run(dialog);
    }
    if (!book || m_book != book)
        return;
    if (accepted) {
        if (BookMetadataChange::locksOrientation(m_book, current, edited)) {
            m_form->twComicTree->selectAll();
            clearPageProperties(true);
        }
        if (!BookMetadataChange::apply(m_book, current, edited))
            emit consoleMessage(tr("Cover image could not be copied!"));
    }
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
    if (Pellix::ScaleImageThread::isBusy()) {
        Pellix::ScaleImageThread::warnStillProcessing();
        return;
    }
    if (!isKidsSpreadBook() || pages.size() != 1) {
        deleteSelectedPagesAfterConfirmation();
        return;
    }
    DeletePageDialog dialog;
    if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted)
        return;
    switch (dialog.selectedSide()) {
    case 1:
        deletePageFromSpread(0);
        break;
    case 2:
        deletePageFromSpread(1);
        break;
    default:
        deleteSelectedPage();
        break;
    }
}

void BookManagerDock::deleteSelectedPagesAfterConfirmation()
{
    DeleteConfirmationBox box(nullptr, true);
    box.setCheckBoxVisible(false);
    box.setOkButtonText(tr("Delete Page and Save"));
    if (UserDialogs::instance()->execDialog(&box) == QDialog::Accepted)
        deleteSelectedPage();
}

void BookManagerDock::deleteSelectedPage()
{
    FileBrowserTree* tree = m_form->twComicTree;
    const QList<Page*> pages = tree->selectedPages(false);
    if (pages.isEmpty() || !m_book)
        return;
    if (Pellix::ScaleImageThread::isBusy()) {
        Pellix::ScaleImageThread::warnStillProcessing();
        return;
    }
    const QPair<Page*, Page*> bounds = selectionBounds(pages);

    // Rows keep no page that is about to go; the page to select is kept instead.
    const QPointer<Page> toSelect = tree->pageNextTo(bounds.first, bounds.second);

    emit pageChanged(nullptr);
    tree->clear();
    m_operations->deletePages(pages);
    refill(false, toSelect);
    emit itemSelectionChanged();
}

void BookManagerDock::deletePageFromSpread(int pageSide)
{
    const QList<Page*> pages = m_form->twComicTree->selectedPages(false);
    if (pages.size() != 1 || !m_book)
        return;
    ui::VLNonClosingProgressDialog dialog(this);
    dialog.setAllowCancel(false);
    dialog.setLabelText(tr("Deleting the selection and updating the book..."));
    dialog.setRange(0, 0);
    dialog.show();

    emit pageChanged(nullptr);
    const QPointer<FixedLayoutBook> book = m_book;
    ProgressHandler handler;
    handler.connectToDialog(&dialog);
    m_operations->deleteSpreadSide(pages.first(), pageSide, &handler);
    dialog.close();
    if (!book || m_book != book)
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
    const bool changed = m_operations->pairPages(
        m_form->twComicTree->selectedPages(true), dps,
        [this](Page* page, Page* follower) { return canFormTwoPageView(page, follower); });
    emit showLandscapeMode();
    if (changed)
        updateBookManager(false);
}

void BookManagerDock::makeDPS()
{
    const bool checked = m_form->actionSetDPS->isChecked();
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
    m_form->actionSetDPS->setChecked(true);
    makeDPS();
}

void BookManagerDock::makeAllFacingPages()
{
    m_form->twComicTree->selectAll();
    m_form->actionSetFacingPages->setChecked(true);
    makeFacingPages();
}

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
