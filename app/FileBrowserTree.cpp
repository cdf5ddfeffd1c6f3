/*
 * Maps between two numberings: rows under the book row, and page indexes in the book, which differ
 * as soon as a row holds a pair. Data under Qt::UserRole ties them together: integer 0 marks the
 * book row, a page pointer marks a page column, and lookups go through pageOf() and isBookData().
 * The book row must be added before any page, and the view mode set before the rows, whose size
 * depends on it. Renames reach the page, the NCX and the book's modified state at once, while
 * moves are only announced.
 */
#include "FileBrowserTree.h"

#include "FileBrowserDelegate.h"
#include "FixedLayoutBook.h"
#include "Layout.h"
#include "NcxDocument.h"
#include "Page.h"
#include "PageRowItem.h"
#include "SharedTypes.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QPointer>

using Pellix::Page;

namespace {

QVariant pageData(Page* page)
{
    return QVariant::fromValue(QPointer<Page>(page));
}

// Null when the page has no book or the book is of another kind; the NCX is then left alone.
Pellix::FixedLayoutBook* bookOf(Page* page)
{
    Pellix::BookContext* context = page ? page->book() : nullptr;
    return context ? qobject_cast<Pellix::FixedLayoutBook*>(context->bookObject()) : nullptr;
}

bool isKidsPage(Page* page)
{
    return page && page->book() && page->book()->bookType() == int(BookType::Kids);
}

// Gives the page a new title in the model and in the book's NCX.
void renamePage(Page* page, const QString& title, const QString& ncxLabel)
{
    // The title and the NCX label are separate because a title may be empty while the NCX still
    // needs a readable name. The page must not be null.
    page->setTitle(title);
    if (Pellix::FixedLayoutBook* book = bookOf(page)) {
        if (NcxDocument* ncx = book->ncxDocument())
            ncx->setPageTitle(page->filePath(), ncxLabel);
    }
    if (page->book())
        page->book()->setModified();
}

// With a thumbnail 120 high, 50 remain for the name below it.
const QSize pageRowSize(130, 170);

} // namespace

FileBrowserTree::FileBrowserTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    headerItem()->setText(0, tr("Book"));
    setRootIsDecorated(true);
    // setItemDelegate() takes no ownership; the delegate is freed as a child of the tree.
    m_delegate = new FileBrowserDelegate(this);
    setItemDelegate(m_delegate);
    // After the view's own connection, so the edited text is in the item.
    connect(m_delegate, &QAbstractItemDelegate::commitData, this, &FileBrowserTree::dataModified);
    setViewMode(TitleView);
    setExpandsOnDoubleClick(false);
}

Page* FileBrowserTree::pageOf(const QVariant& data)
{
    // Data of another type, such as the book row's 0 or an unset column, converts to a null
    // pointer, so any cell may be asked.
    return data.value<QPointer<Page>>().data();
}

bool FileBrowserTree::isBookData(const QVariant& data)
{
    // The type is tested too, because an unset column also converts to 0 and would pass for the
    // book row.
    return data.userType() == QMetaType::Int && data.toInt() == 0;
}

void FileBrowserTree::setViewMode(int mode)
{
    m_viewMode = mode;
    if (mode == TitleView) {
        setColumnCount(1);
        setIconSize(QSize(20, 20));
        setIndentation(15);
        // Titles always run left to right; the thumbnail view keeps whatever direction the tree
        // has, which the delegate reads to place spread halves.
        setLayoutDirection(Qt::LeftToRight);
        return;
    }
    setColumnCount(3);
    setColumnWidth(0, 120);
    setColumnWidth(1, 120);
    // Column 2 holds no page. As the current column it stands for the pair beside it.
    setColumnWidth(2, 0);
    setIconSize(QSize(120, 120));
    setIndentation(0);
    for (int column = 1; column < 3; ++column)
        headerItem()->setText(column, QStringLiteral(" "));
}

void FileBrowserTree::setHeaderTexts(const QString& typeLabel)
{
    // Only the columns of the view: naming a column adds it.
    const QStringList labels{typeLabel, QStringLiteral(" "), QStringLiteral(" ")};
    for (int column = 0; column < columnCount() && column < labels.size(); ++column)
        headerItem()->setText(column, labels.at(column));
}

