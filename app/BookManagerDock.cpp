#include "BookManagerDock.h"

#include "AddPageDialog.h"
#include "BookController.h"
#include "BookMetadata.h"
#include "BookMetadataDialog.h"
#include "ClassLogger.h"
#include "ComicImporterDialog.h"
#include "ImageScalingState.h"
#include "ImageUtils.h"
#include "ImportTips.h"
#include "KidsBookMetadataDialog.h"
#include "Layout.h"
#include "PDFImageConversionThread.h"
#include "QFileUtils.h"
#include "ScalingEvents.h"
#include "TIFFImageConversionThread.h"
#include "VLSettings.h"
#include "ComicBook.h"
#include "ConfirmationDialog.h"
#include "DeleteConfirmationBox.h"
#include "DeletePageDialog.h"
#include "FileBrowserTree.h"
#include "FlowLayout.h"
#include "FixedLayoutBook.h"
#include "KidsBook.h"
#include "KidsBookPage.h"
#include "MetricVocabulary.h"
#include "PageToolbar.h"
#include "PagePairing.h"
#include "PaneDetectionSettingsDialog.h"
#include "ProgressHandler.h"
#include "ReadingView.h"
#include "ScaleImageThread.h"
#include "SharedConstants.h"
#include "TimedOperation.h"
#include "UserDialogs.h"
#include "VLNonClosingProgressDialog.h"

#include "ui_BookManagerDock.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QProgressDialog>
#include <QSet>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

using Pellix::FixedLayoutBook;
using Pellix::Page;
using Pellix::Metrics::TimedOperation;

