/*
 * Walks through a list of images and collects the rectangles the user places on each. The scene
 * holds only the current image: leaving it by Next, Back or OK first copies its rectangles into a
 * map keyed by image path, and a change of image then empties the scene and rebuilds it from the
 * file and that map. The scene is thus the working copy and the map the result, so saving has to
 * come before the index changes. Rejecting the dialog empties the map.
 */
#include "ComicImporterDialog.h"

#include "ComicImportPageRectItem.h"
#include "ImageUtils.h"
#include "PanelReadingOrder.h"
#include "SharedConstants.h"
#include "UserDialogs.h"

#include "ui_ComicImporterDialog.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMenu>
#include <QPixmap>

using Pellix::ComicImportPageRectItem;

ComicImporterDialog::ComicImporterDialog(const QStringList& paths, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::ComicImporterDialog)
    , imagePaths(paths)
{
    ui->setupUi(this);
    setWindowTitle(SharedConstants::appDisplayName);

    connect(ui->pbBack, &QPushButton::clicked, this, &ComicImporterDialog::previous);
    connect(ui->pbNextOK, &QPushButton::clicked, this, &ComicImporterDialog::next);
    connect(ui->pbCancel, &QPushButton::clicked, this, &ComicImporterDialog::reject);

    ui->gvImage->setScene(new QGraphicsScene(ui->gvImage));
    ui->gvImage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->gvImage, &QWidget::customContextMenuRequested, this, &ComicImporterDialog::showContextMenu);

    newPageMenu = new QMenu(ui->gvImage);
    newPageMenu->addAction(tr("New Page"));
    deletePageMenu = new QMenu(ui->gvImage);
    deletePageMenu->addAction(tr("Delete Page"));
    ui->gvImage->setMouseTracking(true);

    // Needs the scene set above, because it clears and fills it.
    refresh();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ComicImporterDialog::~ComicImporterDialog()
{
    delete newPageMenu;
    delete deletePageMenu;
}

bool ComicImporterDialog::isCancelled() const
{
    return cancelled;
}

QMap<QString, QList<QRectF>> ComicImporterDialog::pageRects() const
{
    return rectsByImage;
}

void ComicImporterDialog::reject()
{
    // Cleared before the base class closes the dialog, so code that reacts to the rejection finds
    // no rectangles from images already visited.
    rectsByImage.clear();
    cancelled = true;
    QDialog::reject();
}

void ComicImporterDialog::next()
{
    // Runs before the OK check as well, or the rectangles of the last image would be missing from
    // the result.
    if (currentIndex >= 0 && currentIndex < imagePaths.size())
        saveRects();
    // The label set by refresh() decides: with three images it reads Next at index 0 and 1, and OK
    // at index 2.
    if (ui->pbNextOK->text() == tr("OK")) {
        accept();
        return;
    }
    ++currentIndex;
    refresh();
}

void ComicImporterDialog::previous()
{
    if (currentIndex <= 0 || currentIndex >= imagePaths.size())
        return;
    saveRects();
    --currentIndex;
    refresh();
}

void ComicImporterDialog::showContextMenu(const QPoint& pos)
{
    // The topmost item counts. Rectangles are added after the picture and lie above it, so a
    // right-click on one offers deletion and a right-click beside it a new page.
    QGraphicsItem* item = ui->gvImage->itemAt(pos);
    if (!item)
        return;
    if (item->type() == QGraphicsPixmapItem::Type) {
        QAction* chosen = UserDialogs::instance()->execMenu(newPageMenu, QCursor::pos());
        if (chosen && chosen->text() == tr("New Page"))
            createNewPage(pos);
        return;
    }
    if (item->type() != ComicImportPageRectItem::Type)
        return;
    auto* page = static_cast<ComicImportPageRectItem*>(item);
    page->setHighlighted(true);
    QAction* chosen = UserDialogs::instance()->execMenu(deletePageMenu, QCursor::pos());
    if (chosen && chosen->text() == tr("Delete Page")) {
        // removeItem() hands ownership back from the scene, so the item has to be deleted here.
        // The return then skips the highlight reset, which would touch the deleted item.
        ui->gvImage->scene()->removeItem(page);
        delete page;
        return;
    }
    page->setHighlighted(false);
}

