/*
 * Lets the user drag and resize one rectangle in a graphics scene. Hovering decides what a later
 * press will do: it records the edge under the pointer, the press turns that into a move or a
 * resize, and each mouse move then works out position and size from scene coordinates until the
 * release clears the state. The local rectangle keeps its origin at (0,0), so the item's position
 * alone says where it lies.
 */
#include "ComicImportPageRectItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

namespace Pellix {

namespace {

const qreal edgeBand = 3;

} // namespace

ComicImportPageRectItem::ComicImportPageRectItem(qreal x, qreal y, qreal width, qreal height)
    : QGraphicsRectItem(x, y, width, height)
{
    setPen(QPen(Qt::cyan));
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

ComicImportPageRectItem::~ComicImportPageRectItem() = default;

int ComicImportPageRectItem::type() const
{
    return Type;
}

void ComicImportPageRectItem::setHighlighted(bool highlighted)
{
    setBrush(highlighted ? highlightBrush : normalBrush);
}

// The bands are tested in the order left, right, top, bottom, so a corner resizes horizontally: in
// a 100 by 100 rectangle, (1, 1) gives LeftEdge and (98, 98) gives RightEdge.
void ComicImportPageRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF p = event->pos();
    const qreal w = rect().width();
    const qreal h = rect().height();
    if (p.x() >= 0 && p.x() < edgeBand) {
        setCursor(horizontalCursor);
        resizeEdge = LeftEdge;
    } else if (p.x() >= w - edgeBand && p.x() < w) {
        setCursor(horizontalCursor);
        resizeEdge = RightEdge;
    } else if (p.y() >= 0 && p.y() < edgeBand) {
        setCursor(verticalCursor);
        resizeEdge = TopEdge;
    } else if (p.y() >= h - edgeBand && p.y() < h) {
        setCursor(verticalCursor);
        resizeEdge = BottomEdge;
    } else {
        setCursor(defaultCursor);
        resizeEdge = NoEdge;
    }
}

void ComicImportPageRectItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Kept in item coordinates, so that a move can subtract it from the pointer's scene position
    // and keep the grabbed point under the pointer.
    pressPos = event->pos();
    moving = resizeEdge == NoEdge;
    resizing = !moving;
    setBrush(highlightBrush);
}

void ComicImportPageRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!moving && !resizing)
        return;
    const QRectF bounds = scene() ? scene()->sceneRect() : QRectF();
    const qreal sceneWidth = bounds.width();
    const qreal sceneHeight = bounds.height();
    const qreal sx = event->scenePos().x();
    const qreal sy = event->scenePos().y();
    const qreal ix = pos().x();
    const qreal iy = pos().y();
    const qreal w = rect().width();
    const qreal h = rect().height();

    if (moving) {
        // With a scene 500 wide and a rectangle 100 wide, x ends between 0 and 400 however far the
        // pointer goes.
        const qreal x = qMin(qMax(sx - pressPos.x(), qreal(0)), sceneWidth - w);
        const qreal y = qMin(qMax(sy - pressPos.y(), qreal(0)), sceneHeight - h);
        setPos(x, y);
        return;
    }

    // The conditions keep width and height above 0. The right and bottom
    // edges take in the pixel under the pointer, but never reach past the
    // scene (a pointer between pixels would otherwise overshoot it).
    switch (resizeEdge) {
    case LeftEdge:
        // The right edge stays put: with ix 10 and w 100, dragging to sx 30 gives a width of 80 at
        // position 30, which still ends at 110.
        if (sx >= 0 && ix + w > sx) {
            setRect(0, 0, ix + w - sx, h);
            setPos(sx, iy);
        }
        break;
    case RightEdge:
        if (sx < sceneWidth && ix < sx)
            setRect(0, 0, qMin(sx - ix + 1, sceneWidth - ix), h);
        break;
    case TopEdge:
        if (sy >= 0 && iy + h > sy) {
            setRect(0, 0, w, iy + h - sy);
            setPos(ix, sy);
        }
        break;
    case BottomEdge:
        if (sy < sceneHeight && iy < sy)
            setRect(0, 0, w, qMin(sy - iy + 1, sceneHeight - iy));
        break;
    default:
        break;
    }
}

void ComicImportPageRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    pressPos = QPointF(0, 0);
    moving = false;
    resizing = false;
    setBrush(normalBrush);
}

} // namespace Pellix
