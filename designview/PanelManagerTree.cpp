/*
 * Shows the panels of a page as rows, each with its ordinal as text and a piece of the rendered
 * page as icon. Reports from the page add, change, renumber or remove rows; the user's drags,
 * removals and selections leave as signals. Row searches use a cached lookup that model signals
 * invalidate and insertSorted corrects by hand. New or changed rectangles only request a page
 * image, which a zero timer renders when the event loop runs again, or pageImage at once if asked
 * earlier. Images need a view from setView.
 */
#include "PanelManagerTree.h"

#include "ClassLogger.h"
#include "DeleteConfirmationBox.h"
#include "DesignView.h"
#include "PanelManagerTreeItem.h"
#include "UserDialogs.h"

#include <QAction>
#include <QCursor>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

VL_CLASS_LOGGER(logger, "DesignView.PanelManager")

} // namespace

PanelManagerTree::PanelManagerTree(QWidget* parent)
    : QTreeWidget(parent)
    , m_contextMenu(new QMenu(this))
    , m_renderTimer(new QTimer(this))
{
    PanelData::registerMetaType();
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setIconSize(QSize(192, 192));
    setIndentation(10);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setStyleSheet(
        QStringLiteral("QTreeView::item {            margin-top: 10px;            margin-bottom: 10px;        }"));

    connect(this, &QWidget::customContextMenuRequested, this, &PanelManagerTree::showContextMenu);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &PanelManagerTree::itemSelectionChangedHandler);
    connect(this, qOverload<QString>(&PanelManagerTree::itemSelectionChanged), this, &PanelManagerTree::updateActions);

    // Each request restarts the single shot, so eight addPanel calls in one run of the script cost
    // one page rendering, not eight.
    m_renderTimer->setSingleShot(true);
    m_renderTimer->setInterval(0);
    connect(m_renderTimer, &QTimer::timeout, this, &PanelManagerTree::updateImageIfDue);

    // Any change of the rows but addPanel's own leaves the lookups to be
    // gathered again; thumbnails and tool tips do not count.
    QAbstractItemModel* rows = model();
    const auto forget = [this] { forgetLookup(); };
    connect(rows, &QAbstractItemModel::rowsInserted, this, forget);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(rows, &QAbstractItemModel::rowsMoved, this, forget);
    connect(rows, &QAbstractItemModel::layoutChanged, this, forget);
    connect(rows, &QAbstractItemModel::modelReset, this, forget);
    connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                // An empty role list means that any role may have changed.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole)
                    || roles.contains(Qt::UserRole))
                    forgetLookup();
            });
}

PanelManagerTree::~PanelManagerTree()
{
    // The base destructor empties the model: its signals must not reach a
    // tree that is already half gone.
    model()->disconnect(this);
}

void PanelManagerTree::setView(QWebView* view)
{
    if (!view) {
        logger().warn(QStringLiteral("View is null"));
        return;
    }
    m_view = view;
}

void PanelManagerTree::addContextAction(const QString& name, QAction* action)
{
    if (!action)
        return;
    // updateActions finds an action by this name among the menu's direct children, so both name
    // and parent are needed. The menu also deletes the action.
    action->setObjectName(name);
    action->setParent(m_contextMenu);
    m_contextMenu->addAction(action);
}

// The cast holds because rows are made only in addPanel; dropEvent keeps Qt from inserting plain
// copies. A row out of range gives null.
PanelManagerTreeItem* PanelManagerTree::panelItem(int row) const
{
    return static_cast<PanelManagerTreeItem*>(topLevelItem(row));
}

PanelManagerTreeItem* PanelManagerTree::itemBySourceId(const QString& sourceId) const
{
    return lookup().bySourceId.value(sourceId);
}

// Compares the shown text. When several rows share a number, the first in row order is returned.
PanelManagerTreeItem* PanelManagerTree::itemByOrdinal(int ordinal) const
{
    const QPair<PanelManagerTreeItem*, int> found = lookup().byOrdinal.value(QString::number(ordinal));
    if (found.second > 1)
        logger().error(QStringLiteral("Multiple panes with the same ordinal number"));
    return found.first;
}