namespace {

VL_CLASS_LOGGER(log, "BookManagerDock")

// The row under the book row that shows the page, or -1.
int rowOf(FileBrowserTree* tree, Page* page)
{
    QTreeWidgetItem* book = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    for (int row = 0; book && row < book->childCount(); ++row) {
        for (int column = 0; column < book->child(row)->columnCount(); ++column) {
            if (tree->pageAt(row, column) == page)
                return row;
        }
    }
    return -1;
}

// How often a listing shown in its progress dialog updates the dialog.
const int progressIntervalMs = 25;

using Conversions = std::vector<std::unique_ptr<QThread>>;

// A page the import made, and what became of its image.
struct NewPage
{
    QPointer<Page> page;
    QString image;
    bool settled = false;
    bool placed = false;
};

// Runs one PDF or TIFF extraction on its own thread while the progress dialog
// stays alive; the wait ends when the thread finishes, the user cancels or
// the book goes. The extracted images, empty after a cancel or a failure;
// the thread joins threads for the clean-up (it owns its images). errorLine
// receives the converter's first error line.
template<typename Thread>
QStringList extractImages(BookManagerDock* dock, const QString& file, ProgressHandler* handler,
                          const QPointer<FixedLayoutBook>& book, Conversions& threads, QString* errorLine,
                          const std::function<void(const QString&)>& onImage = {})
{
    auto* thread = new Thread(file);
    threads.emplace_back(thread);
    // Images announced while the conversion runs reach onImage here, in
    // order, before the end of the run does.
    QObject feed;
    if constexpr (std::is_same_v<Thread, Pellix::PDF::PDFImageConversionThread>) {
        if (onImage)
            QObject::connect(thread, &Thread::imageExtracted, &feed, [&onImage](const QString& path) { onImage(path); });
    }
    QObject::connect(thread, &Thread::emitImageConversionMessage, dock, &BookManagerDock::consoleMessage);
    QObject::connect(thread, &Thread::emitImageConversionMessage, dock, &BookManagerDock::forceShowConsole);
    QObject::connect(handler, &ProgressHandler::canceled, thread, &Thread::stopConversion, Qt::DirectConnection);
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(handler, &ProgressHandler::canceled, &loop, &QEventLoop::quit);
    if (book)
        QObject::connect(book.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    thread->start(QThread::InheritPriority);
    handler->setMessage(BookManagerDock::tr("Importing Images from %1 <br/> Please wait, this may take a while...")
                            .arg(QFileInfo(file).fileName().toHtmlEscaped()));
    while (thread->isRunning() && !handler->wasCanceled() && book && dock->book() == book)
        loop.exec();
    if (thread->isRunning())
        return QStringList();
    thread->wait();
    *errorLine = thread->errorLine();
    return thread->images();
}

// Conversion threads go only once they have finished; one still running is
// asked to stop first. Waiting keeps the events running.
void finishConversions(Conversions& threads)
{
    for (std::unique_ptr<QThread>& thread : threads) {
        if (thread->isRunning()) {
            QEventLoop loop;
            QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
            QMetaObject::invokeMethod(thread.get(), "stopConversion", Qt::DirectConnection);
            while (thread->isRunning())
                loop.exec();
        }
        thread->wait();
        thread.reset();
    }
    threads.clear();
}

// The folder the kids' wizard copied the pages of a PDF cover into: one
// private folder directly inside the temporary folder holding every image.
QString wizardCopyFolder(const QStringList& images)
{
    if (images.isEmpty())
        return QString();
    const QFileInfo folder(QFileInfo(images.first()).absolutePath());
    for (const QString& image : images) {
        if (QFileInfo(image).absolutePath() != folder.absoluteFilePath())
            return QString();
    }
    if (folder.isSymLink() || !folder.isDir())
        return QString();
    const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath();
    const QString canonical = folder.canonicalFilePath();
    if (temp.isEmpty() || canonical.isEmpty() || canonical == temp
        || QFileInfo(canonical).absolutePath() != temp)
        return QString();
    return canonical;
}

} // namespace

BookManagerDock::BookManagerDock(BookController* controller, QWidget* parent)
    : QDockWidget(parent)
    , m_form(new Ui_BookManagerDock)
    , m_bookController(controller)
{
    m_form->setupUi(this);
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
        // The pages are read while they are listed, each in an off-screen
        // view; one view serves them all.
        const Pellix::ReadingView::Session reading;
        const QPointer<FixedLayoutBook> book = m_book;
        const BookMetadata metadata = book->metadata();
        tree->addBookItem(metadata.title(), bookTypeDisplayName(BookType(book->bookType())));
        const bool rightToLeft = !Pellix::isLeftToRightMode(metadata.writingMode())
                                 && tree->viewMode() == FileBrowserTree::ThumbnailView;
        tree->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        std::unique_ptr<QProgressDialog> dialog;
        if (showDialog) {
            dialog = std::make_unique<QProgressDialog>(this);
            dialog->setWindowTitle(SharedConstants::appDisplayName);
            dialog->setWindowIcon(QIcon(QStringLiteral(":/icon/icons/pellixnova.ico")));
            dialog->setMinimumDuration(0);
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
            dialog->setLabelText(tr("Adding Pages..."));
            dialog->setCancelButtonText(tr("Cancel"));
            dialog->setRange(0, book->pageCount());
            dialog->show();
        }

        QTreeWidgetItem* selectItem = nullptr;
        int selectColumn = 0;
        const bool firstIfNone = !previous && !showDialog;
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

        // The dialog follows the listing and lets events through (its Cancel
        // among them) a few dozen times a second, not after every row: a
        // long book lists thousands of rows a second.
        QElapsedTimer sinceEvents;
        int i = 0;
        int j = 1;
        while (j < book->pageCount()) {
            log().debug(QStringLiteral("Checking if TOC"));
            Page* a = book->page(i);
            Page* b = book->page(j);
            if (canFormTwoPageView(a, b)) {
                listed(tree->addPagePairItem(a, b), a, b);
                i += 2;
                j += 2;
            } else {
                listed(tree->addPageItem(a), a, nullptr);
                ++i;
                ++j;
            }
            if (!dialog || (sinceEvents.isValid() && sinceEvents.elapsed() < progressIntervalMs))
                continue;
            sinceEvents.start();
            dialog->setValue(i);
            repaint();
            QCoreApplication::processEvents();
            // Whatever ran meanwhile may have taken the book or listed it anew.
            if (!book || m_book != book || generation != m_refillGeneration)
                return;
            if (!dialog->wasCanceled())
                continue;
            dialog.reset();
            if (m_bookController)
                m_bookController->closeBook(true, true);
            // Closed: the book and its rows are gone. Kept: the listing goes on.
            if (!book || m_book != book || generation != m_refillGeneration)
                return;
        }
        if (i < book->pageCount()) {
            Page* last = book->page(i);
            listed(tree->addPageItem(last), last, nullptr);
        }
        log().debug(QStringLiteral("Added all pages to file browser"));
        tree->expandAll();
        if (previous && selectItem)
            tree->setCurrentItem(selectItem, selectColumn, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dialog.reset();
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
        for (QAction* action : {f.actionNewPage, f.actionAddCustomPage, f.actionPaneDetectionSetting, f.actionInsertBlank})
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
    m_corruptImages.clear();
    m_smallImages.clear();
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
            const QString copies = wizardCopyFolder(imageList);
            if (!copies.isEmpty())
                QFileUtils::removeDirRecursively(copies);
            if (m_book && m_book->pageCount() > 0)
                showImportTips();
        } else {
            displayAddNewPageForBookLoad();
        }
    }
    if (!m_corruptImages.isEmpty())
        showSkippedImagesMessage(0);
    if (!m_smallImages.isEmpty())
        showSkippedImagesMessage(1);
}

void BookManagerDock::closeBook()
{
    log().debug(QStringLiteral("book closed in book manager"));
    m_book = nullptr;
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
    m_corruptImages << imagePath;
}

void BookManagerDock::addToSmallImageList(const QString& imagePath)
{
    m_smallImages << imagePath;
}

