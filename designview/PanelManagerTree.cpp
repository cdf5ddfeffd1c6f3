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
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

namespace {

VL_CLASS_LOGGER(logger, "DesignView.PanelManager")

} // namespace

PanelManagerTree::PanelManagerTree(QWidget* parent)
    : QTreeWidget(parent)
    , m_contextMenu(new QMenu(this))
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
}

PanelManagerTree::~PanelManagerTree() = default;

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
    action->setObjectName(name);
    action->setParent(m_contextMenu);
    m_contextMenu->addAction(action);
}

PanelManagerTreeItem* PanelManagerTree::panelItem(int row) const
{
    return static_cast<PanelManagerTreeItem*>(topLevelItem(row));
}

PanelManagerTreeItem* PanelManagerTree::itemBySourceId(const QString& sourceId) const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        PanelManagerTreeItem* item = panelItem(row);
        if (item->panelData().sourceId() == sourceId)
            return item;
    }
    return nullptr;
}

PanelManagerTreeItem* PanelManagerTree::itemByOrdinal(int ordinal) const
{
    const QString text = QString::number(ordinal);
    PanelManagerTreeItem* found = nullptr;
    int matches = 0;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        PanelManagerTreeItem* item = panelItem(row);
        if (item->text(0) == text) {
            if (!found)
                found = item;
            ++matches;
        }
    }
    if (matches > 1)
        logger().error(QStringLiteral("Multiple panes with the same ordinal number"));
    return found;
}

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

int PanelManagerTree::fallbackOrdinal(int itemsBefore) const
{
    const int next = itemsBefore + 1;
    if (!itemByOrdinal(next))
        return next;
    // Ordinals with gaps (a removal does not renumber): one past the highest.
    int highest = 0;
    for (int row = 0; row < topLevelItemCount(); ++row)
        highest = qMax(highest, topLevelItem(row)->text(0).toInt());
    return highest + 1;
}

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
    item->setIcon(0, thumbnail(paneData.rect()));
    item->setPanelData(paneData);
    // The id comes from the page: a tool tip reads markup.
    item->setToolTip(0, Qt::convertFromPlainText(sourceId, Qt::WhiteSpaceNormal));
    item->setText(0, QString::number(ordinal));
    addTopLevelItem(item);

    sortByOrdinal();
    updateImage();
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
    updateImage();
    emit panelUpdated(data);
}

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

    QStringList sourceIds;
    for (int row = 0; row < topLevelItemCount(); ++row)
        sourceIds << panelItem(row)->panelData().sourceId();
    for (const QString& sourceId : sourceIds)
        emit removePanel(sourceId, false);
    clear();
}

void PanelManagerTree::removeOnUndo(QString sourceId)
{
    if (PanelManagerTreeItem* item = itemBySourceId(sourceId)) {
        takeTopLevelItem(indexOfTopLevelItem(item));
        delete item;
    }
    emit panelCountChanged();
}

void PanelManagerTree::clear()
{
    QTreeWidget::clear();
    emit panelCountChanged();
}

void PanelManagerTree::updateImage()
{
    if (!m_view) {
        logger().warn(QStringLiteral("View is null"));
        return;
    }
    const qreal zoom = m_view->zoomFactor();
    m_view->setZoomFactor(1.0);
    QWebFrame* frame = DesignView::designFrame(m_view);
    QImage image(frame ? frame->contentsSize() : QSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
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
    emit itemSelectionChanged(sourceId);
}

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
    ordinalMap.insert(QStringLiteral("length"), ordinalMap.size());
    emit ordinalModified(ordinalMap);
}

void PanelManagerTree::renumberItems()
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        topLevelItem(row)->setText(0, QString::number(row + 1));
}

void PanelManagerTree::updateOrdinals(QVariantMap ordinalMap)
{
    for (auto entry = ordinalMap.cbegin(); entry != ordinalMap.cend(); ++entry) {
        if (PanelManagerTreeItem* item = itemBySourceId(entry.key()))
            item->setText(0, entry.value().toString());
    }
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
    for (QAction* action :
         m_contextMenu->findChildren<QAction*>(QStringLiteral("editPanelView"), Qt::FindDirectChildrenOnly))
        action->setEnabled(imagePanel);
}

namespace {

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
    if (targetRow == -1)
        targetRow = topLevelItemCount() - 1;
    moveCurrentPanel(targetRow);
    // The list has moved the row itself. The item view would drop copies of
    // the dragged rows (an internal move ignores the drop action) and the
    // drag would then remove the originals: end the drag here instead.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}