// Gathers the lookup in one pass if something has invalidated it. For the texts 1, 3, 2 the
// highest ordinal is 3 and sorted becomes false at the third row, as 2 < 3; equal neighbours still
// count as sorted. The returned reference shows the member, so the next gathering replaces its
// content.
const PanelManagerTree::Lookup& PanelManagerTree::lookup() const
{
    if (m_lookupValid)
        return m_lookup;
    m_lookup = Lookup();
    int previous = 0;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        PanelManagerTreeItem* item = panelItem(row);
        const QString sourceId = item->panelData().sourceId();
        if (!m_lookup.bySourceId.contains(sourceId))
            m_lookup.bySourceId.insert(sourceId, item);
        const QString text = item->text(0);
        QPair<PanelManagerTreeItem*, int>& shown = m_lookup.byOrdinal[text];
        if (!shown.first)
            shown.first = item;
        ++shown.second;
        const int ordinal = text.toInt();
        m_lookup.highestOrdinal = qMax(m_lookup.highestOrdinal, ordinal);
        if (row > 0 && ordinal < previous)
            m_lookup.sorted = false;
        previous = ordinal;
    }
    m_lookupValid = true;
    return m_lookup;
}

void PanelManagerTree::forgetLookup()
{
    if (!m_keepLookup)
        m_lookupValid = false;
}

// The rectangle and the page image are both in pixels at zoom 1. An empty rectangle copies the
// whole image, as QPixmap::copy does.
QIcon PanelManagerTree::thumbnail(const QRect& rect) const
{
    return QIcon(m_pageImage.copy(rect));
}

void PanelManagerTree::sortByOrdinal()
{
    // Sorted only on demand: the order the user drags into must stay.
    setSortingEnabled(true);
    sortItems(0, Qt::AscendingOrder);
    setSortingEnabled(false);
}

// With rows 1 and 2 the result is 3. With rows 1, 2 and 4 the count gives 4, which is taken, so it
// is 4 + 1 = 5. Rows 1 and 5 give 3, inside the gap.
int PanelManagerTree::fallbackOrdinal(int itemsBefore) const
{
    const int next = itemsBefore + 1;
    if (!itemByOrdinal(next))
        return next;
    // Ordinals with gaps (a removal does not renumber): one past the highest.
    return lookup().highestOrdinal + 1;
}

void PanelManagerTree::insertSorted(PanelManagerTreeItem* item)
{
    const Lookup& known = lookup();
    if (topLevelItemCount() == 0 || !known.sorted) {
        addTopLevelItem(item);
        sortByOrdinal();
        return;
    }
    // A stable sort of the sorted rows with the item added last puts it
    // after every row that does not sort after it.
    const int ordinal = item->text(0).toInt();
    int low = 0;
    int high = topLevelItemCount();
    // Finds the first row with a greater ordinal. For 3 among 1, 2, 4, 5: index 2 holds 4, so high
    // = 2; index 1 holds 2, so low = 2, and the row goes in at index 2.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (ordinal < panelItem(middle)->text(0).toInt())
            high = middle;
        else
            low = middle + 1;
    }
    // rowsInserted would discard the lookup; it is kept and corrected below, so adding many panels
    // does not gather all rows each time. The flag must be off again before any other change, or
    // that change would go unnoticed.
    m_keepLookup = true;
    insertTopLevelItem(low, item);
    m_keepLookup = false;
    // The rows stay sorted, so the first of a source id is the one of the
    // lowest ordinal; an equal one listed before stays first.
    PanelManagerTreeItem*& first = m_lookup.bySourceId[item->panelData().sourceId()];
    if (!first || ordinal < first->text(0).toInt())
        first = item;
    QPair<PanelManagerTreeItem*, int>& shown = m_lookup.byOrdinal[item->text(0)];
    if (!shown.first)
        shown.first = item;
    ++shown.second;
    m_lookup.highestOrdinal = qMax(m_lookup.highestOrdinal, ordinal);
}

