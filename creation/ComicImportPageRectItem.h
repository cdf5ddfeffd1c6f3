#pragma once

#include <QBrush>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QPointF>

namespace Pellix {

// One page rectangle of the comic import dialog. Its local rectangle starts
// at (0,0); its position is the rectangle's place on the image. The user
// moves it by dragging its inside and resizes it by dragging one of its
// edges (a band 3 units wide inside the rectangle); drags stay within the
// scene rectangle, which the dialog keeps at the shown image's bounds.
class ComicImportPageRectItem : public QGraphicsRectItem
{
public:
    enum
    {
        Type = QGraphicsItem::UserType + 1
    };

    ComicImportPageRectItem(qreal x, qreal y, qreal width, qreal height);
    ~ComicImportPageRectItem() override;

    int type() const override;
    void setHighlighted(bool highlighted);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    enum Edge
    {
        NoEdge = 0,
        LeftEdge = 1,
        RightEdge = 2,
        TopEdge = 3,
        BottomEdge = 4
    };

    bool moving = false;
    bool resizing = false;
    int resizeEdge = NoEdge;
    QPointF pressPos;
    QBrush highlightBrush{Qt::gray, Qt::Dense6Pattern};
    QBrush normalBrush;
    QCursor horizontalCursor{Qt::SizeHorCursor};
    QCursor verticalCursor{Qt::SizeVerCursor};
    QCursor defaultCursor;
};

} // namespace Pellix