void BookManagerDock::showSkippedImagesMessage(int kind)
{
    QStringList& images = kind == 0 ? m_corruptImages : m_smallImages;
    const QString list = images.join(QLatin1Char('\n'));
    const QString text =
        kind == 0 ? tr("\nOne or more images were skipped because they could be corrupt:\n\n%1").arg(list)
                  : tr("\nOne or more images were skipped because they are smaller than %1x%2: \n\n%3")
                        .arg(QString::number(400), QString::number(400), list);
    ConfirmationDialog dialog;
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setCancelVisible(false);
    dialog.setLearnMoreVisible(false);
    dialog.setMessage(text);
    dialog.adjustSize();
    UserDialogs::instance()->execDialog(&dialog);
    images.clear();
}

int BookManagerDock::currentIndex() const
{
    if (Page* page = m_form->twComicTree->currentPage())
        return page->index();
    return m_book ? m_book->pageCount() - 1 : -1;
}

bool BookManagerDock::askInsertPosition(bool blankPage, Pellix::PAGE_INSERT_POSITION& position, int& chosenPage)
{
    AddPageDialog dialog(m_book->metadata().layoutType(), this);
    if (blankPage)
        dialog.setIsBlankPage(true);
    dialog.setNumberOfPages(m_book->pageCount());
    Page* current = m_form->twComicTree->currentPage();
    dialog.setDefaultPage(current ? current->index() : m_book->pageCount());
    if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted)
        return false;
    position = dialog.getPageInsertPosition();
    chosenPage = dialog.getPageNumber();
    return true;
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

    int chosenPage = -1;
    if (m_book->bookType() == int(BookType::Kids) && m_book->pageCount() > 0) {
        if (!askInsertPosition(false, pageInsertPosition, chosenPage) || bookGone())
            return;
    }
    const int insertIndex =
        Pellix::insertIndexForPosition(pageInsertPosition, m_book->pageCount(), currentIndex(), chosenPage);
    if (insertIndex == m_book->pageCount() && pageInsertPosition != Pellix::INSERT_BETWEEN_SIDES)
        pageInsertPosition = Pellix::INSERT_AT_END;

    emit pageChanged(nullptr);
    if (bookGone())
        return;
    log().info(QStringLiteral("Adding page(s) to book..."));
    TimedOperation importTiming(Pellix::Metrics::importImagesMetric);

    ui::VLNonClosingProgressDialog dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setLabelText(tr("Adding Pages ..."));
    dialog.setRange(0, 0);
    ProgressHandler handler;
    handler.connectToDialog(&dialog);
    dialog.show();

    // Comic and manga pages are made as their images become known, so that
    // their scaling overlaps the extraction of the pages after them; they are
    // waited for, counted and dropped again on a cancel as one batch at the
    // end. Kids' books need every image first (canvas size, spreads), and
    // custom pages the import dialog.
    const bool streaming = !isAdvanced && m_book->bookType() != int(BookType::Kids);
    QList<NewPage> started;
    QSet<QString> seen;
    bool extracting = true;
    if (streaming) {
        m_corruptImages.clear();
        m_smallImages.clear();
    }
    auto startPage = [&](const QString& image, const QString& prefix) {
        if (bookGone() || !acceptImageFile(image))
            return;
        int live = 0;
        for (const NewPage& made : qAsConst(started))
            live += made.page ? 1 : 0;
        Page* page = m_book->createPage(m_book->bookType(), insertIndex + live);
        if (!page)
            return;
        page->setImage(image, prefix, QRect());
        started << NewPage{page, image};
    };
    // Takes the pages out again, and the image files they brought into the book.
    auto dropStarted = [&](int from) {
        QStringList files;
        for (int i = from; i < started.size(); ++i) {
            if (started.at(i).page && !bookGone()) {
                files << started.at(i).page->imagePaths();
                m_book->deletePagePermanently(started.at(i).page);
            }
        }
        started.erase(started.begin() + from, started.end());
        removeUnusedImages(files);
    };
    QObject settling;
    if (streaming) {
        // Pages whose image is ready are finished while the extraction goes on.
        connect(Pellix::ScalingEvents::instance(), &Pellix::ScalingEvents::settled, &settling, [&] {
            for (NewPage& made : started) {
                if (!extracting || bookGone())
                    return;
                if (!made.settled && made.page && made.page->isImageProcessingDone()) {
                    made.settled = true;
                    made.placed = finishNewPage(made.page);
                }
            }
        }, Qt::QueuedConnection);
    }

    // A PDF or TIFF that gave no page is named, with what its converter said.
    auto reportNoPages = [this](bool pdf, const QString& file, const QString& errorLine) {
        // The console shows rich text; a file name is no markup.
        const QString name = file.toHtmlEscaped();
        QString text = pdf ? tr("Error importing PDF %1").arg(name) : tr("Error importing TIFF %1").arg(name);
        if (!errorLine.isEmpty())
            text += QStringLiteral(": ") + errorLine.toHtmlEscaped();
        emit consoleMessage(text);
        emit forceShowConsole();
    };

    // The PDF and TIFF files the images came from, so that one whose images
    // all stay out of the book is named too; their pages lie between first
    // and end of started when they are made as the images come.
    struct Converted
    {
        QString file;
        bool pdf;
        QString errorLine;
        QStringList images;
        int first;
        int end;
    };
    QList<Converted> converted;

    QStringList images;
    QStringList prefixes;
    Conversions threads;
    bool cancelled = false;
    for (const QString& file : qAsConst(files)) {
        TimedOperation imageTiming(Pellix::Metrics::importImageMetric);
        if (handler.wasCanceled()) {
            cancelled = true;
            break;
        }
        if (file.isEmpty())
            continue;
        const QString suffix = QFileInfo(file).suffix().toLower();
        const bool pdf = suffix == QLatin1String("pdf");
        if (!pdf && suffix != QLatin1String("tif") && suffix != QLatin1String("tiff")) {
            handler.setMessage(tr("Importing image %1 ...").arg(QFileInfo(file).fileName()));
            if (streaming)
                startPage(file, QString());
            images << file;
            prefixes << QString();
            continue;
        }
        TimedOperation conversionTiming(pdf ? Pellix::Metrics::importPdfMetric : Pellix::Metrics::importTiffMetric);
        log().info(QStringLiteral("Extracting images"));
        log().debug(file);
        const QString prefix = QFileInfo(file).baseName();
        const int firstOfFile = started.size();
        std::function<void(const QString&)> feed;
        // An extracted image is announced while the conversion runs and listed again at its end.
        auto startExtracted = [&](const QString& image) {
            if (!seen.contains(image)) {
                seen.insert(image);
                startPage(image, prefix);
            }
        };
        if (streaming)
            feed = startExtracted;
        QString errorLine;
        const QStringList extracted =
            pdf ? extractImages<Pellix::PDF::PDFImageConversionThread>(this, file, &handler, book, threads,
                                                                       &errorLine, feed)
                : extractImages<Pellix::TIFF::TIFFImageConversionThread>(this, file, &handler, book, threads,
                                                                         &errorLine);
        if (bookGone())
            break;
        if (handler.wasCanceled()) {
            log().info(pdf ? QStringLiteral("PDF import was cancelled!") : QStringLiteral("TIFF import was cancelled!"));
            cancelled = true;
            break;
        }
        if (extracted.isEmpty()) {
            if (streaming)
                dropStarted(firstOfFile);
            reportNoPages(pdf, file, errorLine);
            continue;
        }
        for (const QString& image : extracted) {
            if (streaming)
                startExtracted(image);
            images << image;
            prefixes << prefix;
        }
        converted << Converted{file, pdf, errorLine, extracted, firstOfFile, int(started.size())};
    }
    extracting = false;

    int placed = 0;
    if (streaming) {
        if (cancelled || bookGone()) {
            // Nothing of this import stays.
            dropStarted(0);
        } else {
            handler.setMessage(tr("Processing pages..."));
            handler.setMinimum(0);
            handler.setMaximum(started.size());
            for (int i = 0; i < started.size() && !bookGone(); ++i) {
                if (handler.wasCanceled()) {
                    // The pages made so far stay.
                    dropStarted(i);
                    cancelled = true;
                    break;
                }
                NewPage& made = started[i];
                handler.setMessage(tr("Processing page %1 of %2: %3")
                                       .arg(i + 1)
                                       .arg(started.size())
                                       .arg(QFileInfo(made.image).fileName()));
                if (!made.settled) {
                    made.settled = true;
                    made.placed = made.page && waitForImageProcessing(made.page);
                }
                placed += made.placed ? 1 : 0;
                handler.setProgress(i, QString());
            }
            for (const Converted& file : qAsConst(converted)) {
                bool gave = false;
                for (int i = file.first; i < file.end && i < started.size(); ++i)
                    gave = gave || started.at(i).placed;
                if (!gave && !cancelled && !bookGone())
                    reportNoPages(file.pdf, file.file, file.errorLine);
            }
            if (!bookGone() && !m_corruptImages.isEmpty())
                showSkippedImagesMessage(0);
            if (!bookGone() && !m_smallImages.isEmpty())
                showSkippedImagesMessage(1);
        }
    } else if (!cancelled && !bookGone()) {
        handler.setMessage(tr("Processing pages..."));
        placed = addImagesAsPages(images, isAdvanced, insertIndex, prefixes, &handler);
        // Custom pages are what the user marked in the import dialog, or
        // nothing when it was closed.
        for (const Converted& file : qAsConst(converted)) {
            const bool gave = std::any_of(file.images.cbegin(), file.images.cend(),
                                          [this](const QString& image) { return m_placedImages.contains(image); });
            if (!gave && !isAdvanced && !handler.wasCanceled() && !bookGone())
                reportNoPages(file.pdf, file.file, file.errorLine);
        }
    }
    if (!bookGone() && isKidsSpreadBook()) {
        dialog.setAllowCancel(false);
        fixPagesAfterInsertion(qobject_cast<Pellix::KidsBook*>(m_book.data()), pageInsertPosition, insertIndex,
                               placed, &handler);
        if (!bookGone() && m_bookController)
            m_bookController->saveBook(false, UserSaveAction::Save);
    }
    handler.setMessage(tr("Cleaning up..."));
    finishConversions(threads);
    dialog.close();
    if (bookGone())
        return;
    updateBookManager(false);
    if (m_bookController)
        m_bookController->isBuildFeasible();
}