// A requested ordinal is used if it is at least 1 and free; otherwise fallbackOrdinal chooses one.
// The lookup takes its id from paneData while sourceId only fills the tool tip, so the two have to
// agree.
void PanelManagerTree::addPanel(QString sourceId, PanelData paneData, int ordinalNum)
{
    const int itemsBefore = topLevelItemCount();
    int ordinal = ordinalNum;
    if (ordinal >= 1 && itemByOrdinal(ordinal)) {
        logger().warn(QStringLiteral("Pane with ordinal number already found."));
        ordinal = 0;
    }
    if (ordinal < 1)
        ordinal = fallbackOrdinal(itemsBefore);

    auto* item = new PanelManagerTreeItem(nullptr);
    // Cut from the last page image; the rendering requested below renews it.
    item->setIcon(0, thumbnail(paneData.rect()));
    item->setPanelData(paneData);
    // The id comes from the page: a tool tip reads markup.
    item->setToolTip(0, Qt::convertFromPlainText(sourceId, Qt::WhiteSpaceNormal));
    item->setText(0, QString::number(ordinal));
    insertSorted(item);

    updateImageSoon();
    emit panelCountChanged();
}

void PanelManagerTree::addPanel(QString sourceId, PanelData paneData)
{
    addPanel(sourceId, paneData, -1);
}

void PanelManagerTree::addPanel(QString sourceId, bool withContent, int x, int y, int width, int height, int ordinalNum)
{
    addPanel(sourceId, PanelData(sourceId, QRect(x, y, width, height), withContent), ordinalNum);
}

void PanelManagerTree::addPanel(QString sourceId, bool withContent, int x, int y, int width, int height)
{
    addPanel(sourceId, withContent, x, y, width, height, -1);
}

void PanelManagerTree::updatePanel(QString sourceId, int x, int y, int width, int height)
{
    PanelManagerTreeItem* item = itemBySourceId(sourceId);
    if (!item) {
        logger().warn(QStringLiteral("Cannot Update: Source Id not found.") + sourceId);
        return;
    }
    PanelData data = item->panelData();
    data.setRect(QRect(x, y, width, height));
    item->setPanelData(data);
    updateImageSoon();
    emit panelUpdated(data);
}

// An empty id stands for the current row. Another id makes its row current first, and one without
// a row ends the call before the question is asked.
void PanelManagerTree::removePanelHandler(QString sourceId)
{
    if (sourceId.isEmpty() && !currentItem())
        return;
    if (!sourceId.isEmpty()) {
        setCurrentItem(sourceId);
        if (!itemBySourceId(sourceId))
            return;
    }
    auto* current = static_cast<PanelManagerTreeItem*>(currentItem());
    if (!current)
        return;
    // Copied because the item may be deleted while the box is open.
    const PanelData data = current->panelData();

    DeleteConfirmationBox box(nullptr, data.withContent());
    box.setCheckBoxText(tr("Delete Panel View and Text"));
    box.setNoteText(tr("Panel Number:") + current->text(0));
    box.setWindowTitle(tr("Delete Panel"));
    if (UserDialogs::instance()->execDialog(&box) == QDialog::Rejected)
        return;
    const bool removeContent = box.isDeletePermanentlyChecked();

    // The page may have changed the list while the box was open.
    PanelManagerTreeItem* item = itemBySourceId(data.sourceId());
    if (!item)
        return;
    // The row leaves the list before the signal, so a listener that answers with removeOnUndo
    // cannot find and delete this item a second time. Taking it out also passes ownership here,
    // hence the delete.
    takeTopLevelItem(indexOfTopLevelItem(item));
    emit removePanel(data.sourceId(), removeContent);
    delete item;
    emit panelCountChanged();
}

void PanelManagerTree::removePanelHandler()
{
    removePanelHandler(QString());
}