void ComicImporterDialog::createNewPage(const QPoint& pos)
{
    // No page on an image that could not be read: there is nothing to cut.
    if (imageBounds.isEmpty())
        return;
    const QPointF point = ui->gvImage->mapToScene(pos);
    const qreal sceneWidth = imageBounds.width();
    const qreal sceneHeight = imageBounds.height();
    qreal x = qMax(point.x(), qreal(0));
    qreal y = qMax(point.y(), qreal(0));
    qreal width = 100;
    qreal height = 100;
    // Near the right side the rectangle is shifted back rather than cut: in a scene 250 wide, a
    // click at 200 gives x 150 and width 100. A scene only 60 wide gives x 0 and width 60.
    if (x + width > sceneWidth) {
        width = qMin(qreal(100), sceneWidth);
        x = qMax(sceneWidth - width, qreal(0));
    }
    if (y + height > sceneHeight) {
        height = qMin(qreal(100), sceneHeight);
        y = qMax(sceneHeight - height, qreal(0));
    }
    auto* page = new ComicImportPageRectItem(0, 0, width, height);
    page->setPos(x, y);
    ui->gvImage->scene()->addItem(page);
}

void ComicImporterDialog::saveRects()
{
    QList<QRectF> rects;
    const QList<QGraphicsItem*> items = ui->gvImage->scene()->items(Qt::AscendingOrder);
    for (const QGraphicsItem* item : items) {
        if (item->type() != ComicImportPageRectItem::Type)
            continue;
        const auto* page = static_cast<const ComicImportPageRectItem*>(item);
        rects.append(QRectF(page->pos(), page->rect().size()));
    }
    if (!rects.isEmpty())
        sortPanelsInReadingOrder(rects);
    // An empty list is stored too, so that deleting all rectangles of an image replaces those
    // saved on an earlier visit.
    rectsByImage.insert(imagePaths.at(currentIndex), rects);
}

void ComicImporterDialog::loadImage()
{
    QGraphicsScene* scene = ui->gvImage->scene();
    // Reset first, so that an unreadable file does not leave the previous image's bounds behind;
    // createNewPage() adds nothing while they are empty.
    imageBounds = QRectF();
    if (currentIndex < 0 || currentIndex >= imagePaths.size())
        return;
    const QString& path = imagePaths.at(currentIndex);
    const QImage image = ImageUtils::readImage(path);
    auto* pixmap = scene->addPixmap(QPixmap::fromImage(image));
    // Right-clicks anywhere on the picture reach it, transparent parts too.
    pixmap->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    if (!image.isNull())
        imageBounds = QRectF(QPointF(0, 0), QSizeF(image.size()));

    const QList<QRectF> saved = rectsByImage.value(path);
    for (const QRectF& rect : saved) {
        auto* page = new ComicImportPageRectItem(0, 0, rect.width(), rect.height());
        page->setPos(rect.topLeft());
        // Kept and returned, but without a picture there is nothing to fit
        // them to, so they stay as they were.
        page->setEnabled(!imageBounds.isEmpty());
        scene->addItem(page);
    }
    // Rectangles must stay on this image: without this the scene would keep
    // the bounds of a larger image shown before.
    if (!imageBounds.isEmpty())
        scene->setSceneRect(imageBounds);
    else
        scene->setSceneRect(scene->itemsBoundingRect());
}

void ComicImporterDialog::refresh()
{
    // This deletes the items as well, so rectangles that saveRects() has not copied yet are lost
    // here.
    ui->gvImage->scene()->clear();
    loadImage();
    const bool hasPrevious = currentIndex > 0;
    ui->pbBack->setEnabled(hasPrevious);
    ui->pbBack->setVisible(hasPrevious);
    ui->pbNextOK->setText(currentIndex >= imagePaths.size() - 1 ? tr("OK") : tr("Next"));
}