void FileBrowserTree::addBookItem(const QString& title, const QString& typeLabel)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, title);
    item->setIcon(0, QIcon(QIcon(QStringLiteral(":/icon/icons/book.png")).pixmap(32, 32)));
    QFont font;
    font.setPointSize(12);
    font.setWeight(75);
    item->setFont(0, font);
    // Neither draggable nor editable, but open to drops: pages dropped here ask for the front of
    // the book.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    item->setSizeHint(0, QSize(48, 48));
    item->setData(0, Qt::UserRole, 0);
    addTopLevelItem(item);
    // Spanning has an effect only once the item is in the tree, so it follows the insertion.
    item->setFirstColumnSpanned(true);
    setHeaderTexts(typeLabel);
}

QTreeWidgetItem* FileBrowserTree::bookItem() const
{
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

int FileBrowserTree::rowOf(Page* page) const
{
    QTreeWidgetItem* book = bookItem();
    for (int row = 0; book && row < book->childCount(); ++row) {
        for (int column = 0; column < book->child(row)->columnCount(); ++column) {
            if (pageAt(row, column) == page)
                return row;
        }
    }
    return -1;
}

Page* FileBrowserTree::pageNextTo(Page* last, Page* first) const
{
    QTreeWidgetItem* book = bookItem();
    if (!book)
        return nullptr;
    // If the pages in rows 2 to 4 go, row 5 is tried first, then row 1. Past the last row child()
    // gives null, which leads to the row above.
    const int below = rowOf(last) + 1;
    const int above = rowOf(first) - 1;
    QTreeWidgetItem* next = book->child(below);
    if (!next && above >= 0)
        next = book->child(above);
    return next ? pageAt(book->indexOfChild(next), 0) : nullptr;
}

QTreeWidgetItem* FileBrowserTree::addPageItem(Page* page)
{
    QTreeWidgetItem* book = bookItem();
    if (!book || !page)
        return nullptr;
    // Read while it is listed; its thumbnail waits until the row is shown.
    page->parse();
    auto* item = new PageRowItem;
    item->setText(0, page->displayName());
    QFont font;
    font.setPointSize(11);
    font.setWeight(QFont::Normal);
    item->setFont(0, font);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    // Pages of a kids book cannot be renamed in the tree.
    if (!isKidsPage(page))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    // Title rows keep their natural height.
    if (m_viewMode == ThumbnailView)
        item->setSizeHint(0, pageRowSize);
    item->setBackground(0, Qt::white);
    item->setData(0, Qt::UserRole, pageData(page));
    book->addChild(item);
    item->setFirstColumnSpanned(true);
    return item;
}

QTreeWidgetItem* FileBrowserTree::addPagePairItem(Page* first, Page* second)
{
    QTreeWidgetItem* book = bookItem();
    if (!book || !first || !second)
        return nullptr;
    auto* item = new PageRowItem;
    const QFont font(QStringLiteral("Georgia"), 12, QFont::Normal);
    Page* pages[] = {first, second};
    for (int column = 0; column < 2; ++column) {
        pages[column]->parse();
        item->setText(column, pages[column]->displayName());
        item->setFont(column, font);
        item->setSizeHint(column, pageRowSize);
        item->setBackground(column, Qt::white);
        item->setData(column, Qt::UserRole, pageData(pages[column]));
    }
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    // Flags belong to the whole row, so the first page decides for both columns.
    if (!isKidsPage(first))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    book->addChild(item);
    return item;
}

void FileBrowserTree::setBookTitle(const QString& title)
{
    if (QTreeWidgetItem* book = bookItem())
        book->setText(0, title);
}

Page* FileBrowserTree::pageAt(int row, int column) const
{
    QTreeWidgetItem* book = bookItem();
    // The book may be missing and the row may be -1 or too large; each ends in null, as does a
    // column without a page.
    QTreeWidgetItem* item = book && row >= 0 ? book->child(row) : nullptr;
    return item ? pageOf(item->data(column, Qt::UserRole)) : nullptr;
}

int FileBrowserTree::itemKindAt(const QPoint& pos) const
{
    QTreeWidgetItem* item = itemAt(pos);
    if (!item)
        return NoRow;
    return pageOf(item->data(0, Qt::UserRole)) ? PageRow : BookRow;
}

int FileBrowserTree::currentPageColumn() const
{
    const int column = currentColumn();
    return column == 2 ? 1 : column;
}

Page* FileBrowserTree::currentPage() const
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    // The selection gives the row, the current cell only the column, so several selected rows have
    // no current page.
    if (rows.size() != 1)
        return nullptr;
    const int column = currentPageColumn();
    return column < 0 ? nullptr : pageOf(rows.first()->data(column, Qt::UserRole));
}