void PanelManagerTree::removeAllPanelHandler()
{
    if (topLevelItemCount() == 0)
        return;
    DeleteConfirmationBox box(nullptr, false);
    box.setMessageText(tr("Are you sure you want to delete all the panels?"));
    box.setWindowTitle(tr("Delete All Panels"));
    if (UserDialogs::instance()->execDialog(&box) == QDialog::Rejected)
        return;

    // Ids are gathered first because a listener may change the rows while the signals go out.
    QStringList sourceIds;
    for (int row = 0; row < topLevelItemCount(); ++row)
        sourceIds << panelItem(row)->panelData().sourceId();
    for (const QString& sourceId : sourceIds)
        emit removePanel(sourceId, false);
    clear();
}

// Asks nothing and does not emit removePanel, so the page is not told to remove what it has just
// reported as removed.
void PanelManagerTree::removeOnUndo(QString sourceId)
{
    if (PanelManagerTreeItem* item = itemBySourceId(sourceId)) {
        takeTopLevelItem(indexOfTopLevelItem(item));
        delete item;
    }
    emit panelCountChanged();
}

// Hides QTreeWidget::clear, which is not virtual; a call through a base pointer would not emit
// panelCountChanged.
void PanelManagerTree::clear()
{
    QTreeWidget::clear();
    emit panelCountChanged();
}

void PanelManagerTree::updateImageSoon()
{
    m_renderDue = true;
    m_renderTimer->start();
}

// Lets pageImage bring the image up to date on reading. updateImage clears the flag and stops the
// timer, so the rendering is not repeated.
void PanelManagerTree::updateImageIfDue() const
{
    if (m_renderDue)
        const_cast<PanelManagerTree*>(this)->updateImage();
}

QPixmap PanelManagerTree::pageImage() const
{
    updateImageIfDue();
    return m_pageImage;
}

void PanelManagerTree::updateImage()
{
    m_renderDue = false;
    m_renderTimer->stop();
    if (!m_view) {
        logger().warn(QStringLiteral("View is null"));
        return;
    }
    const qreal zoom = m_view->zoomFactor();
    // Panel rectangles count pixels at zoom 1. At 1.5 a panel at x = 100 would lie at x = 150 and
    // its thumbnail would be cut from the wrong place.
    m_view->setZoomFactor(1.0);
    QWebFrame* frame = DesignView::designFrame(m_view);
    QImage image(frame ? frame->contentsSize() : QSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without a frame the size is invalid and the image null: nothing is painted and the
    // thumbnails become empty.
    if (frame && !image.isNull()) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        frame->documentElement().render(&painter);
    }
    m_pageImage = QPixmap::fromImage(image);
    m_view->setZoomFactor(zoom);
    refreshIcons();
}

void PanelManagerTree::refreshIcons()
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        PanelManagerTreeItem* item = panelItem(row);
        item->setIcon(0, thumbnail(item->panelData().rect()));
    }
}

void PanelManagerTree::setCurrentItem(QString sourceId)
{
    PanelManagerTreeItem* item = itemBySourceId(sourceId);
    if (!item)
        logger().warn(QStringLiteral("Cannot set current item.Invalid source id."));
    QTreeWidget::setCurrentItem(item);
    // Sent explicitly because the base class reports nothing when the row was already current.
    emit itemSelectionChanged(sourceId);
}

// The index counts after the item was taken out: in A, B, C, D moving A to 2 gives B, C, A, D. An
// index of 9 is bounded to 3, the end of the three rows left.
void PanelManagerTree::moveCurrentPanel(int targetIndex)
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    // Taken out first: an index past the end would drop the item.
    takeTopLevelItem(indexOfTopLevelItem(item));
    insertTopLevelItem(qBound(0, targetIndex, topLevelItemCount()), item);
    QTreeWidget::setCurrentItem(item);
    renumberItems();

    QVariantMap ordinalMap;
    for (int row = 0; row < topLevelItemCount(); ++row)
        ordinalMap.insert(panelItem(row)->panelData().sourceId(), panelItem(row)->text(0));
    // The size is read before the insertion, so for four panels length is 4, not counting itself.
    ordinalMap.insert(QStringLiteral("length"), ordinalMap.size());
    emit ordinalModified(ordinalMap);
}