int BookManagerDock::addImagesAsPages(const QStringList& images, bool isAdvanced, int insertIndex,
                                      const QStringList& prefixes, ProgressHandler* handler)
{
    m_placedImages.clear();
    if (images.isEmpty()) {
        log().warn(QStringLiteral("Image list is empty"));
        return 0;
    }
    if (!m_book)
        return 0;
    handler->setMinimum(0);
    handler->setMaximum(images.size());
    if (isAdvanced)
        return addCustomPages(images, insertIndex, prefixes, handler);

    const QPointer<FixedLayoutBook> book = m_book;
    const BookMetadata metadata = m_book->metadata();
    const bool kids = m_book->bookType() == int(BookType::Kids);
    const bool spread = isKidsSpreadBook();
    int startSide = spread && m_book->pageCount() == 0 ? int(metadata.startSide()) : 0;
    if (kids && m_book->pageCount() == 0) {
        const QSize canvas = ImageUtils::mostCommonImageSize(images, int(metadata.orientationLock()),
                                                             int(metadata.layoutType()));
        if (!canvas.isEmpty()) {
            BookMetadata sized = metadata;
            sized.setResolutionWidth(canvas.width());
            sized.setResolutionHeight(canvas.height());
            m_book->setMetadata(sized);
            m_book->setModified();
        }
    }
    m_corruptImages.clear();
    m_smallImages.clear();

    int placed = images.size();
    for (int i = 0; i < images.size(); ++i) {
        if (handler->wasCanceled()) {
            placed -= images.size() - i;
            break;
        }
        handler->setMessage(tr("Processing page %1 of %2: %3")
                                .arg(i + 1)
                                .arg(images.size())
                                .arg(QFileInfo(images.at(i)).fileName()));
        if (!acceptImageFile(images.at(i))) {
            --placed;
            continue;
        }
        Page* page = m_book->createPage(m_book->bookType(), insertIndex);
        if (!page) {
            --placed;
            continue;
        }
        auto* kidsPage = qobject_cast<Pellix::KidsBookPage*>(page);
        QStringList shown{images.at(i)};
        if (startSide == 1 && kidsPage) {
            // The first page of a book that starts on the right: its left side stays empty.
            ++placed;
            kidsPage->setImage(1, images.at(i), prefixes.value(i), QRect());
        } else {
            page->setImage(images.at(i), prefixes.value(i), QRect());
            while (spread && kidsPage && ++i < images.size()) {
                if (acceptImageFile(images.at(i))) {
                    kidsPage->setImage(1, images.at(i), prefixes.value(i), QRect());
                    shown << images.at(i);
                    break;
                }
                --placed;
            }
        }
        startSide = 0;
        if (waitForImageProcessing(page)) {
            ++insertIndex;
            for (const QString& image : qAsConst(shown))
                m_placedImages.insert(image);
        } else {
            --placed;
        }
        if (!book || m_book != book)
            return placed;
        handler->setProgress(qMin(i, images.size() - 1), QString());
    }
    if (!m_corruptImages.isEmpty())
        showSkippedImagesMessage(0);
    if (!m_smallImages.isEmpty())
        showSkippedImagesMessage(1);
    return placed;
}