QPair<Page*, Page*> FileBrowserTree::selectedPagePair() const
{
    const QList<QTreeWidgetItem*> rows = selectedItems();
    if (m_viewMode == TitleView || rows.size() != 1)
        return {nullptr, nullptr};
    Page* first = pageOf(rows.first()->data(0, Qt::UserRole));
    Page* second = pageOf(rows.first()->data(1, Qt::UserRole));
    if (!first || !second)
        return {nullptr, nullptr};
    return {first, second};
}

QList<Page*> FileBrowserTree::selectedPages(bool wholeRows) const
{
    QList<Page*> pages;
    const QList<QTreeWidgetItem*> rows = selectedItems();
    // Columns without a live page are skipped, so the list never holds a null.
    auto add = [&pages](QTreeWidgetItem* item, int column) {
        if (Page* page = pageOf(item->data(column, Qt::UserRole)))
            pages << page;
    };
    if (wholeRows || rows.size() > 1) {
        for (QTreeWidgetItem* row : rows) {
            for (int column = 0; column < row->columnCount(); ++column)
                add(row, column);
        }
        return pages;
    }
    if (rows.isEmpty())
        return pages;
    // One pair row: the filler column takes both pages, column 0 or 1 just its own.
    if (currentColumn() == 2) {
        add(rows.first(), 0);
        add(rows.first(), 1);
    } else if (currentColumn() >= 0) {
        add(rows.first(), currentColumn());
    }
    return pages;
}

void FileBrowserTree::dataModified(QWidget* editor)
{
    Q_UNUSED(editor)
    QTreeWidgetItem* item = currentItem();
    QTreeWidgetItem* book = bookItem();
    // An edit counts only on a row directly under the book row.
    if (!item || !book || item->parent() != book)
        return;
    const int row = book->indexOfChild(item);
    const int column = currentColumn();
    Page* page = pageAt(row, column);
    if (!page)
        return;
    QString text = item->text(column);
    // Set before displayName() is asked, so that the name shown follows from the new title.
    page->setTitle(text);
    // An emptied name shows what the page is called without a title.
    text = page->displayName();
    // The page keeps its title, perhaps empty, while the NCX gets the name that is shown.
    renamePage(page, page->title(), text);
    // This does not call the slot again: it listens to the delegate's commitData, not to item
    // changes.
    item->setText(column, text);
    emit itemEdited(row, text);
}

void FileBrowserTree::changePageName(const QString& name)
{
    Page* page = currentPage();
    if (!page)
        return;
    renamePage(page, name, name);
    if (QTreeWidgetItem* item = currentItem())
        item->setText(currentPageColumn(), name);
}

