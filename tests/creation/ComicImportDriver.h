#pragma once

#include "ComicImportPageRectItem.h"
#include "ComicImporterDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

// Drives the comic import dialog as a user would: real mouse and context
// menu events on the view's viewport, addressed by scene (image pixel)
// points.
class ComicImportDriver
{
public:
    explicit ComicImportDriver(ComicImporterDialog* dialog)
        : m_dialog(dialog)
    {}

    QGraphicsView* view() const { return m_dialog->findChild<QGraphicsView*>(QStringLiteral("gvImage")); }
    QGraphicsScene* scene() const { return view()->scene(); }
    QPushButton* button(const char* name) const { return m_dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    QPoint viewportPoint(const QPointF& scenePoint) const { return view()->mapFromScene(scenePoint); }
    // "New Page" at a scene point, without the menu.
    void createNewPage(const QPointF& scenePoint) const { m_dialog->createNewPage(viewportPoint(scenePoint)); }

    // The page rectangles on the scene, in the order they were added.
    QList<Pellix::ComicImportPageRectItem*> pages() const
    {
        QList<Pellix::ComicImportPageRectItem*> result;
        const QList<QGraphicsItem*> items = scene()->items(Qt::AscendingOrder);
        for (QGraphicsItem* item : items) {
            if (item->type() == Pellix::ComicImportPageRectItem::Type)
                result << static_cast<Pellix::ComicImportPageRectItem*>(item);
        }
        return result;
    }
    static QRectF sceneRect(const Pellix::ComicImportPageRectItem* page)
    {
        return QRectF(page->pos(), page->rect().size());
    }
    QList<QRectF> pageRects() const
    {
        QList<QRectF> result;
        for (const Pellix::ComicImportPageRectItem* page : pages())
            result << sceneRect(page);
        return result;
    }
    Pellix::ComicImportPageRectItem* lastPage() const
    {
        const auto all = pages();
        return all.isEmpty() ? nullptr : all.last();
    }

    void hover(const QPointF& scenePoint) const { send(QEvent::MouseMove, scenePoint, Qt::NoButton, Qt::NoButton); }
    void press(const QPointF& scenePoint) const
    {
        send(QEvent::MouseButtonPress, scenePoint, Qt::LeftButton, Qt::LeftButton);
    }
    void moveTo(const QPointF& scenePoint) const { send(QEvent::MouseMove, scenePoint, Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF& scenePoint) const
    {
        send(QEvent::MouseButtonRelease, scenePoint, Qt::LeftButton, Qt::NoButton);
    }
    // The pointer comes to `from`, presses, passes every point of `path`
    // and lets go at the last.
    void drag(const QPointF& from, const QList<QPointF>& path) const
    {
        hover(from);
        press(from);
        for (const QPointF& point : path)
            moveTo(point);
        release(path.isEmpty() ? from : path.last());
    }
    // A right-click: the view asks for its context menu.
    void contextMenu(const QPointF& scenePoint) const
    {
        QWidget* viewport = view()->viewport();
        const QPoint local = viewportPoint(scenePoint);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, viewport->mapToGlobal(local));
        QApplication::sendEvent(viewport, &event);
    }

    // Marks `target` by hand: a new page in the middle of the image,
    // dragged to the target's corner, then its right and bottom edges
    // dragged to the target's last column and row. The target must leave
    // room for the 100 x 100 new page at its corner.
    void markPage(const QRect& target) const
    {
        const QRectF image = scene()->sceneRect();
        const QPointF middle = image.center();
        createNewPage(middle);
        const QRectF start = sceneRect(lastPage());
        const QPointF grip(50, 50);
        drag(start.topLeft() + grip, {QPointF(target.topLeft()) + grip});
        const QPointF corner = sceneRect(lastPage()).topLeft();
        drag(corner + QPointF(98, 50), {QPointF(target.x() + target.width() - 1, corner.y() + 50)});
        drag(corner + QPointF(50, 98), {QPointF(corner.x() + 50, target.y() + target.height() - 1)});
    }

private:
    void send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons) const
    {
        QWidget* viewport = view()->viewport();
        const QPoint local = viewportPoint(scenePoint);
        QMouseEvent event(type, local, viewport->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    ComicImporterDialog* m_dialog;
};

// A scan of two pages side by side, each in its own colour.
inline QImage twoPageScan(int width, int height, const QColor& left, const QColor& right)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height, left);
    painter.fillRect(width / 2, 0, width - width / 2, height, right);
    return image;
}