int BookManagerDock::addCustomPages(const QStringList& images, int insertIndex, const QStringList& prefixes,
                                    ProgressHandler* handler)
{
    log().info(QStringLiteral("Opening Comic Import Dialog ..."));
    const QPointer<FixedLayoutBook> book = m_book;
    QMap<QString, QList<QRectF>> rects;
    {
        ComicImporterDialog dialog(images, this,
                                   Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                       | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        dialog.setWindowTitle(SharedConstants::appDisplayName);
        if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted || dialog.isCancelled())
            return 0;
        rects = dialog.pageRects();
        dialog.close();
    }
    if (!book || m_book != book)
        return 0;
    int created = 0;
    for (int i = 0; i < images.size() && !handler->wasCanceled(); ++i) {
        handler->setMessage(QStringLiteral("Processing image %1 of %2").arg(i + 1).arg(images.size()));
        const QList<QRectF> marked = rects.value(images.at(i));
        log().info(QStringLiteral("For image %1, count of pages created: #%2").arg(i).arg(marked.size()));
        // A rectangle is cut from what lies inside the image; one outside it gives no page.
        QList<QRect> cuts;
        if (marked.isEmpty())
            cuts << QRect();
        const QRect bounds(QPoint(0, 0), ImageUtils::imageSize(images.at(i)));
        for (const QRectF& rect : marked) {
            const QRect cut = QRect(int(rect.x()), int(rect.y()), int(rect.width()), int(rect.height())) & bounds;
            if (!cut.isEmpty())
                cuts << cut;
        }
        for (const QRect& cut : qAsConst(cuts)) {
            Page* page = m_book->createPage(m_book->bookType(), insertIndex);
            if (!page)
                continue;
            page->setImage(images.at(i), prefixes.value(i) + QString::number(created), cut);
            if (waitForImageProcessing(page)) {
                ++insertIndex;
                ++created;
            }
            if (!book || m_book != book)
                return created;
        }
        handler->setProgress(i, QString());
    }
    return created;
}