void FileBrowserTree::changePageIndex(const QString& number)
{
    bool ok = false;
    // "7" becomes index 6. "0" and text that is no number both become -1 and are turned away
    // below.
    int target = number.toInt(&ok, 10) - 1;
    if (!ok)
        target = -1;
    QTreeWidgetItem* book = bookItem();
    Page* page = currentPage();
    QTreeWidgetItem* item = currentItem();
    if (!book || !page || !item || item->parent() != book || target < 0 || target == page->index())
        return;
    // The number is a page's: a pair row holds two of them.
    int targetRow = -1;
    // If row 0 holds page index 0, row 1 holds 1 and 2, and row 2 holds 3 and 4, the number "5"
    // means index 4 and finds row 2.
    for (int row = 0; row < book->childCount() && targetRow < 0; ++row) {
        for (int column = 0; column < 2; ++column) {
            Page* listed = pageAt(row, column);
            if (listed && listed->index() == target) {
                targetRow = row;
                break;
            }
        }
    }
    if (targetRow < 0)
        return;
    const int row = book->indexOfChild(item);
    // A row of one page goes where the page goes; a pair's row stays until
    // the book's new order is listed.
    if (targetRow != row && !pageAt(row, 1)) {
        // Column and spanning are read before the row is taken out, since both can be lost with
        // it, and are put back after the insertion.
        const int column = currentColumn();
        const bool spanned = item->isFirstColumnSpanned();
        book->takeChild(row);
        // The target row was counted with the item still in place, so a row moved down from 1 to 4
        // ends up at 4, and the old row 4 moves up to 3.
        book->insertChild(targetRow, item);
        item->setFirstColumnSpanned(spanned);
        setCurrentItem(item, column);
    }
    // Last, because a receiver may refill the tree and delete the item.
    emit itemMoved({page}, target);
}

void FileBrowserTree::changePageProperty(int flags)
{
    Page* page = currentPage();
    if (!page)
        return;
    const int before = page->spreadFlags();
    page->setSpreadFlags(flags);
    // Compares the flags the page now holds with the earlier ones. A change of LayoutBlank alone
    // is neither announced nor marks the book as modified.
    if ((before ^ page->spreadFlags()) & ~int(LayoutBlank)) {
        emit itemPropertyChanged(page);
        page->setBookModified();
    }
}

QObject* FileBrowserTree::dropSource(const QDropEvent* event) const
{
    return event->source();
}

void FileBrowserTree::dragEnterEvent(QDragEnterEvent* event)
{
    // The pages, not the rows: rows do not outlive a refill.
    m_draggedPages.clear();
    for (QTreeWidgetItem* item : selectedItems()) {
        // Every column is read, so dragging a pair's row takes both pages along.
        for (int column = 0; column < item->columnCount(); ++column) {
            if (Page* page = pageOf(item->data(column, Qt::UserRole)))
                m_draggedPages << page;
        }
    }
    QTreeWidget::dragEnterEvent(event);
}

void FileBrowserTree::dropEvent(QDropEvent* event)
{
    // The remembered pages describe this tree's own rows and say nothing about a drag from
    // elsewhere.
    if (dropSource(event) != this) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* target = itemAt(event->pos());
    if (!target) {
        event->setDropAction(Qt::IgnoreAction);
        QTreeWidget::dropEvent(event);
        return;
    }

    // Pages deleted since the drag entered drop out here.
    QList<Page*> pages;
    for (const QPointer<Page>& page : qAsConst(m_draggedPages)) {
        if (page)
            pages << page;
    }
    if (pages.isEmpty()) {
        event->ignore();
        return;
    }
    const int lastIndex = pages.last()->index();
    int destination;
    if (Page* targetPage = pageOf(target->data(0, Qt::UserRole))) {
        destination = targetPage->index();
        // For a pair with indexes 4 and 5, a drag from index 2 comes from above and asks for 5;
        // one from index 8 asks for 4.
        if (pageOf(target->data(1, Qt::UserRole)) && lastIndex < destination)
            ++destination;
    } else {
        // The book row is top-level row 0, which serves as the page index of the front.
        destination = indexOfTopLevelItem(target);
    }
    // Copy, not move: a view deletes the rows of a drag that ended in a move.
    event->setDropAction(Qt::CopyAction);
    // The base class is not called, so the rows stay as they are until the move is answered.
    event->accept();
    emit itemMoved(pages, destination);
}

void FileBrowserTree::drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    // The row's first column is asked because only there does the book row carry its mark.
    if (m_viewMode != ThumbnailView || isBookData(index.sibling(index.row(), 0).data(Qt::UserRole))) {
        QTreeWidget::drawRow(painter, options, index);
        return;
    }
    QStyleOptionViewItem opt(options);
    // Puts the thumbnail above a centred name; the delegate starts from these options and changes
    // single cells.
    opt.decorationPosition = QStyleOptionViewItem::Top;
    opt.decorationSize = QSize(120, 120);
    opt.displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QTreeWidget::drawRow(painter, opt, index);
}