// Numbers run from 1 in row order, so the order the user dragged into is also the sorted one.
void PanelManagerTree::renumberItems()
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        topLevelItem(row)->setText(0, QString::number(row + 1));
}

void PanelManagerTree::updateOrdinals(QVariantMap ordinalMap)
{
    // Found before any text changes: a new text makes the lookups gather again.
    QList<QPair<PanelManagerTreeItem*, QString>> texts;
    for (auto entry = ordinalMap.cbegin(); entry != ordinalMap.cend(); ++entry) {
        // Entries that name no row, such as a length entry, are skipped.
        if (PanelManagerTreeItem* item = itemBySourceId(entry.key()))
            texts.append({item, entry.value().toString()});
    }
    for (const auto& text : qAsConst(texts))
        text.first->setText(0, text.second);
    // Sorted once, after the last text, so no row moves while the numbers are half changed.
    sortByOrdinal();
    updateImage();
}

void PanelManagerTree::itemSelectionChangedHandler()
{
    if (auto* item = static_cast<PanelManagerTreeItem*>(currentItem()))
        emit itemSelectionChanged(item->panelData().sourceId());
}

void PanelManagerTree::showContextMenu(QPoint position)
{
    if (!itemAt(position))
        return;
    UserDialogs::instance()->execMenu(m_contextMenu, QCursor::pos());
}

void PanelManagerTree::updateActions()
{
    auto* item = static_cast<PanelManagerTreeItem*>(currentItem());
    if (!item)
        return;
    const bool imagePanel = !item->panelData().withContent();
    // Enabled only for panels without text; with no current row the action keeps its state.
    for (QAction* action :
         m_contextMenu->findChildren<QAction*>(QStringLiteral("editPanelView"), Qt::FindDirectChildrenOnly))
        action->setEnabled(imagePanel);
}

namespace {

// Shared by viewOptions and drawRow, so that both use the same layout.
void placeThumbnailBelowText(QStyleOptionViewItem* option)
{
    option->decorationPosition = QStyleOptionViewItem::Bottom;
    option->decorationAlignment = Qt::AlignCenter;
    option->displayAlignment = Qt::AlignBottom;
}

} // namespace

QStyleOptionViewItem PanelManagerTree::viewOptions() const
{
    QStyleOptionViewItem option = QTreeWidget::viewOptions();
    placeThumbnailBelowText(&option);
    return option;
}

void PanelManagerTree::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem rowOption = option;
    placeThumbnailBelowText(&rowOption);
    const QRect rect = visualRect(index);
    painter->drawLine(rect.left() - 10, rect.bottom() + 5, rect.right(), rect.bottom() + 5);
    QTreeWidget::drawRow(painter, rowOption, index);
}

QObject* PanelManagerTree::dropSource(QDropEvent* event) const
{
    // Null when the drag began in another application; dropEvent then refuses it.
    return event->source();
}

void PanelManagerTree::dropEvent(QDropEvent* event)
{
    if (dropSource(event) != this) {
        event->ignore();
        return;
    }
    const int sourceRow = currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
    QTreeWidgetItem* target = itemAt(event->pos());
    int targetRow = target ? indexOfTopLevelItem(target) : -1;
    if (sourceRow < 0 || sourceRow == targetRow) {
        event->ignore();
        return;
    }
    // Away from the rows there is no target, so the item goes to the end: index 3 of four rows.
    if (targetRow == -1)
        targetRow = topLevelItemCount() - 1;
    moveCurrentPanel(targetRow);
    // The list has moved the row itself. The item view would drop copies of
    // the dragged rows (an internal move ignores the drop action) and the
    // drag would then remove the originals: end the drag here instead.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // The base dropEvent is not called, so ending the scrolling and the drag state, which it would
    // do, happens here.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}