bool BookManagerDock::acceptImageFile(const QString& path)
{
    switch (ImageUtils::checkImageFile(path)) {
    case ImageCheckResult::Ok:
        return true;
    case ImageCheckResult::Missing:
    case ImageCheckResult::EmptyPath:
        log().error(QStringLiteral("Image file at given path does not exist"));
        emit consoleMessage(tr("Image file does not exist %1").arg(path));
        return false;
    case ImageCheckResult::Unreadable:
        m_corruptImages << path;
        return false;
    case ImageCheckResult::TooSmall:
        if (m_book && m_book->bookType() == int(BookType::Kids)) {
            addToSmallImageList(path);
            return false;
        }
        return true;
    }
    return false;
}

bool BookManagerDock::waitForImageProcessing(Page* page)
{
    const QPointer<Page> waited = page;
    const QPointer<FixedLayoutBook> book = m_book;
    waitForScaling(page, [&waited] { return waited && !waited->isImageProcessingDone(); });
    if (!waited || !book || m_book != book)
        return false;
    return finishNewPage(page);
}

void BookManagerDock::waitForScaling(QObject* watched, const std::function<bool()>& scaling)
{
    const QPointer<FixedLayoutBook> book = m_book;
    QEventLoop loop;
    // Connected before the first look: no settling can slip in between.
    connect(Pellix::ScalingEvents::instance(), &Pellix::ScalingEvents::settled, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    connect(Pellix::ScaleImageThread::instance(nullptr), &QThread::finished, &loop, &QEventLoop::quit,
            Qt::QueuedConnection);
    if (watched)
        connect(watched, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (book)
        connect(book.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    while (book && m_book == book && scaling())
        loop.exec();
}

void BookManagerDock::removeUnusedImages(const QStringList& files)
{
    const QPointer<FixedLayoutBook> book = m_book;
    if (files.isEmpty() || !book)
        return;
    // A scaling still under way would write its file after the removal.
    waitForScaling(nullptr, [] { return Pellix::ScaleImageThread::isBusy(); });
    if (!book || m_book != book)
        return;
    QSet<QString> used;
    for (int i = 0; i < book->pageCount(); ++i) {
        for (const QString& path : book->page(i)->imagePaths())
            used.insert(path);
    }
    const QString folder = QFileInfo(book->bookFolder()).canonicalFilePath();
    for (const QString& file : files) {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        // Only files of this book that no page shows.
        if (file.isEmpty() || used.contains(file) || canonical.isEmpty() || folder.isEmpty()
            || !canonical.startsWith(folder + QLatin1Char('/')))
            continue;
        if (!QFile::remove(canonical))
            log().warn(QStringLiteral("Could not remove the unused image %1").arg(canonical));
        const QString thumbnail = QFileUtils::thumbnailPath(canonical);
        if (QFile::exists(thumbnail) && !QFile::remove(thumbnail))
            log().warn(QStringLiteral("Could not remove the unused thumbnail %1").arg(thumbnail));
    }
}

bool BookManagerDock::finishNewPage(Page* page)
{
    if (page->layout() && page->layout()->scalingState(0) == Pellix::ImageScalingState::Failed) {
        m_book->deletePagePermanently(page);
        return false;
    }
    page->updateThumbnail(page->imagePath(), QRect());
    return true;
}

void BookManagerDock::fixPagesAfterInsertion(Pellix::KidsBook* kidsBook,
                                             Pellix::PAGE_INSERT_POSITION pageInsertPosition, int insertBeginIndex,
                                             int totalImagesInserted, ProgressHandler* handler)
{
    if (!kidsBook || kidsBook->metadata().layoutType() != LayoutType::DoublePageSpread || totalImagesInserted == 0)
        return;
    const QPointer<Pellix::KidsBook> book = kidsBook;
    const bool odd = totalImagesInserted % 2 == 1;
    switch (pageInsertPosition) {
    case Pellix::INSERT_BETWEEN_SIDES:
        kidsBook->shiftPageContent(kidsBook->page(insertBeginIndex - 1), 1,
                                   insertBeginIndex + (totalImagesInserted - 1) / 2, 1, handler);
        if (odd && book)
            kidsBook->shiftContentAfterInsertion(kidsBook->page(insertBeginIndex + totalImagesInserted / 2), 0,
                                                 handler);
        break;
    case Pellix::INSERT_AT_END:
        break;
    default:
        if (odd)
            kidsBook->shiftContentAfterInsertion(kidsBook->page(insertBeginIndex + totalImagesInserted / 2), 1,
                                                 handler);
        break;
    }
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
    const QPointer<FixedLayoutBook> book = m_book;
    auto bookGone = [this, &book] { return !book || m_book != book; };
    log().info(QStringLiteral("Adding blank page to kids book"));
    Pellix::PAGE_INSERT_POSITION position = Pellix::INSERT_AT_END;
    int chosenPage = -1;
    if (m_book->pageCount() > 0 && (!askInsertPosition(true, position, chosenPage) || bookGone()))
        return;
    const int insertIndex = Pellix::insertIndexForPosition(position, m_book->pageCount(), currentIndex(), chosenPage);
    if (insertIndex == m_book->pageCount() && position != Pellix::INSERT_BETWEEN_SIDES)
        position = Pellix::INSERT_AT_END;

    emit pageChanged(nullptr);
    if (bookGone())
        return;
    ui::VLNonClosingProgressDialog dialog(this);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setLabelText(tr("Adding Blank Page..."));
    dialog.setRange(0, 0);
    ProgressHandler handler;
    handler.connectToDialog(&dialog);
    dialog.show();

    m_book->createPage(m_book->bookType(), insertIndex);
    if (isKidsSpreadBook()) {
        dialog.setAllowCancel(false);
        fixPagesAfterInsertion(qobject_cast<Pellix::KidsBook*>(m_book.data()), position, insertIndex, 1, &handler);
        if (!bookGone() && m_bookController)
            m_bookController->saveBook(false, UserSaveAction::Save);
    }
    dialog.close();
    if (!bookGone())
        updateBookManager(false);
}

void BookManagerDock::insertMangaBookBlankPage()
{
    if (!m_book)
        return;
    const QDir folder = QFileUtils::createUniqueTempDir(QStringLiteral("blankTmp"));
    const QString blank = folder.filePath(QStringLiteral("blank.jpg"));
    auto removeFolder = [&folder] {
        if (folder.exists())
            QFileUtils::removeDirRecursively(folder.absolutePath());
    };
    const BookMetadata metadata = m_book->metadata();
    QImage white(metadata.resolutionWidth(), metadata.resolutionHeight(), QImage::Format_RGB32);
    white.fill(Qt::white);
    const bool written = folder.exists() && !white.isNull() && white.save(blank);

    Page* current = m_form->twComicTree->currentPage();
    if (!current) {
        removeFolder();
        return;
    }
    if (!written) {
        // A page without its image would only be made to be taken out again.
        log().warn(QStringLiteral("Inserting Blank Page failed! Could not write %1").arg(blank));
        removeFolder();
        return;
    }
    const QPointer<FixedLayoutBook> book = m_book;
    Page* page = m_book->createPage(m_book->bookType(), current->index());
    if (page) {
        page->setImage(blank, QString(), QRect());
        if (waitForImageProcessing(page))
            page->setSpreadFlags(LayoutBlank);
        else
            log().warn(QStringLiteral("Inserting Blank Page failed! Could not generate thumbnail"));
    }
    if (book && m_book == book)
        updateBookManager(false);
    removeFolder();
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
    if (m_book->bookType() == int(BookType::Kids)) {
        KidsBookMetadataDialog dialog;
        dialog.setWindowTitle(SharedConstants::appDisplayName);
        dialog.setMetadata(current);
        connect(&dialog, &KidsBookMetadataDialog::emitConsoleMessage, this, &BookManagerDock::consoleMessage);
        accepted = UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted;
        edited = dialog.metadata();
    } else {
        BookMetadataDialog dialog;
        dialog.setWindowTitle(SharedConstants::appDisplayName);
        dialog.setMetadata(current);
        dialog.setOriginalResolutionDisabled(m_book->pageCount() > 0);
        connect(&dialog, &BookMetadataDialog::emitConsoleMessage, this, &BookManagerDock::consoleMessage);
        accepted = UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted;
        edited = dialog.metadata();
    }
    if (!book || m_book != book)
        return;
    if (accepted) {
        const bool comicOrManga = m_book->bookType() != int(BookType::Kids);
        if (comicOrManga && current.bookType() == BookType::Manga && current.orientationLock() == OrientationLock::None
            && edited.orientationLock() != OrientationLock::None) {
            m_form->twComicTree->selectAll();
            clearPageProperties(true);
        }
        // A book read from its package never counts its cover as copied in:
        // only a cover the user changed is brought into the book.
        if (edited.coverImage().path() != current.coverImage().path()
            || edited.coverImage().id() != current.coverImage().id()) {
            edited.importCoverImage(m_book->opfPath());
            if (!edited.isCoverInBook())
                emit consoleMessage(tr("Cover image could not be copied!"));
        }
        if (comicOrManga)
            edited.copyHtmlTocIntoBook(m_book->opfPath());
        m_book->setMetadata(edited);
    }
    updateBookManager(false);
    emit bookSaved();
}

// Deleting

QPair<Page*, Page*> BookManagerDock::selectionBounds(const QList<Page*>& pages) const
{
    Page* highest = nullptr;
    Page* lowest = nullptr;
    for (Page* page : pages) {
        if (!highest || page->index() > highest->index())
            highest = page;
        if (!lowest || page->index() < lowest->index())
            lowest = page;
    }
    log().info(QStringLiteral("Max Page num : %1").arg(highest ? highest->index() : -1));
    return {highest, lowest};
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
    TimedOperation timing(Pellix::Metrics::viewDeleteMetric);
    const QPair<Page*, Page*> bounds = selectionBounds(pages);

    // The row below the last deleted page, else the one above the first.
    QTreeWidgetItem* bookRow = tree->topLevelItem(0);
    const int below = rowOf(tree, bounds.first) + 1;
    const int above = rowOf(tree, bounds.second) - 1;
    QTreeWidgetItem* next = bookRow->child(below);
    if (!next && above >= 0)
        next = bookRow->child(above);
    // Rows keep no page that is about to go; the page to select is kept instead.
    const QPointer<Page> toSelect = next ? tree->pageAt(bookRow->indexOfChild(next), 0) : nullptr;

    emit pageChanged(nullptr);
    tree->clear();
    for (Page* page : pages)
        m_book->deletePage(page, true);
    refill(false, toSelect);
    emit itemSelectionChanged();
}

void BookManagerDock::deletePageFromSpread(int pageSide)
{
    const QList<Page*> pages = m_form->twComicTree->selectedPages(false);
    if (pages.size() != 1 || !m_book)
        return;
    TimedOperation timing(Pellix::Metrics::viewDeleteMetric);
    ui::VLNonClosingProgressDialog dialog(this);
    dialog.setAllowCancel(false);
    dialog.setLabelText(tr("Deleting the selection and updating the book..."));
    dialog.setRange(0, 0);
    dialog.show();

    emit pageChanged(nullptr);
    const QPointer<FixedLayoutBook> book = m_book;
    if (auto* page = qobject_cast<Pellix::KidsBookPage*>(pages.first())) {
        ProgressHandler handler;
        handler.connectToDialog(&dialog);
        if (auto* kidsBook = qobject_cast<Pellix::KidsBook*>(book.data()))
            kidsBook->shiftContentAfterInsertion(page, pageSide, &handler);
    }
    // The move processed events: the book may have gone meanwhile.
    if (!book || m_book != book) {
        dialog.close();
        return;
    }
    if (m_bookController)
        m_bookController->saveBook(false, UserSaveAction::Save);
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
    TimedOperation timing(Pellix::Metrics::viewReorderMetric);
    m_book->movePages(pages, index);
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
    QList<Page*> work = m_form->twComicTree->selectedPages(true);
    const int count = m_book->pageCount();
    const int mode = m_book->metadata().writingMode();
    bool changed = false;
    while (!work.isEmpty()) {
        Page* page = work.first();
        const int next = page->index() + 1;
        Page* follower = next < count ? m_book->page(next) : nullptr;
        if (follower && (!Pellix::isPaired(follower) || canFormTwoPageView(page, follower))) {
            Pellix::setPairFlags(page, follower, mode, dps);
            work.removeAll(follower);
            changed = true;
        }
        work.removeAll(page);
    }
    emit showLandscapeMode();
    if (changed)
        updateBookManager(false);
    m_book->setModified();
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
    QList<Page*> pages = m_form->twComicTree->selectedPages(true);
    // The partner of a pair whose first half alone was selected goes too.
    if (pages.size() % 2 == 1) {
        if (Page* next = m_book->page(pages.last()->index() + 1))
            pages << next;
    }
    for (Page* page : qAsConst(pages))
        page->setSpreadFlags(0);
    m_book->setModified();
    if (lastAction && !pages.isEmpty())
        updateBookManager(false);
}

void BookManagerDock::clearAllPageProperties()
{
    m_form->twComicTree->selectAll();
    clearPageProperties(true);
}
